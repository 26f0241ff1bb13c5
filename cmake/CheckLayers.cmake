# Checks the tree's layers from the includes: a folder of src/ may include
# headers of the folders allowed for it below, and of no other folder of src/.
# Bottom up: the platform layer, the logbook's core, the chart engine, the
# windows (which reach each other through X::instance()), then the program's
# top, which no window includes. Prints each include that breaks the rule as
# "<file>: <header>" and fails when there is one.
#   cmake -DSOURCES=<the src folder> -P cmake/CheckLayers.cmake
cmake_minimum_required(VERSION 3.25)

set(windows shell mainwindow averages graphwindow records exchange)
set(allowed_platform platform)
set(allowed_core platform core)
set(allowed_chart platform core chart)
foreach(window IN LISTS windows)
  set(allowed_${window} platform core chart ${windows})
endforeach()
set(allowed_app platform core chart ${windows} app)
set(layers platform core chart ${windows} app)

if(NOT IS_DIRECTORY "${SOURCES}")
  message(FATAL_ERROR "CheckLayers: SOURCES=${SOURCES} is not a folder")
endif()
get_filename_component(SOURCES "${SOURCES}" ABSOLUTE)

set(broken 0)
file(GLOB folders LIST_DIRECTORIES true RELATIVE "${SOURCES}" "${SOURCES}/*")
foreach(folder IN LISTS folders)
  if(NOT IS_DIRECTORY "${SOURCES}/${folder}")
    continue()
  endif()
  # A folder nobody placed would go unchecked.
  if(NOT folder IN_LIST layers)
    message("src/${folder}: not among the layers; give it its place in cmake/CheckLayers.cmake")
    math(EXPR broken "${broken} + 1")
    continue()
  endif()
  file(GLOB_RECURSE files "${SOURCES}/${folder}/*.h" "${SOURCES}/${folder}/*.cpp")
  foreach(path IN LISTS files)
    file(STRINGS "${path}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*" "\\1" header "${line}")
      # A path from the file's own folder ("../app/App.h") reaches the folder it names.
      set(reached "${header}")
      if(header MATCHES "^\\.\\./")
        get_filename_component(from "${path}" DIRECTORY)
        get_filename_component(target "${header}" ABSOLUTE BASE_DIR "${from}")
        file(RELATIVE_PATH reached "${SOURCES}" "${target}")
      endif()
      if(NOT reached MATCHES "^([A-Za-z0-9_]+)/")
        continue()
      endif()
      set(layer "${CMAKE_MATCH_1}")
      if(layer IN_LIST layers AND NOT layer IN_LIST allowed_${folder})
        file(RELATIVE_PATH file "${SOURCES}" "${path}")
        message("${file}: ${header}")
        math(EXPR broken "${broken} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

if(broken GREATER 0)
  message(FATAL_ERROR "${broken} include(s) break the layers: a window never includes the program's top (app/), "
                      "and platform/, core/ and chart/ include no window")
endif()
