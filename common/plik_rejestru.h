#pragma once
// The store of one cost ledger file (\KOSZTY\<key><suffix>): its path, its lock and its format.
//
// lokatio and kuchnia, on one desktop or on several sharing the data root, write the same ledgers. No
// write is last-writer-wins: every write runs under the ledger's lock (<file>.lck beside it) on the file
// as it is on disk at that moment. A window either applies a line operation (book a line, withdraw a
// line) to the current file, or saves its whole grid only while the file still holds what the window
// loaded. Each operation hands back the ledger as the file holds it afterwards, so the window shows
// what was written, or what another program wrote, without reading again.
//
// A window that holds the ledger in a model (common/model_rejestru.h) hands the model over instead: its
// edits are placed on the file as it is now, under the lock, and what cannot be kept is named; the
// model then holds what the file holds, with the stamp of the file, so a follower of the file
// (common/obserwator_pliku.h) tells this program's own writes from another program's.
#include "common/koszty.h"
#include "common/model_rejestru.h"

#include <array>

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
    // The same, with the stamp of the file the record was read from.
    [[nodiscard]] Wynik czytaj(RejestrKosztow &r, plik::Znacznik &z) const;
    // The record under the lock: a bill is drawn from what the file holds once an operation that
    // another desk has under way is written.
    [[nodiscard]] Wynik czytajPodBlokada(RejestrKosztow &r) const;
    // Replaces the file with the record, whatever it holds now.
    [[nodiscard]] Wynik zastap(const RejestrKosztow &r) const;

    // Books the line at the first free row (no description) of the file as it is now, the other rows
    // untouched. numer: that row, 1 to 500, or 0 when every row is in use (nothing written).
    [[nodiscard]] Wynik zaksieguj(const LiniaKosztu &linia, int &numer, RejestrKosztow &teraz) const;

    // Withdraws the line the user saw at row wiersz: that row when it still holds the same description,
    // amount and rate (amount and rate compared as numbers), otherwise the first row that does. Then the
    // gap closes: the rows still in use move up to rows 1, 2, 3, ... in their order, each with its own
    // amount and rate, and the rows below are free. wycofana false (nothing written) when no row holds
    // such a line.
    [[nodiscard]] Wynik wycofaj(int wiersz, const LiniaKosztu &widziana, bool &wycofana, RejestrKosztow &teraz) const;

    // ---- With the window's model --------------------------------------------------------------

    // The model loaded from the file, its edits dropped.
    [[nodiscard]] Wynik wczytaj(ModelRejestru &m) const;
    // The file read again under the model's unsaved edits (ModelRejestru::przeladuj): the edits that
    // could not be kept are dropped and go to konflikty.
    [[nodiscard]] Wynik przeladuj(ModelRejestru &m, QList<KonfliktLinii> &konflikty) const;

    // What a line operation does with the window's unsaved edits: writes them with it (the whole
    // register saved, as "Zapisz" would), or leaves them unsaved in the model, placed on the file as
    // the operation left it.
    enum class Edycje { Zapisz, Zostaw };

    // The window's save: under the lock its edits are placed on the file as it is now and written
    // (ModelRejestru::nanies: added lines on free rows, changed lines where their originals are);
    // lines the user changed that were changed or withdrawn on disk too are not written and go to
    // konflikty. Lines nobody in this window touched stay as the file holds them.
    [[nodiscard]] Wynik zapisz(ModelRejestru &m, const Normalizacja &normalizacja,
                               QList<KonfliktLinii> &konflikty) const;
    // Booking with the model: the line at the first free row of the file as it is now (after the
    // edits, when they are written with it); numer as above.
    [[nodiscard]] Wynik zaksieguj(const LiniaKosztu &linia, ModelRejestru &m, Edycje edycje,
                                  const Normalizacja &normalizacja, int &numer, QList<KonfliktLinii> &konflikty) const;
    // Withdrawal with the model: the line the window shows at row wiersz, found as above, and the gap
    // closed. An unsaved line of the window that is not written with it is only dropped from the model.
    [[nodiscard]] Wynik wycofaj(int wiersz, ModelRejestru &m, Edycje edycje, const Normalizacja &normalizacja,
                                bool &wycofana, QList<KonfliktLinii> &konflikty) const;
    // Settling: each of the lines (as they were billed) removed once from the file as it is now; lines
    // added meanwhile stay and move up to rows 1, 2, 3, ...; when nothing stays the file is an empty
    // ledger (76500 zero bytes). The window's unsaved edits stay in the model. usuniete: how many
    // lines were found and removed.
    [[nodiscard]] Wynik usun(const QList<LiniaKosztu> &linie, ModelRejestru &m, int &usuniete,
                             QList<KonfliktLinii> &konflikty) const;

private:
    // Under the lock: read the record, let zmiana change it (false: leave the file as it is), write it;
    // teraz: what the file holds afterwards, z: its stamp.
    template <class Zmiana> Wynik zmien(Zmiana &&zmiana, RejestrKosztow &teraz, plik::Znacznik *z = nullptr) const;
    // The same with the model: its edits written first (Zapisz) or kept (Zostaw), free lines stored
    // through the normalisation, the model holding the result and its stamp afterwards.
    template <class Zmiana>
    Wynik zmienZModelem(ModelRejestru &m, Edycje edycje, const Normalizacja &normalizacja, Zmiana &&zmiana,
                        QList<KonfliktLinii> &konflikty) const;

    QString m_sciezka;
};

// ---- The six ledgers of a stay ----------------------------------------------------------------

// Created where missing, in category order; stops at the first failure.
[[nodiscard]] Wynik utworzRejestryPobytu(const QString &korzen, const QString &klucz);
// Each read under its lock, as the files hold them at this moment: what a bill is drawn from. A missing
// or damaged ledger stops there with its error.
[[nodiscard]] Wynik czytajRejestryPobytu(const QString &korzen, const QString &klucz,
                                         std::array<RejestrKosztow, LiczbaKategorii> &rejestry);

} // namespace koszty
