#pragma once
// The record browser's engine: list lines, filter, sort through the scratch file, search, delete.
// No widgets here; the window part (przegladarka.h) moves text between this and the controls.
#include "browser/parametry.h"
#include "common/plik.h"
#include "common/postep.h"
#include "common/wynik.h"

#include <QByteArray>
#include <QStringList>

namespace silnik {

// The view text of a record in view n (1-based), not yet cut or padded.
QString tekstWidoku(const ParametryPrzegladarki &p, const QByteArray &rekord, int widok);
// A list line: view text cut/padded to T, position p (1-based) from character T + 1, spaces up to W.
QString liniaListy(const ParametryPrzegladarki &p, const QString &tekst, qint64 pozycja);
// The record position (1-based) in a line's position field: its digits read as a number; 0 when none.
qint64 pozycjaLinii(const ParametryPrzegladarki &p, const QString &linia);
// Filter test: every row whose pattern is not empty occurs in its field, with case.
bool sprKlucz(const ParametryPrzegladarki &p, const QByteArray &rekord, const QStringList &wzorce);

// Builds the list: reads the base file, keeps records passing the filter (when wzorce is given),
// replaces the list file with them (none named: nothing is written) and returns their lines. On failure
// the lines built so far stay.
Wynik budujListe(const ParametryPrzegladarki &p, const QString &korzen, const PlikiListy &pliki, int widok,
                 const QStringList *wzorce, QStringList &linie, const Postep &postep = {});

// The 100-character sort key of a record at position p.
QString kluczSortowania(const ParametryPrzegladarki &p, const QByteArray &rekord, int klucz, qint64 pozycja);
// Rewrites the base file sorted by key n (ascending or its exact reverse), through the scratch file;
// the base file is replaced atomically and under the base's lock. A cut last record stays at the end.
Wynik sortuj(const ParametryPrzegladarki &p, const QString &korzen, const PlikiListy &pliki, int klucz,
             bool malejaco, const Postep &postep = {});

// Whether a record is the one that was read as `przeczytany`: the same identifier, or (parameters without
// an identifier field) the same bytes.
plik::TenSam tenSam(const ParametryPrzegladarki &p, const QByteArray &przeczytany);

// Removes the record that was read at k (0-based) as `przeczytany`, through the scratch file, atomically
// and under the lock. The record removed is found again under the lock (plik::odszukaj): gdzie is its
// position, or plik::Nieodnaleziony / plik::Niejednoznaczny, and then nothing is written.
Wynik usun(const ParametryPrzegladarki &p, const QString &korzen, const PlikiListy &pliki, qint64 k,
           const QByteArray &przeczytany, qint64 &gdzie, const Postep &postep = {});

// The short notice of a change that found no record to go to (gdzie from plik::odszukaj).
QString komunikatNieodnalezionego(qint64 gdzie);

// Index of the first line after `zaznaczona` (-1: from the top) containing the text, with case; -1 if none.
int szukaj(const QStringList &linie, int zaznaczona, const QString &tekst);

} // namespace silnik
