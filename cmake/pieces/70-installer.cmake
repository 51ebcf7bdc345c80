# The setup program, Velmora_driver_setup.exe, made with NSIS from the product folder (the program
# and its skin) and the shipped settings files, into the build folder.
if(WIN32)
  find_program(VELMORA_MAKENSIS makensis REQUIRED)
  # What belongs to the user: installed only where missing, kept on an upgrade, removed only when
  # the user lets them go.
  set(VELMORA_USER_FILES config.ini apps.ini)
  set(VELMORA_USER_FOLDERS Profile_zh Profile_en)

  file(GLOB_RECURSE VELMORA_SHIPPED_DATA CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*)
  set(VELMORA_SETUP ${CMAKE_BINARY_DIR}/Velmora_driver_setup.exe)
  set(VELMORA_SETUP_STAGE ${CMAKE_BINARY_DIR}/installer-stage)
  set(VELMORA_SETUP_FILES ${CMAKE_BINARY_DIR}/installer_files.nsh)
  set(VELMORA_SETUP_SCRIPT ${CMAKE_SOURCE_DIR}/installer/velmora_driver_setup.nsi)
  string(REPLACE ";" "\\;" user_files "${VELMORA_USER_FILES}")
  string(REPLACE ";" "\\;" user_folders "${VELMORA_USER_FOLDERS}")
  set(skin_folders)
  foreach(skin_scale IN LISTS VELMORA_SKIN_SCALES)
    if(skin_scale EQUAL 100)
      list(APPEND skin_folders UI1)
    else()
      list(APPEND skin_folders UI1_${skin_scale})
    endif()
  endforeach()
  string(REPLACE ";" "\\;" skin_folders "${skin_folders}")
  add_custom_command(
    OUTPUT ${VELMORA_SETUP}
    COMMAND ${CMAKE_COMMAND} -DDIST_DIR=${VELMORA_DIST_DIR} -DDATA_DIR=${CMAKE_SOURCE_DIR}/data
            -DSTAGE_DIR=${VELMORA_SETUP_STAGE} -DNSH_FILE=${VELMORA_SETUP_FILES} -DPROGRAMS=Velmora_driver.exe
            -DSKIN=${skin_folders} -DUSER_FILES=${user_files} -DUSER_FOLDERS=${user_folders}
            -P ${CMAKE_SOURCE_DIR}/cmake/installer_stage.cmake
    COMMAND ${VELMORA_MAKENSIS} -V2 -INPUTCHARSET UTF8
            "-DPRODUCT=${VELMORA_PRODUCT_NAME}" -DVERSION=${PROJECT_VERSION} "-DPUBLISHER=${VELMORA_PUBLISHER}"
            -DFILES_NSH=${VELMORA_SETUP_FILES} -DICON=${VELMORA_ICON_DIR}/app_large.ico -DOUTFILE=${VELMORA_SETUP}
            ${VELMORA_SETUP_SCRIPT}
    DEPENDS Velmora_driver ${VELMORA_SKIN_FILES} ${VELMORA_SHIPPED_DATA} ${VELMORA_SETUP_SCRIPT}
            ${CMAKE_SOURCE_DIR}/cmake/installer_stage.cmake ${VELMORA_ICON_DIR}/app_large.ico
    COMMENT "Making the setup program Velmora_driver_setup.exe"
    VERBATIM)
  add_custom_target(velmora_setup ALL DEPENDS ${VELMORA_SETUP})
  add_dependencies(velmora_setup velmora_dist)
endif()

# End to end, in a Wine prefix of the test's own: install, upgrade, "Start with Windows", uninstall;
# and the setup's pages in both languages as screenshots.
if(WIN32)
  foreach(scenario lifecycle pages)
    add_test(NAME e2e_installer_${scenario}
             COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/installer_test.sh ${scenario} ${VELMORA_SETUP}
                     ${PROJECT_VERSION} ${VELMORA_DIST_DIR} ${CMAKE_BINARY_DIR}/..)
    set_tests_properties(e2e_installer_${scenario} PROPERTIES RUN_SERIAL TRUE TIMEOUT 300)
  endforeach()
endif()
