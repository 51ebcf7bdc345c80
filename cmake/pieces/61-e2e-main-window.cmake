# End to end: the main window with the simulated mouse, one test per scenario.
if(WIN32)
  foreach(scenario no-device-zh no-device-en cable receiver pickers)
    add_test(NAME e2e_main_window_${scenario}
             COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/main_window_test.sh ${scenario} ${VELMORA_DIST_DIR} ${CMAKE_BINARY_DIR}/..)
    set_tests_properties(e2e_main_window_${scenario} PROPERTIES RUN_SERIAL TRUE TIMEOUT 240)
  endforeach()
endif()
