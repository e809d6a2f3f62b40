# Installed layout, relative to the prefix (the launcher finds the rest from bin/):
#   bin/traid                          the launcher
#   libexec/thicket-raid/              the programs frontend and game
#   share/thicket-raid/                the data files ZUNK4DAT.GFX and ZUNK42.DAT
#   share/applications, share/metainfo, share/icons/hicolor/NxN/apps, share/man/man6
#   share/doc/thicket-raid/            README.md, the fonts' ACKNOWLEDGEMENT (platform/fonts),
#                                      the copyright file and the changelog
# The high scores live in each user's folder, never in the installed tree.

set(TRAID_APP_ID org.thicketraid.ThicketRaid)
set(TRAID_PACKAGE_MAINTAINER "The Thicket Raid developers <thicket-raid@users.noreply.invalid>"
    CACHE STRING "The maintainer named by the changelog and the Debian package")

install(PROGRAMS ${STAGE_DIR}/traid DESTINATION bin)
install(TARGETS frontend game RUNTIME DESTINATION libexec/thicket-raid)
install(FILES ${STAGE_DIR}/ZUNK4DAT.GFX ${STAGE_DIR}/ZUNK42.DAT DESTINATION share/thicket-raid)

# The version and release date reach the metainfo, the man page and the changelog from
# project() and TRAID_RELEASE_DATE; man page and changelog are installed compressed.
set(TRAID_DATA_DIR ${PROJECT_SOURCE_DIR}/data)
set(TRAID_DATA_OUT ${CMAKE_BINARY_DIR}/data)
configure_file(${TRAID_DATA_DIR}/${TRAID_APP_ID}.metainfo.xml.in
               ${TRAID_DATA_OUT}/${TRAID_APP_ID}.metainfo.xml @ONLY)
configure_file(${TRAID_DATA_DIR}/traid.6.in ${TRAID_DATA_OUT}/traid.6 @ONLY)
configure_file(${TRAID_DATA_DIR}/changelog.in ${TRAID_DATA_OUT}/changelog @ONLY)
find_program(GZIP_PROGRAM gzip REQUIRED)
foreach(doc traid.6 changelog)
  add_custom_command(
    OUTPUT ${TRAID_DATA_OUT}/${doc}.gz
    COMMAND ${GZIP_PROGRAM} -9 -n -c ${TRAID_DATA_OUT}/${doc} > ${TRAID_DATA_OUT}/${doc}.gz
    DEPENDS ${TRAID_DATA_OUT}/${doc}
    COMMENT "Compressing ${doc}")
endforeach()
add_custom_target(installed_docs ALL DEPENDS ${TRAID_DATA_OUT}/traid.6.gz
                                             ${TRAID_DATA_OUT}/changelog.gz)

install(FILES ${TRAID_DATA_DIR}/${TRAID_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${TRAID_DATA_OUT}/${TRAID_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${TRAID_DATA_OUT}/traid.6.gz DESTINATION share/man/man6)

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

install(FILES ${PROJECT_SOURCE_DIR}/README.md ${TRAID_DATA_DIR}/copyright
              ${TRAID_DATA_OUT}/changelog.gz DESTINATION share/doc/thicket-raid)
