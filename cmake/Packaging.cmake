# `cpack -G DEB` in a build folder makes a Debian package of the game: the binary in
# /usr/games, as Debian's policy for games asks, its manual page, desktop entry,
# AppStream data and icons under /usr/share. Installed there the game keeps its saves
# in the player's data folder.

# Whoever builds the package for others names themselves here; the default is a
# well-formed address of a reserved domain that reaches nobody.
set(KERNOVA_MAINTAINER "KERNOVA maintainers <maintainers@kernova.invalid>" CACHE STRING
    "Maintainer of the Debian package: a name and an e-mail address in angle brackets")
set(CPACK_PACKAGE_NAME kernova)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "KERNOVA")
set(CPACK_PACKAGE_CONTACT "${KERNOVA_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Симулятор жизни хакера / a hacker life simulation game")
set(CPACK_PACKAGE_DESCRIPTION
    "KERNOVA: симулятор жизни хакера. Работайте, учитесь, покупайте софт и железо,\n\
храните деньги в банке и выполняйте хакерские контракты в консоли.\n\
A single-player life simulation of a hacker's career, in Russian and English.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The platform plugin and the fonts the windows ask for are loaded at run time, so they
# are named here; the libraries come from dpkg-shlibdeps where it is installed.
set(kernova_runtime_depends "qt6-qpa-plugins, fonts-dejavu-core, fonts-liberation, qt6-translations-l10n")
find_program(KERNOVA_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(KERNOVA_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${kernova_runtime_depends}")
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
      "libqt6widgets6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6core6 (>= 6.4), ${kernova_runtime_depends}")
endif()

include(CPack)
