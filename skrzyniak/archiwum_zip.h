#pragma once
// Zip archives through libarchive: writing folders and files, and reading entries back one by one
// (the library checks every entry's CRC as its data is read). Names are UTF-8 with "/" between parts.
// A copy may be encrypted with AES-256 under a passphrase; entry names and times stay readable without it.
// A failure is given as a file error whose cause is in Polish, the library's own text kept as a detail.
#include "common/wynik.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

struct archive;

namespace skrzyniak {

enum class RodzajWpisu { Plik, Katalog, Dowiazanie, Inny };

struct NaglowekWpisu {
    QString nazwa; // as stored
    RodzajWpisu rodzaj = RodzajWpisu::Inny;
    bool twardeDowiazanie = false;
    bool zaszyfrowany = false;
    qint64 rozmiar = 0; // as stated in the archive
    QDateTime zmieniony;
};

class ZapisZip {
public:
    ZapisZip();
    ~ZapisZip();
    ZapisZip(const ZapisZip &) = delete;
    ZapisZip &operator=(const ZapisZip &) = delete;

    // Writes into the file open for writing at `fd`, which the archive now owns; an empty passphrase
    // writes an archive without encryption.
    [[nodiscard]] bool otworz(int fd, const QString &haslo = {});
    [[nodiscard]] bool dodajKatalog(const QString &nazwa, const QDateTime &zmieniony);
    [[nodiscard]] bool dodajPlik(const QString &nazwa, const QByteArray &dane, const QDateTime &zmieniony);
    // A file given in pieces: its `rozmiar` bytes follow through dopisz(), then zakonczPlik().
    [[nodiscard]] bool zacznijPlik(const QString &nazwa, qint64 rozmiar, const QDateTime &zmieniony);
    [[nodiscard]] bool dopisz(const char *dane, qsizetype ile);
    [[nodiscard]] bool zakonczPlik();
    // Writes the central directory, syncs the file and closes it; false when anything did not reach the
    // disk (a failed sync or close too).
    [[nodiscard]] bool zamknij();
    // The last failure as a file error on `plik`: `co` says what failed ("Nie udało się zapisać kopii.").
    Wynik blad(const QString &plik, const QString &co) const;

private:
    [[nodiscard]] bool naglowek(const QString &nazwa, bool katalog, qint64 rozmiar, const QDateTime &zmieniony);
    archive *m_a;
    bool m_otwarte = false;
    int m_fd = -1;
    int m_kod = 0; // errno of a failed sync or close of the file, which the library never sees
};

class OdczytZip {
public:
    OdczytZip();
    ~OdczytZip();
    OdczytZip(const OdczytZip &) = delete;
    OdczytZip &operator=(const OdczytZip &) = delete;

    // The passphrase of an encrypted copy, given before it is opened.
    void ustawHaslo(const QString &haslo);
    [[nodiscard]] bool otworz(const QString &sciezka);
    enum Stan { Wpis, Koniec, Blad };
    Stan nastepny(NaglowekWpisu &n);
    // The next piece of the current entry's data: its length, 0 at the end, -1 on an error.
    qsizetype czytaj(char *bufor, qsizetype ile);
    // The last failure as a file error on `plik` (see ZapisZip::blad). A copy that cannot be opened for
    // want of rights names its owner, group and permissions.
    Wynik blad(const QString &plik, const QString &co) const;
    // The last failure came from the passphrase: none given for an encrypted entry, or a wrong one.
    bool bladHasla() const;

private:
    archive *m_a;
    bool m_haslo = false;
    bool m_zaszyfrowany = false; // an encrypted entry has been met
};

// Polish causes of what the library reports, for messages and tests.
namespace przyczynyArchiwum {
QString nieznanyFormat(); // "Plik nie jest archiwum kopii (nieznany format) albo jest uszkodzony."
QString uszkodzone();     // "Archiwum kopii jest uszkodzone."
QString potrzebneHaslo(); // "Kopia jest zaszyfrowana; potrzebne jest hasło."
QString zleHaslo();       // "Nieprawidłowe hasło kopii."
} // namespace przyczynyArchiwum

} // namespace skrzyniak
