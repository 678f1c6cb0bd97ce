# The installed program's layout (GNU: bin/, share/) and its names on the desktop.
include(GNUInstallDirs)

# The reverse-DNS id of the desktop entry, the icon and the AppStream metadata.
set(TROPHALIA_APP_ID "example.zindaro.Trophalia" CACHE STRING "Reverse-DNS id of the program on the desktop")
set(TROPHALIA_HOMEPAGE "https://www.zindaro.example/trophalia" CACHE STRING "The program's web page")
set(TROPHALIA_SCREENSHOT_URL "${TROPHALIA_HOMEPAGE}/mainmenu.png" CACHE STRING
  "Where docs/mainmenu.png is published, for the AppStream metadata")

# The sample content, and its place relative to the installed executables, where an installed
# program finds it at start (core/content/contentlocation.cpp) to make the user's own copy.
set(TROPHALIA_CONTENT_INSTALL_DIR "${CMAKE_INSTALL_DATADIR}/trophalia/content")
file(RELATIVE_PATH TROPHALIA_CONTENT_FROM_BIN "${CMAKE_INSTALL_FULL_BINDIR}"
  "${CMAKE_INSTALL_FULL_DATADIR}/trophalia/content")
