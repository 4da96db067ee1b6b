#pragma once
// Sorting and searching the consumption definitions as the definitions editor does it.
#include "common/koszty.h"

#include <optional>

namespace koszty {

// Entries 1 to 1000 (the editor's visible rows) in descending byte order of their Windows-1250
// names, as the editor's repeated bubble passes leave them: equal names keep their order, empty
// names end last, Polish letters come before plain ones and capitals after small letters.
// Entry 1001 keeps its place.
void sortujDefinicje(DefinicjeKonsumpcji &d);

// Search over the editor's columns: 0 name, 1 price, 2 rate.
struct Trafienie {
    int kolumna;
    int wiersz; // entry number, 1 to 1000
    bool operator==(const Trafienie &) const = default;
};

class SzukanieDefinicji {
public:
    // Case-sensitive substring, first in the name column from the start row on, then in the price
    // column, then in the rate column. A hit moves the start to the row after it; no hit (an empty
    // text never hits) moves it back to row 1.
    std::optional<Trafienie> szukaj(const DefinicjeKonsumpcji &d, const QString &tekst);
    void odNowa() { m_start = 1; } // the search text changed
    int start() const { return m_start; }

private:
    int m_start = 1;
};

constexpr int WidoczneWiersze = 1000;

} // namespace koszty
