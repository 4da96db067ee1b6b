/*
 * Two pairs of menu actions on the print font, one through a session and one through a named file.
 * Each shows any file error with pokazBladPliku and returns whether its step succeeded.
 */
#include "common/okna/czcionka_druku.h"

#include "common/czcionki.h"
#include "common/okna/blad_pliku.h"
#include "common/okna/dialogi.h"
#include "common/sesja.h"

bool CzytajFonty(const Sesja &sesja, CzcionkaDruku &czcionka)
{
    const WynikZ<CzcionkaDruku> w = sesja.czcionkaDruku();
    pokazBladPliku(w);
    // czcionka is changed only when the read succeeded.
    if (w)
        czcionka = *w;
    return w.ok;
}

bool ZapiszFonty(const Sesja &sesja)
{
    const WynikZ<RekordCzcionki> obecny = sesja.czcionkaDoWyboru();
    if (!obecny) {
        pokazBladPliku(obecny);
        return false;
    }
    // The dialog starts from the stored record; Cancel returns false with nothing written.
    const std::optional<WyborCzcionki> wybor = dialogi().czcionka(wyborZRekordu(*obecny));
    if (!wybor)
        return false;
    const Wynik w = sesja.zapiszCzcionkeDruku(*wybor);
    pokazBladPliku(w);
    return w.ok;
}

bool CzytajFonty(const QString &nazwaPliku)
{
    const Wynik w = czytajCzcionkeDruku(nazwaPliku);
    pokazBladPliku(w);
    return w.ok;
}

bool ZapiszFonty(const QString &nazwaPliku)
{
    RekordCzcionki obecny;
    // A record that cannot be read ends the action before the dialog opens.
    if (Wynik w = rekordDoWyboru(nazwaPliku, obecny); !w) {
        pokazBladPliku(w);
        return false;
    }
    const std::optional<WyborCzcionki> wybor = dialogi().czcionka(wyborZRekordu(obecny));
    if (!wybor)
        return false;
    const Wynik w = zapiszCzcionkeDruku(nazwaPliku, *wybor);
    pokazBladPliku(w);
    return w.ok;
}
