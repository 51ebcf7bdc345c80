# The Win32-layer tests create the program's real dialogs, so they carry the program's resources
# (dialog templates, strings, icons) just as the programs do.
if(WIN32 AND TARGET win32_tests)
  target_sources(win32_tests PRIVATE ${VELMORA_RC})
  add_dependencies(win32_tests velmora_icons)
  target_include_directories(win32_tests PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/src/app/resources ${VELMORA_ICON_DIR})
endif()
