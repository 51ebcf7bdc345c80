# End to end: writing a profile to the mouse (the button, the tray, the command line) and profile files.
if(WIN32)
  foreach(scenario button tray cli-running cli-alone files)
    add_test(NAME e2e_profiles_${scenario}
             COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/profiles_test.sh ${scenario} ${VELMORA_DIST_DIR} ${CMAKE_BINARY_DIR}/..)
    set_tests_properties(e2e_profiles_${scenario} PROPERTIES RUN_SERIAL TRUE TIMEOUT 300)
  endforeach()
endif()
