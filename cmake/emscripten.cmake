# Building for the browser with Debian's Emscripten: its own toolchain file, with what Debian's
# packaging leaves to us. Emscripten's tools run JavaScript on Node and take acorn from Debian's
# node modules, which a Node of another origin does not search: every compile and link is given
# that folder, and so is configure.
set(VIZORA_EMSCRIPTEN_ROOT /usr/share/emscripten CACHE PATH "Emscripten's installed root")
set(VIZORA_NODE_PATH /usr/share/nodejs CACHE PATH "Debian's node modules, for Emscripten's tools")
set(ENV{NODE_PATH} ${VIZORA_NODE_PATH})
include(${VIZORA_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake)
set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${VIZORA_NODE_PATH})
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${VIZORA_NODE_PATH})
