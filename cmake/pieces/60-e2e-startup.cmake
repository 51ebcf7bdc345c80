# End to end: the program under Wine and Xvfb, started twice.
if(WIN32)
  add_test(NAME e2e_startup_single_instance
           COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/startup_test.sh ${VELMORA_DIST_DIR} ${CMAKE_BINARY_DIR}/..)
  set_tests_properties(e2e_startup_single_instance PROPERTIES RUN_SERIAL TRUE TIMEOUT 240)
endif()
