#pragma once
// The guest record (337 bytes, seven short text fields) and the guest base files under \DANE\, shared by
// the guest base program and the stay form of the apartment register.
#include "common/wynik.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

struct PoleGoscia {
    int offset;
    int pojemnosc;
};

class RekordGoscia {
public:
    // In record order; each field is named after the edit control that shows it.
    enum Pole { Nazwisko, Imie, Adres, Miejscowosc, Wojewodztwo, Poczta, Telefon, LiczbaPol };
    static constexpr int Rozmiar = 337;
    static PoleGoscia pole(Pole p);
    static const char *nazwa(Pole p); // "nazwisko", "imie", ...

    RekordGoscia() : m_bajty(Rozmiar, '\0') {}
    explicit RekordGoscia(const QByteArray &bajty); // a short array is zero-padded

    QString tekst(Pole p) const;
    void ustaw(Pole p, const QString &tekst); // cut to capacity; bytes after the text stay
    // The seven texts in field order: stored cut to capacity.
    void ustawWszystkie(const QStringList &teksty);
    QStringList teksty() const;
    void wyzeruj() { m_bajty.fill('\0'); }
    const QByteArray &bajty() const { return m_bajty; }

private:
    QByteArray m_bajty;
};

namespace goscie {

// Paths relative to the data root.
inline const char *const Baza = "\\DANE\\persona.dat";
inline const char *const Lista = "\\DANE\\persona_lista.dat";
inline const char *const FontListy = "\\DANE\\persona_fonty_listy_2007.dat";
inline const char *const Wpis = "\\DANE\\wpis_goscie.dat";
inline const char *const Roboczy = "\\DANE\\spis.bak";
inline const char *const Notatki = "\\ADMINI\\goscie.dat";

QString sciezkaBazy(const QString &korzen);

// Creates persona.dat holding one zero record when it is missing.
Wynik utworzBazeGdyBrak(const QString &korzen);
// Appends a record to persona.dat (created first when missing). Runs under the base file's lock, the one
// sorting and deleting take while they rewrite the file, so an append is never lost to a rewrite.
Wynik dopisz(const QString &korzen, const QByteArray &rekord);
// The guest read at k as `przeczytany`, changed into `rekord`: written under the same lock where that
// guest is now (another desk may have sorted or deleted): at k while it is still byte for byte what was
// read, else the one identical record. None or several: nothing is written (gdzie: plik::Nieodnaleziony
// or plik::Niejednoznaczny).
Wynik zapiszWMiejscu(const QString &korzen, qint64 k, const QByteArray &przeczytany, const QByteArray &rekord,
                     qint64 &gdzie);
// A base whose last record is cut short: the error that says so.
Wynik sprawdzCalosc(const QString &korzen);
Wynik czytaj(const QString &korzen, qint64 k, QByteArray &rekord);
Wynik czytajWszystkie(const QString &korzen, QList<QByteArray> &rekordy);

// The remembered entry: replaced with one record; read back as its first record.
Wynik zapamietaj(const QString &korzen, const QByteArray &rekord);
Wynik czytajZapamietany(const QString &korzen, QByteArray &rekord);

} // namespace goscie
