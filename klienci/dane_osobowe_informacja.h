#pragma once
// The information for a guest who asks what the guest house holds about them: every place of the data
// root with its data and its source, the holder of the data (the company file) and how long copies keep
// it. The same information prints (page model) and goes out machine-readable: CSV in UTF-8 and JSON.
#include "common/czcionki.h"
#include "common/firma.h"
#include "klienci/dane_osobowe.h"

#include <QByteArray>
#include <QDateTime>

class Drukarka;

namespace dane_osobowe {

struct Informacja {
    QString kogo;              // "Nowak Jan"
    QDateTime sporzadzono;
    QStringList administrator; // the company's name lines and NIP, as the company file holds them
    QList<Trafienie> trafienia;
    QDateTime najstarszaKopia; // the oldest copy of skrzyniak; invalid when none is known
};

// The holder of the data: the company file where lokatio keeps it (under the root the network setting
// names, else under the data root). No company file yet: empty data, no error.
WynikZ<DaneFirmy> czytajAdministratora(const QString &korzen);

Informacja informacja(const Przeszukanie &p, const DaneFirmy &firma, const QDateTime &teraz,
                      const QDateTime &najstarszaKopia);

// The printout, portrait, in the print font `czcionka` (its fallback face and size when it has none): the title, whose data, when, who holds it; then one block
// per place, its number, kind and source in bold and its data below as caption and value (long values
// wrapped); a new page whenever the next line would pass the foot of the page; last, what copies keep.
void drukujInformacje(Drukarka &d, const Informacja &i, const CzcionkaDruku &czcionka);

// One row per datum after a header row (plik, rola, miejsce, rodzaj, pole, wartość), every value
// quoted, lines ended by CR LF, UTF-8 with a byte-order mark (a spreadsheet opens it in UTF-8). A value
// that a spreadsheet would take for a formula (beginning with =, +, -, @, a tab or CR) is written after
// an apostrophe; the JSON gives every value exactly.
QByteArray csv(const Informacja &i);
QByteArray json(const Informacja &i); // UTF-8, indented

// Writes both into \DOKUMENTY\ of the data root as dane_osobowe_RRRR-MM-DD_GGMMSS.csv and .json (names
// that say nothing of the guest; a number is added when the second is taken). `pliki` gets their paths.
[[nodiscard]] Wynik eksportuj(const QString &korzen, const Informacja &i, QStringList &pliki);

} // namespace dane_osobowe
