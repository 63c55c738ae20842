# tessarin_add_program(<target> [OUTPUT_NAME <name>] SOURCES ... LIBS ...)
# A program of the installation: built into bin/, installed at the installation's root.
function(tessarin_add_program target)
  cmake_parse_arguments(ARG "" "OUTPUT_NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${target} WIN32 ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS})
  if(ARG_OUTPUT_NAME)
    set_target_properties(${target} PROPERTIES OUTPUT_NAME ${ARG_OUTPUT_NAME})
  endif()
  install(TARGETS ${target} RUNTIME DESTINATION .)
endfunction()

# tessarin_add_test(<name> SOURCES ... LIBS ...)
# One Qt Test executable registered with CTest; runs without a display.
function(tessarin_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
  # Fixtures shared by the test folders (scripted dialogs and the like).
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
  target_compile_definitions(${name} PRIVATE TESSARIN_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data"
                                             TESSARIN_DIST_DIR="${PROJECT_SOURCE_DIR}/dist"
                                             TESSARIN_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name})
  # A game's results go into the build folder, never into the user's documents.
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TESSARIN_RESULTS_DIR=${CMAKE_BINARY_DIR}/tests/results"
    TIMEOUT 300)
endfunction()
