# Proofs run by hand at full length (scripts/prove-kills.sh, scripts/prove-unplug-soak.sh) and by the
# test command in a short form: a child process killed during its saves, and the unplug soak.
if(WIN32)
  set(VELMORA_PROOF_PLATFORM win32)
  set(VELMORA_PROOF_KILLS 15)
  set(VELMORA_PROOF_CYCLES 150)
else()
  set(VELMORA_PROOF_PLATFORM posix)
  set(VELMORA_PROOF_KILLS 100)
  set(VELMORA_PROOF_CYCLES 300)
endif()

add_executable(kill_saves_proof
  ${CMAKE_SOURCE_DIR}/tests/proof/kill_saves_main.cpp
  ${CMAKE_SOURCE_DIR}/tests/proof/save_rounds.cpp
  ${CMAKE_SOURCE_DIR}/tests/proof/kill_saves_${VELMORA_PROOF_PLATFORM}.cpp)
add_executable(unplug_soak_proof
  ${CMAKE_SOURCE_DIR}/tests/proof/unplug_soak.cpp
  ${CMAKE_SOURCE_DIR}/tests/proof/process_figures_${VELMORA_PROOF_PLATFORM}.cpp)
foreach(proof kill_saves_proof unplug_soak_proof)
  target_link_libraries(${proof} PRIVATE velmora_core)
  target_include_directories(${proof} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
endforeach()
if(WIN32)
  target_link_libraries(unplug_soak_proof PRIVATE psapi ntdll)
endif()

add_test(NAME proof_kill_saves_short COMMAND kill_saves_proof ${VELMORA_PROOF_KILLS})
add_test(NAME proof_unplug_soak_short COMMAND unplug_soak_proof ${VELMORA_PROOF_CYCLES})
set_tests_properties(proof_kill_saves_short proof_unplug_soak_short PROPERTIES TIMEOUT 300)

# The language switch, many times over in the running program, under Wine: GDI objects and private
# memory stay flat. It runs from a copy of the product folder (the program reads its files there).
if(WIN32)
  set(VELMORA_PROOF_SWITCHES 20)
  add_executable(language_switch_soak_proof
    ${CMAKE_SOURCE_DIR}/tests/proof/language_switch_soak_win32.cpp
    ${CMAKE_SOURCE_DIR}/tests/proof/process_figures_win32.cpp
    ${VELMORA_RC})
  add_dependencies(language_switch_soak_proof velmora_icons)
  target_include_directories(language_switch_soak_proof PRIVATE
    ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/src/app/resources ${VELMORA_ICON_DIR})
  target_link_libraries(language_switch_soak_proof PRIVATE velmora_win32 psapi ntdll)
  add_test(NAME proof_language_switch_short
           COMMAND bash ${CMAKE_SOURCE_DIR}/tests/proof/language_switch_soak.sh
                   $<TARGET_FILE:language_switch_soak_proof> ${VELMORA_DIST_DIR} ${VELMORA_PROOF_SWITCHES})
  set_tests_properties(proof_language_switch_short PROPERTIES RUN_SERIAL TRUE TIMEOUT 300)
endif()

# A burst of status reports in the running program, under Wine: its CPU time, a click answered
# during it, the last report on the screen (scripts/measure-burst.sh runs it by hand, with the
# click's 100 ms judged and a third scenario).
if(WIN32)
  foreach(scenario pointer none)
    add_test(NAME proof_report_burst_${scenario}
             COMMAND bash ${CMAKE_SOURCE_DIR}/tests/proof/report_burst.sh ${scenario} ${VELMORA_DIST_DIR}
                     ${CMAKE_BINARY_DIR}/.. 1000)
    set_tests_properties(proof_report_burst_${scenario} PROPERTIES RUN_SERIAL TRUE TIMEOUT 240)
  endforeach()
  # The same burst while the UI thread is held for a second (ui_holder, test only, never shipped):
  # none of it is lost, and the last report shows.
  add_executable(ui_holder ${CMAKE_SOURCE_DIR}/tests/ui_holder/ui_holder_win32.cpp)
  target_compile_definitions(ui_holder PRIVATE UNICODE _UNICODE)
  target_link_options(ui_holder PRIVATE -municode)
  add_test(NAME proof_report_burst_held
           COMMAND bash ${CMAKE_SOURCE_DIR}/tests/proof/report_burst_held.sh ${VELMORA_DIST_DIR}
                   ${CMAKE_BINARY_DIR}/.. $<TARGET_FILE:ui_holder> 1000)
  set_tests_properties(proof_report_burst_held PROPERTIES RUN_SERIAL TRUE TIMEOUT 240)
endif()
