# Tools for measurements (not shipped): the minimal dialog program the start-up time is compared to.
if(WIN32)
  add_executable(minimal_dialog WIN32 ${CMAKE_SOURCE_DIR}/tools/minimal_dialog_win32.cpp)
  target_compile_definitions(minimal_dialog PRIVATE UNICODE _UNICODE)
  target_link_options(minimal_dialog PRIVATE -municode)
endif()
