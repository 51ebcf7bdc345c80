# The includes run down the floors of the source tree: no folder includes one on its own floor or
# above (tests/layers/check_layers.py holds the floors). Checked once, in the native build.
if(NOT WIN32)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  add_test(NAME source_layers COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/layers/check_layers.py
                                      ${CMAKE_SOURCE_DIR}/src)
endif()
