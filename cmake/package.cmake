# The Debian package: `cpack -G DEB` in a build folder (scripts/package.sh makes a Release build
# and runs it) writes thicket-raid_VERSION_ARCH.deb with the layout of install.cmake under /usr,
# but for the launcher, which goes to /usr/games as Debian's games do.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME thicket-raid)
set(CPACK_PACKAGE_VENDOR "The Thicket Raid developers")
set(CPACK_PACKAGE_CONTACT "${TRAID_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "graphical adventure in the manner of the DOS era")
set(CPACK_PACKAGE_DESCRIPTION
    "Guide Bodwin out of a castle's dungeons and home: fifty rooms of ten by six
tiles, in which he walks, jumps, falls and rides a lift, dodges hazards and
creatures, stuns some of them with his shot and collects coins. The castle's
odd inhabitants talk, guard passages and trade; a chain of object puzzles opens
the way out.
.
The game draws in sixteen colours at 640 by 350 pixels, enlarged sharply to
the window or the full screen, and plays with the keyboard or a game
controller. An animated title keeps a table of the five best scores.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                                                GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/package_layout.cmake)
include(CPack)
