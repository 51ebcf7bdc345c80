# End to end: the pointer page with the simulated mouse, one test per scenario.
if(WIN32)
  foreach(scenario cable-zh receiver-en burst-en)
    add_test(NAME e2e_pointer_page_${scenario}
             COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/pointer_page_test.sh ${scenario} ${VELMORA_DIST_DIR} ${CMAKE_BINARY_DIR}/..)
    set_tests_properties(e2e_pointer_page_${scenario} PROPERTIES RUN_SERIAL TRUE TIMEOUT 240)
  endforeach()
  # The slider drag again on a display at 150%, clicking where the scaled window has its controls.
  add_test(NAME e2e_pointer_page_cable-zh_150
           COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/pointer_page_test.sh cable-zh ${VELMORA_DIST_DIR} ${CMAKE_BINARY_DIR}/..)
  set_tests_properties(e2e_pointer_page_cable-zh_150 PROPERTIES RUN_SERIAL TRUE TIMEOUT 300 ENVIRONMENT VELMORA_SCALE=150)
endif()
