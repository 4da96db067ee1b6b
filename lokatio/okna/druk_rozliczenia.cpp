#include "lokatio/okna/druk_rozliczenia.h"

#include "common/okna/blad_pliku.h"
#include "common/okna/czcionka_druku.h"
#include "common/okna/dialogi.h"
#include "common/okna/wydruk.h"
#include "common/plik_rejestru.h"
#include "common/sesja.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>

bool drukujRozliczenie(const Sesja &sesja, DaneRozliczenia d, const QString &korzenFirmy, const QString &klucz)
{
    const QString &korzenDanych = sesja.korzen();
    if (Wynik w = przygotujRozliczenie(d, korzenDanych, korzenFirmy); !w) {
        pokazBladPliku(w);
        return false;
    }
    Drukowanie druk(QStringLiteral("rozliczenie_%1_%2").arg(d.formularz.nazwisko, d.dataRozliczenia));
    if (!druk.wybierz())
        return false;
    // The bill is drawn from the ledgers as they are now, each read under its lock: a line the kitchen
    // booked while the print dialog was open is on it, and the detail pages list the same lines.
    // (A ledger missing is created empty, as the detail list has always done.)
    std::array<koszty::RejestrKosztow, koszty::LiczbaKategorii> rejestry;
    Wynik w = koszty::utworzRejestryPobytu(korzenDanych, klucz);
    if (w)
        w = koszty::czytajRejestryPobytu(korzenDanych, klucz, rejestry);
    if (!w) {
        pokazBladPliku(w);
        return false;
    }
    d.podsumowanie = koszty::podsumujRejestry(rejestry);
    CzytajFonty(sesja, d.czcionka);
    if (!druk.wykonaj([&d](Drukarka &drukarka) { rysujRozliczenie(drukarka, d); }))
        return false;
    if (!dialogi().pytanie(QStringLiteral("Drukować szczegóły ?")))
        return true;
    QPrinter &printer = druk.printer();
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        const QFileInfo plik(printer.outputFileName());
        printer.setOutputFileName(plik.dir().filePath(plik.completeBaseName() + QStringLiteral("_szczegoly.pdf")));
    }
    druk.wykonaj([&](Drukarka &drukarka) { rysujSzczegoly(drukarka, d, rejestry); });
    return true;
}
