#include "common/sciezki.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {
// The entry of katalog whose name equals nazwa without regard to case, or nazwa itself.
QString dopasuj(const QString &katalog, const QString &nazwa)
{
    const QString dokladna = katalog.endsWith('/') ? katalog + nazwa : katalog + '/' + nazwa;
    if (QFileInfo::exists(dokladna))
        return nazwa;
    const QStringList wpisy =
        QDir(katalog).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &w : wpisy)
        if (w.compare(nazwa, Qt::CaseInsensitive) == 0)
            return w;
    return nazwa;
}
} // namespace

QString rozwiaz(const QString &sciezka)
{
    QString s = sciezka;
    s.replace('\\', '/');
    QString wynik;
    if (s.startsWith('/'))
        wynik = QStringLiteral("/");
    else
        wynik = QDir::currentPath();
    bool istniejeDotad = true;
    for (const QString &czesc : s.split('/', Qt::SkipEmptyParts)) {
        if (czesc == QLatin1String("."))
            continue;
        const QString nazwa = istniejeDotad && czesc != QLatin1String("..") ? dopasuj(wynik, czesc) : czesc;
        wynik = wynik.endsWith('/') ? wynik + nazwa : wynik + '/' + nazwa;
        if (istniejeDotad && !QFileInfo::exists(wynik))
            istniejeDotad = false;
    }
    return wynik;
}

QString sciezka(const QString &korzen, const QString &wzgledna) { return rozwiaz(korzen + '/' + wzgledna); }

bool istnieje(const QString &s) { return QFileInfo::exists(rozwiaz(s)); }

bool katalogDoZapisu(const QString &katalog)
{
    const QFileInfo info(rozwiaz(katalog));
    return info.isDir() && info.isWritable();
}
