#include "common/okna/ustawienia_druku_menu.h"

#include "common/okna/blad_pliku.h"
#include "common/okna/dialogi.h"
#include "common/ustawienia_druku.h"

namespace {
bool edytuj(const QString &sciezkaPliku, const QString &tytul, const QString &pytanie)
{
    QString obecny;
    if (Wynik w = czytajUstawienieTekstowe(sciezkaPliku, obecny); !w) {
        pokazBladPliku(w);
        return false;
    }
    const std::optional<QString> nowy = dialogi().wprowadz(tytul, pytanie, obecny);
    if (!nowy)
        return false;
    const Wynik w = zapiszUstawienieTekstowe(sciezkaPliku, *nowy);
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
    const Wynik w = ustawTrybDruku(korzen, tryb);
    pokazBladPliku(w);
    return w.ok;
}
