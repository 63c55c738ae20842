# tessarin_strip_installed(<file> [COMPONENT ...])
# Strips a program installed at the installation's root when the install
# strips (cmake --install --strip, and cpack with CPACK_STRIP_FILES):
# install(PROGRAMS) is not stripped otherwise, and install(TARGETS) keeps
# the compiler's notes, which packages leave out as Debian's tools do.
function(tessarin_strip_installed file)
  if(NOT CMAKE_STRIP OR MSVC)
    return()
  endif()
  install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                          \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${file}\"
                  RESULT_VARIABLE stripped)
  if(NOT stripped EQUAL 0)
    message(FATAL_ERROR \"${file} could not be stripped\")
  endif()
endif()" ${ARGN})
endfunction()

# tessarin_add_program(<target> [INSTALL_NAME <name>] SOURCES ... LIBS ...)
# A program of the installation: built into bin/, installed at the installation's root.
# INSTALL_NAME gives the installed file a name the build cannot use (see install/).
function(tessarin_add_program target)
  cmake_parse_arguments(ARG "" "INSTALL_NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${target} WIN32 ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS})
  if(ARG_INSTALL_NAME)
    install(PROGRAMS $<TARGET_FILE:${target}> DESTINATION . RENAME ${ARG_INSTALL_NAME}${CMAKE_EXECUTABLE_SUFFIX})
    tessarin_strip_installed(${ARG_INSTALL_NAME}${CMAKE_EXECUTABLE_SUFFIX})
  else()
    install(TARGETS ${target} RUNTIME DESTINATION .)
  endif()
endfunction()

# tessarin_add_test(<name> SOURCES ... LIBS ...)
# One Qt Test executable registered with CTest; runs without a display.
function(tessarin_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
  # Fixtures shared by the test folders (scripted dialogs and the like).
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
  # The shipped languages ("de,es,pl"), whose catalogues the build makes first.
  string(REPLACE ";" "," languages "${TESSARIN_LANGUAGES}")
  if(TARGET translations)
    add_dependencies(${name} translations)
  endif()
  target_compile_definitions(${name} PRIVATE TESSARIN_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data"
                                             TESSARIN_DIST_DIR="${PROJECT_SOURCE_DIR}/dist"
                                             TESSARIN_BIN_DIR="${CMAKE_BINARY_DIR}/bin"
                                             TESSARIN_LANGUAGES="${languages}")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name})
  # A game's results go into the build folder, never into the user's documents.
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TESSARIN_RESULTS_DIR=${CMAKE_BINARY_DIR}/tests/results;TESSARIN_JOURNAL_DIR=${CMAKE_BINARY_DIR}/tests/journals"
    TIMEOUT 300)
endfunction()
