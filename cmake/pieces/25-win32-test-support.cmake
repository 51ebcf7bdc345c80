# What the Win32 tests need besides their own sources: the crash probe (a test-only program that
# crashes on purpose under the program's crash filter) and a folder for the screenshots they keep.
if(WIN32 AND TARGET win32_tests)
  add_executable(crash_probe ${CMAKE_SOURCE_DIR}/tests/crash_probe/crash_probe_win32.cpp)
  target_link_libraries(crash_probe PRIVATE velmora_win32)
  target_link_options(crash_probe PRIVATE -municode)
  add_dependencies(win32_tests crash_probe)

  set(VELMORA_SCREENSHOT_DIR ${CMAKE_BINARY_DIR}/screenshots)
  file(MAKE_DIRECTORY ${VELMORA_SCREENSHOT_DIR})
  # Wine sees the Linux root as drive Z:.
  target_compile_definitions(win32_tests PRIVATE
    VELMORA_CRASH_PROBE=L"Z:$<TARGET_FILE:crash_probe>"
    VELMORA_SCREENSHOT_DIR=L"Z:${VELMORA_SCREENSHOT_DIR}")
endif()
