/*
 * Names, recognises, lists and prunes backup archives. nazwaKopii builds names from the same
 * prefix and date format that wzorKopii parses back in dataZNazwy. listaKopii reads each archive's
 * description to learn its data root and moment, and returns the copies newest first. starszeNiz
 * picks from that list the ones to drop, and usunStarsze lists, picks and deletes them in turn.
 */
#include "skrzyniak/zbior_kopii.h"

#include "common/plik.h"
#include "skrzyniak/opis_kopii.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>

namespace skrzyniak {

namespace {
// The regular expression in wzorKopii spells this prefix out again, so the two must change
// together.
const QString Przedrostek = QStringLiteral("kopia_lokatio_");
const QString FormatDaty = QStringLiteral("yyyy-MM-dd_HHmmss");

const QRegularExpression &wzorKopii()
{
    static const QRegularExpression w(QStringLiteral("^kopia_lokatio_(\\d{4}-\\d\\d-\\d\\d_\\d{6})\\.zip$"));
    return w;
}

// canonicalFilePath is empty for a missing file, so the absolute path is used instead; a copy that
// was already removed still compares.
QString kanoniczna(const QString &sciezka)
{
    const QString k = QFileInfo(sciezka).canonicalFilePath();
    return k.isEmpty() ? QFileInfo(sciezka).absoluteFilePath() : k;
}
} // namespace

QString nazwaKopii(const QDateTime &chwila) { return Przedrostek + chwila.toString(FormatDaty) + QStringLiteral(".zip"); }

QDateTime dataZNazwy(const QString &nazwa)
{
    const QRegularExpressionMatch m = wzorKopii().match(nazwa);
    if (!m.hasMatch())
        return {};
    // Digits that form no real moment give an invalid QDateTime, as does a name that does not
    // match.
    return QDateTime::fromString(m.captured(1), FormatDaty);
}

// Only the prefix and the ending are checked, so the temporary files made from
// wzorPlikuTymczasowego count as well.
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
    // The result is built aside, so kopie is left unchanged when an error is returned.
    QList<KopiaWFolderze> nowe;
    for (const QFileInfo &f : d.entryInfoList({QStringLiteral("*.zip")}, QDir::Files)) {
        KopiaWFolderze k;
        k.sciezka = f.absoluteFilePath();
        k.nazwa = f.fileName();
        k.data = dataZNazwy(k.nazwa);
        k.rozmiar = f.size();
        OpisKopii o;
        // A description's moment replaces the date from the name. A file with neither is dropped
        // from the list.
        if (czytajOpis(k.sciezka, o, k.szyfrowana)) {
            k.opisana = true;
            k.korzenId = o.korzenId;
            k.data = o.chwila;
        }
        if (k.data.isValid())
            nowe.append(std::move(k));
    }
    std::sort(nowe.begin(), nowe.end(),
              [](const auto &a, const auto &b) { return a.data != b.data ? a.data > b.data : a.nazwa > b.nazwa; });
    kopie = std::move(nowe);
    return Wynik::sukces();
}

QList<KopiaWFolderze> starszeNiz(const QList<KopiaWFolderze> &kopie, int zostaw, const QString &korzenId,
                                 const QString &chroniona)
{
    if (korzenId.isEmpty())
        return {};
    const QString chronionaK = chroniona.isEmpty() ? QString() : kanoniczna(chroniona);
    // With zostaw 3 and a protected copy, wolne is 2. Of five matching copies, the protected one
    // is skipped wherever it stands, the two newest others are kept and the remaining two are
    // returned. A zostaw of 0 or less counts as 1.
    int wolne = std::max(zostaw, 1) - (chroniona.isEmpty() ? 0 : 1);
    QList<KopiaWFolderze> starsze;
    for (const KopiaWFolderze &k : kopie) {
        if (!k.opisana || k.korzenId != korzenId || (!chronionaK.isEmpty() && kanoniczna(k.sciezka) == chronionaK))
            continue;
        if (wolne > 0)
            --wolne;
        else
            starsze.append(k);
    }
    return starsze;
}

Wynik usunStarsze(const QString &folder, int zostaw, const QString &korzenId, const QString &chroniona,
                  QStringList &usuniete)
{
    usuniete.clear();
    QList<KopiaWFolderze> kopie;
    if (Wynik w = listaKopii(folder, kopie); !w)
        return w;
    // Removal stops at the first failure; usuniete then holds only the copies already removed.
    for (const KopiaWFolderze &k : starszeNiz(kopie, zostaw, korzenId, chroniona)) {
        QFile f(k.sciezka);
        if (!f.remove())
            return plik::blad(k.sciezka, f);
        usuniete.append(k.nazwa);
    }
    return Wynik::sukces();
}

QString opisRozmiaru(qint64 bajty)
{
    const QLocale pl(QLocale::Polish, QLocale::Poland);
    if (bajty < 1024)
        return QStringLiteral("%1 B").arg(bajty);
    // For example, 76493 bytes is 74.7 kB, shown with a Polish decimal comma as "74,7 kB".
    if (bajty < 1024 * 1024)
        return pl.toString(bajty / 1024.0, 'f', 1) + QStringLiteral(" kB");
    if (bajty < 1024LL * 1024 * 1024)
        return pl.toString(bajty / (1024.0 * 1024), 'f', 1) + QStringLiteral(" MB");
    return pl.toString(bajty / (1024.0 * 1024 * 1024), 'f', 1) + QStringLiteral(" GB");
}

} // namespace skrzyniak
