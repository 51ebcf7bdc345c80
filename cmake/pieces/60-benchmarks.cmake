# Benchmarks of the store (Google Benchmark), built natively; they are run by hand, not by ctest.
if(NOT WIN32 AND NOT VELMORA_FUZZ)
  find_package(benchmark REQUIRED)
  add_executable(store_benchmarks ${CMAKE_SOURCE_DIR}/tests/bench/store_benchmarks.cpp)
  target_link_libraries(store_benchmarks PRIVATE velmora_core benchmark::benchmark)
  target_include_directories(store_benchmarks PRIVATE ${CMAKE_SOURCE_DIR}/tests)
endif()
