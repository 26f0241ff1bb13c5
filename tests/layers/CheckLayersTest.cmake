# The layer check on a small tree: it names every include that breaks the
# layers, and only those, and fails.
#   cmake -DCHECK=<cmake/CheckLayers.cmake> -DWORK=<an empty folder> -P CheckLayersTest.cmake
cmake_minimum_required(VERSION 3.25)

# Each file of the tree, its one include, and whether the check names it;
# an include may have spaces and tabs before and after its "#".
set(cases
  "platform/Folders.h|#include \"platform/TextFile.h\"|fine"
  "platform/Dates.h|#include \"core/Globals.h\"|broken"
  "core/Record.h|#include \"mainwindow/Window1.h\"|broken"
  "core/Averages.cpp|#include \"platform/NumberText.h\"|fine"
  "chart/Axis.cpp|#include <records/logsWindow.h>|broken"
  "chart/Graph.cpp|#include \"core/GraphData.h\"|fine"
  "mainwindow/Window1.cpp|#include \"app/App.h\"|broken"
  "mainwindow/Window1_Menus.cpp|  #  include \"shell/MenuBar1.h\"|fine"
  "mainwindow/Window1_Prefs.cpp|#  include \"app/App.h\"|broken"
  "platform/Printing.cpp|# include <averages/Window1_Averages.h>|broken"
  "core/Days.cpp|#\tinclude \"records/InfoWindow.h\"|broken"
  "exchange/Export.cpp|\t# \tinclude\t\"app/App.h\"|broken"
  "mainwindow/DateWindow.cpp|// #include \"app/App.h\"|fine"
  "records/logsWindow.cpp|#include \"../app/App.h\"|broken"
  "records/fileWindow.cpp|#include \"../shell/GlobalsIcon.h\"|fine"
  "records/InfoWindow.cpp|#include \"InfoWindow.h\"|fine"
  "app/main.cpp|#include \"mainwindow/Window1.h\"|fine"
  "app/App.cpp|#include <QApplication>|fine")

set(tree "${WORK}/src")
file(REMOVE_RECURSE "${tree}")
set(expected "")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 file)
  list(GET fields 1 line)
  list(GET fields 2 verdict)
  file(WRITE "${tree}/${file}" "${line}\n")
  if(verdict STREQUAL "broken")
    string(REGEX REPLACE ".*[<\"]([^>\"]*)[>\"].*" "\\1" header "${line}")
    list(APPEND expected "${file}: ${header}")
  endif()
endforeach()

execute_process(COMMAND "${CMAKE_COMMAND}" -DSOURCES=${tree} -P "${CHECK}"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "the check passed a tree that breaks the layers:\n${output}")
endif()
string(REGEX MATCHALL "[a-z]+/[A-Za-z0-9_]+\\.(h|cpp): [^\n]*" named "${output}")
list(SORT named)
list(SORT expected)
if(NOT named STREQUAL expected)
  string(REPLACE ";" "\n  " named "${named}")
  string(REPLACE ";" "\n  " expected "${expected}")
  message(FATAL_ERROR "the check named\n  ${named}\nwhere it should name\n  ${expected}")
endif()

# A folder of src/ that has no place among the layers is named too.
file(REMOVE_RECURSE "${tree}")
file(WRITE "${tree}/newfolder/Thing.h" "#include \"core/Globals.h\"\n")
execute_process(COMMAND "${CMAKE_COMMAND}" -DSOURCES=${tree} -P "${CHECK}"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0 OR NOT output MATCHES "src/newfolder: not among the layers")
  message(FATAL_ERROR "the check passed a folder without a place:\n${output}")
endif()
