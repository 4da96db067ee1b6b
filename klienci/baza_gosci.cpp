/*
 * Serves the record editor's guest-base entries from files under the data root m_korzen. A new
 * entry is a default RekordGoscia in bytes. Saving a new entry and remembering one both write the
 * same remembered record. The list is read whole from the list file in records of
 * RekordGoscia::Rozmiar bytes.
 */
#include "klienci/baza_gosci.h"

#include "common/plik.h"
#include "common/rekord_goscia.h"
#include "common/sciezki.h"

namespace klienci {

WynikZ<QByteArray> BazaGosci::nowyWpis() const { return RekordGoscia().bajty(); }

// Goes through the same call as zapamietaj, so the last new guest becomes the remembered one.
Wynik BazaGosci::zapiszNowyWpis(const QByteArray &rekord) const { return goscie::zapamietaj(m_korzen, rekord); }

Wynik BazaGosci::zapamietaj(const QByteArray &rekord) const { return goscie::zapamietaj(m_korzen, rekord); }

WynikZ<QByteArray> BazaGosci::zapamietany() const
{
    QByteArray r;
    // A failed read is passed on as is, with no record.
    if (Wynik w = goscie::czytajZapamietany(m_korzen, r); !w)
        return w;
    return r;
}

WynikZ<QList<QByteArray>> BazaGosci::lista() const
{
    plik::Rekordy lista;
    // Reads the whole list file in fixed-size records; a failure returns its error.
    if (Wynik w = plik::czytajWszystkie(sciezka(m_korzen, goscie::Lista), RekordGoscia::Rozmiar, lista); !w)
        return w;
    return lista.lista();
}

} // namespace klienci
