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

# A nightly copy with skrzyniak: a systemd timer and its service, not enabled, and the example of the
# settings it needs in /etc/lokatio/kopia.conf. Its log is the journal's. The units go where Debian 12
# keeps a package's units whatever the prefix: a test installs with DESTDIR.
install(FILES ${LOKATIO_INSTALACJA}/systemd/lokatio-kopia.service ${LOKATIO_INSTALACJA}/systemd/lokatio-kopia.timer
        DESTINATION /lib/systemd/system)
install(FILES ${LOKATIO_INSTALACJA}/systemd/kopia.conf DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/lokatio/przyklady)

# Manual pages from one source (instalacja/man/strony.txt): a Polish and an English page for every
# command, the Polish one shown where the language is Polish. Every command installed into bin needs one.
set(LOKATIO_STRONY_MAN lokatio kuchnia klienci skrzyniak kalendor lokatio-uruchom lokatio-drzewo)
string(TIMESTAMP LOKATIO_DATA_STRON "%Y-%m-%d" UTC)
set(LOKATIO_MAN ${CMAKE_BINARY_DIR}/man)
set(LOKATIO_STRONY_PLIKI)
foreach(jezyk pl en)
  foreach(strona ${LOKATIO_STRONY_MAN})
    set(plik ${LOKATIO_MAN}/${jezyk}/${strona}.1.gz)
    add_custom_command(OUTPUT ${plik}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${LOKATIO_MAN}/${jezyk}
                       COMMAND sh -c "awk -v strona=\"$1\" -v jezyk=\"$2\" -v wersja=\"$3\" -v data=\"$4\" -f \"$5\" \"$6\" | gzip -9n > \"$7\""
                               sh ${strona} ${jezyk} ${PROJECT_VERSION} ${LOKATIO_DATA_STRON}
                               ${LOKATIO_INSTALACJA}/man/strony.awk ${LOKATIO_INSTALACJA}/man/strony.txt ${plik}
                       DEPENDS ${LOKATIO_INSTALACJA}/man/strony.awk ${LOKATIO_INSTALACJA}/man/strony.txt VERBATIM)
    list(APPEND LOKATIO_STRONY_PLIKI ${plik})
  endforeach()
endforeach()
add_custom_target(strony_man ALL DEPENDS ${LOKATIO_STRONY_PLIKI})
install(DIRECTORY ${LOKATIO_MAN}/en/ DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(DIRECTORY ${LOKATIO_MAN}/pl/ DESTINATION ${CMAKE_INSTALL_MANDIR}/pl/man1)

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
