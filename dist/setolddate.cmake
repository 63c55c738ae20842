# Gives the file ${old} (a question file in the layout without picture lines)
# a modification date before March 2006. Run at install time.
if(CMAKE_HOST_WIN32)
  string(REPLACE "'" "''" quoted "${old}")
  execute_process(COMMAND powershell -NoProfile -NonInteractive -Command
                          "(Get-Item -LiteralPath '${quoted}').LastWriteTime = '2005-09-01 12:00'"
                  RESULT_VARIABLE result)
else()
  execute_process(COMMAND touch -t 200509011200 "${old}" RESULT_VARIABLE result)
endif()
if(NOT result EQUAL 0)
  message(WARNING "Could not set the date of ${old}; it will be read in the current layout")
endif()
