/*
 * Orders and searches the consumption definitions. sortujDefinicje pairs each of the first
 * WidoczneWiersze entries with its Windows-1250 name bytes, sorts the pairs and writes them back.
 * SzukanieDefinicji keeps m_start between calls, so repeated searches move on from the last hit.
 */
#include "lokatio/definicje_lista.h"

#include "common/cp1250.h"

#include <algorithm>

namespace koszty {

void sortujDefinicje(DefinicjeKonsumpcji &d)
{
    struct Klucz {
        QByteArray bajty;
        PozycjaKonsumpcji pozycja;
    };
    QList<Klucz> wiersze;
    // Each key is encoded once per entry, not once per comparison. at() needs pozycje to hold at
    // least 1000 entries.
    wiersze.reserve(WidoczneWiersze);
    for (int i = 0; i < WidoczneWiersze; ++i)
        wiersze.append({doCp1250(d.pozycje.at(i).nazwa), d.pozycje.at(i)});
    // A bubble pass swaps only when the name above is smaller: a stable descending order.
    std::stable_sort(wiersze.begin(), wiersze.end(),
                     [](const Klucz &a, const Klucz &b) { return a.bajty > b.bajty; });
    for (int i = 0; i < WidoczneWiersze; ++i)
        d.pozycje[i] = wiersze.at(i).pozycja;
}

std::optional<Trafienie> SzukanieDefinicji::szukaj(const DefinicjeKonsumpcji &d, const QString &tekst)
{
    if (!tekst.isEmpty()) {
        // m_start applies to every column. After a name hit at row 10, the next search scans names
        // 11 to 1000, then prices 11 to 1000, then rates 11 to 1000; rows above the start are
        // skipped in every column.
        for (int kolumna = 0; kolumna < 3; ++kolumna) {
            for (int w = m_start; w <= WidoczneWiersze; ++w) {
                const PozycjaKonsumpcji &p = d.pozycje.at(w - 1);
                const QString &komorka = kolumna == 0 ? p.nazwa : kolumna == 1 ? p.cena : p.stawka;
                if (komorka.contains(tekst, Qt::CaseSensitive)) {
                    m_start = w + 1;
                    return Trafienie{kolumna, w};
                }
            }
        }
    }
    m_start = 1;
    return std::nullopt;
}

} // namespace koszty
