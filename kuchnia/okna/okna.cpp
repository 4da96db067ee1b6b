/*
 * Builds kuchnia's windows around one session rooted at the local start directory and creates each
 * form in turn. It then sends the kitchen window's contact-card request to the card and its final
 * fade-out to the application's quit.
 */
#include "kuchnia/okna/okna.h"

#include "common/korzen.h"

#include <QCoreApplication>

OknaKuchni::OknaKuchni()
    : sesja(korzenLokalny()), kuchnia(sesja),
      wizytowka(QStringLiteral("Zamknij okno"), 317, QColor(0, 0, 128), nullptr, 48),
      firma([this] { return sesja.korzen(); }), notatnik(sesja, [this](QString &korzen) {
          korzen = sesja.korzen();
          return true;
      })
{
    kuchnia.FormCreate();
    firma.FormCreate();
    notatnik.FormCreate();
    QObject::connect(&kuchnia, &Tkuchnia_f::wizytowka, &wizytowka, &Tform3::pokaz);
    QObject::connect(&kuchnia, &Tkuchnia_f::koniecPracy, QCoreApplication::instance(), &QCoreApplication::quit);
}
