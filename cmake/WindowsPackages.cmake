# The Windows packages in the build tree: Vizora-<version>.msi (wixl) and
# Vizora-<version>-portable.zip, which holds Vizora.exe alone: it needs no installation. Both hold
# Vizora.exe stripped of its symbols and debug sections; strip would stamp the time into the PE
# header, so SOURCE_DATE_EPOCH holds it at 0, as the link does, and the same sources still give
# the same exe.
find_program(VIZORA_WIXL wixl REQUIRED)
find_program(VIZORA_ZIP zip REQUIRED)
# Where the files that the packages hold are staged; the installer's test makes more of them.
set(VIZORA_PACKAGE_STAGE ${CMAKE_BINARY_DIR}/package CACHE INTERNAL "")
set(stage ${VIZORA_PACKAGE_STAGE})
set(VIZORA_MSI ${CMAKE_BINARY_DIR}/Vizora-${PROJECT_VERSION}.msi)
set(VIZORA_ZIP_FILE ${CMAKE_BINARY_DIR}/Vizora-${PROJECT_VERSION}-portable.zip)
set(ico ${PROJECT_BINARY_DIR}/res/generated/vizora.ico)
set(wxs ${PROJECT_SOURCE_DIR}/res/windows/vizora.wxs)

# The wixl command that makes OUTPUT of version VERSION (four fields) from the staged files:
# the installer's Upgrade table wants the version after this one in its first three fields, and
# its check of the fourth field the version in a text that sorts as the number does.
function(vizora_wixl_command out_var output version)
  string(REPLACE "." ";" fields ${version})
  list(LENGTH fields count)
  if(NOT count EQUAL 4)
    message(FATAL_ERROR "an installer's version has four fields, not ${version}")
  endif()
  list(GET fields 0 major)
  list(GET fields 1 minor)
  list(GET fields 2 patch)
  math(EXPR next "${patch} + 1")
  set(padded "")
  foreach(field IN LISTS fields)
    string(LENGTH ${field} digits)
    math(EXPR zeros "5 - ${digits}")
    string(REPEAT "0" ${zeros} pad)
    list(APPEND padded ${pad}${field})
  endforeach()
  list(JOIN padded "." padded)
  set(${out_var} ${VIZORA_WIXL} -a x64 -D Version=${version} -D NextVersion=${major}.${minor}.${next}
      -D SortableVersion=${padded} -o ${output} ${PROJECT_SOURCE_DIR}/res/windows/vizora.wxs
      PARENT_SCOPE)
endfunction()

vizora_wixl_command(wixl_msi ${VIZORA_MSI} ${PROJECT_VERSION})
# wixl takes its files by names relative to where it runs.
file(MAKE_DIRECTORY ${stage})
add_custom_command(
  OUTPUT ${VIZORA_MSI} ${VIZORA_ZIP_FILE}
  COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=0
          ${CMAKE_STRIP} --strip-all -o ${stage}/Vizora.exe $<TARGET_FILE:vizora>
  COMMAND ${CMAKE_COMMAND} -E copy ${ico} ${stage}
  COMMAND ${wixl_msi}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${VIZORA_ZIP_FILE}
  COMMAND ${VIZORA_ZIP} -X -q ${VIZORA_ZIP_FILE} Vizora.exe
  WORKING_DIRECTORY ${stage}
  DEPENDS vizora ${wxs} vizora_win32_rc
  COMMENT "Making the Windows installer and the portable zip"
  VERBATIM)
add_custom_target(windows_packages ALL DEPENDS ${VIZORA_MSI} ${VIZORA_ZIP_FILE})
