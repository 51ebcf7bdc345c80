# The emulated mouse for the tests of the real program (never shipped, nothing of it in the product
# folder): a HID minidriver for Wine (velmora_emulated_hid.sys), its INF, and the device program
# (emulated_mouse.exe) that answers for it with the simulated mouse. All three land in
# build/win/emulated_mouse/, where the end-to-end harness and scripts/run.sh --real take them from.
if(WIN32)
  set(VELMORA_EMULATED_DIR ${CMAKE_BINARY_DIR}/emulated_mouse)
  set(VELMORA_EMULATED_SRC ${CMAKE_SOURCE_DIR}/tests/emulated_mouse)
  file(MAKE_DIRECTORY ${VELMORA_EMULATED_DIR})

  # A kernel-mode image: no C runtime, the native subsystem, DriverEntry as its entry point.
  add_custom_command(
    OUTPUT ${VELMORA_EMULATED_DIR}/velmora_emulated_hid.sys
    COMMAND ${CMAKE_C_COMPILER} -O1 -Wall -Wextra -Werror -shared -nostdlib -nostartfiles
            -Wl,--subsystem,native -Wl,--entry,_DriverEntry@8
            -o ${VELMORA_EMULATED_DIR}/velmora_emulated_hid.sys
            ${VELMORA_EMULATED_SRC}/driver/velmora_emulated_hid.c -lntoskrnl -lhidclass -lgcc
    DEPENDS ${VELMORA_EMULATED_SRC}/driver/velmora_emulated_hid.c ${VELMORA_EMULATED_SRC}/emulated_mouse_wire.h
    COMMENT "Building the emulated mouse's HID minidriver")
  add_custom_command(
    OUTPUT ${VELMORA_EMULATED_DIR}/velmora_emulated_hid.inf
    COMMAND ${CMAKE_COMMAND} -E copy ${VELMORA_EMULATED_SRC}/driver/velmora_emulated_hid.inf ${VELMORA_EMULATED_DIR}/
    DEPENDS ${VELMORA_EMULATED_SRC}/driver/velmora_emulated_hid.inf)

  add_executable(emulated_mouse
    ${VELMORA_EMULATED_SRC}/emulated_mouse_win32.cpp
    ${VELMORA_EMULATED_SRC}/root_devices_win32.cpp)
  target_include_directories(emulated_mouse PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(emulated_mouse PRIVATE velmora_core setupapi newdev)
  target_link_options(emulated_mouse PRIVATE -municode)
  set_target_properties(emulated_mouse PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VELMORA_EMULATED_DIR})

  add_custom_target(emulated_mouse_driver ALL
    DEPENDS ${VELMORA_EMULATED_DIR}/velmora_emulated_hid.sys ${VELMORA_EMULATED_DIR}/velmora_emulated_hid.inf)
  add_dependencies(emulated_mouse emulated_mouse_driver)
endif()
