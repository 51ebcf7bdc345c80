# End to end: the macro page with the simulated mouse, one test per scenario.
if(WIN32)
  foreach(scenario record-zh switch-en identity-en leave-en full-en)
    add_test(NAME e2e_macro_page_${scenario}
             COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/macro_page_test.sh ${scenario} ${VELMORA_DIST_DIR} ${CMAKE_BINARY_DIR}/..)
    set_tests_properties(e2e_macro_page_${scenario} PROPERTIES RUN_SERIAL TRUE TIMEOUT 300)
  endforeach()
endif()
