#include "common/koszty.h"

#include "common/kwoty.h"
#include "common/plik.h"
#include "common/pole.h"
#include "common/sciezki.h"

#include <algorithm>

namespace koszty {

namespace {

// Offset of field i (from 0) of array a (from 0) in a record of arrays of n fields.
constexpr int pozycjaPola(int a, int n, int i) { return (a * n + i) * RozmiarPola; }

QString katalogKosztow(const QString &korzen, const QString &plik)
{
    return sciezka(korzen, QStringLiteral("\\KOSZTY\\") + plik);
}

} // namespace

const QList<Kategoria> &kategorie()
{
    static const QList<Kategoria> lista{
        {Konsumpcja, "SpeedButton12", "Konsumpcja", "Konsumpcja", "_konsumpcja_vat.dat", "Co podano", "Konsumpcja"},
        {Transport, "SpeedButton11", "Transport", "Transport", "_transport_vat.dat", "Środek transportu", "Transport"},
        {Konferencje, "SpeedButton14", "Konferencje", "Konferencje", "_konferencja_vat.dat", "Szczegóły",
         "Sala konferencyjna"},
        {Internet, "SpeedButton10", "Internet", "Internet", "_internet_vat.dat", "Szczegóły", "Internet"},
        {Kawa, "SpeedButton15", "Serwis kawowy", "Serwis kawowy", "_kawa_vat.dat", "Szczegóły", "Serwis kawowy"},
        {Inne, "SpeedButton16", "Inne", "Inne koszty", "_inne_vat.dat", "Opis kosztów", "Inne"},
    };
    return lista;
}

const Kategoria &kategoria(int kod)
{
    const QList<Kategoria> &k = kategorie();
    return kod >= 1 && kod <= LiczbaKategorii ? k.at(kod - 1) : k.at(0);
}

double LiniaKosztu::brutto() const { return czytajKwote(kwota); }
double LiniaKosztu::vatProcent() const { return czytajKwote(stawka); }

QByteArray doBajtow(const RejestrKosztow &r)
{
    QByteArray b(RozmiarRejestru, '\0');
    const int n = std::min<int>(LiczbaLinii, int(r.linie.size()));
    for (int i = 0; i < n; ++i) {
        const LiniaKosztu &l = r.linie.at(i);
        wpiszPole(b, pozycjaPola(0, LiczbaLinii, i), PojemnoscPola, l.opis);
        wpiszPole(b, pozycjaPola(1, LiczbaLinii, i), PojemnoscPola, l.kwota);
        wpiszPole(b, pozycjaPola(2, LiczbaLinii, i), PojemnoscPola, l.stawka);
    }
    return b;
}

RejestrKosztow rejestrZBajtow(const QByteArray &rekord)
{
    RejestrKosztow r;
    for (int i = 0; i < LiczbaLinii; ++i) {
        LiniaKosztu &l = r.linie[i];
        l.opis = czytajPole(rekord, pozycjaPola(0, LiczbaLinii, i), PojemnoscPola);
        l.kwota = czytajPole(rekord, pozycjaPola(1, LiczbaLinii, i), PojemnoscPola);
        l.stawka = czytajPole(rekord, pozycjaPola(2, LiczbaLinii, i), PojemnoscPola);
    }
    return r;
}

QString sciezkaRejestru(const QString &korzen, const QString &klucz, int kodKategorii)
{
    return katalogKosztow(korzen, klucz + kategoria(kodKategorii).przyrostek);
}

Wynik utworzRejestrGdyBrak(const QString &sciezka)
{
    return plik::utworzGdyBrak(sciezka, QByteArray(RozmiarRejestru, '\0'));
}

Wynik utworzRejestryGdyBrak(const QString &korzen, const QString &klucz)
{
    for (int kod = 1; kod <= LiczbaKategorii; ++kod)
        if (Wynik w = utworzRejestrGdyBrak(sciezkaRejestru(korzen, klucz, kod)); !w)
            return w;
    return Wynik::sukces();
}

Wynik czytajRejestr(const QString &sciezka, RejestrKosztow &r)
{
    QByteArray rekord;
    if (Wynik w = plik::czytaj(sciezka, RozmiarRejestru, 0, rekord); !w)
        return w;
    r = rejestrZBajtow(rekord);
    return Wynik::sukces();
}

Wynik zapiszRejestr(const QString &sciezka, const RejestrKosztow &r)
{
    return plik::zastap(sciezka, doBajtow(r));
}

LiniaKosztu normalizujLinie(const LiniaKosztu &k)
{
    if (!k.uzywana())
        return {};
    return {k.opis.left(PojemnoscPola), kwotaTekst(k.brutto(), SzerokoscKwoty),
            kwotaTekst(k.vatProcent(), SzerokoscStawki)};
}

LiniaKosztu normalizujLinieKuchni(const QString &opis, const QString &kwota, double stawka)
{
    LiniaKosztu l;
    l.opis = opis.left(PojemnoscPola);
    if (!opis.isEmpty())
        l.kwota = kwotaTekst(czytajKwote(kwota), SzerokoscKwoty);
    l.stawka = kwotaTekst(stawka, SzerokoscStawki);
    return l;
}

double sumaKategorii(const RejestrKosztow &r)
{
    double suma = 0;
    for (const LiniaKosztu &l : r.linie)
        suma += l.brutto();
    return suma;
}

double sumaKwot(const QList<QString> &kwoty)
{
    double suma = 0;
    for (const QString &k : kwoty)
        suma += czytajKwote(k);
    return suma;
}

QByteArray doBajtow(const DefinicjeKonsumpcji &d)
{
    QByteArray b(RozmiarDefinicji, '\0');
    const int n = std::min<int>(LiczbaPozycji, int(d.pozycje.size()));
    for (int i = 0; i < n; ++i) {
        const PozycjaKonsumpcji &p = d.pozycje.at(i);
        wpiszPole(b, pozycjaPola(0, LiczbaPozycji, i), PojemnoscPola, p.nazwa);
        wpiszPole(b, pozycjaPola(1, LiczbaPozycji, i), PojemnoscPola, p.cena);
        wpiszPole(b, pozycjaPola(2, LiczbaPozycji, i), PojemnoscPola, p.stawka);
    }
    return b;
}

DefinicjeKonsumpcji definicjeZBajtow(const QByteArray &rekord)
{
    DefinicjeKonsumpcji d;
    for (int i = 0; i < LiczbaPozycji; ++i) {
        PozycjaKonsumpcji &p = d.pozycje[i];
        p.nazwa = czytajPole(rekord, pozycjaPola(0, LiczbaPozycji, i), PojemnoscPola);
        p.cena = czytajPole(rekord, pozycjaPola(1, LiczbaPozycji, i), PojemnoscPola);
        p.stawka = czytajPole(rekord, pozycjaPola(2, LiczbaPozycji, i), PojemnoscPola);
    }
    return d;
}

QString sciezkaDefinicji(const QString &korzen) { return katalogKosztow(korzen, QStringLiteral("def_konsumpcja.dat")); }

Wynik utworzDefinicjeGdyBrak(const QString &sciezka)
{
    return plik::utworzGdyBrak(sciezka, QByteArray(RozmiarDefinicji, '\0'));
}

Wynik czytajDefinicje(const QString &sciezka, DefinicjeKonsumpcji &d)
{
    QByteArray rekord;
    if (Wynik w = plik::czytaj(sciezka, RozmiarDefinicji, 0, rekord); !w)
        return w;
    d = definicjeZBajtow(rekord);
    return Wynik::sukces();
}

Wynik zapiszDefinicje(const QString &sciezka, const DefinicjeKonsumpcji &d)
{
    return plik::zastap(sciezka, doBajtow(d));
}

QString tekstNaLiscie(const PozycjaKonsumpcji &p) { return p.nazwa + ' ' + p.cena; }

LiniaKosztu liniaZDefinicji(const PozycjaKonsumpcji &p, const QString &mnoznik)
{
    const double kwota = czytajKwote(p.cena) * czytajKwote(mnoznik);
    return {p.nazwa + QStringLiteral(" (X") + mnoznik + ')', kwotaTekst(kwota, SzerokoscKwoty),
            kwotaTekst(czytajKwote(p.stawka), SzerokoscStawki)};
}

} // namespace koszty
