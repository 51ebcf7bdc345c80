# The two programs, built into the product folder: Velmora_driver.exe on the real HID transport and
# Velmora_driver_sim.exe on the simulated mouse. Same sources, same resources; only the transport
# factory differs.
if(WIN32)
  enable_language(RC)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)

  # Icons are drawn at build time; nothing generated is kept in git.
  set(VELMORA_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
  set(VELMORA_ICONS app_large app_small event_delay event_delay_selected event_release
      event_release_selected event_press event_press_selected)
  list(TRANSFORM VELMORA_ICONS PREPEND ${VELMORA_ICON_DIR}/ OUTPUT_VARIABLE VELMORA_ICON_FILES)
  list(TRANSFORM VELMORA_ICON_FILES APPEND .ico)
  set(VELMORA_ICON_SCRIPT ${CMAKE_SOURCE_DIR}/src/app/resources/make_icons.py)
  add_custom_command(
    OUTPUT ${VELMORA_ICON_FILES}
    COMMAND ${Python3_EXECUTABLE} ${VELMORA_ICON_SCRIPT} ${VELMORA_ICON_DIR}
    DEPENDS ${VELMORA_ICON_SCRIPT}
    COMMENT "Drawing the program's icons")
  add_custom_target(velmora_icons DEPENDS ${VELMORA_ICON_FILES})

  # The version the file properties show, from the project's version.
  set(VELMORA_VERSION_DIR ${CMAKE_BINARY_DIR}/version)
  configure_file(${CMAKE_SOURCE_DIR}/src/app/resources/velmora_version.h.in ${VELMORA_VERSION_DIR}/velmora_version.h @ONLY)

  set(VELMORA_RC ${CMAKE_SOURCE_DIR}/src/app/resources/velmora.rc)
  set_source_files_properties(${VELMORA_RC} PROPERTIES
    OBJECT_DEPENDS "${VELMORA_ICON_FILES};${CMAKE_SOURCE_DIR}/src/app/resources/velmora.manifest;${CMAKE_SOURCE_DIR}/src/page_host/resource_ids.h;${VELMORA_VERSION_DIR}/velmora_version.h"
    INCLUDE_DIRECTORIES ${VELMORA_VERSION_DIR})

  function(velmora_program name transport_source)
    add_executable(${name} WIN32
      ${CMAKE_SOURCE_DIR}/src/app/entry/velmora_main_win32.cpp
      ${CMAKE_SOURCE_DIR}/src/app/entry/${transport_source}
      ${VELMORA_RC})
    add_dependencies(${name} velmora_icons)
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/src/app/resources ${VELMORA_ICON_DIR})
    target_link_libraries(${name} PRIVATE velmora_win32)
    target_link_options(${name} PRIVATE -municode)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VELMORA_DIST_DIR})
    # The debug information (15 MB) and the symbol table (1.5 MB) stay in the build folder: Wine
    # reads every section of an image into memory at each start, the debug sections too, and the
    # program needs neither to run. A crash dump's addresses are named from the kept file, as they
    # were before (i686-w64-mingw32-addr2line -f -e build/win/Velmora_driver.debug ADDRESS).
    add_custom_command(TARGET ${name} POST_BUILD
      COMMAND ${CMAKE_OBJCOPY} --only-keep-debug $<TARGET_FILE:${name}> ${CMAKE_BINARY_DIR}/${name}.debug
      COMMAND ${CMAKE_STRIP} --strip-all $<TARGET_FILE:${name}>
      COMMAND ${CMAKE_OBJCOPY} --add-gnu-debuglink=${CMAKE_BINARY_DIR}/${name}.debug $<TARGET_FILE:${name}>
      COMMENT "Moving the debug information of ${name} into the build folder")
  endfunction()

  velmora_program(Velmora_driver transport_real_win32.cpp)
  velmora_program(Velmora_driver_sim transport_sim_win32.cpp)
endif()

# Everything that goes into the product folder. Other pieces (skin, data) add themselves with
# add_dependencies(velmora_dist …); scripts/run.sh builds this target.
if(WIN32)
  add_custom_target(velmora_dist ALL DEPENDS Velmora_driver Velmora_driver_sim)
endif()

# The Win32 tests carry the same resources, so they can build the dialogs from their templates.
if(WIN32 AND TARGET win32_tests)
  target_sources(win32_tests PRIVATE ${VELMORA_RC})
  target_include_directories(win32_tests PRIVATE ${CMAKE_SOURCE_DIR}/src/app/resources ${VELMORA_ICON_DIR})
  add_dependencies(win32_tests velmora_icons)
  # What the file properties must say.
  target_compile_definitions(win32_tests PRIVATE VELMORA_VERSION_TEXT_EXPECTED=L"${PROJECT_VERSION}"
    VELMORA_VERSION_MAJOR=${PROJECT_VERSION_MAJOR} VELMORA_VERSION_MINOR=${PROJECT_VERSION_MINOR}
    VELMORA_VERSION_PATCH=${PROJECT_VERSION_PATCH})
endif()

# Both programs name only the system's known libraries in their import tables (they run elevated;
# any other library is loaded at run time from the system folder).
if(WIN32)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  add_test(NAME program_imports
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/imports/check_imports.py
                   $<TARGET_FILE:Velmora_driver> $<TARGET_FILE:Velmora_driver_sim>)
endif()
