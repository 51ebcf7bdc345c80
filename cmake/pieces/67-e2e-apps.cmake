# End to end: a profile per application (Wine's notepad, another program and the desktop in front).
# The foreground taker (test only, never shipped) plays the other program and the user's click on
# the desktop.
if(WIN32)
  add_executable(foreground_taker ${CMAKE_SOURCE_DIR}/tests/foreground_taker/foreground_taker_win32.cpp)
  target_compile_definitions(foreground_taker PRIVATE UNICODE _UNICODE)
  target_link_options(foreground_taker PRIVATE -municode)
  add_test(NAME e2e_apps
           COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/apps_test.sh ${VELMORA_DIST_DIR} ${CMAKE_BINARY_DIR}/..
                   $<TARGET_FILE:foreground_taker>)
  set_tests_properties(e2e_apps PROPERTIES RUN_SERIAL TRUE TIMEOUT 240)
endif()
