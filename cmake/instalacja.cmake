# Installation: the programs, a menu entry and icons for each, the data-tree tool and the launcher that
# starts a program in its data root. `cmake --install <build> --prefix P` lays them under P; the
# Debian package (cmake/pakiet.cmake) lays them under /usr.
include(GNUInstallDirs)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(LOKATIO_INSTALACJA ${CMAKE_SOURCE_DIR}/instalacja)
install(TARGETS lokatio kuchnia klienci RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(PROGRAMS ${CMAKE_SOURCE_DIR}/tools/drzewo.sh DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME lokatio-drzewo)
install(PROGRAMS ${LOKATIO_INSTALACJA}/lokatio-uruchom.sh DESTINATION ${CMAKE_INSTALL_BINDIR}
        RENAME lokatio-uruchom)
install(DIRECTORY ${LOKATIO_INSTALACJA}/aplikacje/ DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
        FILES_MATCHING PATTERN "*.desktop")
install(DIRECTORY ${LOKATIO_INSTALACJA}/ikony/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# Copyright and changelog of the package, from the build settings.
string(TIMESTAMP LOKATIO_ROK "%Y" UTC)
string(TIMESTAMP LOKATIO_DATA_WYDANIA "%a, %d %b %Y %H:%M:%S +0000" UTC)
set(LOKATIO_DOKUMENTACJA ${CMAKE_BINARY_DIR}/dokumentacja)
configure_file(${LOKATIO_INSTALACJA}/debian/copyright ${LOKATIO_DOKUMENTACJA}/copyright @ONLY)
configure_file(${LOKATIO_INSTALACJA}/debian/changelog ${LOKATIO_DOKUMENTACJA}/changelog @ONLY)
add_custom_command(OUTPUT ${LOKATIO_DOKUMENTACJA}/changelog.gz
                   COMMAND gzip -9nc changelog > changelog.gz
                   DEPENDS ${LOKATIO_DOKUMENTACJA}/changelog
                   WORKING_DIRECTORY ${LOKATIO_DOKUMENTACJA} VERBATIM)
add_custom_target(dokumentacja_pakietu ALL DEPENDS ${LOKATIO_DOKUMENTACJA}/changelog.gz)
install(FILES ${LOKATIO_DOKUMENTACJA}/copyright ${LOKATIO_DOKUMENTACJA}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/lokatio)

# The user manual (typeset by the build, podrecznik/): "Opis" in lokatio opens a data root's copy of it,
# which the tree tool or lokatio's first start puts there from here.
install(FILES ${CMAKE_BINARY_DIR}/${CMAKE_INSTALL_DATADIR}/doc/lokatio/lokatio.pdf DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/lokatio)
