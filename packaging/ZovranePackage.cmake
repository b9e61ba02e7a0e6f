# The Debian package zovrane_VERSION_ARCH.deb, made by `cpack --preset
# release` (or `cpack -G DEB` in the build folder) from what the install
# rules put in: the programs, the printing module, the icons, the desktop
# file, the AppStream metadata and the manual pages, with the package's own
# copyright file and changelog below. Its dependencies are worked out from
# the programs' libraries by dpkg-shlibdeps (dpkg-dev).

set(zovrane_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/zovrane)
configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${PROJECT_BINARY_DIR}/packaging/copyright @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/copyright DESTINATION ${zovrane_doc_dir})

# The changelog's one entry is this version, dated as its release.
execute_process(COMMAND date -u -R -d "${ZOVRANE_RELEASE_DATE} 12:00"
  OUTPUT_VARIABLE zovrane_release_time OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${PROJECT_BINARY_DIR}/packaging/changelog @ONLY)
find_program(ZOVRANE_GZIP gzip)
if(ZOVRANE_GZIP)
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/packaging/changelog.gz
    COMMAND ${ZOVRANE_GZIP} -9nkf ${PROJECT_BINARY_DIR}/packaging/changelog
    DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog
    VERBATIM)
  add_custom_target(zovrane_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
  install(FILES ${PROJECT_BINARY_DIR}/packaging/changelog.gz DESTINATION ${zovrane_doc_dir})
endif()

# Two of the messages the editor shows are the game's own texts, spelling
# and all.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME zovrane)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zovrane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR ${ZOVRANE_MAINTAINER_NAME})
set(CPACK_PACKAGE_CONTACT "${ZOVRANE_MAINTAINER_NAME} <${ZOVRANE_MAINTAINER_EMAIL}>")
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ZOVRANE_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Zovrane edits the scenario and deploy files of the tactical war game
Close Combat. Load one of the game's map files, mark the setup zones of
both sides, place the victory locations, place each unit of the
deployment inside its side's zones, and write the two files the game
reads. A check lists what would break the game as you edit.
.
The package also holds zovrane-render, which draws a map and a scenario
as a picture, and zovrane-check, which checks a scenario and its deploy
file from a script.")
include(CPack)
