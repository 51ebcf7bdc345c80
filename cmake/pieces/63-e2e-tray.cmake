# End to end: the tray icon's tip and low-battery notice with the simulated mouse.
if(WIN32)
  foreach(scenario receiver notice-off)
    add_test(NAME e2e_tray_${scenario}
             COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/tray_test.sh ${scenario} ${VELMORA_DIST_DIR} ${CMAKE_BINARY_DIR}/..)
    set_tests_properties(e2e_tray_${scenario} PROPERTIES RUN_SERIAL TRUE TIMEOUT 240)
  endforeach()
endif()
