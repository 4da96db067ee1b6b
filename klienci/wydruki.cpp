/*
 * Prints the guest base on a Drukarka. It makes a landscape table of list records and a portrait
 * card, both drawn in page units after UstawSkale, and it also gives the card's text lines for a
 * file. The Kolumny table drives both the header and every row, so a column is moved or widened
 * there only. The print style is set from the font before drawing and set again after bold text.
 */
#include "klienci/wydruki.h"

#include "common/czcionki.h"
#include "common/drukarka.h"
#include "common/plik.h"
#include "common/rekord_goscia.h"

namespace klienci {

namespace {
// One table column: its left edge and width in page units, its header title, and how many
// characters of a cell are kept.
struct Kolumna {
    int x;
    int szerokosc;
    const char16_t *tytul;
    int ciecie; // characters kept; 0: not cut
};

// Lp, Personalia, Adres, Miejscowość, Województwo, Poczta, Telefon; the text stands 1 right of the frame.
constexpr Kolumna Kolumny[] = {
    {10, 10, u"Lp", 0},           {20, 50, u"Personalia", 40},  {70, 40, u"Adres", 40},
    {110, 40, u"Miejscowość", 35}, {150, 40, u"Województwo", 35}, {190, 30, u"Poczta", 35},
    {220, 50, u"Telefon", 35},
};
// Rows are 6 units high. On the first page they start at 25, below the title and header, so 25
// rows reach 175. Later pages start at 5 and reach 155.
constexpr int WierszyNaStronie = 25;

// Cell texts of one row in column order. Surname and first name share the Personalia cell, joined
// by a space.
QStringList tekstyWiersza(int lp, const RekordGoscia &r)
{
    using R = RekordGoscia;
    return {QString::number(lp), r.tekst(R::Nazwisko) + ' ' + r.tekst(R::Imie), r.tekst(R::Adres),
            r.tekst(R::Miejscowosc), r.tekst(R::Wojewodztwo), r.tekst(R::Poczta), r.tekst(R::Telefon)};
}

// All frames of the row are drawn first, then the texts. A missing text comes out empty through
// value(). A cut column keeps only its first ciecie characters; for example, Personalia keeps 40.
void wiersz(Drukarka &d, int y, int wysokosc, const QStringList &teksty, int yTekstu)
{
    for (const Kolumna &k : Kolumny)
        d.Prostokat(k.x, y, k.szerokosc, wysokosc);
    for (int i = 0; i < int(std::size(Kolumny)); ++i) {
        const Kolumna &k = Kolumny[i];
        d.PiszTekst(k.x + 1, yTekstu, k.ciecie ? teksty.value(i).left(k.ciecie) : teksty.value(i));
    }
}
} // namespace

void drukujListe(Drukarka &d, const QList<QByteArray> &rekordy, const CzcionkaDruku &czcionka)
{
    const CzcionkaDruku f = czcionkaWydruku(czcionka);
    ustawStylDruku(d, czcionka);
    // Landscape fits the table, whose columns end at 220 + 50 = 270. The closing UstawPionowo
    // leaves the printer in portrait for a later card.
    d.UstawPoziomo();
    d.plotno().rozpocznij();
    d.UstawSkale();

    // The title is five sizes above the body text.
    d.UstawCzcionke(f.nazwa, f.rozmiar + 5);
    d.PiszTekst(11, 6, QStringLiteral("Lista gości"));
    d.UstawCzcionke(f.nazwa, f.rozmiar);
    d.Pogrub(true);
    QStringList tytuly;
    for (const Kolumna &k : Kolumny)
        tytuly.append(QString::fromUtf16(k.tytul));
    for (const Kolumna &k : Kolumny) // titles are never cut
        d.Prostokat(k.x, 15, k.szerokosc, 10);
    for (int i = 0; i < int(std::size(Kolumny)); ++i)
        d.PiszTekst(Kolumny[i].x + 1, 17, tytuly[i]);
    d.Pogrub(false);
    ustawStylDruku(d, czcionka);

    // The header frames span 15 to 25, so the first row starts at 25.
    int y = 25;
    int naStronie = 0;
    int lp = 0;
    for (const QByteArray &b : rekordy) {
        wiersz(d, y, 6, tekstyWiersza(++lp, RekordGoscia(b)), y + 1);
        y += 6;
        // A full page turns only when another row follows: a list of 25 leaves no blank page.
        if (++naStronie > WierszyNaStronie - 1 && lp < rekordy.size()) {
            d.NowaStrona();
            // Later pages carry neither title nor header.
            y = 5;
            naStronie = 0;
        }
    }
    d.ZakonczWydruk();
    d.UstawPionowo();
}

void drukujKarte(Drukarka &d, const QStringList &t, const CzcionkaDruku &czcionka)
{
    using R = RekordGoscia;
    const CzcionkaDruku f = czcionkaWydruku(czcionka);
    ustawStylDruku(d, czcionka);
    d.UstawPionowo();
    d.plotno().rozpocznij();
    d.UstawSkale();

    d.UstawCzcionke(f.nazwa, f.rozmiar + 5);
    d.Pogrub(true);
    // The heading repeats the first card line, so the loop below starts at index 2 and skips both
    // it and the blank line.
    d.PiszTekst(5, 10, t.value(R::Nazwisko) + ' ' + t.value(R::Imie));
    d.Pogrub(false);
    ustawStylDruku(d, czcionka);
    d.UstawCzcionke(f.nazwa, f.rozmiar);
    const QStringList linie = linieKarty(t);
    // The five captioned lines fall at 25, 30, 35, 40 and 45.
    for (int i = 2; i < linie.size(); ++i)
        d.PiszTekst(5, 25 + (i - 2) * 5, linie[i]);
    d.ZakonczWydruk();
}

// A missing text becomes empty through value(), which leaves only the caption on that line.
QStringList linieKarty(const QStringList &t)
{
    using R = RekordGoscia;
    return {t.value(R::Nazwisko) + ' ' + t.value(R::Imie),
            QString(),
            QStringLiteral("Adres ") + t.value(R::Adres),
            QStringLiteral("Miejscowość ") + t.value(R::Miejscowosc),
            QStringLiteral("Województwo ") + t.value(R::Wojewodztwo),
            QStringLiteral("E-mail ") + t.value(R::Poczta),
            QStringLiteral("Telefon ") + t.value(R::Telefon)};
}

Wynik zapiszKarte(const QString &sciezka, const QStringList &teksty)
{
    // Writes all seven lines, blank included, while drukujKarte prints only the last five under
    // its own heading.
    return plik::zapiszLinie(sciezka, linieKarty(teksty));
}

} // namespace klienci
