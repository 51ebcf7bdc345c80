# End to end: the profile and language switches over every page, one test per scenario.
if(WIN32)
  foreach(scenario profile language)
    add_test(NAME e2e_switches_${scenario}
             COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/switches_test.sh ${scenario} ${VELMORA_DIST_DIR} ${CMAKE_BINARY_DIR}/..)
    set_tests_properties(e2e_switches_${scenario} PROPERTIES RUN_SERIAL TRUE TIMEOUT 300)
  endforeach()
endif()
