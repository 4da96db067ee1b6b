#pragma once
// Zip archives through libarchive: writing folders and files, and reading entries back one by one
// (the library checks every entry's CRC as its data is read). Names are UTF-8 with "/" between parts.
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
    qint64 rozmiar = 0;
    QDateTime zmieniony;
};

class ZapisZip {
public:
    ZapisZip();
    ~ZapisZip();
    ZapisZip(const ZapisZip &) = delete;
    ZapisZip &operator=(const ZapisZip &) = delete;

    [[nodiscard]] bool otworz(const QString &sciezka);
    [[nodiscard]] bool dodajKatalog(const QString &nazwa, const QDateTime &zmieniony);
    [[nodiscard]] bool dodajPlik(const QString &nazwa, const QByteArray &dane, const QDateTime &zmieniony);
    // Writes the central directory and closes the file; false when anything did not reach the disk.
    [[nodiscard]] bool zamknij();
    QString blad() const; // the reason of the last failure

private:
    [[nodiscard]] bool naglowek(const QString &nazwa, bool katalog, qint64 rozmiar, const QDateTime &zmieniony);
    archive *m_a;
    bool m_otwarte = false;
};

class OdczytZip {
public:
    OdczytZip();
    ~OdczytZip();
    OdczytZip(const OdczytZip &) = delete;
    OdczytZip &operator=(const OdczytZip &) = delete;

    [[nodiscard]] bool otworz(const QString &sciezka);
    enum Stan { Wpis, Koniec, Blad };
    Stan nastepny(NaglowekWpisu &n);
    // The next piece of the current entry's data: its length, 0 at the end, -1 on an error.
    qsizetype czytaj(char *bufor, qsizetype ile);
    QString blad() const;

private:
    archive *m_a;
};

} // namespace skrzyniak
