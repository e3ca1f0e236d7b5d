# What a desktop installs beside the programs (desktop entry, icon, AppStream
# metadata, manual pages, the Debian documents), and the Debian package made
# from it all: `cpack -G DEB` or `cmake --build build --target package`.

set(VANTREL_PACKAGE_NAME vantrel)
set(VANTREL_PACKAGE_MAINTAINER "The Vantrel Pathfinding developers <vantrel@example.org>"
    CACHE STRING "Name and address in the package's Maintainer field and changelog")

install(FILES data/${VANTREL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/${VANTREL_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES data/${VANTREL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The lessons a teacher starts from, in German and English.
file(GLOB VANTREL_LESSONS ${PROJECT_SOURCE_DIR}/data/lessons/*.lesson)
install(FILES ${VANTREL_LESSONS} DESTINATION ${CMAKE_INSTALL_DATADIR}/vantrel/lessons)

# Debian wants manual pages and changelogs compressed with gzip -9n: no file
# name or time stamp inside, so the same input gives the same bytes. They
# are made while configuring (which reruns when a source changes), so that
# installing needs no build target beyond the programs.
find_program(VANTREL_GZIP gzip REQUIRED)
set(packagingDir ${CMAKE_BINARY_DIR}/packaging)
function(vantrel_compress file)
    execute_process(COMMAND ${VANTREL_GZIP} -9nkf ${file} COMMAND_ERROR_IS_FATAL ANY)
endfunction()
function(vantrel_configure_compressed source output)
    configure_file(${source} ${output} @ONLY)
    vantrel_compress(${output})
endfunction()

foreach(page vantrel vantrel-cli)
    vantrel_configure_compressed(man/${page}.1.in ${packagingDir}/man/${page}.1)
    install(FILES ${packagingDir}/man/${page}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

# A native package: the changelog is the program's own, named changelog.gz,
# made from CHANGELOG.md.
include(cmake/DebianChangelog.cmake)
vantrel_debian_changelog(${PROJECT_SOURCE_DIR}/CHANGELOG.md ${VANTREL_PACKAGE_NAME} ${packagingDir}/doc/changelog)
vantrel_compress(${packagingDir}/doc/changelog)
set(packageDocDir ${CMAKE_INSTALL_DATADIR}/doc/${VANTREL_PACKAGE_NAME})
install(FILES ${packagingDir}/doc/changelog.gz data/debian/copyright DESTINATION ${packageDocDir})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${VANTREL_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${VANTREL_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_HOMEPAGE_URL https://github.com/vantrel/Pathfinding)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "A* path search on a grid, in a window and on the command line")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${PROJECT_SOURCE_DIR}/data/debian/description.txt)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps finds the libraries the programs link; Qt's platform
# plugins and its German translations are loaded at run time, so they are
# named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n")
# Wayland without going through an X server, and the Tahoma-metric font the
# help texts were laid out for.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, fonts-wine")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
