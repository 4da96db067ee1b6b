/*
 * Keeps a loaded ledger with the window's edits over it and moves those edits onto a newer ledger.
 * ustaw records edits in row order against m_wczytany, and linia and widoczny lay them over it for
 * display. przeladuj and nanies both go through rozmiesc, which finds each edit's row in the newer
 * file and collects the edits that cannot be kept. przeladuj then makes that file the loaded one,
 * while nanies only returns the merged ledger for writing.
 */
#include "common/model_rejestru.h"

#include "common/kwoty.h"
#include "common/plik_rejestru.h"

#include <algorithm>

namespace koszty {

bool taSamaLinia(const LiniaKosztu &a, const LiniaKosztu &b)
{
    // Descriptions must match exactly, blanks included; only amount and rate are compared as
    // numbers.
    return a.opis == b.opis && zaokraglij2(a.brutto()) == zaokraglij2(b.brutto()) &&
           zaokraglij2(a.vatProcent()) == zaokraglij2(b.vatProcent());
}

QString trescKonfliktow(const QList<KonfliktLinii> &konflikty)
{
    QString t = trescZmianyRejestru();
    for (const KonfliktLinii &k : konflikty) {
        // An emptied line is named by its old description. For a typed line the amount is trimmed,
        // so row 3 with "Taxi" and "   45.00" reads "– wiersz 3: Taxi 45.00".
        const QString co = k.uzytkownika.uzywana()
                               ? k.uzytkownika.opis + u' ' + k.uzytkownika.kwota.trimmed()
                               : QStringLiteral("usunięcie „%1”").arg(k.przed.opis);
        t += QStringLiteral("\n– wiersz %1: %2").arg(k.wiersz).arg(co.trimmed());
    }
    return t;
}

void ModelRejestru::wczytaj(const RejestrKosztow &r, const plik::Znacznik &z)
{
    m_wczytany = r;
    m_znacznik = z;
    m_edycje.clear();
}

QList<KonfliktLinii> ModelRejestru::przeladuj(const RejestrKosztow &r, const plik::Znacznik &z)
{
    QList<KonfliktLinii> konflikty;
    // rozmiesc reads the current edits, so it runs before they are replaced.
    m_edycje = rozmiesc(r, konflikty);
    m_wczytany = r;
    m_znacznik = z;
    return konflikty;
}

const EdycjaLinii *ModelRejestru::edycja(int n) const
{
    const auto e = std::find_if(m_edycje.cbegin(), m_edycje.cend(), [n](const EdycjaLinii &e) { return e.wiersz == n; });
    return e == m_edycje.cend() ? nullptr : &*e;
}

const LiniaKosztu &ModelRejestru::linia(int n) const
{
    // Rows out of range share one empty line, so callers always get a valid reference.
    static const LiniaKosztu wolna;
    if (n < 1 || n > LiczbaLinii)
        return wolna;
    const EdycjaLinii *e = edycja(n);
    return e ? e->po : m_wczytany.linie.at(n - 1);
}

RejestrKosztow ModelRejestru::widoczny() const
{
    RejestrKosztow r = m_wczytany;
    for (const EdycjaLinii &e : m_edycje)
        r.linie[e.wiersz - 1] = e.po;
    return r;
}

void ModelRejestru::ustaw(int n, const LiniaKosztu &l)
{
    if (n < 1 || n > LiczbaLinii)
        return;
    const auto e = std::find_if(m_edycje.begin(), m_edycje.end(), [n](const EdycjaLinii &e) { return e.wiersz == n; });
    if (e != m_edycje.end()) {
        // Lines are compared as texts, not with taSamaLinia: typing "12.50" over a loaded "
        // 12.50" still counts as an edit.
        if (l == e->przed)
            m_edycje.erase(e);
        else
            e->po = l;
        return;
    }
    const LiniaKosztu &przed = m_wczytany.linie.at(n - 1);
    if (l == przed)
        return;
    // Inserting before the first later row keeps m_edycje sorted by row.
    const auto miejsce = std::find_if(m_edycje.begin(), m_edycje.end(), [n](const EdycjaLinii &e) { return e.wiersz > n; });
    m_edycje.insert(miejsce, {n, przed, l});
}

QList<EdycjaLinii> ModelRejestru::rozmiesc(const RejestrKosztow &r, QList<KonfliktLinii> &konflikty) const
{
    QList<bool> zajety(LiczbaLinii, false); // rows an edit has taken
    QList<EdycjaLinii> wynik;
    const auto umiesc = [&](const EdycjaLinii &e, int cel) {
        zajety[cel - 1] = true;
        wynik.append({cel, r.linie.at(cel - 1), e.po});
    };
    const auto pierwszy = [&](const auto &pasuje) {
        for (int n = 1; n <= LiczbaLinii; ++n)
            if (!zajety.at(n - 1) && pasuje(r.linie.at(n - 1)))
                return n;
        return 0;
    };

    // Changed lines follow the line they were made over.
    for (const EdycjaLinii &e : m_edycje) {
        // Changed lines are placed first, so they claim their rows before added lines look for
        // free ones, and zajety keeps two edits off one row. For example, an edit over "Taxi" on
        // row 5 moves to row 4 when a withdrawal on disk has shifted "Taxi" up there.
        if (e.dodana())
            continue;
        const auto oryginal = [&](const LiniaKosztu &l) { return taSamaLinia(l, e.przed); };
        int cel = !zajety.at(e.wiersz - 1) && oryginal(r.linie.at(e.wiersz - 1)) ? e.wiersz : pierwszy(oryginal);
        if (cel != 0) {
            umiesc(e, cel);
            continue;
        }
        // The original is gone. Nothing is lost when the user emptied it, or the file holds the same change.
        if (e.po.uzywana() && !taSamaLinia(r.linie.at(e.wiersz - 1), e.po))
            konflikty.append({e.wiersz, e.przed, e.po});
    }
    // Added lines take their own row while it is free, else the first free one.
    for (const EdycjaLinii &e : m_edycje) {
        if (!e.dodana())
            continue;
        const auto wolna = [](const LiniaKosztu &l) { return !l.uzywana(); };
        const int cel = !zajety.at(e.wiersz - 1) && wolna(r.linie.at(e.wiersz - 1)) ? e.wiersz : pierwszy(wolna);
        // When no row is free, an added edit without a description (only amount or rate typed) is
        // dropped without a conflict.
        if (cel != 0)
            umiesc(e, cel);
        else if (e.po.uzywana())
            konflikty.append({e.wiersz, e.przed, e.po}); // every row is in use
    }
    std::sort(wynik.begin(), wynik.end(), [](const EdycjaLinii &a, const EdycjaLinii &b) { return a.wiersz < b.wiersz; });
    // A placed edit whose text equals the row it landed on changes nothing, so it is dropped.
    wynik.removeIf([](const EdycjaLinii &e) { return e.po == e.przed; });
    return wynik;
}

RejestrKosztow ModelRejestru::nanies(const RejestrKosztow &r, const Normalizacja &normalizacja,
                                     QList<KonfliktLinii> &konflikty) const
{
    RejestrKosztow w = r;
    for (const EdycjaLinii &e : rozmiesc(r, konflikty))
        w.linie[e.wiersz - 1] = normalizacja ? normalizacja(e.po) : e.po;
    return w;
}

} // namespace koszty
