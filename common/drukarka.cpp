/*
 * Maps grid positions in 1/25 inch to printer pixels on a Plotno. It keeps the current font (face,
 * size in half points, style bits) so text can be measured in grid units. UstawSkale must run
 * before drawing or measuring: until then the pixels per unit are 0, so every position lands at 0
 * and both measures return 0. PiszWKomorce and PiszZawiniety shrink the font half a point at a
 * time through ustawRozmiar, then restore the size, so callers find the font as it was.
 */
#include "common/drukarka.h"

#include <cmath>

namespace {

// licznik / mianownik rounded to the nearest integer, halves to even; exact for any integers
// (mianownik > 0), so 12.5 never turns into 13 through a binary fraction.
long long zaokraglij(long long licznik, long long mianownik)
{
    // Example: 25/10 gives quotient 2 and remainder 5, a half with an even quotient, so the result
    // stays 2; 35/10 gives 4. For -25/10 the truncated pair -2, -5 becomes -3, 5, and the odd -3
    // rounds up to -2.
    long long iloraz = licznik / mianownik;
    long long reszta = licznik % mianownik;
    if (reszta < 0) { // floor division
        --iloraz;
        reszta += mianownik;
    }
    // Doubling the remainder compares it with half the divisor without leaving integers.
    const long long podwojona = 2 * reszta;
    if (podwojona > mianownik || (podwojona == mianownik && (iloraz & 1)))
        ++iloraz;
    return iloraz;
}

// dpi widened by a correction in percent: dpi + round(korekcja / 100 × dpi).
int skoryguj(int dpi, int korekcja) { return dpi + int(zaokraglij(static_cast<long long>(korekcja) * dpi, 100)); }

} // namespace

void Drukarka::UstawSkale(int korekcjaX, int korekcjaY)
{
    m_dpiX = skoryguj(m_plotno.dpiX(), korekcjaX);
    m_dpiY = skoryguj(m_plotno.dpiY(), korekcjaY);
    // Example: 600 dpi gives 24 pixels per unit, and 618 dpi gives 24.72, rounded to 25.
    m_pikseleX = int(zaokraglij(m_dpiX, 25));
    m_pikseleY = int(zaokraglij(m_dpiY, 25));
}

bool Drukarka::RozpocznijWydruk(int korekcjaX, int korekcjaY)
{
    m_korekcjaX = korekcjaX;
    m_korekcjaY = korekcjaY;
    UstawSkale(korekcjaX, korekcjaY);
    return m_plotno.rozpocznij();
}

void Drukarka::ZakonczWydruk() { m_plotno.zakoncz(); }

void Drukarka::UstawPionowo() { m_plotno.ustawOrientacje(false); }

void Drukarka::UstawPoziomo() { m_plotno.ustawOrientacje(true); }

void Drukarka::UstawCzcionke(const QString &nazwa, int punkty)
{
    m_nazwa = nazwa;
    // Sizes are kept in half points so shrinking can step by half a point on integers.
    ustawRozmiar(2 * punkty);
}

void Drukarka::ustawRozmiar(int polPunkty)
{
    // The pixel height is half points × dpiY / 144, because a point is 1/72 inch. Example: 14 half
    // points (7 pt) at 600 dpi give 8400/144 = 58.3, which becomes -58.
    m_polPunkty = polPunkty;
    // Negative: the character height without internal leading, as the size in points asks for.
    m_plotno.ustawCzcionke(m_nazwa, -int(zaokraglij(static_cast<long long>(polPunkty) * m_dpiY, 144)));
}

void Drukarka::Pogrub(bool wlacz)
{
    // Replaces every style bit, so underline or strike-out set by UstawStyl is cleared.
    m_styl = wlacz ? 1 : 0;
    m_plotno.ustawStyl(m_styl);
}

void Drukarka::UstawStyl(int styl)
{
    // Only the four low bits are kept.
    m_styl = styl & 0x0F;
    m_plotno.ustawStyl(m_styl);
}

// Example: x 10 at 24 pixels per unit is drawn at pixel 240.
void Drukarka::PiszTekst(int x, int y, const QString &tekst) { m_plotno.tekst(x * m_pikseleX, y * m_pikseleY, tekst); }

void Drukarka::Prostokat(int x, int y, int szerokosc, int wysokosc)
{
    m_plotno.prostokat(x * m_pikseleX, y * m_pikseleY, (x + szerokosc) * m_pikseleX, (y + wysokosc) * m_pikseleY);
}

void Drukarka::KolorCzcionki(const QColor &kolor) { m_plotno.ustawKolorCzcionki(kolor); }

void Drukarka::KolorPiora(const QColor &kolor) { m_plotno.ustawKolorPiora(kolor); }

void Drukarka::NowaStrona() { m_plotno.nowaStrona(); }

void Drukarka::Obraz(int x, int y, int szerokosc, int wysokosc, const QImage &obraz)
{
    // Both corners are scaled from grid units, and the size is taken as their difference.
    const int x1 = x * m_pikseleX, y1 = y * m_pikseleY;
    const int x2 = (x + szerokosc) * m_pikseleX, y2 = (y + wysokosc) * m_pikseleY;
    m_plotno.obraz(QRect(x1, y1, x2 - x1, y2 - y1), obraz);
}

double Drukarka::SzerokoscTekstu(const QString &tekst) const
{
    if (m_pikseleX <= 0)
        return 0;
    // The measure is in points: points / 72 × dpi gives pixels, divided by the pixels per unit.
    // Example: 36 pt at 600 dpi is 300 px, or 12.5 units at 24 px per unit.
    const double punkty = m_plotno.miaraTekstu(m_nazwa, m_polPunkty / 2.0, m_styl, tekst).width();
    return punkty / 72.0 * m_dpiX / m_pikseleX;
}

double Drukarka::WysokoscTekstu() const
{
    if (m_pikseleY <= 0)
        return 0;
    // The sample holds an accented capital and a descender, so the height covers both.
    const double punkty = m_plotno.miaraTekstu(m_nazwa, m_polPunkty / 2.0, m_styl, QStringLiteral("Ąg")).height();
    return punkty / 72.0 * m_dpiY / m_pikseleY;
}

namespace {
constexpr int NajmniejszePolPunkty = 8; // 4 points: still legible on paper
}

void Drukarka::PiszWKomorce(int x, int y, const QString &tekst, int prawaKrawedz)
{
    // Example: x 10 with the edge at 40 leaves 29.5 units. At 4 points the text is drawn even when
    // it still does not fit.
    const int rozmiar = m_polPunkty;
    // Half a unit of air before the edge, so the text never touches the cell's line.
    const double miejsce = prawaKrawedz - x - 0.5;
    while (m_polPunkty > NajmniejszePolPunkty && SzerokoscTekstu(tekst) > miejsce)
        ustawRozmiar(m_polPunkty - 1);
    PiszTekst(x, y, tekst);
    if (m_polPunkty != rozmiar)
        ustawRozmiar(rozmiar);
}

// The small tolerance keeps a height that is whole except for floating error, such as
// 3.0000000001, at 3 rather than 4. Every line takes at least 1 unit.
int Drukarka::odstepWierszy() const { return std::max(1, int(std::ceil(WysokoscTekstu() - 1e-9))); }

QStringList Drukarka::zawin(const QString &tekst, double szerokosc) const
{
    QStringList linie;
    QString reszta = tekst;
    // Each pass takes at least one character, so the loop always ends.
    while (!reszta.isEmpty() && SzerokoscTekstu(reszta) > szerokosc) {
        // The longest beginning that ends before a space and fits; else a word cut where it stops fitting.
        qsizetype ciecie = -1;
        // Only spaces are tried as cuts, left to right; the first beginning that is too wide ends
        // the search.
        for (qsizetype i = reszta.indexOf(u' '); i > 0; i = reszta.indexOf(u' ', i + 1)) {
            if (SzerokoscTekstu(reszta.left(i)) > szerokosc)
                break;
            ciecie = i;
        }
        // When no space gives a fitting beginning, a line still takes one character even if that
        // character alone is wider than the line.
        if (ciecie <= 0) {
            ciecie = 1;
            while (ciecie < reszta.size() && SzerokoscTekstu(reszta.left(ciecie + 1)) <= szerokosc)
                ++ciecie;
        }
        QString linia = reszta.left(ciecie);
        // Spaces at the cut belong to neither line: they are dropped from the end of this line and
        // the start of the rest.
        while (linia.endsWith(u' '))
            linia.chop(1);
        linie.append(linia);
        reszta = reszta.mid(ciecie);
        while (reszta.startsWith(u' '))
            reszta.remove(0, 1);
    }
    // An empty text still yields one empty line, so it takes one line of height.
    if (!reszta.isEmpty() || linie.isEmpty())
        linie.append(reszta);
    return linie;
}

int Drukarka::PiszZawiniety(int x, int y, const QString &tekst, int szerokosc, int wysokosc)
{
    const int rozmiar = m_polPunkty;
    QStringList linie = zawin(tekst, szerokosc);
    // Each step rewraps, since a smaller font can fit more words on a line. Example: 3 lines at a
    // spacing of 4 take 12 and exceed a height of 10, so the font shrinks.
    while (wysokosc > 0 && m_polPunkty > NajmniejszePolPunkty && int(linie.size()) * odstepWierszy() > wysokosc) {
        ustawRozmiar(m_polPunkty - 1);
        linie = zawin(tekst, szerokosc);
    }
    const int odstep = odstepWierszy();
    for (int i = 0; i < linie.size(); ++i)
        PiszTekst(x, y + i * odstep, linie[i]);
    if (m_polPunkty != rozmiar)
        ustawRozmiar(rozmiar);
    // The height is taken at the size actually used, before the size is restored.
    return int(linie.size()) * odstep;
}

int Drukarka::WysokoscZawinietego(const QString &tekst, int szerokosc) const
{
    // No shrinking is done here, so the result can exceed what PiszZawiniety returns when its
    // height forced a smaller font.
    return int(zawin(tekst, szerokosc).size()) * odstepWierszy();
}
