/*
 * Builds the read-only notice with the root in native separators. oznaczTylkoDoOdczytu appends the
 * mark to the title and shows the notice only when katalogDoZapisu says the root cannot be
 * written. odmowZapisu repeats the notice.
 */
#include "common/okna/tylko_do_odczytu.h"

#include "common/okna/dialogi.h"
#include "common/sciezki.h"

#include <QDir>
#include <QWidget>

QString komunikatTylkoDoOdczytu(const QString &korzen)
{
    return QStringLiteral("Katalog danych %1 jest tylko do odczytu. Program działa w trybie tylko do odczytu: dane "
                          "można przeglądać, ale niczego nie można zapisać.")
        .arg(QDir::toNativeSeparators(korzen));
}

bool oznaczTylkoDoOdczytu(QWidget &okno, const QString &korzen)
{
    if (katalogDoZapisu(korzen))
        return false;
    okno.setWindowTitle(okno.windowTitle() + QStringLiteral(" – tylko do odczytu"));
    dialogi().informacja(komunikatTylkoDoOdczytu(korzen));
    return true;
}

void odmowZapisu(const QString &korzen) { dialogi().informacja(komunikatTylkoDoOdczytu(korzen)); }
