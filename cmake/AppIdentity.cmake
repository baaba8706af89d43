# The application id and the sizes of its hicolor icons, named here and nowhere else. The build
# configures them into app_identity.h and into the icons' Qt resource; scripts/render-icons and
# scripts/check-desktop read them as shell assignments from `cmake -P cmake/AppIdentity.cmake`.
set(VIZORA_APP_ID be.vizora.Vizora)
set(VIZORA_ICON_SIZES 16 32 48 64 96 128 256)

if(CMAKE_SCRIPT_MODE_FILE)
  string(REPLACE ";" " " sizes "${VIZORA_ICON_SIZES}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo "id=${VIZORA_APP_ID}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo "sizes=(${sizes})")
endif()
