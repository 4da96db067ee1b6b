#include "common/podsumowanie.h"

#include "common/kwoty.h"

namespace koszty {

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

SumaKategorii podsumujRejestr(const RejestrKosztow &r)
{
    SumaKategorii s;
    for (const LiniaKosztu &l : r.linie) {
        const double stawka = l.vatProcent();
        if (stawka == 8)
            s.brutto8 += l.brutto();
        else if (stawka == 23)
            s.brutto23 += l.brutto();
    }
    s.vat8 = vatZBrutto(s.brutto8, 8).vat;
    s.vat23 = vatZBrutto(s.brutto23, 23).vat;
    return s;
}

Wynik podsumuj(const QString &korzen, const QString &klucz, Podsumowanie &p)
{
    p = {};
    for (int kod = 1; kod <= LiczbaKategorii; ++kod) {
        RejestrKosztow r;
        if (Wynik w = czytajRejestr(sciezkaRejestru(korzen, klucz, kod), r); !w)
            return w;
        const SumaKategorii s = podsumujRejestr(r);
        p.kategorie[kod - 1] = s;
        p.razem8 += s.brutto8;
        p.razem23 += s.brutto23;
        p.przeczytane = kod;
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

RozbicieVat rozbicieVat(const Podsumowanie &p, double noclegBrutto, double stawkaNoclegu)
{
    RozbicieVat r;
    const Vat nocleg = vatZBrutto(noclegBrutto, stawkaNoclegu, false);
    r.noclegBrutto = noclegBrutto;
    r.noclegVat = nocleg.vat;
    r.noclegNetto = nocleg.netto;
    r.brutto8 = p.razem8 + (stawkaNoclegu == 8 ? noclegBrutto : 0);
    r.brutto23 = p.razem23 + (stawkaNoclegu == 23 ? noclegBrutto : 0);
    const Vat v8 = vatZBrutto(r.brutto8, 8);
    const Vat v23 = vatZBrutto(r.brutto23, 23);
    r.vat8 = v8.vat;
    r.netto8 = v8.netto;
    r.vat23 = v23.vat;
    r.netto23 = v23.netto;
    return r;
}

} // namespace koszty
