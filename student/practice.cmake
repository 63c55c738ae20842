# The practice game and its summary: included from this folder's CMakeLists.txt.
add_library(tessarin_student_practice STATIC
  ${CMAKE_CURRENT_LIST_DIR}/practicecontroller.cpp ${CMAKE_CURRENT_LIST_DIR}/practicecontroller.h
  ${CMAKE_CURRENT_LIST_DIR}/practicelist.cpp ${CMAKE_CURRENT_LIST_DIR}/practicelist.h
  ${CMAKE_CURRENT_LIST_DIR}/practicequestions.cpp ${CMAKE_CURRENT_LIST_DIR}/practicequestions.h
  ${CMAKE_CURRENT_LIST_DIR}/practicesession.cpp ${CMAKE_CURRENT_LIST_DIR}/practicesession.h
  ${CMAKE_CURRENT_LIST_DIR}/practicesummary.cpp ${CMAKE_CURRENT_LIST_DIR}/practicesummary.h
  ${CMAKE_CURRENT_LIST_DIR}/wrong.cpp ${CMAKE_CURRENT_LIST_DIR}/wrong.h
)
target_include_directories(tessarin_student_practice PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(tessarin_student_practice PUBLIC tessarin_student_ui)

# The program offers practice from its join form.
if(TARGET student)
  target_link_libraries(student PRIVATE tessarin_student_practice)
endif()
