# Settings of the build: the version comes from project(VERSION); the maker's texts and addresses are
# cache variables with defaults, written into one generated header.
set(LOKATIO_WERSJA "${PROJECT_VERSION}")
set(LOKATIO_STOPKA "Wydruk z programu Lokatio v ${LOKATIO_WERSJA}" CACHE STRING "Credit line at the foot of a settlement")
set(LOKATIO_AUTOR "Pracownia Programów Lokatio" CACHE STRING "Maker's name on the contact card")
set(LOKATIO_ULICA "ul. Sosnowa 7" CACHE STRING "Maker's street address")
set(LOKATIO_MIEJSCOWOSC "34-500 Zakopane" CACHE STRING "Maker's postcode and town")
set(LOKATIO_TELEFON "18 200 00 00" CACHE STRING "Maker's telephone (shown after \"tel \")")
set(LOKATIO_WWW "https://lokatio.example.pl" CACHE STRING "Maker's web address")
set(LOKATIO_EMAIL "biuro@lokatio.example.pl" CACHE STRING "Maker's e-mail address")
set(LOKATIO_ADRES_AKTUALIZACJI "https://lokatio.example.pl/28.txt" CACHE STRING "Address of the update file")

set(USTAWIENIA_BUDOWY_KATALOG ${CMAKE_BINARY_DIR}/wygenerowane)
configure_file(${CMAKE_SOURCE_DIR}/cmake/ustawienia_budowy.h.in
               ${USTAWIENIA_BUDOWY_KATALOG}/ustawienia_budowy.h @ONLY)

# The picture on the maker's contact card (any PNG; it is stretched to its frame).
set(LOKATIO_OBRAZ_WIZYTOWKI "${CMAKE_SOURCE_DIR}/common/okna/obrazy/wizytowka.png" CACHE FILEPATH
    "Picture on the maker's contact card")
