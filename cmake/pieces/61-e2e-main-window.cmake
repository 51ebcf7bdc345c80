# End to end: the main window with the simulated mouse, one test per scenario. The claim holder
# (test only, never shipped) plays another user's copy holding the mouse.
if(WIN32)
  add_executable(claim_holder ${CMAKE_SOURCE_DIR}/tests/claim_holder/claim_holder_win32.cpp)
  target_link_libraries(claim_holder PRIVATE velmora_win32)
  target_link_options(claim_holder PRIVATE -municode)
  foreach(scenario no-device-zh no-device-en cable receiver pickers busy)
    add_test(NAME e2e_main_window_${scenario}
             COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/main_window_test.sh ${scenario} ${VELMORA_DIST_DIR} ${CMAKE_BINARY_DIR}/..)
    set_tests_properties(e2e_main_window_${scenario} PROPERTIES RUN_SERIAL TRUE TIMEOUT 240)
  endforeach()
endif()
