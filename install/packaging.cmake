# Packages of the distribution, the folder the installer installs from
# (component "distribution", see dist/CMakeLists.txt), into <build>/packages:
#   tessarin-<version>-Linux.tar.gz   the distribution folder as it is
#   tessarin_<version>_<arch>.deb     the distribution in /opt/tessarin and a
#                                     menu entry for its installer
# Made by: cmake --build <build> --target packages (or cpack -G TGZ|DEB).
set(CPACK_PACKAGE_NAME tessarin)
set(CPACK_PACKAGE_VENDOR "Tessarin")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Classroom quiz game - the distribution a school installs from")
set(CPACK_PACKAGE_DESCRIPTION
    "Tessarin is a multiple-choice quiz game for a school computer lab: the teacher's master, the \
students' player, the question editor and the launcher, with sample questions. This package holds \
the distribution; its installer (in the menu) copies it into the school's shared folder.")
set(CPACK_PACKAGE_CONTACT "Tessarin developers <tessarin@localhost>")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
set(CPACK_GENERATOR TGZ)
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_STRIP_FILES ON)

# Which component goes where differs between the archive and the Debian
# package; cpackoptions.cmake picks by generator.
set(CPACK_TESSARIN_BUILD_DIR ${CMAKE_BINARY_DIR})
set(CPACK_TESSARIN_DEB_FOLDER ${TESSARIN_DEB_FOLDER})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/cpackoptions.cmake)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# What the programs load (ldd), by Debian 12 package: Qt's core, GUI (which
# also holds the X11 platform plugin and the GIF, JPEG and ICO readers),
# widgets, network and printing; qt6-qpa-plugins only adds VNC and TUIO.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libc6, libstdc++6, libgcc-s1, libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), \
libqt6network6 (>= 6.4), libqt6printsupport6 (>= 6.4)")

include(CPack)
