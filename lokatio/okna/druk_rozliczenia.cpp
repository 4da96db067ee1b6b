#include "lokatio/okna/druk_rozliczenia.h"

#include "common/drukarka.h"
#include "common/okna/blad_pliku.h"
#include "common/okna/czcionka_druku.h"
#include "common/okna/dialogi.h"
#include "common/okna/plotno_qt.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>

bool drukujRozliczenie(DaneRozliczenia d, const QString &korzenDanych, const QString &korzenFirmy, const QString &klucz)
{
    if (Wynik w = przygotujRozliczenie(d, korzenDanych, korzenFirmy); !w) {
        pokazBladPliku(w);
        return false;
    }
    QPrinter printer(QPrinter::HighResolution);
    if (!dialogi().drukarka(printer))
        return false;
    CzytajFonty(QStringLiteral("font_biuro_2007.dat"));
    d.czcionka = czcionkaDruku();
    {
        PlotnoQt plotno(printer);
        Drukarka drukarka(plotno);
        rysujRozliczenie(drukarka, d);
    }
    if (!dialogi().pytanie(QStringLiteral("Drukować szczegóły ?")))
        return true;
    std::array<koszty::RejestrKosztow, koszty::LiczbaKategorii> rejestry;
    if (Wynik w = czytajRejestrySzczegolow(korzenDanych, klucz, rejestry); !w) {
        pokazBladPliku(w);
        return true;
    }
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        const QFileInfo plik(printer.outputFileName());
        printer.setOutputFileName(plik.dir().filePath(plik.completeBaseName() + QStringLiteral("_szczegoly.pdf")));
    }
    PlotnoQt plotno(printer);
    Drukarka drukarka(plotno);
    rysujSzczegoly(drukarka, d, rejestry);
    return true;
}
