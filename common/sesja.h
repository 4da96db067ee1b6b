#pragma once
// The session of a program: the data roots it works under and its print font, held in one object made
// once at the program's start and handed to its windows. No window resolves a root of its own, reads
// the current directory or changes it.
//
// The local root is the directory the program was started in: the stay register, the cost ledgers, the
// guest base and the print font live there. The network root is the one the network setting
// \Admini\siec.dat names (kept under the local root; created there when missing): company data, cash
// documents, envelopes, notes and the run history live there in lokatio. It is resolved at the first
// use and kept for the run; a change of the setting takes effect at the next start.
#include "common/czcionki.h"
#include "common/korzen.h"
#include "common/plik_rekordu.h"
#include "common/wynik.h"

#include <QString>
#include <optional>

class Sesja {
public:
    explicit Sesja(QString korzen);

    // The local root.
    const QString &korzen() const { return m_korzen; }
    // The network root (the local one when the setting cannot be made or read; bladSieci() says why).
    const QString &korzenSieci();
    const Wynik &bladSieci();
    const UstawienieSieci &ustawienieSieci();
    // In network mode: whether the network root can be reached now (its copy of the setting opens).
    bool serwerDostepny();
    // Gives up the network: the local setting is rewritten in local mode, the rest kept as read.
    [[nodiscard]] Wynik przelaczNaTrybLokalny();

    // The print font file, "FONT\font_biuro_2007.dat" under the local root.
    PlikRekordu<RekordCzcionki> plikCzcionkiDruku() const;
    // The print font as its file holds it now; without a file, the plain state (no face, size 0).
    WynikZ<CzcionkaDruku> czcionkaDruku() const;
    // What the font dialog starts from: the file when there is one, otherwise the plain state.
    WynikZ<RekordCzcionki> czcionkaDoWyboru() const;
    [[nodiscard]] Wynik zapiszCzcionkeDruku(const WyborCzcionki &wybor) const;

private:
    void rozwiazSiec();

    QString m_korzen;
    std::optional<QString> m_korzenSieci;
    UstawienieSieci m_ustawienie;
    Wynik m_bladSieci;
};
