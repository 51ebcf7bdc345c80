# Benchmarks: native, optimised builds only (sanitizers and Wine would measure themselves). They are
# programs to run by hand, not tests.
if(NOT WIN32 AND NOT VELMORA_SANITIZE)
  find_package(benchmark REQUIRED)
  add_executable(macro_upload_bench ${CMAKE_SOURCE_DIR}/tests/bench/macro_upload_bench.cpp)
  target_link_libraries(macro_upload_bench PRIVATE velmora_core benchmark::benchmark)
  # What writing a profile to the mouse costs, in time and reports.
  add_executable(profile_write_bench ${CMAKE_SOURCE_DIR}/tests/bench/profile_write_bench.cpp)
  target_link_libraries(profile_write_bench PRIVATE velmora_core benchmark::benchmark)
  # What one profile save costs, and how many files it writes.
  add_executable(store_benchmarks ${CMAKE_SOURCE_DIR}/tests/bench/store_benchmarks.cpp)
  target_link_libraries(store_benchmarks PRIVATE velmora_core benchmark::benchmark)
endif()
