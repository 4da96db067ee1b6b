/*
 * Edits the print settings files. edytuj reads a text setting, offers it in an input dialog,
 * writes the answer back and reports file errors through pokazBladPliku. zmienTrybDruku writes the
 * mode without asking.
 */
#include "common/okna/ustawienia_druku_menu.h"

#include "common/okna/blad_pliku.h"
#include "common/okna/dialogi.h"
#include "common/ustawienia_druku.h"

namespace {
bool edytuj(const QString &sciezkaPliku, const QString &tytul, const QString &pytanie)
{
    const PlikRekordu<UstawienieTekstowe> plik(sciezkaPliku);
    const WynikZ<UstawienieTekstowe> obecny = plik.czytaj();
    // A file that cannot be read is reported and never offered for editing.
    if (!obecny) {
        pokazBladPliku(obecny);
        return false;
    }
    const std::optional<QString> nowy = dialogi().wprowadz(tytul, pytanie, obecny->tekst);
    // A cancelled dialog leaves the file untouched and returns false.
    if (!nowy)
        return false;
    const Wynik w = plik.zapisz({*nowy});
    pokazBladPliku(w);
    return w.ok;
}
} // namespace

bool edytujStawkeVat(const QString &korzen)
{
    return edytuj(sciezkaStawkiVat(korzen), QStringLiteral("Vat noclegów"), QStringLiteral("Podaj stawkę"));
}

bool edytujDlugoscStrony(const QString &korzen)
{
    return edytuj(sciezkaDlugosciStrony(korzen), QStringLiteral("Długość strony"), QStringLiteral("Podaj liczbę wierszy"));
}

bool zmienTrybDruku(const QString &korzen, int tryb)
{
    const Wynik w = plikTrybuDruku(korzen).zapisz({tryb});
    pokazBladPliku(w);
    return w.ok;
}
