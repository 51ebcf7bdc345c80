# End to end: the key page with the simulated mouse, one test per scenario.
if(WIN32)
  foreach(scenario assign-zh functions-en panels-en locked-en)
    add_test(NAME e2e_key_page_${scenario}
             COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/key_page_test.sh ${scenario} ${VELMORA_DIST_DIR} ${CMAKE_BINARY_DIR}/..)
    set_tests_properties(e2e_key_page_${scenario} PROPERTIES RUN_SERIAL TRUE TIMEOUT 240)
  endforeach()
  # The assignments again on a display at 150%, clicking where the scaled window has its controls.
  add_test(NAME e2e_key_page_assign-zh_150
           COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/key_page_test.sh assign-zh ${VELMORA_DIST_DIR} ${CMAKE_BINARY_DIR}/..)
  set_tests_properties(e2e_key_page_assign-zh_150 PROPERTIES RUN_SERIAL TRUE TIMEOUT 300 ENVIRONMENT VELMORA_SCALE=150)
endif()
