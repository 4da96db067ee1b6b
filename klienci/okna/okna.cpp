#include "klienci/okna/okna.h"

#include "common/okna/czcionka_druku.h"
#include "common/okna/korzen_okna.h"

OknaKlientow::OknaKlientow()
    : notatnik([](QString &korzen) {
          korzen = korzenLokalny();
          return true;
      })
{
    baza.FormCreate();
    notatnik.FormCreate();
    CzytajFonty(QStringLiteral("font_biuro_2007.dat"));
    QObject::connect(&baza, &klienci::Tbaza_f::notatnik, &notatnik,
                     qOverload<const QString &, const QString &>(&Tlogowania_f::otworz));
}
