# The README and the pages under docs/: every relative link leads to a file and heading that exist,
# and the checker itself finds what it should. Run once, in the native build.
if(NOT WIN32)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  add_test(NAME docs_links
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/docs/check_links.py ${CMAKE_SOURCE_DIR})
  add_test(NAME docs_link_checker COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/docs/check_links_test.py)
endif()
