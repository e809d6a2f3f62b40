# Run by CPack in its staging folder before the package is made: a Debian game's command lies in
# /usr/games. The launcher finds its programs and data from the folder above its own, so the move
# keeps it working.
set(usr "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr")
if(NOT EXISTS "${usr}/bin/traid")
  message(FATAL_ERROR "package layout: ${usr}/bin/traid is missing")
endif()
file(MAKE_DIRECTORY "${usr}/games")
file(RENAME "${usr}/bin/traid" "${usr}/games/traid")
file(GLOB left "${usr}/bin/*")
if(NOT left)
  file(REMOVE_RECURSE "${usr}/bin")
endif()
