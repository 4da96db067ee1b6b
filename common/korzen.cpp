/*
 * Finds the data root from the network setting siec.dat under the local root, creating it in local
 * mode when missing. It encodes that 403-byte record and keeps the bytes it does not interpret. It
 * also switches the setting back to local mode, writes the backup configuration and formats dates.
 */
#include "common/korzen.h"

#include "common/plik.h"
#include "common/pole.h"
#include "common/sciezki.h"

#include <QDir>
#include <QFile>

namespace {
const QString plikSieci = QStringLiteral("\\Admini\\siec.dat");
constexpr int Pojemnosc = 200;

} // namespace

// Starts from the record as read, so bytes beyond the mode and both paths survive a rewrite.
// Slots: mode at 0, local path at 1, network path at 202 (1 + 201), ending at 403.
QByteArray UstawienieSieci::doBajtow() const
{
    QByteArray b = rekord;
    b.resize(Rozmiar, '\0');
    b[0] = static_cast<char>(tryb);
    wpiszPole(b, 1, Pojemnosc, lokalna);
    wpiszPole(b, 202, Pojemnosc, sieciowa);
    return b;
}

UstawienieSieci UstawienieSieci::zBajtow(const QByteArray &b)
{
    UstawienieSieci u;
    u.rekord = b;
    u.rekord.resize(Rozmiar, '\0');
    // The mode is read after padding, so an empty array gives mode 0.
    u.tryb = static_cast<quint8>(u.rekord[0]);
    u.lokalna = czytajPole(u.rekord, 1, Pojemnosc);
    u.sieciowa = czytajPole(u.rekord, 202, Pojemnosc);
    return u;
}

QString korzenLokalny() { return QDir::currentPath(); }

Wynik korzenZUstawienia(const QString &lokalny, QString &korzen, UstawienieSieci &u)
{
    // Set before anything can fail, so every early return leaves the local root and mode 0.
    korzen = lokalny;
    u.tryb = 0;
    const PlikRekordu<UstawienieSieci> p(sciezka(lokalny, plikSieci));
    // A missing file is written first and then read back, so a new setting and an existing one
    // follow the same path.
    if (!p.istnieje()) {
        UstawienieSieci nowe;
        nowe.tryb = 1;
        // The local root as the programs write it into their settings (native separators).
        nowe.lokalna = QDir::toNativeSeparators(lokalny).left(Pojemnosc);
        if (Wynik w = p.zapisz(nowe); !w)
            return w;
    }
    WynikZ<UstawienieSieci> odczyt = p.czytaj();
    if (!odczyt)
        return odczyt;
    u = *odczyt;
    if (u.tryb == 1)
        korzen = QDir::fromNativeSeparators(u.lokalna);
    else if (u.tryb == 2)
        korzen = QDir::fromNativeSeparators(u.sieciowa);
    return Wynik::sukces();
}

// The file is only opened as a test; QFile closes it when it goes out of scope.
bool serwerDostepny(const QString &korzen) { return QFile(sciezka(korzen, plikSieci)).open(QIODevice::ReadOnly); }

Wynik przelaczNaTrybLokalny(const QString &lokalny, const UstawienieSieci &u)
{
    QByteArray b = u.rekord;
    // Only the mode byte changes; the paths and any other bytes stay as read.
    b[0] = 1;
    return plik::zastap(sciezka(lokalny, plikSieci), b);
}

Wynik zapiszKonfiguracjeKopii(const QString &R)
{
    static const char *const katalogi[] = {"Teczun", "Planuk", "Admini", "Lokatio", "Dane", "Dokumenty", "Komentarze",
                                           "Koperta", "Koperty", "Koszty", "Kuchnia", "Notatki", "Opisy",
                                           "Papeteria", "Terminarz"};
    // There are 52 slots of 201 bytes. Slot 0 holds the root with a trailing backslash, slots 1 to
    // 15 the directories with "\*.*", and slot 51 the bare root. Slots 16 to 50 stay zero.
    constexpr int Slot = 201;
    QByteArray b(52 * Slot, '\0');
    const QString r = QDir::toNativeSeparators(R);
    wpiszPole(b, 0, Pojemnosc, r + QStringLiteral("\\"));
    int slot = 1;
    for (const char *k : katalogi)
        wpiszPole(b, Slot * slot++, Pojemnosc, r + QStringLiteral("\\") + QLatin1String(k) + QStringLiteral("\\*.*"));
    wpiszPole(b, Slot * 51, Pojemnosc, r);
    // Written at every start: one that holds this already is left as it is, and the start does not wait
    // for the disk.
    const QString s = sciezka(korzenLokalny(), QStringLiteral("skrzyniak_config.dat"));
    return plik::zawiera(s, b) ? Wynik::sukces() : plik::zastap(s, b);
}

QString tekstDzisiaj(const QDate &d)
{
    // Month and day are zero-padded to two digits.
    return QStringLiteral("%1-%2-%3").arg(d.year()).arg(d.month(), 2, 10, QChar('0')).arg(d.day(), 2, 10, QChar('0'));
}
