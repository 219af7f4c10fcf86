# Installing the desktop game under a prefix, and the Debian package CPack makes from the very
# same rules:
#   bin/brambleflit                              the game; it finds its assets at ../share/brambleflit
#   share/brambleflit/                           the baked assets, stamped with the version, with the
#                                                game's help and privacy pages (pages/)
#   share/applications/, share/metainfo/         the menu entry and the AppStream description
#   share/icons/hicolor/<n>x<n>/apps/            the icon, 16 to 512 pixels
#   share/man/man6/brambleflit.6.gz              the manual page
#   share/doc/brambleflit/                       copyright and changelog
# The help and privacy pages lie with the assets, not under share/doc: the game opens them, and
# a system may leave share/doc out (dpkg's path-exclude on minimal installs).
# The paths are fixed, not GNUInstallDirs: the executable looks for ../share/brambleflit.
set(BF_APP_ID org.brambleflit.Brambleflit)
set(BF_DIST ${CMAKE_SOURCE_DIR}/dist)
set(BF_DIST_OUT ${CMAKE_BINARY_DIR}/dist)

install(TARGETS brambleflit RUNTIME DESTINATION bin)

# Every baked asset but those the desktop game does not play. The patterns are file globs,
# matched against each file's path. The music is baked as Ogg Vorbis (its WAV renderings live
# outside the assets, for the web build); "bgm_*.wav" keeps a music WAV left in an older build
# folder's assets out of the package.
set(BF_INSTALL_ASSET_EXCLUDE "bgm_*.wav" CACHE STRING
  "Globs (;-separated) of baked asset files the install leaves out, e.g. bgm_*.wav")
set(bf_asset_excludes)
foreach(glob ${BF_INSTALL_ASSET_EXCLUDE})
  list(APPEND bf_asset_excludes PATTERN "${glob}" EXCLUDE)
endforeach()
install(DIRECTORY ${BF_ASSET_OUT}/ DESTINATION share/brambleflit ${bf_asset_excludes})

# The menu entry, the AppStream description and the manual page (with the version filled in).
configure_file(${BF_DIST}/linux/${BF_APP_ID}.metainfo.xml ${BF_DIST_OUT}/${BF_APP_ID}.metainfo.xml @ONLY)
configure_file(${BF_DIST}/linux/brambleflit.6 ${BF_DIST_OUT}/brambleflit.6 @ONLY)
set(BF_PACKAGE_MAINTAINER "Brambleflit Studio <studio@brambleflit.org>" CACHE STRING
  "Maintainer of the Debian package (name <address>)")
configure_file(${BF_DIST}/linux/changelog ${BF_DIST_OUT}/changelog @ONLY)
find_program(BF_GZIP gzip REQUIRED)
foreach(doc brambleflit.6 changelog)
  add_custom_command(OUTPUT ${BF_DIST_OUT}/${doc}.gz
    COMMAND ${BF_GZIP} -9 -n -c ${BF_DIST_OUT}/${doc} > ${BF_DIST_OUT}/${doc}.gz
    DEPENDS ${BF_DIST_OUT}/${doc}
    COMMENT "Compressing ${doc}")
endforeach()

# The icons: the hand-fit 16 x 16 hero, baked like every sheet, put on the game's ground and
# enlarged by whole pixels for each size.
set(BF_ICON_SIZES 16 24 32 48 64 128 256 512)
set(bf_icon_art ${BF_DIST_OUT}/icon16x16.png)
add_custom_command(OUTPUT ${bf_icon_art}
  COMMAND pixbake --palette ${CMAKE_SOURCE_DIR}/assets/sprites/palette.txt --sheet icon16x16
    --out ${bf_icon_art} ${BF_DIST}/icon/icon16x16.pix
  DEPENDS pixbake ${CMAKE_SOURCE_DIR}/assets/sprites/palette.txt ${BF_DIST}/icon/icon16x16.pix
  COMMENT "Baking the icon picture" VERBATIM)
set(bf_icons)
foreach(size ${BF_ICON_SIZES})
  set(icon ${BF_DIST_OUT}/icons/${size}x${size}/apps/brambleflit.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND webicon --tile ${bf_icon_art} ${icon} ${size}
    DEPENDS webicon ${bf_icon_art}
    COMMENT "Icon ${size}x${size}" VERBATIM)
  list(APPEND bf_icons ${icon})
  install(FILES ${icon} DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(bf_dist ALL DEPENDS ${bf_icons} ${BF_DIST_OUT}/brambleflit.6.gz ${BF_DIST_OUT}/changelog.gz)

install(FILES ${BF_DIST}/linux/${BF_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${BF_DIST_OUT}/${BF_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${BF_DIST_OUT}/brambleflit.6.gz DESTINATION share/man/man6)
install(FILES ${BF_DIST}/linux/copyright ${BF_DIST_OUT}/changelog.gz DESTINATION share/doc/brambleflit)
install(FILES ${BF_DIST}/linux/lintian-overrides DESTINATION share/lintian/overrides RENAME brambleflit)

# The Debian package: scripts/package.sh -> build/brambleflit_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brambleflit)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Brambleflit Studio")
set(CPACK_PACKAGE_CONTACT "${BF_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${BF_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "one-thumb pixel-art dungeon descent")
set(CPACK_PACKAGE_DESCRIPTION
"A single-player dungeon descent played with one thumb. The hero walks left
or right through floors one screen wide, fights whatever stands in reach by
himself, levels up, buys gear in shops, falls, donates his coins to the king
and goes again: down to the last boss on B100F and on into an endless
dungeon. Twenty jobs, twenty save slots, English and Japanese.")
# The libraries the game links come from the binary (dpkg-shlibdeps). SDL_mixer is opened at
# run time (engine/sdl/SdlAudio.cpp), so the binary does not name it: its package is asked of
# dpkg from the library this build found, not written down by hand.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
get_target_property(bf_mixer_lib SDL2_mixer::SDL2_mixer LOCATION)
set(bf_mixer_package "")
if(bf_mixer_lib)
  get_filename_component(bf_mixer_real ${bf_mixer_lib} REALPATH)
  execute_process(COMMAND dpkg-query -S ${bf_mixer_real} OUTPUT_VARIABLE bf_mixer_owner
    RESULT_VARIABLE bf_mixer_rc ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(bf_mixer_rc EQUAL 0 AND bf_mixer_owner MATCHES "^([^:,]+)")
    set(bf_mixer_package ${CMAKE_MATCH_1})
  endif()
endif()
if(bf_mixer_package)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS ${bf_mixer_package})
else()
  message(STATUS "Package: no Debian package owns ${bf_mixer_lib}; the sound library is not a dependency")
endif()
# The help and privacy pages open in the browser through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
include(CPack)
