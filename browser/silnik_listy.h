#pragma once
// The record browser's engine: list lines, filter, sort through the scratch file, search, delete.
// No widgets here; the window part (okna/przegladarka.h) moves text between this and the controls.
#include "browser/linie_listy.h"
#include "browser/parametry.h"
#include "common/plik.h"
#include "common/postep.h"
#include "common/wynik.h"

#include <QByteArray>
#include <QStringList>

#include <atomic>
#include <future>
#include <memory>
#include <optional>
#include <vector>

class ListaZawczasu;

// What a change of a record written in place found (SilnikListy::zapiszZmiane).
struct ZmianaWpisu {
    qint64 gdzie = plik::Nieodnaleziony; // where the record is now, or plik::Nieodnaleziony / Niejednoznaczny
    QByteArray naDysku;                   // the record as the file held it then
    bool zapisany = false;
    QList<int> zInnego;   // fields another desk changed meanwhile, kept (see browser/scalanie.h)
    QList<int> konflikty; // fields both desks changed differently: nothing was written
};

// The engine of one browser. It keeps what it read of the open base (see plik::PamiecRekordow) and
// what it wrote last into the list file, so that building, filtering and sorting again read and
// write only what has changed.
class SilnikListy {
public:
    explicit SilnikListy(ParametryPrzegladarki parametry);
    ~SilnikListy(); // waits for a list being built ahead
    const ParametryPrzegladarki &parametry() const { return m_p; }

    // A list built ahead (ListaZawczasu): the next budujListe of that base and view without a filter
    // takes its lines when the base is still as it was read then; any other operation waits for it
    // and drops it. A list so taken leaves its list file owed: see zapiszZaleglaListe.
    void przyjmij(std::unique_ptr<ListaZawczasu> lista);
    // Writes the list file of a list taken from ahead, which is built without it so that a program
    // shows its window first. Nothing when none is owed; any later build, sort or delete writes the
    // list file itself, so that one is owed no more.
    [[nodiscard]] Wynik zapiszZaleglaListe();

    // The base to work on; what was kept of another is forgotten.
    void otworz(const QString &korzen, const PlikiListy &pliki);

    // BudujListe: the records of the base file in file order, those passing the filter when `wzorce`
    // is given; their lines in `linie` (emptied first), their records in the list file (none named in
    // the files: nothing is written). On failure the lines built so far stay.
    [[nodiscard]] Wynik budujListe(int widok, const QStringList *wzorce, LinieListy &linie,
                                   const Postep &postep = {});
    // Rewrites the base file sorted by key n (ascending, or its exact reverse), through the scratch
    // file; the base file is replaced atomically, under the base's lock. A cut last record stays at
    // the end.
    [[nodiscard]] Wynik sortuj(int klucz, bool malejaco, const Postep &postep = {});
    // Removes the record that was read at k (0-based) as `przeczytany`, through the scratch file,
    // atomically and under the lock. The record removed is found again under the lock (plik::odszukaj
    // with tenSam()): gdzie is its position, or plik::Nieodnaleziony / plik::Niejednoznaczny, and then
    // nothing is written.
    [[nodiscard]] Wynik usun(qint64 k, const QByteArray &przeczytany, qint64 &gdzie, const Postep &postep = {});
    // Writes `nowy` over the record read at k as `przeczytany`, in place and under the base's lock, where
    // that record is now (found as usun finds it). A record another desk changed since it was read gets
    // the fields this desk changed over its own (scalWpis); when both changed one field differently
    // nothing is written and z names the fields. Never last-writer-wins.
    [[nodiscard]] Wynik zapiszZmiane(qint64 k, const QByteArray &przeczytany, const QByteArray &nowy, ZmianaWpisu &z);
    // Appends a record at the end of the base, under its lock.
    [[nodiscard]] Wynik dopisz(const QByteArray &rekord);
    // The record read at k as `przeczytany`, found again in the base as the last build read it (as usun
    // finds it): its position or plik::Nieodnaleziony / Niejednoznaczny; teraz gets it as held.
    qint64 odszukaj(qint64 k, const QByteArray &przeczytany, QByteArray *teraz = nullptr) const;
    // The stamp of the base file as this engine last read or wrote it.
    const plik::Znacznik &znacznikBazy() const { return m_baza.znacznik(); }
    // Whether the base file on disk is still as this engine last read or wrote it.
    bool bazaBezZmian() const;
    // Record k (0-based) of the base file as it is on disk now.
    [[nodiscard]] Wynik czytajRekord(qint64 k, QByteArray &rekord) const;

private:
    // Waits for the list built ahead (passing its progress on) and takes it when it is the one asked
    // for and the base has not changed since; false: the list is to be built here.
    bool wezListeZawczasu(ListaZawczasu &z, int widok, bool zFiltrem, LinieListy &linie, const Postep &postep);

    // m_baza.odswiez, the records held before let go on a thread of their own (see m_zwalnianie).
    [[nodiscard]] Wynik odswiezBaze(const QString &baza, const Postep &postep = {});

    // Remembers the list file just written from the held base (with filter `wzorce`, begun at `kiedy`),
    // so that a build of the same list leaves it as it is.
    void zapamietajListe(const QString &lista, const QStringList &wzorce, qint64 kiedy);

    // Writes the records of the held base in the given order into the scratch file, then replaces
    // the base file with the same (one sync); the cut tail of the base follows the records.
    Wynik przepisz(const QString &baza, const std::vector<qint32> &porzadek, const Postep &postep);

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
    std::unique_ptr<ListaZawczasu> m_zawczasu;
    bool m_listaZalegla = false; // the lines shown came from ahead and the list file does not hold them yet
    std::future<void> m_zwalnianie; // the records read before, let go (its end is waited for)
};

// A list built ahead: the list of base `pliki` under `korzen` in view `widok` without a filter, built
// as budujListe builds it, but for the list file, by an engine of its own on a thread of its own. A
// program makes its list so while it makes its windows, and hands it to the engine that shows it; that
// engine writes the list file once the program has time for it (zapiszZaleglaListe).
class ListaZawczasu {
public:
    ListaZawczasu(const ParametryPrzegladarki &p, const QString &korzen, const PlikiListy &pliki, int widok);
    ~ListaZawczasu(); // waits for the work to end
    ListaZawczasu(const ListaZawczasu &) = delete;
    ListaZawczasu &operator=(const ListaZawczasu &) = delete;

private:
    friend class SilnikListy;
    SilnikListy m_silnik;
    const PlikiListy m_pliki; // as given; its engine's own copy names no list file
    const int m_widok;
    LinieListy m_linie;
    Wynik m_wynik;
    std::atomic<qint64> m_zrobione = 0;
    std::atomic<qint64> m_calosc = 0;
    std::future<void> m_watek; // the work, begun once the rest is made
};

namespace silnik {

// One-off forms of the engine's operations, for a caller that keeps no browser.
Wynik budujListe(const ParametryPrzegladarki &p, const QString &korzen, const PlikiListy &pliki, int widok,
                 const QStringList *wzorce, LinieListy &linie, const Postep &postep = {});
Wynik sortuj(const ParametryPrzegladarki &p, const QString &korzen, const PlikiListy &pliki, int klucz,
             bool malejaco, const Postep &postep = {});
Wynik usun(const ParametryPrzegladarki &p, const QString &korzen, const PlikiListy &pliki, qint64 k,
           const QByteArray &przeczytany, qint64 &gdzie, const Postep &postep = {});

// Whether a record is the one that was read as `przeczytany`: the same identifier, or (parameters without
// an identifier field) the same bytes.
plik::TenSam tenSam(const ParametryPrzegladarki &p, const QByteArray &przeczytany);

// The short notice of a change that found no record to go to (gdzie from plik::odszukaj).
QString komunikatNieodnalezionego(qint64 gdzie);

} // namespace silnik
