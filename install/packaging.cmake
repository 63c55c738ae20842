# Packages of the distribution, the folder the installer installs from
# (component "distribution", see dist/CMakeLists.txt), into <build>/packages:
#   tessarin-<version>-Linux.tar.gz   the distribution folder as it is
#   tessarin_<version>_<arch>.deb     the distribution in /opt/tessarin, a
#                                     menu entry for its installer, and the
#                                     copyright file and changelog of the package
# Made by: cmake --build <build> --target packages (or cpack -G TGZ|DEB).
set(CPACK_PACKAGE_NAME tessarin)
set(CPACK_PACKAGE_VENDOR "Tessarin")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Classroom quiz game - the distribution a school installs from")
# Lines of at most 80 characters: the package's description is shown as written.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Tessarin is a multiple-choice quiz game for a school computer lab: the"
  "teacher's master, the students' player, the question editor and the launcher,"
  "with sample questions and simulated players for testing a lab. This package"
  "holds the distribution; its installer (in the menu) copies it into the"
  "school's shared folder.")
set(CPACK_PACKAGE_CONTACT "Tessarin developers <tessarin@example.org>")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
set(CPACK_GENERATOR TGZ)
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_STRIP_FILES ON)

# Which component goes where differs between the archive and the Debian
# package; cpackoptions.cmake picks by generator.
set(CPACK_TESSARIN_BUILD_DIR ${CMAKE_BINARY_DIR})
set(CPACK_TESSARIN_DEB_FOLDER ${TESSARIN_DEB_FOLDER})

# The Debian package's own documents (component "debdoc"): the copyright
# file, and the changelog compressed as Debian wants it (gzip -9n). Its
# first entry must name the version being packed.
set(debian_folder ${CMAKE_CURRENT_LIST_DIR}/debian)
file(STRINGS ${debian_folder}/changelog changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^tessarin \\(${PROJECT_VERSION}\\) ")
  message(WARNING "install/debian/changelog has no entry for version ${PROJECT_VERSION} at its top")
endif()
install(FILES ${debian_folder}/copyright DESTINATION . COMPONENT debdoc EXCLUDE_FROM_ALL)
install(CODE "execute_process(COMMAND gzip -9nc \"${debian_folder}/changelog\"
                              OUTPUT_FILE \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/changelog.gz\"
                              RESULT_VARIABLE gzipped)
if(NOT gzipped EQUAL 0)
  message(FATAL_ERROR \"gzip could not compress the changelog\")
endif()" COMPONENT debdoc EXCLUDE_FROM_ALL)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/cpackoptions.cmake)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Files and folders as Debian wants them, whatever the umask of the build.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# What the programs load (ldd), by Debian 12 package: Qt's core, GUI (which
# also holds the X11 platform plugin and the GIF, JPEG and ICO readers),
# widgets, network and printing; the master's web layer adds Qt's HTTP
# server and WebSockets and libqrencode. qt6-qpa-plugins only adds VNC and TUIO.
# qt6-translations-l10n puts Qt's own dialogs into the user's language.
# A font with the glyphs of Polish, Czech, Greek, Cyrillic, Turkish and the
# maths signs, for the screens and the printed PDFs (Noto serves as well).
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libc6, libstdc++6, libgcc-s1, libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), \
libqt6network6 (>= 6.4), libqt6printsupport6 (>= 6.4), libqt6httpserver6 (>= 6.4), \
libqt6websockets6 (>= 6.4), libqrencode4, qt6-translations-l10n, fonts-dejavu-core | fonts-noto-core")

include(CPack)
