# `make package`: a Debian package of what `cmake --install` puts under /usr, built by CPack.
# Its dependencies come from the libraries that the program links (dpkg-shlibdeps, in dpkg-dev).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vizora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Het Vizora-team")
# The project has no address of its own yet. Debian's Maintainer field and the changelog's trailer
# must hold one: .invalid is the top-level domain reserved for names that reach nobody (RFC 2606),
# so that no one is sent to a mailbox that does not exist.
set(VIZORA_CONTACT "Het Vizora-team <geen-adres@vizora.invalid>")
set(CPACK_PACKAGE_CONTACT "${VIZORA_CONTACT}")
# EUPL-1.2; the package carries the licence's text in /usr/share/doc/vizora/copyright.
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSES/EUPL-1.2.txt)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "oefenprogramma voor het theoretisch examen van de sportschutterslicentie")
set(CPACK_PACKAGE_DESCRIPTION
    "Vizora is een oefenprogramma voor het theoretisch examen van de Vlaamse\n\
sportschutterslicentie. U legt een proefexamen af met meerkeuzevragen (A, B\n\
of C) en krijgt op het einde een uitslag: met 60 % juiste antwoorden of meer\n\
bent u geslaagd.\n\
\n\
Twee manieren van oefenen: 15 willekeurige vragen in 20 minuten, zoals op het\n\
echte examen, of alle 150 vragen zonder tijdsbestek. Het programma bewaart\n\
niets en gebruikt geen netwerk.")

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VIZORA_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# xcb comes with libqt6gui6; a Wayland session without this plug-in falls back to XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

include(CPack)
