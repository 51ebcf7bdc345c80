# End to end: the key page with the simulated mouse, one test per scenario.
if(WIN32)
  foreach(scenario assign-zh panels-en locked-en)
    add_test(NAME e2e_key_page_${scenario}
             COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/key_page_test.sh ${scenario} ${VELMORA_DIST_DIR} ${CMAKE_BINARY_DIR}/..)
    set_tests_properties(e2e_key_page_${scenario} PROPERTIES RUN_SERIAL TRUE TIMEOUT 240)
  endforeach()
endif()
