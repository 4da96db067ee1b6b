/*
 * Draws a KP or KW cash document twice on one page and assigns its number first.
 * wydrukujDokumentKasowy gets the number: a preview only reads it, a real print takes it. It
 * writes the number into the document and then calls rysujDokumentKasowy. That function begins the
 * job, draws one Kopia at shift 0 and again at OdstepKopii, and ends the job. Kopia holds
 * references to the printer, the document and the font, and places everything in grid units
 * relative to its shift. Colours are applied only in colour mode.
 */
#include "lokatio/wydruk_kp.h"

#include "common/drukarka.h"
#include "common/kwoty.h"
#include "common/slownie.h"

namespace {

const QString CzcionkaKwot = QStringLiteral("Courier New");
// 121 grid units: the words start at x 12 and stop at 133, just left of "Razem" at 135.
constexpr int SzerokoscSlownie = 133 - 12; // from the words' start to just before "Razem"

// One copy of the document with its top at vertical shift d.
class Kopia {
public:
    Kopia(Drukarka &dr, const DokumentKasowy &dok, const CzcionkaDruku &f) : m_dr(dr), m_dok(dok), m_f(f) {}

    // Font, boldness and colours persist on the printer between calls, so each section sets what
    // it needs before it draws.
    void rysuj(int d)
    {
        kolorPiora(kasa::czerwony());
        m_dr.UstawCzcionke(m_f.nazwa, m_f.rozmiar + 5);
        m_dr.Pogrub(true);
        m_dr.Prostokat(10, d + 3, 170, 1);
        kolorTekstu(kasa::morski());
        m_dr.PiszTekst(10, d + 6, naglowekDokumentu(m_dok));
        m_dr.PiszTekst(155, d + 6, m_dok.data);

        m_dr.Pogrub(false);
        m_dr.UstawCzcionke(m_f.nazwa, m_f.rozmiar);
        kolorTekstu(Qt::black);
        m_dr.PiszTekst(10, d + 12, QStringLiteral("Wystawił :"));
        m_dr.PiszTekst(100, d + 12, m_dok.rodzaj == kasa::KW ? QStringLiteral("Komu :") : QStringLiteral("Od kogo :"));
        blok(10, d, m_dok.wystawca);
        blok(100, d, m_dok.kontrahent);

        kolorTekstu(Qt::black);
        m_dr.Pogrub(true);
        m_dr.PiszTekst(12, d + 40, QStringLiteral("Tytułem"));
        m_dr.PiszTekst(152, d + 40, QStringLiteral("Kwota"));
        m_dr.Pogrub(false);
        // Each title row is 5 units high from d+45. value(i) gives an empty text for rows the
        // table does not fill.
        for (int i = 0; i < kasa::LiczbaWierszy; ++i) {
            m_dr.Prostokat(10, d + 45 + 5 * i, 140, 5);
            m_dr.PiszTekst(12, d + 46 + 5 * i, m_dok.tabela.tytuly.value(i));
        }
        // An amount too long for its cell is printed smaller, never across the cell's edge.
        m_dr.UstawCzcionke(CzcionkaKwot, 9);
        // The loop runs one step past the last line: that last frame has no amount in it and is
        // the total's cell.
        for (int i = 0; i <= kasa::LiczbaWierszy; ++i) {
            m_dr.Prostokat(150, d + 45 + 5 * i, 30, 5);
            if (i < kasa::LiczbaWierszy)
                m_dr.PiszWKomorce(152, d + 46 + 5 * i, m_dok.tabela.kwoty.value(i), 180);
        }
        m_dr.PiszTekst(135, d + 96, QStringLiteral("Razem"));
        // The total is computed once, so the figures and the words are built from the same text.
        const QString razem = m_dok.razem();
        m_dr.PiszWKomorce(152, d + 96, razem, 180);
        // The words keep left of "Razem" and above the signature frames: a long amount wraps onto a second
        // line, and smaller still if that is not enough.
        m_dr.UstawCzcionke(m_f.nazwa, m_f.rozmiar);
        m_dr.PiszZawiniety(12, d + 95, slownieDokumentu(razem), SzerokoscSlownie, 10);

        // Five cells side by side. 4×25 + 70 = 170 units from x 10 ends at 180, the same right
        // edge as the amount column (150+30).
        static const int xs[] = {10, 35, 60, 85, 110};
        static const int szerokosci[] = {25, 25, 25, 25, 70};
        static const char *podpisy[] = {"wystawił", "sprawdził", "zatwierdził", "raport kasowy", "pokwitowanie kwoty"};
        // Each signature cell has a 5-high caption frame with a 10-high empty frame below it for
        // the signature.
        for (int k = 0; k < 5; ++k)
            m_dr.Prostokat(xs[k], d + 105, szerokosci[k], 5);
        kolorTekstu(kasa::czerwony());
        for (int k = 0; k < 5; ++k)
            m_dr.PiszTekst(xs[k] + 1, d + 106, QString::fromUtf8(podpisy[k]));
        for (int k = 0; k < 5; ++k)
            m_dr.Prostokat(xs[k], d + 110, szerokosci[k], 10);
    }

private:
    // Colours are set in colour mode only: the black mode draws no colour at all.
    void kolorPiora(const QColor &c)
    {
        // In black mode the black that rysujDokumentKasowy set stays in force.
        if (m_dok.kolor)
            m_dr.KolorPiora(c);
    }
    void kolorTekstu(const QColor &c)
    {
        if (m_dok.kolor)
            m_dr.KolorCzcionki(c);
    }

    void blok(int x, int d, const std::array<QString, 4> &linie)
    {
        m_dr.Prostokat(x, d + 16, 80, 20);
        kolorTekstu(kasa::czerwony());
        for (int i = 0; i < 4; ++i)
            m_dr.PiszTekst(x + 2, d + 17 + 4 * i, linie[i]);
    }

    Drukarka &m_dr;
    const DokumentKasowy &m_dok;
    const CzcionkaDruku &m_f;
};

} // namespace

// The lines are summed as numbers and then formatted, so the total never depends on how the lines
// were typed.
QString DokumentKasowy::razem() const { return kasa::formatKwoty(kasa::suma(tabela.kwoty)); }

QString naglowekDokumentu(const DokumentKasowy &d)
{
    const QString poczatek = d.rodzaj == kasa::KW ? QStringLiteral("Dowód wypłaty KW nr ") : QStringLiteral("Dowód wpłaty KP nr ");
    // numer "1" with rozszerzenie "2008" on a KP gives "Dowód wpłaty KP nr 1/2008".
    return poczatek + d.numer + u'/' + d.rozszerzenie;
}

// The formatted total is parsed back into a number before it is spelled out.
QString slownieDokumentu(const QString &razem) { return QStringLiteral("Słownie :") + KwotaSlownie(czytajKwote(razem), true); }

void rysujDokumentKasowy(Drukarka &drukarka, const DokumentKasowy &d, const CzcionkaDruku &czcionka)
{
    const CzcionkaDruku f = czcionkaWydruku(czcionka);
    drukarka.RozpocznijWydruk(0, 0);
    drukarka.KolorCzcionki(Qt::black);
    drukarka.KolorPiora(Qt::black);
    Kopia kopia(drukarka, d, f);
    kopia.rysuj(0);
    // The first copy leaves red and teal set; black is restored so the second copy starts like the
    // first.
    if (d.kolor) {
        drukarka.KolorCzcionki(Qt::black);
        drukarka.KolorPiora(Qt::black);
    }
    kopia.rysuj(kasa::OdstepKopii);
    drukarka.ZakonczWydruk();
}

Wynik wydrukujDokumentKasowy(Drukarka &drukarka, DokumentKasowy &d, const QString &sciezkaNumeracji,
                             const CzcionkaDruku &czcionka)
{
    kasa::Numeracja n;
    // A preview shows the number the document will get, without taking it.
    if (drukarka.podglad()) {
        const WynikZ<kasa::Numeracja> biezaca = kasa::plikNumeracji(sciezkaNumeracji).czytaj();
        if (!biezaca)
            return biezaca;
        n = *biezaca;
    } else if (Wynik w = kasa::wezNumer(sciezkaNumeracji, n); !w) {
        return w;
    }
    // The caller's document keeps the number it was printed with.
    d.numer = QString::number(n.numer);
    d.rozszerzenie = n.rozszerzenie;
    rysujDokumentKasowy(drukarka, d, czcionka);
    return Wynik::sukces();
}
