/*
 * Prints a cash document. drukuj runs the print dialog with a proposed file name, and its callback
 * loads the print font and draws the document, recording any failure in wynik, which is shown
 * after printing.
 */
#include "lokatio/okna/druk_kp.h"

#include "common/okna/blad_pliku.h"
#include "common/okna/czcionka_druku.h"
#include "common/okna/wydruk.h"

namespace {
// "KP_12" for the number the document will get (the PDF file name proposed).
QString nazwaDokumentu(const DokumentKasowy &d, const QString &sciezkaNumeracji)
{
    const QString rodzaj = d.rodzaj == kasa::KW ? QStringLiteral("KW") : QStringLiteral("KP");
    // If the numbering file cannot be read, the name is just the document type, for example "KP".
    const WynikZ<kasa::Numeracja> n = kasa::plikNumeracji(sciezkaNumeracji).czytaj();
    if (!n)
        return rodzaj;
    return rodzaj + u'_' + QString::number(n->numer);
}
} // namespace

bool drukujDokumentKasowy(const Sesja &sesja, DokumentKasowy &d, const QString &sciezkaNumeracji)
{
    Wynik wynik = Wynik::sukces();
    const bool drukowano = drukuj([&](Drukarka &drukarka) {
        CzcionkaDruku czcionka;
        CzytajFonty(sesja, czcionka);
        wynik = wydrukujDokumentKasowy(drukarka, d, sciezkaNumeracji, czcionka);
    }, nazwaDokumentu(d, sciezkaNumeracji));
    pokazBladPliku(wynik);
    // True only when printing ran and drawing the document succeeded.
    return drukowano && wynik.ok;
}
