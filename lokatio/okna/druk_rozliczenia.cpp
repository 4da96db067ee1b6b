#include "lokatio/okna/druk_rozliczenia.h"

#include "common/okna/blad_pliku.h"
#include "common/okna/czcionka_druku.h"
#include "common/okna/dialogi.h"
#include "common/okna/wydruk.h"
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
    CzytajFonty(sesja, d.czcionka);
    if (!druk.wykonaj([&d](Drukarka &drukarka) { rysujRozliczenie(drukarka, d); }))
        return false;
    if (!dialogi().pytanie(QStringLiteral("Drukować szczegóły ?")))
        return true;
    std::array<koszty::RejestrKosztow, koszty::LiczbaKategorii> rejestry;
    if (Wynik w = czytajRejestrySzczegolow(korzenDanych, klucz, rejestry); !w) {
        pokazBladPliku(w);
        return true;
    }
    QPrinter &printer = druk.printer();
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        const QFileInfo plik(printer.outputFileName());
        printer.setOutputFileName(plik.dir().filePath(plik.completeBaseName() + QStringLiteral("_szczegoly.pdf")));
    }
    druk.wykonaj([&](Drukarka &drukarka) { rysujSzczegoly(drukarka, d, rejestry); });
    return true;
}
