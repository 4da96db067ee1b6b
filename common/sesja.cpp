/*
 * Holds the local root and resolves the network root lazily. Every accessor of network state first
 * calls rozwiazSiec, which runs korzenZUstawienia once and keeps the root, the error and the
 * setting for the rest of the run. The print font methods work only on the font file under the
 * local root. When reading it, they fall back to the plain record made by rekordZCzcionki({}).
 */
#include "common/sesja.h"

#include "common/sciezki.h"

namespace {
const QString PlikCzcionkiDruku = QStringLiteral("FONT\\font_biuro_2007.dat");
} // namespace

Sesja::Sesja(QString korzen) : m_korzen(std::move(korzen)) {}

void Sesja::rozwiazSiec()
{
    // The root is stored even when korzenZUstawienia failed, so a failure is not retried during
    // the run.
    if (m_korzenSieci)
        return;
    QString korzen;
    m_bladSieci = korzenZUstawienia(m_korzen, korzen, m_ustawienie);
    m_korzenSieci = korzen;
}

const QString &Sesja::korzenSieci()
{
    rozwiazSiec();
    return *m_korzenSieci;
}

const Wynik &Sesja::bladSieci()
{
    rozwiazSiec();
    return m_bladSieci;
}

const UstawienieSieci &Sesja::ustawienieSieci()
{
    rozwiazSiec();
    return m_ustawienie;
}

bool Sesja::serwerDostepny()
{
    rozwiazSiec();
    // The network root is probed only when tryb is 2; in any other mode this returns true.
    return m_ustawienie.tryb != 2 || ::serwerDostepny(*m_korzenSieci);
}

Wynik Sesja::przelaczNaTrybLokalny()
{
    rozwiazSiec();
    return ::przelaczNaTrybLokalny(m_korzen, m_ustawienie);
}

PlikRekordu<RekordCzcionki> Sesja::plikCzcionkiDruku() const
{
    return PlikRekordu<RekordCzcionki>(sciezka(m_korzen, PlikCzcionkiDruku));
}

WynikZ<CzcionkaDruku> Sesja::czcionkaDruku() const
{
    const WynikZ<RekordCzcionki> r = plikCzcionkiDruku().czytajLub(rekordZCzcionki({}));
    if (!r)
        return r.wynik();
    return czcionkaZRekordu(*r);
}

WynikZ<RekordCzcionki> Sesja::czcionkaDoWyboru() const { return plikCzcionkiDruku().czytajLub(rekordZCzcionki({})); }

Wynik Sesja::zapiszCzcionkeDruku(const WyborCzcionki &wybor) const
{
    return plikCzcionkiDruku().zapisz(rekordZWyboru(wybor));
}
