cmake_minimum_required(VERSION 3.21)
# Checks that every component folder's own files (its engine library) include
# nothing from its ui/ folder and no Gui, Widgets or PrintSupport header, so
# the folders say what the build says (the web layer alone may hold a picture
# in a QImage, to scale it for phones). Run as: cmake -DSOURCE_DIR=... -P layers.cmake
set(components common play master master/web master/tools/questionmaker master/tools/collector
               student creator install)
set(failures "")
foreach(component IN LISTS components)
  set(dir "${SOURCE_DIR}/${component}")
  file(GLOB ui_headers RELATIVE "${dir}/ui" "${dir}/ui/*.h")
  file(GLOB engine_files "${dir}/*.h" "${dir}/*.cpp")
  list(FILTER engine_files EXCLUDE REGEX "/main\\.cpp$")
  foreach(file IN LISTS engine_files)
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
      string(REGEX MATCH "[<\"]([^>\"]+)[>\"]" _ "${line}")
      set(header "${CMAKE_MATCH_1}")
      get_filename_component(header_name "${header}" NAME)
      # The web layer scales a question's picture for phones: an image in
      # memory, never a window or the screen.
      if(component STREQUAL "master/web" AND header STREQUAL "QImage")
        continue()
      endif()
      if(header MATCHES "^(ui/|Qt(Gui|Widgets|PrintSupport)/)" OR header_name IN_LIST ui_headers
         OR header MATCHES "^Q(Widget|Dialog|MainWindow|Application|Painter|Pixmap|Image|Font|Color|Printer)$")
        file(RELATIVE_PATH shown "${SOURCE_DIR}" "${file}")
        list(APPEND failures "${shown} includes ${header}")
      endif()
    endforeach()
  endforeach()
endforeach()
if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "Engine files include window code:\n  ${text}")
endif()
message(STATUS "Every engine folder is free of window includes")
