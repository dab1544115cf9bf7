# Fills the winget manifests of this folder for the installer just built:
#   cmake -DINSTALLER=… -DPROJECT_VERSION=… -DOUT=… -P fill.cmake
file(SHA256 "${INSTALLER}" sha256)
string(TOUPPER "${sha256}" KERNOVA_INSTALLER_SHA256)
file(GLOB templates "${CMAKE_CURRENT_LIST_DIR}/*.yaml.in")
file(MAKE_DIRECTORY "${OUT}")
foreach(template ${templates})
  get_filename_component(name "${template}" NAME)
  string(REGEX REPLACE "\\.in$" "" name "${name}")
  configure_file("${template}" "${OUT}/${name}" @ONLY)
endforeach()
