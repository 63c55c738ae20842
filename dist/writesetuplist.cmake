# Writes setup.lst, the installer's list of files to copy: every file that
# this installation of the distribution put under the prefix, except the
# installer and the list itself. One relative path a line, "\" between the
# names, Windows-1252 text with CR LF line ends. Run at install time, last.
# The manifest names the files without DESTDIR (cpack's Debian package
# installs with DESTDIR and an empty prefix).
set(prefix "${CMAKE_INSTALL_PREFIX}/")
set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(entries "")
foreach(installed IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
  file(RELATIVE_PATH relative "${prefix}" "${installed}")
  if(relative MATCHES "^\\.\\./" OR IS_ABSOLUTE "${relative}")
    continue()
  endif()
  if(relative STREQUAL "setup.lst" OR relative MATCHES "^install(\\.exe)?$")
    continue()
  endif()
  # The list is Windows-1252 text; CMake would write other names in UTF-8.
  if(relative MATCHES "[^ -~]")
    message(FATAL_ERROR "setup.lst: give ${relative} a plain ASCII name")
  endif()
  list(APPEND entries "${relative}")
endforeach()
list(REMOVE_DUPLICATES entries)
list(SORT entries CASE INSENSITIVE)
if(NOT entries)
  message(FATAL_ERROR "setup.lst: nothing of the distribution was installed under ${root}")
endif()
set(text "")
foreach(entry IN LISTS entries)
  string(REPLACE "/" "\\" entry "${entry}")
  string(APPEND text "${entry}\r\n")
endforeach()
file(WRITE "${root}/setup.lst" "${text}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${CMAKE_INSTALL_PREFIX}/setup.lst")
message(STATUS "Written: ${root}/setup.lst")
