# The skin: every bitmap under UI1 (and UI1_<percent> for each other display scale) is drawn at
# build time by skin/generate_skin.py from the list in skin/manifest.txt, straight into the product
# folder. Nothing generated is kept in git.
# Debian's own interpreter: it is the one that has Pillow (python3-pil).
set(VELMORA_SKIN_PYTHON /usr/bin/python3 CACHE FILEPATH "Python 3 with Pillow, for drawing the skin")

if(WIN32)
  set(VELMORA_SKIN_DIR ${CMAKE_SOURCE_DIR}/skin)
  file(GLOB VELMORA_SKIN_SOURCES CONFIGURE_DEPENDS
       ${VELMORA_SKIN_DIR}/*.py ${VELMORA_SKIN_DIR}/velmora_skin/*.py)
  set(VELMORA_SKIN_MANIFEST ${VELMORA_SKIN_DIR}/manifest.txt)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VELMORA_SKIN_MANIFEST})

  # Every listed file is an output at every display scale (UI1 at 100%, UI1_<percent> beside it),
  # so a deleted bitmap is drawn again and an unchanged generator is not re-run. One command per
  # scale: they run side by side.
  file(STRINGS ${VELMORA_SKIN_MANIFEST} skin_lines REGEX "^UI1")
  file(STRINGS ${VELMORA_SKIN_MANIFEST} skin_scales_line REGEX "^scales[ \t]")
  string(REGEX MATCHALL "[0-9]+" VELMORA_SKIN_SCALES "${skin_scales_line}")
  set(VELMORA_SKIN_FILES)
  foreach(skin_scale IN LISTS VELMORA_SKIN_SCALES)
    set(skin_root UI1)
    if(NOT skin_scale EQUAL 100)
      set(skin_root UI1_${skin_scale})
    endif()
    set(skin_scale_files)
    foreach(skin_line IN LISTS skin_lines)
      string(REGEX MATCH "^[^ \t]+" skin_path "${skin_line}")
      string(REPLACE "\\" "/" skin_path "${skin_path}")
      string(REGEX REPLACE "^UI1/" "${skin_root}/" skin_path "${skin_path}")
      list(APPEND skin_scale_files ${VELMORA_DIST_DIR}/${skin_path})
    endforeach()
    add_custom_command(
      OUTPUT ${skin_scale_files}
      COMMAND ${VELMORA_SKIN_PYTHON} ${VELMORA_SKIN_DIR}/generate_skin.py --out ${VELMORA_DIST_DIR}
              --scale ${skin_scale}
      DEPENDS ${VELMORA_SKIN_SOURCES} ${VELMORA_SKIN_MANIFEST}
      COMMENT "Drawing the skin at ${skin_scale}% into ${VELMORA_DIST_DIR}/${skin_root}"
      VERBATIM)
    list(APPEND VELMORA_SKIN_FILES ${skin_scale_files})
  endforeach()
  add_custom_target(velmora_skin ALL DEPENDS ${VELMORA_SKIN_FILES})
  add_dependencies(velmora_dist velmora_skin)

  add_test(NAME skin_files
           COMMAND ${VELMORA_SKIN_PYTHON} ${VELMORA_SKIN_DIR}/test_skin.py --dist ${VELMORA_DIST_DIR})
endif()

# Win32 tests read generated images from the product folder (the light page's colour row).
if(WIN32 AND TARGET win32_tests)
  add_dependencies(win32_tests velmora_skin)
  target_compile_definitions(win32_tests PRIVATE VELMORA_SKIN_DIR=L"Z:${VELMORA_DIST_DIR}/UI1/")
endif()

# Where the skin's painted texts break into lines: a table test of the rules, run once (natively).
if(NOT WIN32)
  add_test(NAME skin_line_breaks COMMAND ${VELMORA_SKIN_PYTHON} ${CMAKE_SOURCE_DIR}/skin/test_line_breaks.py)
endif()
