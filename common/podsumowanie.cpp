/*
 * Turns cost ledgers into gross sums per VAT rate, keyed by the rate in hundredths of a percent,
 * and takes VAT from each rate's sum rather than from each line. podsumujRejestr builds one
 * category. Podsumowanie::dodaj stores it and folds its gross into razem, and rozbicieVat builds
 * the settlement breakdown from razem plus the lodging.
 */
#include "common/podsumowanie.h"
#include "common/plik_rejestru.h"

#include "common/kwoty.h"

#include <cmath>

namespace koszty {

int setneStawki(double stawkaProcent)
{
    // Rounds to whole hundredths, so 22.999 becomes 2300. NaN, infinities and magnitudes of 1e9 or
    // more give 0 instead of overflowing int.
    const double setne = std::round(stawkaProcent * 100);
    return std::isfinite(setne) && std::abs(setne) < 1e9 ? int(setne) : 0;
}

QString etykietaStawki(int setne)
{
    QString t = kwotaTekst(setne / 100.0, 0);
    // Trailing zeros are stripped only after a decimal point, then a bare point is dropped: a text
    // 5.50 becomes 5.5, and 23.00 becomes 23.
    while (t.endsWith(u'0') && t.contains(u'.'))
        t.chop(1);
    if (t.endsWith(u'.'))
        t.chop(1);
    return t + u'%';
}

namespace {
double suma(const BruttoWgStawek &b)
{
    double s = 0;
    for (double v : b)
        s += v;
    return s;
}

double vatStawki(int setne, double brutto) { return vatZBrutto(brutto, setne / 100.0).vat; }
} // namespace

double SumaKategorii::suma() const { return koszty::suma(brutto); }

double SumaKategorii::vat() const
{
    double v = 0;
    for (auto i = brutto.cbegin(); i != brutto.cend(); ++i)
        v += vatStawki(i.key(), i.value());
    return v;
}

double Podsumowanie::suma() const
{
    double s = 0;
    for (const SumaKategorii &k : kategorie)
        s += k.suma();
    return s;
}

double Podsumowanie::sumaVat() const
{
    double s = 0;
    for (const SumaKategorii &k : kategorie)
        s += k.vat();
    return s;
}

void Podsumowanie::dodaj(int kod, const SumaKategorii &s)
{
    // kod must be 1..LiczbaKategorii. Adding a code again replaces its category but adds its gross
    // to razem once more. przeczytane becomes kod, which is how podsumuj reports where it stopped.
    kategorie[kod - 1] = s;
    for (auto i = s.brutto.cbegin(); i != s.brutto.cend(); ++i)
        razem[i.key()] += i.value();
    przeczytane = kod;
}

SumaKategorii podsumujRejestr(const RejestrKosztow &r)
{
    SumaKategorii s;
    for (const LiniaKosztu &l : r.linie)
        if (l.uzywana() || l.brutto() != 0)
            s.brutto[setneStawki(l.vatProcent())] += l.brutto();
    return s;
}

Podsumowanie podsumujRejestry(const std::array<RejestrKosztow, LiczbaKategorii> &rejestry)
{
    Podsumowanie p;
    for (int kod = 1; kod <= LiczbaKategorii; ++kod)
        p.dodaj(kod, podsumujRejestr(rejestry[kod - 1]));
    return p;
}

Wynik podsumuj(const QString &korzen, const QString &klucz, Podsumowanie &p)
{
    // Reset first, so after a failure p holds only the categories read before it.
    p = {};
    for (int kod = 1; kod <= LiczbaKategorii; ++kod) {
        RejestrKosztow r;
        if (Wynik w = PlikRejestru(korzen, klucz, kod).czytaj(r); !w)
            return w;
        p.dodaj(kod, podsumujRejestr(r));
    }
    return Wynik::sukces();
}

QList<QString> naglowkiPodsumowania()
{
    return {QStringLiteral("Grupa kosztów"), QStringLiteral("Suma"), QStringLiteral("Vat [PLN]")};
}

QList<WierszPodsumowania> wierszePodsumowania(const Podsumowanie &p)
{
    QList<WierszPodsumowania> w;
    for (int i = 0; i < p.przeczytane && i < LiczbaKategorii; ++i) {
        const SumaKategorii &k = p.kategorie[i];
        w.append({kategorie().at(i).wierszPodsumowania, kwotaTekst(k.suma(), 8), kwotaTekst(k.vat(), 7)});
    }
    return w;
}

QString tekstSumy(const Podsumowanie &p) { return kwotaTekst(p.suma(), 12); }
QString tekstSumyVat(const Podsumowanie &p) { return kwotaTekst(p.sumaVat(), 7); }

WierszStawki RozbicieVat::wiersz(int stawka) const
{
    for (const WierszStawki &w : stawki)
        if (w.stawka == stawka)
            return w;
    return {stawka, 0, 0, 0};
}

double RozbicieVat::brutto() const
{
    double s = 0;
    for (const WierszStawki &w : stawki)
        s += w.brutto;
    return s;
}

double RozbicieVat::vat() const
{
    double s = 0;
    for (const WierszStawki &w : stawki)
        s += w.vat;
    return s;
}

double RozbicieVat::netto() const
{
    double s = 0;
    for (const WierszStawki &w : stawki)
        s += w.netto;
    return s;
}

RozbicieVat rozbicieVat(const Podsumowanie &p, double noclegBrutto, double stawkaNoclegu)
{
    RozbicieVat r;
    // The lodging's own line passes false as the third argument, which the rate rows leave at its
    // default.
    const Vat nocleg = vatZBrutto(noclegBrutto, stawkaNoclegu, false);
    r.noclegBrutto = noclegBrutto;
    r.noclegVat = nocleg.vat;
    r.noclegNetto = nocleg.netto;

    BruttoWgStawek brutto = p.razem;
    // Adding 0 inserts the 8 % and 23 % keys when they are absent, so both rows exist even with no
    // costs at those rates.
    brutto[Stawka8] += 0;
    brutto[Stawka23] += 0;
    // Lodging of 0 adds no key, so its rate gets a row only when costs carry it.
    if (noclegBrutto != 0)
        brutto[setneStawki(stawkaNoclegu)] += noclegBrutto;
    const auto wiersz = [&](int stawka) {
        const Vat v = vatZBrutto(brutto.value(stawka), stawka / 100.0);
        r.stawki.append({stawka, brutto.value(stawka), v.vat, v.netto});
    };
    wiersz(Stawka8);
    wiersz(Stawka23);
    // QMap iterates in ascending key order, so the other rates follow sorted. 8 % and 23 % are
    // skipped because their rows already exist.
    for (auto i = brutto.cbegin(); i != brutto.cend(); ++i)
        if (i.key() != Stawka8 && i.key() != Stawka23)
            wiersz(i.key());
    return r;
}

} // namespace koszty
