#include "common/koszty.h"

#include "common/kwoty.h"
#include "common/plik.h"
#include "common/pole.h"
#include "common/sciezki.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace koszty {

namespace {

// Offset of field i (from 0) of array a (from 0) in a record of arrays of n fields.
constexpr int pozycjaPola(int a, int n, int i) { return (a * n + i) * RozmiarPola; }

// Both files are three arrays of n short text fields; field i of array a holds member a of line i.
template <class Linia> using PolaLinii = std::array<QString Linia::*, 3>;

template <class Linia> QByteArray doTrzechTablic(const QList<Linia> &linie, int n, const PolaLinii<Linia> &pola)
{
    QByteArray b(3 * n * RozmiarPola, '\0');
    const int ile = std::min<int>(n, int(linie.size()));
    for (int i = 0; i < ile; ++i)
        for (int a = 0; a < 3; ++a)
            wpiszPole(b, pozycjaPola(a, n, i), PojemnoscPola, linie.at(i).*pola[a]);
    return b;
}

// Expects linie to hold at least n entries, which the default RejestrKosztow and
// DefinicjeKonsumpcji provide. Each of the 3*n fields is read from the offset doTrzechTablic
// writes it to.
template <class Linia>
void zTrzechTablic(const QByteArray &rekord, QList<Linia> &linie, int n, const PolaLinii<Linia> &pola)
{
    for (int i = 0; i < n; ++i)
        for (int a = 0; a < 3; ++a)
            linie[i].*pola[a] = czytajPole(rekord, pozycjaPola(a, n, i), PojemnoscPola);
}

// The order of the members fixes the order of the arrays in the file: description, amount, rate.
const PolaLinii<LiniaKosztu> polaLinii{&LiniaKosztu::opis, &LiniaKosztu::kwota, &LiniaKosztu::stawka};
const PolaLinii<PozycjaKonsumpcji> polaPozycji{&PozycjaKonsumpcji::nazwa, &PozycjaKonsumpcji::cena,
                                               &PozycjaKonsumpcji::stawka};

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
    // Codes start at 1 and the list at 0, hence kod - 1. Codes 0, 7 or -3 all fall back to the
    // consumption entry at index 0.
    return kod >= 1 && kod <= LiczbaKategorii ? k.at(kod - 1) : k.at(0);
}

double LiniaKosztu::brutto() const { return czytajKwote(kwota); }
double LiniaKosztu::vatProcent() const { return czytajKwote(stawka); }

QByteArray doBajtow(const RejestrKosztow &r) { return doTrzechTablic(r.linie, LiczbaLinii, polaLinii); }

RejestrKosztow rejestrZBajtow(const QByteArray &rekord)
{
    RejestrKosztow r;
    zTrzechTablic(rekord, r.linie, LiczbaLinii, polaLinii);
    return r;
}

QString sciezkaRejestru(const QString &korzen, const QString &klucz, int kodKategorii)
{
    return katalogKosztow(korzen, klucz + kategoria(kodKategorii).przyrostek);
}

bool kluczPoprawny(const QString &klucz)
{
    // Accepts "", "1027", "1a" and "10a". Rejects "0a", "11a", an 11-digit number and any key
    // holding a slash or a point.
    static const QRegularExpression wzor(QStringLiteral("^(\\d{1,10}|([1-9]|10)a)?$"));
    return wzor.match(klucz).hasMatch();
}

namespace {
Wynik zlyKlucz(const QString &sciezka, const QString &klucz)
{
    return Wynik::blad(sciezka, QStringLiteral("Niepoprawny identyfikator pobytu „%1”: rejestr kosztów może mieć "
                                               "tylko identyfikator liczbowy (lub 1a–10a).")
                                    .arg(klucz));
}
} // namespace

Wynik sprawdzSciezkeRejestru(const QString &sciezka)
{
    // Both separators are unified so that a ".." component is found whichever one the path was
    // built with. Only the last component is matched against the suffixes.
    const QStringList czesci = QString(sciezka).replace('\\', '/').split('/');
    const QString nazwa = czesci.last();
    for (const Kategoria &k : kategorie()) {
        if (!nazwa.endsWith(k.przyrostek, Qt::CaseInsensitive))
            continue;
        const QString klucz = nazwa.left(nazwa.size() - k.przyrostek.size());
        // The first category whose suffix ends the name decides. The rest of the name must then be
        // a valid key, so "../x_kawa_vat.dat" and "abc_kawa_vat.dat" are both refused.
        if (czesci.contains(QStringLiteral("..")) || !kluczPoprawny(klucz))
            return zlyKlucz(sciezka, klucz);
        return Wynik::sukces();
    }
    return zlyKlucz(sciezka, nazwa);
}

LiniaKosztu normalizujLinie(const LiniaKosztu &k)
{
    if (!k.uzywana())
        return {};
    // "Kawa", "12.5", "" becomes "Kawa", "   12.50", " 0.00". Both numbers pass through
    // czytajKwote, so malformed text turns into zeros.
    return {k.opis.left(PojemnoscPola), kwotaTekst(k.brutto(), SzerokoscKwoty),
            kwotaTekst(k.vatProcent(), SzerokoscStawki)};
}

LiniaKosztu normalizujLinieKuchni(const QString &opis, const QString &kwota, double stawka)
{
    LiniaKosztu l;
    l.opis = opis.left(PojemnoscPola);
    // The amount is kept only on a described row, while the rate is written on every row.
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

QByteArray doBajtow(const DefinicjeKonsumpcji &d) { return doTrzechTablic(d.pozycje, LiczbaPozycji, polaPozycji); }

DefinicjeKonsumpcji definicjeZBajtow(const QByteArray &rekord)
{
    DefinicjeKonsumpcji d;
    zTrzechTablic(rekord, d.pozycje, LiczbaPozycji, polaPozycji);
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
    // On a failed read the error is passed on and d is left as it was.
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
    // Price "4.50" with multiplier "3" gives 13.5, stored as "   13.50". The description "Kawa
    // (X3)" keeps the multiplier text as typed.
    const double kwota = czytajKwote(p.cena) * czytajKwote(mnoznik);
    return {p.nazwa + QStringLiteral(" (X") + mnoznik + ')', kwotaTekst(kwota, SzerokoscKwoty),
            kwotaTekst(czytajKwote(p.stawka), SzerokoscStawki)};
}

} // namespace koszty
