# cmake -DMODE=update|check -DLUPDATE=... -DSOURCE_DIR=... -DFOLDERS=a,b -DLANGUAGES=de,es,pl
#       [-DWORK_DIR=...] -P translations.cmake
#
# update: lupdate writes the texts of FOLDERS into translations/tessarin_<lang>.ts.
# check:  lupdate does the same on copies in WORK_DIR; fails when any copy then
#         holds an unfinished entry, that is when a committed catalogue is not
#         complete or the sources hold a text it does not know yet.
# No line numbers go into the catalogues, so moving code does not touch them.
foreach(var MODE LUPDATE SOURCE_DIR FOLDERS LANGUAGES)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "translations.cmake needs -D${var}=")
  endif()
endforeach()

string(REPLACE "," ";" FOLDERS "${FOLDERS}")
string(REPLACE "," ";" LANGUAGES "${LANGUAGES}")

set(inputs)
foreach(folder IN LISTS FOLDERS)
  list(APPEND inputs ${SOURCE_DIR}/${folder})
endforeach()

set(failed FALSE)
foreach(language IN LISTS LANGUAGES)
  set(ts ${SOURCE_DIR}/translations/tessarin_${language}.ts)
  if(MODE STREQUAL "check")
    file(MAKE_DIRECTORY ${WORK_DIR})
    file(COPY ${ts} DESTINATION ${WORK_DIR})
    set(ts ${WORK_DIR}/tessarin_${language}.ts)
  endif()
  execute_process(
    COMMAND ${LUPDATE} -silent -locations none -no-obsolete -extensions cpp,h -target-language ${language}
            ${inputs} -ts ${ts}
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${ts}")
  endif()
  if(MODE STREQUAL "check")
    file(STRINGS ${ts} lines)
    set(source "")
    set(missing 0)
    foreach(line IN LISTS lines)
      if(line MATCHES "<source>(.*)</source>")
        set(source "${CMAKE_MATCH_1}")
      elseif(line MATCHES "<source>(.*)")
        set(source "${CMAKE_MATCH_1}...")
      endif()
      if(line MATCHES "type=\"unfinished\"")
        math(EXPR missing "${missing} + 1")
        message("tessarin_${language}.ts: not translated: ${source}")
      endif()
    endforeach()
    if(missing GREATER 0)
      message("tessarin_${language}.ts: ${missing} texts without a translation")
      set(failed TRUE)
    else()
      message("tessarin_${language}.ts: complete")
    endif()
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "Translate the texts above (cmake --build <build> --target update_translations, then Qt Linguist)")
endif()
