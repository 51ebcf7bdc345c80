# End to end: the web link opened through the desktop's shell.
if(WIN32)
  add_test(NAME e2e_web_link
           COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/web_link_test.sh ${VELMORA_DIST_DIR} ${CMAKE_BINARY_DIR}/..)
  set_tests_properties(e2e_web_link PROPERTIES RUN_SERIAL TRUE TIMEOUT 240)
endif()
