# A Debian package of the installed program: cpack -G DEB in a build configured with
# CMAKE_INSTALL_PREFIX=/usr (scripts/package.sh). Its dependencies are computed from the binaries
# by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME trophalia)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Zindaro")
set(CPACK_PACKAGE_CONTACT "Trophalia developers <trophalia@zindaro.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "companion for the Trophalia football tournament")
set(CPACK_PACKAGE_DESCRIPTION "Type the results of the eight-team Trophalia and follow the group tables,
the semifinals, the final and the champion; see every kick-off in your local
time; browse teams, players, scorers, match reports, stadiums, referees and
history; start an installed football game on a chosen fixture. A skinned
program with shaped windows, music and animations, with sample content, and
trophalia-cli to follow the tournament from a terminal.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY trophalia)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TROPHALIA_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
