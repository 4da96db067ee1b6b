#pragma once
// The lines of one cost ledger as a window holds them: the ledger as it was loaded, with the stamp of
// the file it came from, and the window's own edits over it (lines added on free rows, lines changed
// or emptied). Nothing here reads or writes a file: the ledger store (common/plik_rejestru.h) loads the
// model and applies its edits to the file as it is on disk at that moment, under the ledger's lock.
//
// An edit remembers the line it was made over, so it can be placed on a newer version of the ledger
// (the file as another program left it):
// - an added line keeps its row while that row is free there, otherwise it takes the first free row;
// - a changed (or emptied) line goes where the line it was made over is now: its own row, or the first
//   row that holds the same line (a withdrawal elsewhere moves lines up);
// - a changed line whose original is no longer there (changed or withdrawn on disk too) is a conflict:
//   it cannot be kept and is named to the user, unless the file already holds what the user typed (or
//   the user emptied a line that is gone anyway).
// "The same line" is the same description with the same amount and rate as numbers: " 0.00" and an
// empty rate are one rate, "12.5" and "   12.50" one amount.
#include "common/koszty.h"
#include "common/plik.h"

#include <QList>
#include <QString>
#include <functional>

namespace koszty {

// Whether two lines are the same for the user: the description as it stands, amount and rate as the
// numbers they show.
bool taSamaLinia(const LiniaKosztu &a, const LiniaKosztu &b);

// One edit of the window: row `wiersz` (1 to 500) shows `po` in place of the loaded line `przed`.
struct EdycjaLinii {
    int wiersz = 0;
    LiniaKosztu przed; // free for a line added on a free row
    LiniaKosztu po;    // what the user typed (texts as typed)
    bool dodana() const { return !przed.uzywana(); }
    bool operator==(const EdycjaLinii &) const = default;
};

// A line the user changed that could not be kept, because the file changed it (or withdrew it) too, or
// because no row was free for an added line.
struct KonfliktLinii {
    int wiersz = 0;          // where the user had it
    LiniaKosztu przed;       // the line the user changed (free for an added line)
    LiniaKosztu uzytkownika; // what the user typed (free when the user emptied the line)
    bool operator==(const KonfliktLinii &) const = default;
};

// How a program stores a line it writes (lokatio: normalizujLinie): applied to the lines the user edited
// and, by the store, to every free line of a ledger it writes. Empty: lines are stored as they are.
using Normalizacja = std::function<LiniaKosztu(const LiniaKosztu &)>;

// The message naming the user's lines that could not be kept (trescZmianyRejestru() and the lines).
QString trescKonfliktow(const QList<KonfliktLinii> &konflikty);

class ModelRejestru {
public:
    // The ledger as read, with the stamp of the file it was read from; every edit is dropped.
    void wczytaj(const RejestrKosztow &r, const plik::Znacznik &z = {});
    // A newer version of the ledger (read again after a change elsewhere, or left by a line operation)
    // under the window's edits: the edits that can be kept are placed on it and stay unsaved; the others
    // are dropped and returned.
    [[nodiscard]] QList<KonfliktLinii> przeladuj(const RejestrKosztow &r, const plik::Znacznik &z = {});

    const RejestrKosztow &wczytany() const { return m_wczytany; }
    const plik::Znacznik &znacznik() const { return m_znacznik; }
    // Line n (1 to 500) as the window shows it: the user's edit, or the line as loaded.
    const LiniaKosztu &linia(int n) const;
    RejestrKosztow widoczny() const;

    // The user set row n to l. Setting a row back to the loaded line drops its edit.
    void ustaw(int n, const LiniaKosztu &l);
    void odrzucZmiany() { m_edycje.clear(); }
    bool zmieniony() const { return !m_edycje.isEmpty(); }
    bool zmienionyWiersz(int n) const { return edycja(n) != nullptr; }
    const QList<EdycjaLinii> &edycje() const { return m_edycje; } // in row order

    // What the ledger r (the file as it is now) holds with the window's edits placed on it, each edited
    // line stored through `normalizacja`; the edits that cannot be placed go to konflikty. The model
    // itself is not changed.
    RejestrKosztow nanies(const RejestrKosztow &r, const Normalizacja &normalizacja,
                          QList<KonfliktLinii> &konflikty) const;

private:
    const EdycjaLinii *edycja(int n) const;
    // The edits moved onto r's rows (przed taken from r), and the ones that cannot be placed.
    QList<EdycjaLinii> rozmiesc(const RejestrKosztow &r, QList<KonfliktLinii> &konflikty) const;

    RejestrKosztow m_wczytany;
    plik::Znacznik m_znacznik;
    QList<EdycjaLinii> m_edycje;
};

} // namespace koszty
