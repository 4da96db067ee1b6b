#include "lokatio/okna/druk_kp.h"

#include "common/okna/blad_pliku.h"
#include "common/okna/czcionka_druku.h"
#include "common/okna/wydruk.h"

bool drukujDokumentKasowy(DokumentKasowy &d, const QString &sciezkaNumeracji)
{
    Wynik wynik = Wynik::sukces();
    const bool drukowano = drukuj([&](Drukarka &drukarka) {
        CzytajFonty(QStringLiteral("font_biuro_2007.dat"));
        wynik = wydrukujDokumentKasowy(drukarka, d, sciezkaNumeracji, czcionkaDruku());
    });
    pokazBladPliku(wynik);
    return drukowano && wynik.ok;
}
