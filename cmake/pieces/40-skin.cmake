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

  # The BMP of every image drawn at another scale than 100%, beside the build: what the pixel test
  # compares the program's decoding of the shipped PNG with.
  set(VELMORA_SKIN_REFERENCE_DIR ${CMAKE_BINARY_DIR}/skin-reference)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VELMORA_SKIN_DIR}/velmora_skin/manifest.py)

  # Every file the generator writes is an output (it lists them itself), so a deleted one is drawn
  # again and an unchanged generator is not re-run. One command per scale: they run side by side.
  file(STRINGS ${VELMORA_SKIN_MANIFEST} skin_scales_line REGEX "^scales[ \t]")
  string(REGEX MATCHALL "[0-9]+" VELMORA_SKIN_SCALES "${skin_scales_line}")
  set(VELMORA_SKIN_FILES)
  foreach(skin_scale IN LISTS VELMORA_SKIN_SCALES)
    set(skin_arguments --out ${VELMORA_DIST_DIR} --scale ${skin_scale} --reference ${VELMORA_SKIN_REFERENCE_DIR})
    execute_process(
      COMMAND ${VELMORA_SKIN_PYTHON} ${VELMORA_SKIN_DIR}/generate_skin.py --list ${skin_arguments}
      OUTPUT_VARIABLE skin_scale_files OUTPUT_STRIP_TRAILING_WHITESPACE
      COMMAND_ERROR_IS_FATAL ANY)
    string(REPLACE "\n" ";" skin_scale_files "${skin_scale_files}")
    add_custom_command(
      OUTPUT ${skin_scale_files}
      COMMAND ${VELMORA_SKIN_PYTHON} ${VELMORA_SKIN_DIR}/generate_skin.py ${skin_arguments}
      DEPENDS ${VELMORA_SKIN_SOURCES} ${VELMORA_SKIN_MANIFEST}
      COMMENT "Drawing the skin at ${skin_scale}%"
      VERBATIM)
    list(APPEND VELMORA_SKIN_FILES ${skin_scale_files})
  endforeach()
  add_custom_target(velmora_skin ALL DEPENDS ${VELMORA_SKIN_FILES})
  add_dependencies(velmora_dist velmora_skin)

  add_test(NAME skin_files
           COMMAND ${VELMORA_SKIN_PYTHON} ${VELMORA_SKIN_DIR}/test_skin.py --dist ${VELMORA_DIST_DIR})
endif()

# Win32 tests read generated images from the product folder (the light page's colour row) and
# compare the shipped PNG with the generator's BMP of each.
if(WIN32 AND TARGET win32_tests)
  add_dependencies(win32_tests velmora_skin)
  target_compile_definitions(win32_tests PRIVATE VELMORA_SKIN_DIR=L"Z:${VELMORA_DIST_DIR}/UI1/"
                             VELMORA_SKIN_REFERENCE_DIR=L"Z:${VELMORA_SKIN_REFERENCE_DIR}")
endif()

# Where the skin's painted texts break into lines: a table test of the rules, run once (natively).
if(NOT WIN32)
  add_test(NAME skin_line_breaks COMMAND ${VELMORA_SKIN_PYTHON} ${CMAKE_SOURCE_DIR}/skin/test_line_breaks.py)
endif()
