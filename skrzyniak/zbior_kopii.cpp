#include "skrzyniak/zbior_kopii.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>

namespace skrzyniak {

namespace {
const QString Przedrostek = QStringLiteral("kopia_lokatio_");
const QString FormatDaty = QStringLiteral("yyyy-MM-dd_HHmmss");

const QRegularExpression &wzorKopii()
{
    static const QRegularExpression w(QStringLiteral("^kopia_lokatio_(\\d{4}-\\d\\d-\\d\\d_\\d{6})\\.zip$"));
    return w;
}
} // namespace

QString nazwaKopii(const QDateTime &chwila) { return Przedrostek + chwila.toString(FormatDaty) + QStringLiteral(".zip"); }

QDateTime dataZNazwy(const QString &nazwa)
{
    const QRegularExpressionMatch m = wzorKopii().match(nazwa);
    if (!m.hasMatch())
        return {};
    return QDateTime::fromString(m.captured(1), FormatDaty);
}

bool jestPlikiemKopii(const QString &nazwa)
{
    return nazwa.startsWith(Przedrostek)
        && (nazwa.endsWith(QLatin1String(".zip")) || nazwa.endsWith(QLatin1String(".tmp")));
}

QString wzorPlikuTymczasowego() { return Przedrostek + QStringLiteral("XXXXXX.tmp"); }

Wynik listaKopii(const QString &folder, QList<KopiaWFolderze> &kopie)
{
    const QDir d(folder);
    if (!d.exists())
        return Wynik::blad(folder, QStringLiteral("Folder kopii nie istnieje."));
    if (!d.isReadable())
        return Wynik::blad(folder, QStringLiteral("Brak dostępu do folderu kopii."));
    QList<KopiaWFolderze> nowe;
    for (const QFileInfo &f : d.entryInfoList({Przedrostek + QStringLiteral("*.zip")}, QDir::Files)) {
        const QDateTime data = dataZNazwy(f.fileName());
        if (data.isValid())
            nowe.append({f.absoluteFilePath(), f.fileName(), data, f.size()});
    }
    std::sort(nowe.begin(), nowe.end(), [](const auto &a, const auto &b) { return a.nazwa > b.nazwa; });
    kopie = std::move(nowe);
    return Wynik::sukces();
}

QList<KopiaWFolderze> starszeNiz(const QList<KopiaWFolderze> &kopie, int zostaw)
{
    return kopie.mid(std::max(zostaw, 1));
}

Wynik usunStarsze(const QString &folder, int zostaw, QStringList &usuniete)
{
    usuniete.clear();
    QList<KopiaWFolderze> kopie;
    if (Wynik w = listaKopii(folder, kopie); !w)
        return w;
    for (const KopiaWFolderze &k : starszeNiz(kopie, zostaw)) {
        QFile f(k.sciezka);
        if (!f.remove())
            return Wynik::blad(k.sciezka, f.errorString());
        usuniete.append(k.nazwa);
    }
    return Wynik::sukces();
}

QString opisRozmiaru(qint64 bajty)
{
    const QLocale pl(QLocale::Polish, QLocale::Poland);
    if (bajty < 1024)
        return QStringLiteral("%1 B").arg(bajty);
    if (bajty < 1024 * 1024)
        return pl.toString(bajty / 1024.0, 'f', 1) + QStringLiteral(" kB");
    if (bajty < 1024LL * 1024 * 1024)
        return pl.toString(bajty / (1024.0 * 1024), 'f', 1) + QStringLiteral(" MB");
    return pl.toString(bajty / (1024.0 * 1024 * 1024), 'f', 1) + QStringLiteral(" GB");
}

} // namespace skrzyniak
