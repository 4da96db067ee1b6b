#pragma once
// The store of one cost ledger file (\KOSZTY\<key><suffix>): its path, its lock and its format.
//
// lokatio and kuchnia, on one desktop or on several sharing the data root, write the same ledgers. No
// write is last-writer-wins: every write runs under the ledger's lock (<file>.lck beside it) on the file
// as it is on disk at that moment. A window either applies a line operation (book a line, withdraw a
// line) to the current file, or saves its whole grid only while the file still holds what the window
// loaded. Each operation hands back the ledger as the file holds it afterwards, so the window shows
// what was written, or what another program wrote, without reading again.
#include "common/koszty.h"

namespace koszty {

// What a window tells the user when its whole-ledger save found the file changed by another program.
QString trescZmianyRejestru();

class PlikRejestru {
public:
    PlikRejestru() = default; // no ledger chosen: every operation fails with a file error
    explicit PlikRejestru(QString sciezka) : m_sciezka(std::move(sciezka)) {}
    PlikRejestru(const QString &korzen, const QString &klucz, int kodKategorii)
        : m_sciezka(sciezkaRejestru(korzen, klucz, kodKategorii)) {}

    const QString &sciezka() const { return m_sciezka; }
    bool wybrany() const { return !m_sciezka.isEmpty(); }

    // An empty ledger (76500 zero bytes) when the file is missing; an existing file is untouched.
    [[nodiscard]] Wynik utworzGdyBrak() const;
    // The whole record; a missing or shorter file is an error and leaves r unchanged.
    [[nodiscard]] Wynik czytaj(RejestrKosztow &r) const;
    // Replaces the file with the record, whatever it holds now.
    [[nodiscard]] Wynik zastap(const RejestrKosztow &r) const;

    // A window's whole-ledger save: writes nowy only while the file still holds wczytany (the ledger as
    // the window loaded it; texts compared, bytes after them are not significant). zapisany tells
    // whether it was written; teraz is what the file holds afterwards (nowy, or the other program's
    // version, untouched).
    [[nodiscard]] Wynik zastapJesliBezZmian(const RejestrKosztow &wczytany, const RejestrKosztow &nowy, bool &zapisany,
                                            RejestrKosztow &teraz) const;

    // Books the line at the first free row (no description) of the file as it is now, the other rows
    // untouched. numer: that row, 1 to 500, or 0 when every row is in use (nothing written).
    [[nodiscard]] Wynik zaksieguj(const LiniaKosztu &linia, int &numer, RejestrKosztow &teraz) const;

    // Withdraws the line the user saw at row wiersz: that row when it still holds the same description,
    // amount and rate (amount and rate compared as numbers), otherwise the first row that does. Then the
    // gap closes: the rows still in use move up to rows 1, 2, 3, ... in their order, each with its own
    // amount and rate, and the rows below are free. wycofana false (nothing written) when no row holds
    // such a line.
    [[nodiscard]] Wynik wycofaj(int wiersz, const LiniaKosztu &widziana, bool &wycofana, RejestrKosztow &teraz) const;

private:
    // Under the lock: read the record, let zmiana change it (false: leave the file as it is), write it.
    template <class Zmiana> Wynik zmien(Zmiana &&zmiana, RejestrKosztow &teraz) const;

    QString m_sciezka;
};

} // namespace koszty
