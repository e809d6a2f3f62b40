# Redraws the tile sheet and every picture source into a scratch folder and compares each file
# byte for byte with the one in the source tree, so the drawing code and the committed PNGs
# cannot drift apart. Pictures listed in content/art/keep.txt are finished by hand and skipped.
#   cmake -DARTDRAW=<artdraw> -DTILEGEN=<tilegen> -DSOURCE=<source tree> -DSCRATCH=<folder>
#         -P redraw_check.cmake
cmake_minimum_required(VERSION 3.25)

foreach(variable ARTDRAW TILEGEN SOURCE SCRATCH)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "redraw_check: ${variable} is not set")
  endif()
endforeach()

set(art ${SOURCE}/content/art)
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH}/art)

execute_process(COMMAND ${ARTDRAW} ${art} ${SCRATCH}/art RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "artdraw failed (${result})")
endif()
execute_process(COMMAND ${TILEGEN} ${SOURCE}/content/world/tiles.txt ${SCRATCH}/tiles.png
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "tilegen failed (${result})")
endif()

set(keep)
if(EXISTS ${art}/keep.txt)
  file(STRINGS ${art}/keep.txt keep REGEX "^[^#]")
endif()
file(GLOB_RECURSE committed RELATIVE ${art} ${art}/*.png)
file(GLOB_RECURSE drawn RELATIVE ${SCRATCH}/art ${SCRATCH}/art/*.png)

set(faults)
foreach(picture IN LISTS committed)
  if(picture IN_LIST keep)
    continue()
  endif()
  if(NOT picture IN_LIST drawn)
    list(APPEND faults "content/art/${picture}: in the source tree, but nothing draws it")
    continue()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${art}/${picture}
                          ${SCRATCH}/art/${picture} RESULT_VARIABLE differs)
  if(differs)
    list(APPEND faults "content/art/${picture}: differs from its drawing")
  endif()
endforeach()
foreach(picture IN LISTS drawn)
  if(NOT picture IN_LIST committed)
    list(APPEND faults "content/art/${picture}: drawn, but missing from the source tree")
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SOURCE}/content/world/tiles.png
                        ${SCRATCH}/tiles.png RESULT_VARIABLE differs)
if(differs)
  list(APPEND faults "content/world/tiles.png: differs from its drawing")
endif()

if(faults)
  list(JOIN faults "\n  " report)
  message(FATAL_ERROR "The committed pictures and their drawing code disagree (the redrawn files "
                      "are in ${SCRATCH}; redraw with the art_redraw and tiles_redraw targets):"
                      "\n  ${report}")
endif()
list(LENGTH committed pictures)
message(STATUS "${pictures} pictures and the tile sheet are as their drawing code makes them")
