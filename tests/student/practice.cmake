# Tests of the practice game and its summary: included from this folder's CMakeLists.txt.
tessarin_add_test(tst_practicequestions SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_practicequestions.cpp
  LIBS tessarin_student_practice)
tessarin_add_test(tst_practicesession SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_practicesession.cpp
  LIBS tessarin_student_practice)
tessarin_add_test(tst_wrong SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_wrong.cpp LIBS tessarin_student_practice)
tessarin_add_test(tst_practicelist SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_practicelist.cpp
  LIBS tessarin_student_practice)
tessarin_add_test(tst_practiceflow SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_practiceflow.cpp
  LIBS tessarin_student_practice)
