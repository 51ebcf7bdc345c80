# End to end: the real program, Velmora_driver.exe, through Wine's own HID stack, on the emulated
# mouse (35-emulated-mouse.cmake). The same scenario scripts as for the sim program, judged by the
# same report log: the main window (cable; receiver offline, linking, sleep, unplug and replug), the
# pointer page (DPI reset, report rate, slider), the key page (every panel and function list, one
# assignment of each kind and a macro upload), the macro page's upload of the longest macro, a
# profile written whole by the write button, and status reports: those that move the DPI indicator
# and a burst of them on the pointer page.
if(WIN32)
  set(VELMORA_REAL_SCENARIOS
    "main_window cable" "main_window receiver"
    "pointer_page cable-zh" "pointer_page receiver-en" "pointer_page burst-en"
    "key_page assign-zh" "key_page panels-en" "key_page functions-en"
    "macro_page full-en"
    "profiles button"
    "dpi_indicator en")
  foreach(entry IN LISTS VELMORA_REAL_SCENARIOS)
    separate_arguments(entry)
    list(GET entry 0 script)
    list(GET entry 1 scenario)
    add_test(NAME e2e_real_${script}_${scenario}
             COMMAND ${CMAKE_COMMAND} -E env VELMORA_E2E_EMULATED_MOUSE=${VELMORA_EMULATED_DIR}
                     bash ${CMAKE_SOURCE_DIR}/tests/e2e/${script}_test.sh ${scenario} ${VELMORA_DIST_DIR} ${CMAKE_BINARY_DIR}/..)
    set_tests_properties(e2e_real_${script}_${scenario} PROPERTIES RUN_SERIAL TRUE TIMEOUT 300)
  endforeach()
endif()
