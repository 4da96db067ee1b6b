#include "common/drukarka.h"

namespace {

// licznik / mianownik rounded to the nearest integer, halves to even; exact for any integers
// (mianownik > 0), so 12.5 never turns into 13 through a binary fraction.
long long zaokraglij(long long licznik, long long mianownik)
{
    long long iloraz = licznik / mianownik;
    long long reszta = licznik % mianownik;
    if (reszta < 0) { // floor division
        --iloraz;
        reszta += mianownik;
    }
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
    // Negative: the character height without internal leading, as the size in points asks for.
    m_plotno.ustawCzcionke(nazwa, -int(zaokraglij(static_cast<long long>(punkty) * m_dpiY, 72)));
}

void Drukarka::Pogrub(bool wlacz) { m_plotno.ustawStyl(wlacz ? 1 : 0); }

void Drukarka::UstawStyl(int styl) { m_plotno.ustawStyl(styl & 0x0F); }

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
    const int x1 = x * m_pikseleX, y1 = y * m_pikseleY;
    const int x2 = (x + szerokosc) * m_pikseleX, y2 = (y + wysokosc) * m_pikseleY;
    m_plotno.obraz(QRect(x1, y1, x2 - x1, y2 - y1), obraz);
}
