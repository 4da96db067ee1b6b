/*
 * Gathers the entries of a backup from its configuration. Zbieranie first takes the data root from
 * ustawKorzen, which must run before any dodajSlot because every name is made relative to that
 * root. Each slot then adds one file, a folder with its whole tree, or the matching entries of a
 * folder into a map keyed by archive name. zbierzPozycje feeds the slots in configuration order
 * and returns the map's values, so the result is sorted by name and holds each name once. Folders
 * already listed in full are remembered across slots, so a folder named twice is walked only once.
 */
#include "skrzyniak/zakres.h"

#include "common/plik.h"
#include "common/sciezki.h"
#include "skrzyniak/przywracanie.h"
#include "skrzyniak/zbior_kopii.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

namespace skrzyniak {

namespace {

class Zbieranie {
public:
    // m_pominiety stays empty unless folderKopii is an existing folder; when it is empty, no
    // folder is left out.
    Zbieranie(const KonfiguracjaKopii &k, const QString &folderKopii) : m_plik(k.plik)
    {
        const QFileInfo f(folderKopii);
        if (!folderKopii.isEmpty() && f.isDir())
            m_pominiety = f.canonicalFilePath();
    }

    QMap<QString, PozycjaKopii> pozycje;

    // The canonical root is kept so that dodajKatalog can tell the copies' folder from the root
    // itself when both resolve to the same place.
    Wynik ustawKorzen(const QString &korzen)
    {
        m_korzen = rozwiaz(korzen);
        const QFileInfo f(m_korzen);
        if (!f.isDir())
            return Wynik::blad(m_plik, QStringLiteral("Folder danych %1 nie istnieje.").arg(QDir::toNativeSeparators(korzen)));
        m_kanonicznyKorzen = f.canonicalFilePath();
        return Wynik::sukces();
    }

    // Only the last part of a slot may carry "*" or "?". For "\DANE\*.dat" the folder "/DANE" is
    // resolved and "*.dat" filters its entries. A slot whose folder or file does not exist names
    // nothing and still succeeds.
    Wynik dodajSlot(const QString &tekst)
    {
        // fromNativeSeparators converts only on Windows, so backslashes are also replaced by hand
        // on other systems.
        const QString s = QDir::fromNativeSeparators(tekst).replace('\\', '/');
        const qsizetype ukosnik = s.lastIndexOf('/');
        const QString ostatni = s.mid(ukosnik + 1);
        if (ostatni.contains('*') || ostatni.contains('?')) {
            // With no slash, ukosnik is -1, and std::max makes the folder part empty instead of
            // letting left(-1) return the whole string.
            const QString folder = rozwiaz(s.left(std::max<qsizetype>(ukosnik, 0)));
            if (!QFileInfo(folder).isDir())
                return Wynik::sukces();
            QString nazwa;
            if (Wynik w = nazwaWKorzeniu(tekst, folder, nazwa); !w)
                return w;
            return dodajKatalog(nazwa, folder, wzorzec(ostatni));
        }
        const QString sc = rozwiaz(s);
        const QFileInfo f(sc);
        if (!f.exists())
            return Wynik::sukces();
        QString nazwa;
        if (Wynik w = nazwaWKorzeniu(tekst, sc, nazwa); !w)
            return w;
        if (f.isDir())
            return dodajKatalog(nazwa, sc, {});
        return dodajPlik(nazwa, f);
    }

private:
    QString m_plik, m_korzen, m_kanonicznyKorzen, m_pominiety;
    QSet<QString> m_przejrzane; // folders already listed in full, by name
    QStringList m_sciezkaPrzejscia; // canonical folders on the way down (a link back up is not followed)

    // "*.*" takes every name, as it does on the desktops the configuration comes from; an empty
    // pattern stands for every name.
    static QRegularExpression wzorzec(const QString &w)
    {
        if (w == QLatin1String("*.*") || w == QLatin1String("*"))
            return {};
        return QRegularExpression(QRegularExpression::wildcardToRegularExpression(w),
                                  QRegularExpression::CaseInsensitiveOption);
    }

    // "." means the slot is the root itself; the empty name then keeps the root from getting an
    // entry of its own. For root /d and /d/DANE the name is "DANE". A "../" prefix, or an absolute
    // result such as another drive, lies outside the root.
    Wynik nazwaWKorzeniu(const QString &tekst, const QString &sc, QString &nazwa) const
    {
        const QString wzgledna = QDir(m_korzen).relativeFilePath(sc);
        if (wzgledna == QLatin1String(".")) {
            nazwa.clear();
            return Wynik::sukces();
        }
        if (wzgledna.startsWith(QLatin1String("../")) || wzgledna == QLatin1String("..") || QDir::isAbsolutePath(wzgledna))
            return Wynik::blad(m_plik, QStringLiteral("Pozycja „%1” wskazuje miejsce poza folderem danych %2.")
                                           .arg(tekst, QDir::toNativeSeparators(m_korzen)));
        nazwa = wzgledna;
        return Wynik::sukces();
    }

    static bool pominietaNazwa(const QString &nazwa)
    {
        return nazwa.endsWith(QLatin1String(".lck"), Qt::CaseInsensitive) || jestPlikiemKopii(nazwa)
            || plik::nazwaTymczasowa(nazwa);
    }

    // insert replaces an entry of the same name, so a file named by two slots appears once. The
    // size is the one at listing time.
    Wynik dodajPlik(const QString &nazwa, const QFileInfo &f)
    {
        pozycje.insert(nazwa, {nazwa, f.absoluteFilePath(), false, f.size()});
        return Wynik::sukces();
    }

    // The folder (unless it is the data root), then its entries: all of them, or those matching `tylko`.
    Wynik dodajKatalog(const QString &nazwa, const QString &sc, const QRegularExpression &tylko)
    {
        const QFileInfo f(sc);
        const QString kanoniczna = f.canonicalFilePath();
        // The copies' folder gets neither an entry nor a listing, unless it is the data root
        // itself.
        if (!m_pominiety.isEmpty() && kanoniczna == m_pominiety && kanoniczna != m_kanonicznyKorzen)
            return Wynik::sukces();
        if (!nazwa.isEmpty())
            pozycje.insert(nazwa, {nazwa, f.absoluteFilePath(), true, 0});
        const bool wszystko = tylko.pattern().isEmpty();
        // Only full listings are remembered, so a folder seen earlier through a pattern is still
        // walked later in full. A folder already on the way down keeps its entry but is not
        // entered again, which stops a link from looping back up.
        if ((wszystko && m_przejrzane.contains(nazwa)) || m_sciezkaPrzejscia.contains(kanoniczna))
            return Wynik::sukces();
        if (!f.isReadable() || !f.isExecutable())
            return Wynik::blad(sc, QStringLiteral("Brak dostępu do folderu."));
        if (wszystko)
            m_przejrzane.insert(nazwa);
        // Pushed before the listing and popped after the loop, including when the loop breaks on a
        // failure.
        m_sciezkaPrzejscia.append(kanoniczna);
        const QFileInfoList wpisy = QDir(sc).entryInfoList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        Wynik w;
        for (const QFileInfo &e : wpisy) {
            // The pattern filters only this folder's direct entries; a matching subfolder is
            // walked in full.
            if (!wszystko && !tylko.match(e.fileName()).hasMatch())
                continue;
            const QString n = nazwa.isEmpty() ? e.fileName() : nazwa + '/' + e.fileName();
            if (e.isDir() && !jestFolderemRoboczym(e.fileName()))
                w = dodajKatalog(n, e.absoluteFilePath(), {});
            else if (e.isFile() && !pominietaNazwa(e.fileName()))
                w = dodajPlik(n, e);
            // The first failure stops the listing and becomes the folder's result.
            if (!w)
                break;
        }
        m_sciezkaPrzejscia.removeLast();
        return w;
    }
};

} // namespace

// The first failing slot ends the collection, and pozycje is then left untouched.
Wynik zbierzPozycje(const KonfiguracjaKopii &k, const QString &folderKopii, QList<PozycjaKopii> &pozycje)
{
    Zbieranie z(k, folderKopii);
    if (Wynik w = z.ustawKorzen(k.korzen); !w)
        return w;
    for (const QString &slot : k.pozycje)
        if (Wynik w = z.dodajSlot(slot); !w)
            return w;
    pozycje = z.pozycje.values();
    return Wynik::sukces();
}

} // namespace skrzyniak
