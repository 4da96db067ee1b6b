#pragma once
// The record browser's engine: list lines, filter, sort through the scratch file, search, delete.
// No widgets here; the window part (okna/przegladarka.h) moves text between this and the controls.
#include "browser/linie_listy.h"
#include "browser/parametry.h"
#include "common/plik.h"
#include "common/wynik.h"

#include <QByteArray>
#include <QStringList>

#include <optional>
#include <vector>

// The engine of one browser. It keeps what it read of the open base (see plik::PamiecRekordow) and
// what it wrote last into the list file, so that building, filtering and sorting again read and
// write only what has changed.
class SilnikListy {
public:
    explicit SilnikListy(ParametryPrzegladarki parametry) : m_p(std::move(parametry)) {}
    const ParametryPrzegladarki &parametry() const { return m_p; }

    // The base to work on; what was kept of another is forgotten.
    void otworz(const QString &korzen, const PlikiListy &pliki);

    // BudujListe: the records of the base file in file order, those passing the filter when `wzorce`
    // is given; their lines in `linie` (emptied first), their records in the list file. On failure
    // the lines built so far stay.
    [[nodiscard]] Wynik budujListe(int widok, const QStringList *wzorce, LinieListy &linie);
    // Rewrites the base file sorted by key n (ascending, or its exact reverse), through the scratch
    // file; the base file is replaced atomically, under the base's lock.
    [[nodiscard]] Wynik sortuj(int klucz, bool malejaco);
    // Removes record k (0-based) from the base file, through the scratch file, atomically and under the lock.
    [[nodiscard]] Wynik usun(qint64 k);

private:
    // Writes the records of the held base in the given order into the scratch file, then replaces
    // the base file with the same (one sync).
    Wynik przepisz(const QString &baza, const std::vector<qint32> &porzadek);

    // The list file as this engine last wrote it.
    struct ZapisanaLista {
        plik::Znacznik baza;  // the base's stamp the records came from
        QStringList wzorce;   // the filter (empty: all records)
        plik::Znacznik lista; // the list file's stamp after the writing
        qint64 kiedy = 0;     // when it was written, ns
    };

    ParametryPrzegladarki m_p;
    QString m_korzen;
    PlikiListy m_pliki;
    plik::PamiecRekordow m_baza;
    std::optional<ZapisanaLista> m_lista;
    QByteArray m_bufor; // for gathering records to write, kept between writes
};

namespace silnik {

// One-off forms of the engine's operations, for a caller that keeps no browser.
Wynik budujListe(const ParametryPrzegladarki &p, const QString &korzen, const PlikiListy &pliki, int widok,
                 const QStringList *wzorce, LinieListy &linie);
Wynik sortuj(const ParametryPrzegladarki &p, const QString &korzen, const PlikiListy &pliki, int klucz,
             bool malejaco);
Wynik usun(const ParametryPrzegladarki &p, const QString &korzen, const PlikiListy &pliki, qint64 k);

} // namespace silnik
