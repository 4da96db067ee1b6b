#include "common/sciezki.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QStringList>

#include <mutex>

namespace {
QString dolacz(const QString &katalog, const QString &nazwa)
{
    return katalog.endsWith('/') ? katalog + nazwa : katalog + '/' + nazwa;
}

// The entry of katalog whose name equals nazwa without regard to case (of several such, the first by
// code units), or a null string.
QString dopasuj(const QString &katalog, const QString &nazwa)
{
    QString znaleziona;
    QDirIterator wpisy(katalog, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (wpisy.hasNext()) {
        wpisy.next();
        const QString w = wpisy.fileName();
        if (w.compare(nazwa, Qt::CaseInsensitive) == 0 && (znaleziona.isNull() || w < znaleziona))
            znaleziona = w;
    }
    return znaleziona;
}

// The same, remembering what listings found: the data tree's folders are named in another case all the
// time (\DANE for Dane), and a listing is the dearest look there is, on a network share above all. A
// name remembered is used while it is still there.
QString dopasujPamietane(const QString &katalog, const QString &nazwa)
{
    static std::mutex zamek;
    static QHash<QString, QString> pamietane; // directory / name in lower case -> the name on disk
    const QString klucz = dolacz(katalog, nazwa.toLower());
    QString naDysku;
    {
        const std::lock_guard blokada(zamek);
        naDysku = pamietane.value(klucz);
    }
    if (!naDysku.isNull() && QFileInfo::exists(dolacz(katalog, naDysku)))
        return naDysku;
    naDysku = dopasuj(katalog, nazwa);
    const std::lock_guard blokada(zamek);
    if (naDysku.isNull())
        pamietane.remove(klucz);
    else
        pamietane.insert(klucz, naDysku);
    return naDysku;
}
} // namespace

QString rozwiaz(const QString &sciezka)
{
    QString s = sciezka;
    s.replace('\\', '/');
    const QString poczatek = s.startsWith('/') ? QStringLiteral("/") : QDir::currentPath();
    QStringList czesci = s.split('/', Qt::SkipEmptyParts);
    czesci.removeAll(QStringLiteral("."));
    // Most paths are on disk as written: one look settles them.
    QString wynik = poczatek;
    for (const QString &czesc : std::as_const(czesci))
        wynik = dolacz(wynik, czesc);
    if (QFileInfo::exists(wynik))
        return wynik;

    wynik = poczatek;
    bool istniejeDotad = true;
    for (const QString &czesc : std::as_const(czesci)) {
        QString nastepna = dolacz(wynik, czesc);
        if (istniejeDotad && !QFileInfo::exists(nastepna)) {
            const QString naDysku = czesc == QLatin1String("..") ? QString() : dopasujPamietane(wynik, czesc);
            if (naDysku.isNull())
                istniejeDotad = false; // this part and the rest are kept as written
            else
                nastepna = dolacz(wynik, naDysku);
        }
        wynik = nastepna;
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
