# The game server of the master: player connections, question clock,
# standings, results and player messages. A library of its own, so the tests
# link it without the main window.
add_library(tessarin_master_game STATIC
  ${CMAKE_CURRENT_LIST_DIR}/gameresults.cpp ${CMAKE_CURRENT_LIST_DIR}/gameresults.h
  ${CMAKE_CURRENT_LIST_DIR}/gameserver.cpp ${CMAKE_CURRENT_LIST_DIR}/gameserver.h
  ${CMAKE_CURRENT_LIST_DIR}/gameservertimer.cpp ${CMAKE_CURRENT_LIST_DIR}/gameservertimer.h
  ${CMAKE_CURRENT_LIST_DIR}/playercomm.cpp ${CMAKE_CURRENT_LIST_DIR}/playercomm.h
  ${CMAKE_CURRENT_LIST_DIR}/playerserver.cpp ${CMAKE_CURRENT_LIST_DIR}/playerserver.h
  ${CMAKE_CURRENT_LIST_DIR}/questionclock.cpp ${CMAKE_CURRENT_LIST_DIR}/questionclock.h
  ${CMAKE_CURRENT_LIST_DIR}/resultsprintform.cpp ${CMAKE_CURRENT_LIST_DIR}/resultsprintform.h
  ${CMAKE_CURRENT_LIST_DIR}/standings.cpp ${CMAKE_CURRENT_LIST_DIR}/standings.h
)
target_include_directories(tessarin_master_game PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(tessarin_master_game PUBLIC tessarin_ui)

# Its binding to the main screen.
add_library(tessarin_master_gameview STATIC
  ${CMAKE_CURRENT_LIST_DIR}/gameserverview.cpp ${CMAKE_CURRENT_LIST_DIR}/gameserverview.h
)
target_link_libraries(tessarin_master_gameview PUBLIC tessarin_master_game tessarin_master)

# The master program holds the game server (this file is included after the
# program's target is defined).
if(TARGET master)
  target_link_libraries(master PRIVATE tessarin_master_gameview)
endif()
