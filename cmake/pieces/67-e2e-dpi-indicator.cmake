# End to end: the DPI indicator over the desktop, in each language, with the main window minimised.
if(WIN32)
  foreach(language zh en)
    add_test(NAME e2e_dpi_indicator_${language}
             COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/dpi_indicator_test.sh ${language} ${VELMORA_DIST_DIR} ${CMAKE_BINARY_DIR}/..)
    set_tests_properties(e2e_dpi_indicator_${language} PROPERTIES RUN_SERIAL TRUE TIMEOUT 240)
  endforeach()
endif()
