# End to end: the program started in another folder looks as when started in its own.
if(WIN32)
  add_test(NAME e2e_start_folder
           COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/start_folder_test.sh ${VELMORA_DIST_DIR} ${CMAKE_BINARY_DIR}/..)
  set_tests_properties(e2e_start_folder PROPERTIES RUN_SERIAL TRUE TIMEOUT 240)
endif()
