# Installed layout, relative to the prefix (the launcher finds the rest from bin/):
#   bin/traid                          the launcher
#   libexec/thicket-raid/              the programs frontend and game
#   share/thicket-raid/                the data files ZUNK4DAT.GFX and ZUNK42.DAT
#   share/applications, share/metainfo, share/icons/hicolor/NxN/apps, share/man/man6
#   share/doc/thicket-raid/            README.md and the fonts' ACKNOWLEDGEMENT (platform/fonts)
# The high scores live in each user's folder, never in the installed tree.

set(TRAID_APP_ID org.thicketraid.ThicketRaid)

install(PROGRAMS ${PROJECT_SOURCE_DIR}/frontend/traid DESTINATION bin)
foreach(program frontend game)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION libexec/thicket-raid)
  endif()
endforeach()
install(FILES ${STAGE_DIR}/ZUNK4DAT.GFX ${STAGE_DIR}/ZUNK42.DAT DESTINATION share/thicket-raid)

set(TRAID_DATA_DIR ${PROJECT_SOURCE_DIR}/data)
install(FILES ${TRAID_DATA_DIR}/${TRAID_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${TRAID_DATA_DIR}/${TRAID_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${TRAID_DATA_DIR}/traid.6 DESTINATION share/man/man6)

get_property(icon_name GLOBAL PROPERTY TRAID_ICON_NAME)
get_property(icon_sizes GLOBAL PROPERTY TRAID_ICON_SIZES)
get_property(icon_dir GLOBAL PROPERTY TRAID_ICON_DIR)
if(icon_name AND NOT icon_name STREQUAL TRAID_APP_ID)
  message(FATAL_ERROR "The icons are named ${icon_name}, the desktop entry wants ${TRAID_APP_ID}")
endif()
foreach(size ${icon_sizes})
  install(FILES ${icon_dir}/${size}x${size}/${icon_name}.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()

install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION share/doc/thicket-raid)
