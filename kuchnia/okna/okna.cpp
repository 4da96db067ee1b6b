#include "kuchnia/okna/okna.h"

#include "common/korzen.h"

#include <QCoreApplication>

namespace {
bool korzenKuchni(QString &korzen)
{
    korzen = korzenLokalny();
    return true;
}
} // namespace

OknaKuchni::OknaKuchni()
    : wizytowka(QStringLiteral("Zamknij okno"), 317, QColor(0, 0, 128), nullptr, 48), firma(korzenLokalny),
      notatnik(korzenKuchni)
{
    kuchnia.FormCreate();
    firma.FormCreate();
    notatnik.FormCreate();
    QObject::connect(&kuchnia, &Tkuchnia_f::wizytowka, &wizytowka, &Tform3::pokaz);
    QObject::connect(&kuchnia, &Tkuchnia_f::koniecPracy, QCoreApplication::instance(), &QCoreApplication::quit);
}
