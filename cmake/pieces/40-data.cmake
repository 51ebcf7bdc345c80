# The data the program ships (language files, default profiles, config.ini) is copied into the
# product folder beside the programs. Each file is copied again only when its source changed, so the
# settings the program has written into the product folder survive an ordinary rebuild.
if(WIN32)
  file(GLOB_RECURSE VELMORA_DATA_FILES CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/data ${CMAKE_SOURCE_DIR}/data/*)
  set(VELMORA_DATA_COPIES)
  foreach(file IN LISTS VELMORA_DATA_FILES)
    add_custom_command(
      OUTPUT ${VELMORA_DIST_DIR}/${file}
      COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/data/${file} ${VELMORA_DIST_DIR}/${file}
      DEPENDS ${CMAKE_SOURCE_DIR}/data/${file}
      COMMENT "Shipping ${file}")
    list(APPEND VELMORA_DATA_COPIES ${VELMORA_DIST_DIR}/${file})
  endforeach()
  add_custom_target(velmora_data ALL DEPENDS ${VELMORA_DATA_COPIES})
  if(TARGET velmora_dist)
    add_dependencies(velmora_dist velmora_data)
  endif()
endif()
