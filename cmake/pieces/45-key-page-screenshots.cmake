# The key page's screenshots come from a Win32 test that shows the page with the real skin and the
# shipped words of both languages: it reads them from the product folder.
if(WIN32 AND TARGET win32_tests)
  add_dependencies(win32_tests velmora_data velmora_skin)
  target_compile_definitions(win32_tests PRIVATE VELMORA_PRODUCT_DIR=L"Z:${VELMORA_DIST_DIR}")
endif()
