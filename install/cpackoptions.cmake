# Read by cpack for each generator (CPACK_PROJECT_CONFIG_FILE).
if(CPACK_GENERATOR STREQUAL "DEB")
  set(CPACK_PACKAGING_INSTALL_PREFIX "/")
  set(CPACK_INSTALL_CMAKE_PROJECTS
      "${CPACK_TESSARIN_BUILD_DIR};Tessarin;distribution;${CPACK_TESSARIN_DEB_FOLDER}"
      "${CPACK_TESSARIN_BUILD_DIR};Tessarin;menu;/usr/share/applications"
      "${CPACK_TESSARIN_BUILD_DIR};Tessarin;debdoc;/usr/share/doc/tessarin")
else()
  set(CPACK_INSTALL_CMAKE_PROJECTS "${CPACK_TESSARIN_BUILD_DIR};Tessarin;distribution;/")
endif()
