# The Debian package: `cpack -G DEB` in the build directory. Everything installed goes under /usr; the
# library dependencies are computed from the binaries (dpkg-shlibdeps); the Qt platform plugins and
# Qt's Polish translation are named because no library pulls them in.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lokatio)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${LOKATIO_AUTOR}")
set(CPACK_PACKAGE_CONTACT "${LOKATIO_AUTOR} <${LOKATIO_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "office suite of a small guest house (Polish)")
# The long description below the summary line (CPack indents its lines).
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Lokatio keeps the apartment register of a guest house: stays, their costs
by category and VAT rate, settlements, KP/KW cash documents and envelopes.
Kuchnia books the consumption of the kitchen and the bar onto a guest's
account from a touch screen; Klienci keeps the guest base; Skrzyniak keeps
copies of the data; Kalendor keeps the reservations, checks guests in and
writes calendar feeds for booking portals. The programs share one data tree
of record files; lokatio-drzewo lays one down.")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${LOKATIO_WWW}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
include(CPack)
