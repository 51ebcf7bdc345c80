# End to end: a profile per application (Wine's notepad and the desktop in front).
if(WIN32)
  add_test(NAME e2e_apps
           COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/apps_test.sh ${VELMORA_DIST_DIR} ${CMAKE_BINARY_DIR}/..)
  set_tests_properties(e2e_apps PROPERTIES RUN_SERIAL TRUE TIMEOUT 240)
endif()
