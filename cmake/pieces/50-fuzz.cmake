# Fuzz targets for the readers of files users and older tools may have touched: a flavour of its
# own, built with clang and libFuzzer (configure with CMAKE_CXX_COMPILER=clang++, VELMORA_FUZZ=ON
# and VELMORA_SANITIZE=ON), whose targets are built by name.
option(VELMORA_FUZZ "Build the libFuzzer targets (clang only)" OFF)
if(VELMORA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "VELMORA_FUZZ needs clang (libFuzzer)")
  endif()
  # Coverage for everything in this flavour, so that the library is instrumented too.
  string(APPEND CMAKE_CXX_FLAGS " -fsanitize=fuzzer-no-link")
  foreach(target ini_reader_fuzz macro_file_fuzz bmp_image_fuzz status_stream_fuzz)
    add_executable(${target} EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/tests/fuzz/${target}.cpp)
    target_link_libraries(${target} PRIVATE velmora_core)
    target_link_options(${target} PRIVATE -fsanitize=fuzzer)
  endforeach()
endif()
