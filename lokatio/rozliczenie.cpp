/*
 * Lays out the settlement printout and its detail pages on a Drukarka, in page units.
 * rysujRozliczenie draws issuer and client boxes, the stay, and the lodging and category table
 * with totals from DaneRozliczenia::rozbicie. It then draws the VAT-rate breakdown with page
 * breaks and the amount due in words. rysujSzczegoly lists each category's used cost lines and
 * breaks pages by a line count taken from the page-length setting. przygotujRozliczenie must run
 * first: it loads the firm, the lodging VAT rate and the page length into DaneRozliczenia and
 * refuses a length out of range. Each drawing function opens and closes the canvas itself.
 */
#include "lokatio/rozliczenie.h"

#include "common/drukarka.h"
#include "common/kwoty.h"
#include "common/slownie.h"
#include "common/ustawienia_druku.h"
#include "lokatio/noce.h"
#include "ustawienia_budowy.h"

#include <cmath>

namespace {

const QString Courier = QStringLiteral("Courier New");
constexpr int GoraStopki = 270;             // the credit footer's line
constexpr int KoniecTresci = GoraStopki - 2; // nothing else reaches lower
constexpr int GoraStrony = 10;              // where a continued page begins
constexpr int SzerokoscSlownie = 180;       // the amount in words, from x 10 to the table's right edge

QString kwota10(double x) { return kwotaTekst(x, 10); }

// Drawing helpers over the page model with the print font of the settlement.
class Strona {
public:
    // Keeps references to the printer and font, so it must not outlive either; it tracks no
    // position of its own.
    Strona(Drukarka &dr, const CzcionkaDruku &f) : dr(dr), f(f) {}
    // The print font with its size shifted by roznica points: P(5) for the title, P(-1) for the
    // footer.
    void P(int roznica = 0) { dr.UstawCzcionke(f.nazwa, f.rozmiar + roznica); }
    void C(int punkty) { dr.UstawCzcionke(Courier, punkty); }
    void pogrub() { dr.Pogrub(true); }
    // Plain: bold off, then the print font's own style again.
    void zwykla()
    {
        dr.Pogrub(false);
        dr.UstawStyl(f.styl);
    }
    void tekst(int x, int y, const QString &t) { dr.PiszTekst(x, y, t); }
    void ramka(int x, int y, int w, int h) { dr.Prostokat(x, y, w, h); }
    // The amount is fitted into the cell up to prawaKrawedz, the x of the cell's right edge.
    void kwota(int x, int y, double wartosc, int prawaKrawedz) { dr.PiszWKomorce(x, y, kwota10(wartosc), prawaKrawedz); }

    Drukarka &dr;
    const CzcionkaDruku &f;
};

// One table row; netto is stored rather than worked out here, so the lodging row can carry the
// breakdown's own figure.
struct Wiersz {
    QString etykieta;
    double brutto, vat, netto;
};

// A header 10 units high at y, with columns 10–130, 130–150, 150–170 and 170–190; the caller moves
// y on by 10.
void naglowekSzczegolow(Strona &s, int y)
{
    s.ramka(10, y, 120, 10);
    s.ramka(130, y, 20, 10);
    s.ramka(150, y, 20, 10);
    s.ramka(170, y, 20, 10);
    s.tekst(11, y + 3, QStringLiteral("Nazwa"));
    s.tekst(131, y + 3, QStringLiteral("Brutto"));
    s.tekst(151, y + 3, QStringLiteral("Vat[PLN]"));
    s.tekst(171, y + 3, QStringLiteral("Uwagi"));
}

} // namespace

QString stopkaRozliczenia() { return budowa::stopka(); }

koszty::RozbicieVat DaneRozliczenia::rozbicie() const
{
    // Needs formularz.razem and stawkaNoclegu filled; przygotujRozliczenie supplies the rate.
    return koszty::rozbicieVat(podsumowanie, czytajKwote(formularz.razem), czytajKwote(stawkaNoclegu));
}

int DaneRozliczenia::liczbaWierszyStrony() const
{
    const double p = czytajKwote(dlugoscStrony);
    // A length outside the range gives 0; inside it the fraction is dropped, so 45.7 gives 45.
    // With 0, rysujSzczegoly starts a new page after every cost line.
    return dlugoscStronyWZakresie(p) ? int(p) : 0;
}

// The bounds keep int(p) within int, and NaN fails both comparisons, so it is refused too.
bool dlugoscStronyWZakresie(double wiersze) { return wiersze > -1e9 && wiersze < 1e9; }

TekstyRozliczenia tekstyRozliczenia(int trybDruku)
{
    // Mode 0 gives texts without Polish letters and polskieZnaki false; every other mode gives the
    // accented texts and true.
    if (trybDruku == 0)
        return {QStringLiteral("Rozliczenie kosztow"), QStringLiteral("Forma zaplaty :"),
                QStringLiteral("Nazwa towaru lub uslugi"), QStringLiteral("Do zaplaty : "), QStringLiteral(" zl"),
                QStringLiteral("Slownie : "), QStringLiteral("Podpis osoby upowaznionej"), false};
    return {QStringLiteral("Rozliczenie kosztów"), QStringLiteral("Forma zapłaty :"),
            QStringLiteral("Nazwa towaru lub usługi"), QStringLiteral("Do zapłaty : "), QStringLiteral(" zł"),
            QStringLiteral("Słownie : "), QStringLiteral("Podpis osoby upoważnionej"), true};
}

void rysujRozliczenie(Drukarka &drukarka, const DaneRozliczenia &d)
{
    const CzcionkaDruku f = czcionkaWydruku(d.czcionka);
    const TekstyRozliczenia t = tekstyRozliczenia(d.trybDruku);
    const FormularzRozliczenia &k = d.formularz;
    const koszty::RozbicieVat r = d.rozbicie();
    Strona s(drukarka, f);

    drukarka.UstawStyl(f.styl);
    drukarka.KolorCzcionki(f.kolor);
    drukarka.UstawPionowo();
    drukarka.plotno().rozpocznij();
    drukarka.UstawSkale();

    // Issuer and client.
    s.P();
    s.zwykla();
    s.tekst(10, 5, QStringLiteral("Wystawca :"));
    s.tekst(105, 5, QStringLiteral("Klient :"));
    // Three rectangles, each one unit further right and one unit larger, thicken the frame's
    // edges.
    for (int i = 0; i < 3; ++i)
        s.ramka(10 + i, 10, 80 + i, 30 + i);
    for (int i = 0; i < 3; ++i)
        s.ramka(105 + i, 10, 80 + i, 30 + i);
    s.pogrub();
    s.tekst(14, 12, d.firma.nazwa1());
    s.tekst(14, 16, d.firma.nazwa2());
    s.tekst(14, 20, d.firma.nazwa3());
    s.tekst(109, 12, k.nazwisko + u' ' + k.imie);
    s.tekst(109, 16, k.adres);
    s.tekst(109, 20, k.miejscowosc);
    s.zwykla();
    s.P();
    s.tekst(14, 29, QStringLiteral("Nip :"));
    s.tekst(25, 29, d.firma.nip());
    if (!d.firma.konto().isEmpty()) {
        s.tekst(14, 32, QStringLiteral("Konto :"));
        s.tekst(25, 32, d.firma.konto());
    }
    if (!d.firma.bank().isEmpty()) {
        s.tekst(14, 35, QStringLiteral("Bank :"));
        s.tekst(25, 35, d.firma.bank());
    }

    // Title and the stay.
    s.pogrub();
    s.P(5);
    s.tekst(80, 55, t.tytul);
    s.P();
    const std::pair<QString, QString> pobyt[] = {
        {QStringLiteral("Okres pobytu :"), k.oddaty + u' ' + k.dodaty},
        {QStringLiteral("Liczba dni pobytu :"), QString::number(liczbaNocy(k.oddaty, k.dodaty))},
        {t.formaZaplaty, k.formaplatnosci},
        {QStringLiteral("Data rozliczenia :"), d.dataRozliczenia},
    };
    // Labels in bold at x 10 and values in plain text at x 40, one row every 4 units from y 75.
    for (int i = 0; i < 4; ++i) {
        s.pogrub();
        s.tekst(10, 75 + 4 * i, pobyt[i].first);
        s.zwykla();
        s.tekst(40, 75 + 4 * i, pobyt[i].second);
    }

    // Table of lodging and categories.
    s.P();
    s.pogrub();
    const std::pair<int, QString> naglowki[] = {{90, QStringLiteral("Brutto [PLN]")}, {115, QStringLiteral("Vat [PLN]")},
                                                {140, QStringLiteral("Netto [PLN]")}, {165, QStringLiteral("Uwagi")}};
    s.ramka(10, 107, 80, 10);
    s.tekst(12, 109, t.nazwaTowaru);
    for (const auto &[x, napis] : naglowki) {
        s.ramka(x, 107, 25, 10);
        s.tekst(x + 1, 109, napis);
    }
    s.zwykla();

    // The loop reads one name per category index, so this list must hold koszty::LiczbaKategorii
    // names in the order of podsumowanie.kategorie.
    static const char *kategorie[] = {"Konsumpcja", "Transport", "Organizacja konferencji", "Internet",
                                      "Serwis kawowy", "Inne koszty"};
    // The lodging label joins the form's text as typed: ilenocy "3" and cena "150,00" give
    // "Noclegi ( 3  X150,00)".
    QList<Wiersz> wiersze{{QStringLiteral("Noclegi ( ") + k.ilenocy + QStringLiteral("  X") + k.cena + u')',
                           r.noclegBrutto, r.noclegVat, r.noclegNetto}};
    for (int i = 0; i < koszty::LiczbaKategorii; ++i) {
        const koszty::SumaKategorii &c = d.podsumowanie.kategorie[i];
        // Netto is the category's sum less its VAT.
        wiersze.append({QString::fromUtf8(kategorie[i]), c.suma(), c.vat(), c.suma() - c.vat()});
    }
    // Amounts too long for their cells are printed smaller, never across a cell's edge.
    s.C(9);
    for (int i = 0; i < wiersze.size(); ++i) {
        // Rows are 6 units apart from 117; with six categories the seven rows end at 159, where
        // the Razem row starts.
        const int y = 117 + 6 * i;
        s.ramka(10, y, 100, 6);
        s.tekst(12, y + 1, wiersze[i].etykieta);
        s.ramka(90, y, 80, 6);
        s.kwota(91, y + 1, wiersze[i].brutto, 115);
        s.ramka(115, y, 25, 6);
        s.kwota(116, y + 1, wiersze[i].vat, 140);
        s.ramka(140, y, 25, 6);
        s.kwota(141, y + 1, wiersze[i].netto, 165);
        s.ramka(165, y, 25, 6);
    }
    s.tekst(80, 160, QStringLiteral("Razem"));
    s.ramka(90, 159, 80, 6);
    s.kwota(91, 160, r.brutto(), 115);
    s.ramka(115, 159, 25, 6);
    s.kwota(116, 160, r.vat(), 140);
    s.ramka(140, 159, 25, 6);
    s.kwota(141, 160, r.netto(), 165);
    s.ramka(165, 159, 25, 6);

    // The footer closes every page; what does not fit above it goes on to the next page.
    const auto zakonczStrone = [&] {
        // Footer in the print font one point smaller and never bold.
        s.P(-1);
        drukarka.Pogrub(false);
        s.tekst(10, GoraStopki, d.stopka);
    };
    const auto nowaStrona = [&] {
        zakonczStrone();
        drukarka.NowaStrona();
    };

    // VAT breakdown: 8 % and 23 % first, then a row for each other rate; the header row is repeated at
    // the top of a page the rows go on to.
    s.P();
    s.pogrub();
    s.tekst(10, 175, QStringLiteral("Rozbicie kwot w/g stawek podatku Vat:"));
    const QString naglowkiStawek[] = {QStringLiteral("Stawka"), QStringLiteral("Netto"), QStringLiteral("Vat"),
                                      QStringLiteral("Brutto")};
    const auto naglowekStawek = [&](int y) {
        s.P();
        s.zwykla();
        for (int i = 0; i < 4; ++i) {
            s.ramka(10 + 20 * i, y, 20, 5);
            s.tekst(12 + 20 * i, y + 1, naglowkiStawek[i]);
        }
    };
    naglowekStawek(180);
    int y = 185;
    for (const koszty::WierszStawki &st : r.stawki) {
        // A row that would pass y 268 goes to a new page. The first page's rows start at 185, so
        // sixteen fit (the last at 260) before the break.
        if (y + 5 > KoniecTresci) {
            nowaStrona();
            naglowekStawek(GoraStrony);
            // On a continued page the header sits at 10 and the rows follow from 15.
            y = GoraStrony + 5;
        }
        s.C(8);
        const QString komorki[4] = {koszty::etykietaStawki(st.stawka), kwota10(st.netto), kwota10(st.vat),
                                    kwota10(st.brutto)};
        for (int i = 0; i < 4; ++i) {
            s.ramka(10 + 20 * i, y, 20, 5);
            // The right edge 30 + 20i is the cell's own right edge.
            drukarka.PiszWKomorce(12 + 20 * i, y + 1, komorki[i], 30 + 20 * i);
        }
        y += 5;
    }

    // Amount due, in words, signature: 10 units below the last rate row, together on the next page when
    // they do not fit above the footer. Words too long for a line wrap, and the signature moves down.
    const QString slownie = t.slownie + KwotaSlownie(r.brutto(), t.polskieZnaki);
    s.P();
    s.zwykla();
    // Heights in page units of the wrapped words and of a single line; their difference is how far
    // wrapping pushes the signature down.
    const int linieSlownie = drukarka.WysokoscZawinietego(slownie, SzerokoscSlownie);
    const int jednaLinia = drukarka.WysokoscZawinietego(QStringLiteral("Ą"), SzerokoscSlownie);
    const int podpis = 35 + linieSlownie - jednaLinia; // from "Do zapłaty" to the signature
    // koniec is the whole block's height, from the amount line to below the second signature line.
    const int koniec = podpis + 5 + int(std::ceil(drukarka.WysokoscTekstu()));
    int yKwoty = y + 5;
    // The block moves as a whole, so the amount, the words and the signature are never split
    // across pages.
    if (yKwoty + koniec > KoniecTresci) {
        nowaStrona();
        yKwoty = GoraStrony;
    }
    s.P(3);
    s.pogrub();
    s.tekst(10, yKwoty, t.doZaplaty + kwota10(r.brutto()) + t.zl);
    s.P();
    s.zwykla();
    drukarka.PiszZawiniety(10, yKwoty + 5, slownie, SzerokoscSlownie);
    drukarka.Pogrub(false);
    s.tekst(130, yKwoty + podpis, t.podpis);
    s.tekst(130, yKwoty + podpis + 5, QStringLiteral("do dokonania rozliczenia"));
    // The last page gets its footer here; earlier pages got theirs in nowaStrona.
    zakonczStrone();
    drukarka.plotno().zakoncz();
}

void rysujSzczegoly(Drukarka &drukarka, const DaneRozliczenia &d,
                    const std::array<koszty::RejestrKosztow, koszty::LiczbaKategorii> &rejestry)
{
    const CzcionkaDruku f = czcionkaWydruku(d.czcionka);
    // P is the number of lines allowed on a page; L counts the lines on the current page, starting
    // at 1.
    const int P = d.liczbaWierszyStrony();
    Strona s(drukarka, f);
    static const char *tytuly[] = {"Konsumpcja :", "Transport :", "Organizacja konferencji :", "Internet :",
                                   "Serwis kawowy :", "Inne koszty :"};

    // Colour and style as on the main page, set again on every new page.
    const auto stylStrony = [&] {
        drukarka.KolorCzcionki(f.kolor);
        s.P();
        s.zwykla();
    };
    drukarka.UstawPionowo();
    drukarka.plotno().rozpocznij();
    drukarka.UstawSkale();
    stylStrony();
    int y = 5;
    s.pogrub();
    s.tekst(10, y, QString::fromUtf8(tytuly[0]));
    y += 5;
    s.zwykla();
    int L = 1;
    const auto moznaLamac = [&](int nowyY) {
        // Breaks once L exceeds P: y starts again at nowyY and the counter at 1, with colour and
        // style set again.
        if (L > P) {
            drukarka.NowaStrona();
            stylStrony();
            L = 1;
            y = nowyY;
        }
    };
    for (int k = 0; k < koszty::LiczbaKategorii; ++k) {
        naglowekSzczegolow(s, y);
        y += 10;
        for (const koszty::LiniaKosztu &l : rejestry[k].linie) {
            // Only used lines print, and each counts as one line of the page.
            if (!l.uzywana())
                continue;
            s.ramka(10, y, 120, 6);
            s.ramka(130, y, 20, 6);
            s.ramka(150, y, 20, 6);
            s.ramka(170, y, 20, 6);
            s.tekst(11, y + 1, l.opis);
            s.tekst(131, y + 1, l.kwota);
            // The VAT cell is worked out from the line's gross amount and percentage, while the
            // gross cell prints l.kwota as typed.
            s.tekst(151, y + 1, kwotaTekst(vatZBrutto(l.brutto(), l.vatProcent()).vat, 8));
            ++L;
            y += 6;
            moznaLamac(10);
        }
        // No gap or title follows the last category.
        if (k + 1 == koszty::LiczbaKategorii)
            break;
        // A gap and title count 4 lines. After the first category the gap is added before the page
        // check, so a break puts the title at 10. After later categories it is added after the
        // check, so a break puts the title at 15.
        if (k == 0) {
            y += 5;
            L += 4;
            moznaLamac(10);
        } else {
            L += 4;
            moznaLamac(10);
            y += 5;
        }
        s.tekst(10, y, QString::fromUtf8(tytuly[k + 1]));
        y += 5;
    }
    drukarka.plotno().zakoncz();
}

Wynik przygotujRozliczenie(DaneRozliczenia &d, const QString &korzenDanych, const QString &korzenFirmy)
{
    const WynikZ<DaneFirmy> firma = plikFirmy(korzenFirmy).czytaj();
    // Each failed read returns at once, leaving d with whatever was filled before it.
    if (!firma)
        return firma;
    d.firma = *firma;
    const WynikZ<UstawienieTekstowe> stawka = plikStawkiVat(korzenDanych).czytaj();
    if (!stawka)
        return stawka;
    d.stawkaNoclegu = stawka->tekst;
    const WynikZ<UstawienieTekstowe> dlugosc = plikDlugosciStrony(korzenDanych).czytaj();
    if (!dlugosc)
        return dlugosc;
    d.dlugoscStrony = dlugosc->tekst;
    Wynik w = Wynik::sukces();
    // A page length no page can have (a damaged file, "-1e300") is refused, never wrapped into a number.
    if (w && !dlugoscStronyWZakresie(czytajKwote(d.dlugoscStrony)))
        w = Wynik::blad(sciezkaDlugosciStrony(korzenDanych),
                        QStringLiteral("Długość strony „%1” jest poza zakresem; popraw ją w menu Edycja › Długość "
                                       "strony.")
                            .arg(d.dlugoscStrony));
    return w;
}
