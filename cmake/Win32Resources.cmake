# The Windows program's resources: win32_resources, built for the build machine in a tree of its
# own under host/, writes the resource script that windres compiles into the program.
include(ExternalProject)
set(host ${CMAKE_BINARY_DIR}/host)
ExternalProject_Add(vizora_host_tools
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${host}
  CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DVIZORA_BUILD_UI=OFF -DBUILD_TESTING=OFF
             -DVIZORA_WIN32_RESOURCE_TOOL=ON
  BUILD_BYPRODUCTS ${host}/res/win32_resources
  INSTALL_COMMAND ""
  # Its own build knows when its sources changed.
  BUILD_ALWAYS ON)

if(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
  set(architecture amd64)
else()
  set(architecture x86)
endif()
set(VIZORA_WIN32_RC ${generated}/vizora.rc)
add_custom_command(
  OUTPUT ${VIZORA_WIN32_RC} ${generated}/vizora.ico ${generated}/vizora.manifest
  COMMAND ${host}/res/win32_resources ${generated} ${architecture}
  DEPENDS vizora_host_tools ${host}/res/win32_resources
  COMMENT "Writing the Windows program's resources"
  VERBATIM)
add_custom_target(vizora_win32_rc DEPENDS ${VIZORA_WIN32_RC})
set(VIZORA_WIN32_RC ${VIZORA_WIN32_RC} PARENT_SCOPE)
