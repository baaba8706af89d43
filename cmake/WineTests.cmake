# The Windows build's tests and build steps run under Wine, in the prefix that scripts/wine-prefix
# makes before the build (make windows), never in the user's own.
set(VIZORA_WINEPREFIX ${CMAKE_BINARY_DIR}/wine CACHE PATH "The Wine prefix of the Windows tests")
find_program(VIZORA_WINE wine REQUIRED)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/wine-run CONTENT [=[#!/bin/sh
# Runs a program of the Windows build under Wine, in the tests' prefix.
export WINEPREFIX="@VIZORA_WINEPREFIX@" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
exec "@VIZORA_WINE@" "$@"
]=] @ONLY)
file(CHMOD ${CMAKE_BINARY_DIR}/wine-run PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
     GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run)
