# The Windows packages in the build tree: Vizora-<version>.msi (wixl) and
# Vizora-<version>-portable.zip, which holds Vizora.exe alone: it needs no installation.
find_program(VIZORA_WIXL wixl REQUIRED)
find_program(VIZORA_ZIP zip REQUIRED)
set(stage ${CMAKE_BINARY_DIR}/package)
set(VIZORA_MSI ${CMAKE_BINARY_DIR}/Vizora-${PROJECT_VERSION}.msi)
set(VIZORA_ZIP_FILE ${CMAKE_BINARY_DIR}/Vizora-${PROJECT_VERSION}-portable.zip)
set(ico ${PROJECT_BINARY_DIR}/res/generated/vizora.ico)
set(wxs ${PROJECT_SOURCE_DIR}/res/windows/vizora.wxs)
# wixl takes its files by names relative to where it runs.
file(MAKE_DIRECTORY ${stage})
add_custom_command(
  OUTPUT ${VIZORA_MSI} ${VIZORA_ZIP_FILE}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:vizora> ${ico} ${stage}
  COMMAND ${VIZORA_WIXL} -a x64 -D Version=${PROJECT_VERSION} -o ${VIZORA_MSI} ${wxs}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${VIZORA_ZIP_FILE}
  COMMAND ${VIZORA_ZIP} -X -q ${VIZORA_ZIP_FILE} Vizora.exe
  WORKING_DIRECTORY ${stage}
  DEPENDS vizora ${wxs} vizora_win32_rc
  COMMENT "Making the Windows installer and the portable zip"
  VERBATIM)
add_custom_target(windows_packages ALL DEPENDS ${VIZORA_MSI} ${VIZORA_ZIP_FILE})
