#include "klienci/okna/okna.h"

#include "common/okna/czcionka_druku.h"
#include "common/okna/korzen_okna.h"

OknaKlientow::OknaKlientow()
    : sesja(korzenLokalny()), baza(sesja), notatnik([this](QString &korzen) {
          korzen = sesja.korzen();
          return true;
      })
{
    baza.FormCreate();
    notatnik.FormCreate();
    // A print font file that cannot be read is told at start.
    CzcionkaDruku czcionka;
    CzytajFonty(sesja, czcionka);
    QObject::connect(&baza, &klienci::Tbaza_f::notatnik, &notatnik,
                     qOverload<const QString &, const QString &>(&Tlogowania_f::otworz));
}
