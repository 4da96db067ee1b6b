/*
 * Records each canvas call as a Wpis appended to wpisy. nowy() stamps each entry with the current
 * page, font, height, style, colours and orientation, so an entry shows the state it was drawn
 * under. Each setter changes that state before recording, so its own entry already carries the new
 * value. rozpocznij, nowaStrona and zakoncz drive the page counter that the queries filter on.
 * Measuring and the static font builder share one font recipe.
 */
#include "common/plotno_zapis.h"

#include <QFontMetricsF>
#include <cmath>

// A dpiY of 0 copies dpiX, so PlotnoZapis(300) records at 300 by 300.
PlotnoZapis::PlotnoZapis(int dpiX, int dpiY) : m_dpiX(dpiX), m_dpiY(dpiY ? dpiY : dpiX) {}

PlotnoZapis::Wpis PlotnoZapis::nowy(Rodzaj r) const
{
    Wpis w;
    w.rodzaj = r;
    w.strona = m_strona;
    w.czcionka = m_czcionka;
    w.wysokosc = m_wysokosc;
    w.styl = m_styl;
    w.kolorCzcionki = m_kolorCzcionki;
    w.kolorPiora = m_kolorPiora;
    w.pozioma = m_pozioma;
    return w;
}

void PlotnoZapis::ustawOrientacje(bool pozioma)
{
    m_pozioma = pozioma;
    wpisy.append(nowy(Rodzaj::Orientacja));
}

bool PlotnoZapis::rozpocznij()
{
    // Only a successful start outside a running job resets the page to 1. A second rozpocznij
    // keeps counting. When wynikRozpoczecia is false the state stays as it was, though the call is
    // still recorded.
    if (wynikRozpoczecia && !m_rozpoczety) {
        m_rozpoczety = true;
        m_zakonczony = false;
        m_strona = 1;
    }
    wpisy.append(nowy(Rodzaj::Poczatek));
    return wynikRozpoczecia;
}

void PlotnoZapis::nowaStrona()
{
    // Pages advance only inside a started job. A new page before rozpocznij or after zakoncz is
    // recorded on the page it is on.
    if (m_rozpoczety)
        ++m_strona;
    wpisy.append(nowy(Rodzaj::NowaStrona));
}

void PlotnoZapis::zakoncz()
{
    // The end entry lands on the last page. m_strona keeps that count, so liczbaStron() still
    // answers after the job.
    wpisy.append(nowy(Rodzaj::Koniec));
    m_rozpoczety = false;
    m_zakonczony = true;
}

void PlotnoZapis::ustawCzcionke(const QString &nazwa, int wysokosc)
{
    m_czcionka = nazwa;
    m_wysokosc = wysokosc;
    wpisy.append(nowy(Rodzaj::Czcionka));
}

void PlotnoZapis::ustawStyl(int styl)
{
    m_styl = styl;
    wpisy.append(nowy(Rodzaj::Styl));
}

void PlotnoZapis::ustawKolorCzcionki(const QColor &kolor)
{
    m_kolorCzcionki = kolor;
    wpisy.append(nowy(Rodzaj::KolorCzcionki));
}

void PlotnoZapis::ustawKolorPiora(const QColor &kolor)
{
    m_kolorPiora = kolor;
    wpisy.append(nowy(Rodzaj::KolorPiora));
}

void PlotnoZapis::tekst(int x, int y, const QString &tekst)
{
    Wpis w = nowy(Rodzaj::Tekst);
    w.x = x;
    w.y = y;
    w.tekst = tekst;
    wpisy.append(w);
}

void PlotnoZapis::prostokat(int x1, int y1, int x2, int y2)
{
    Wpis w = nowy(Rodzaj::Prostokat);
    w.x = x1;
    w.y = y1;
    w.x2 = x2;
    w.y2 = y2;
    wpisy.append(w);
}

void PlotnoZapis::obraz(const QRect &gdzie, const QImage &obraz)
{
    Wpis w = nowy(Rodzaj::Obraz);
    w.x = gdzie.left();
    w.y = gdzie.top();
    // The far corner is left + width, not QRect::right(), which is one less. A 10-wide rectangle
    // at x 5 gives x2 = 15.
    w.x2 = gdzie.left() + gdzie.width();
    w.y2 = gdzie.top() + gdzie.height();
    w.rozmiarObrazu = obraz.size();
    wpisy.append(w);
}

QFont PlotnoZapis::czcionka(const QString &nazwa, int wysokosc, int styl, int dpiY)
{
    QFont f;
    if (!nazwa.isEmpty())
        f.setFamily(nazwa);
    // A height of 0 falls back to 12 points at dpiY: at 25 dpi, lround(12*25/72) = 4 pixels. The
    // sign is dropped, so -3 and 3 both give 3 pixels, and the size is at least 1.
    const int piksele = wysokosc != 0 ? std::abs(wysokosc) : int(std::lround(12.0 * dpiY / 72));
    f.setPixelSize(std::max(1, piksele));
    // Only bold and italic reach the font, so the underline and strike-out bits leave measurements
    // unchanged.
    f.setBold(styl & 1);
    f.setItalic(styl & 2);
    return f;
}

QSizeF PlotnoZapis::miaraTekstu(const QString &nazwa, double punkty, int styl, const QString &tekst) const
{
    constexpr int Dpi = 1200;
    // 10 points becomes -lround(10*1200/72) = -167 pixels. The metrics are then scaled by 72/1200
    // back to points, so the recording dpi never coarsens the result.
    const QFontMetricsF m(czcionka(nazwa, -int(std::lround(punkty * Dpi / 72)), styl, Dpi));
    return QSizeF(m.horizontalAdvance(tekst), m.ascent() + m.descent()) * (72.0 / Dpi);
}

QList<PlotnoZapis::Wpis> PlotnoZapis::rodzaju(Rodzaj r, int strona) const
{
    QList<Wpis> wynik;
    // A strona below 0 matches every page. Page 0 holds the entries recorded before the job began.
    for (const Wpis &w : wpisy)
        if (w.rodzaj == r && (strona < 0 || w.strona == strona))
            wynik.append(w);
    return wynik;
}

QStringList PlotnoZapis::teksty(int strona) const
{
    QStringList wynik;
    for (const Wpis &w : rodzaju(Rodzaj::Tekst, strona))
        wynik.append(w.tekst);
    return wynik;
}

const PlotnoZapis::Wpis *PlotnoZapis::znajdz(const QString &tekst, int ktory) const
{
    for (const Wpis &w : wpisy)
        if (w.rodzaj == Rodzaj::Tekst && w.tekst == tekst && ktory-- == 0)
            return &w;
    return nullptr;
}

const PlotnoZapis::Wpis *PlotnoZapis::znajdzZawierajacy(const QString &fragment, int ktory) const
{
    for (const Wpis &w : wpisy)
        if (w.rodzaj == Rodzaj::Tekst && w.tekst.contains(fragment) && ktory-- == 0)
            return &w;
    return nullptr;
}

QString PlotnoZapis::Wpis::opis() const
{
    const QString czcionkaOpis = QStringLiteral("[%1 %2 styl %3 %4]")
                                     .arg(czcionka)
                                     .arg(wysokosc)
                                     .arg(styl)
                                     .arg(kolorCzcionki.name());
    const QString s = QStringLiteral("s%1 ").arg(strona);
    switch (rodzaj) {
    case Rodzaj::Orientacja:
        return s + (pozioma ? QStringLiteral("poziomo") : QStringLiteral("pionowo"));
    case Rodzaj::Poczatek:
        return s + QStringLiteral("poczatek");
    case Rodzaj::NowaStrona:
        return s + QStringLiteral("nowa strona");
    case Rodzaj::Koniec:
        return s + QStringLiteral("koniec");
    case Rodzaj::Czcionka:
    case Rodzaj::Styl:
        return s + QStringLiteral("czcionka ") + czcionkaOpis;
    case Rodzaj::KolorCzcionki:
        return s + QStringLiteral("kolor czcionki ") + kolorCzcionki.name();
    case Rodzaj::KolorPiora:
        return s + QStringLiteral("kolor piora ") + kolorPiora.name();
    case Rodzaj::Tekst:
        return s + QStringLiteral("tekst %1,%2 \"%3\" ").arg(x).arg(y).arg(tekst) + czcionkaOpis;
    case Rodzaj::Prostokat:
        return s + QStringLiteral("prostokat %1,%2..%3,%4 %5").arg(x).arg(y).arg(x2).arg(y2).arg(kolorPiora.name());
    case Rodzaj::Obraz:
        return s + QStringLiteral("obraz %1,%2..%3,%4 (%5x%6)")
                       .arg(x).arg(y).arg(x2).arg(y2).arg(rozmiarObrazu.width()).arg(rozmiarObrazu.height());
    }
    return s;
}

QStringList PlotnoZapis::opis() const
{
    QStringList wynik;
    for (const Wpis &w : wpisy)
        wynik.append(w.opis());
    return wynik;
}
