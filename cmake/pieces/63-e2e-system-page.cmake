# End to end: the Windows mouse settings page and the restore-defaults dialog with the simulated
# mouse, one test per scenario.
if(WIN32)
  foreach(scenario page-zh restore-en unlinked)
    add_test(NAME e2e_system_page_${scenario}
             COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/system_page_test.sh ${scenario} ${VELMORA_DIST_DIR} ${CMAKE_BINARY_DIR}/..)
    set_tests_properties(e2e_system_page_${scenario} PROPERTIES RUN_SERIAL TRUE TIMEOUT 240)
  endforeach()
endif()
