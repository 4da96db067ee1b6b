/*
 * Manages the payment-form file, which is created with the three defaults when missing, read line
 * by line and sorted for the combo.
 */
#include "lokatio/formy_platnosci.h"

#include "common/plik.h"
#include "common/sciezki.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

namespace {
QString sciezkaFormPlatnosci(const QString &korzen)
{
    return sciezka(korzen, QStringLiteral("\\DANE\\formyplatnosci.dat"));
}
} // namespace

QStringList domyslneFormyPlatnosci()
{
    return {QStringLiteral("Gotówka"), QStringLiteral("Przelew"), QStringLiteral("Karta")};
}

Wynik utworzFormyPlatnosciGdyBrak(const QString &korzen)
{
    // The default list is written only when the file is absent; an existing file, even an empty
    // one, is left as it is.
    return plik::utworzGdyBrak(sciezkaFormPlatnosci(korzen), plik::tekstDoBajtow(domyslneFormyPlatnosci()));
}

Wynik czytajFormyPlatnosci(const QString &korzen, QStringList &formy)
{
    QStringList linie;
    if (Wynik w = plik::czytajLinie(sciezkaFormPlatnosci(korzen), linie); !w)
        return w;
    formy = posortowaneFormy(linie);
    return Wynik::sukces();
}

QStringList posortowaneFormy(QStringList formy)
{
    // Polish collation without regard to case. stable_sort keeps forms that compare equal, such as
    // "karta" and "Karta", in file order.
    QCollator c{QLocale(QLocale::Polish, QLocale::Poland)};
    c.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(formy.begin(), formy.end(), [&c](const QString &a, const QString &b) { return c.compare(a, b) < 0; });
    return formy;
}
