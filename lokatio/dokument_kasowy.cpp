/*
 * Converts cash-document records to and from bytes, manages their files and handles amount texts.
 * Numeracja and Tabela map to fixed offsets through wpiszPole, wpiszInt and their readers. The
 * file functions replace or read whole records through plik, and wezNumer advances the numbering
 * record inside PlikRekordu::zmien. The amount helpers parse with czytajLiczbe and format with
 * kwotaTekst at width 8.
 */
#include "lokatio/dokument_kasowy.h"

#include "common/kwoty.h"
#include "common/plik.h"
#include "common/pole.h"
#include "common/sciezki.h"

#include <limits>

namespace kasa {

QByteArray Numeracja::doBajtow() const
{
    // The number takes the first four bytes and the extension field starts at byte 4.
    QByteArray r(RozmiarNumeracji, '\0');
    wpiszInt(r, 0, numer);
    wpiszPole(r, 4, PojemnoscRozszerzenia, rozszerzenie);
    return r;
}

Numeracja Numeracja::zBajtow(const QByteArray &rekord)
{
    return {czytajInt(rekord, 0), czytajPole(rekord, 4, PojemnoscRozszerzenia)};
}

QString sciezkaNumeracji(const QString &korzen, Rodzaj rodzaj)
{
    return sciezka(korzen, rodzaj == KW ? QStringLiteral("\\DOKUMENTY\\nrkw.dat") : QStringLiteral("\\DOKUMENTY\\nrkp.dat"));
}

QString wzglednaSciezkaTresci(Rodzaj rodzaj)
{
    return rodzaj == KW ? QStringLiteral("\\DOKUMENTY\\kwtresc.dat") : QStringLiteral("\\DOKUMENTY\\kptresc.dat");
}

QString sciezkaTresci(const QString &korzen, Rodzaj rodzaj) { return sciezka(korzen, wzglednaSciezkaTresci(rodzaj)); }

Wynik wezNumer(const QString &sciezka, Numeracja &wziety)
{
    WynikZ<Numeracja> w = plikNumeracji(sciezka).zmien([&sciezka](Numeracja &n) {
        // Refusing at the qint32 maximum keeps ++n.numer from overflowing; the error is returned
        // and nothing is taken.
        if (n.numer == std::numeric_limits<qint32>::max())
            return Wynik::blad(sciezka, QStringLiteral("Numer dokumentu osiągnął największą możliwą wartość (%1); "
                                                       "popraw numerator, zanim wydrukujesz kolejny dokument.")
                                            .arg(n.numer));
        ++n.numer;
        return Wynik::sukces();
    });
    // wziety is set only on success.
    if (w)
        wziety = *w;
    return w;
}

QByteArray doBajtow(const Tabela &t)
{
    QByteArray r(RozmiarDokumentu, '\0');
    // Titles fill cells 0 to 9 and amounts fill cells 10 to 19, each 201 bytes; the amount of row
    // 3 (i = 2) starts at (10 + 2) * 201 = 2412.
    for (int i = 0; i < LiczbaWierszy; ++i) {
        wpiszPole(r, i * RozmiarKomorki, PojemnoscKomorki, t.tytuly.value(i));
        wpiszPole(r, (LiczbaWierszy + i) * RozmiarKomorki, PojemnoscKomorki, t.kwoty.value(i));
    }
    return r;
}

Tabela tabelaZBajtow(const QByteArray &rekord)
{
    Tabela t;
    for (int i = 0; i < LiczbaWierszy; ++i) {
        // Indexing with [] relies on the default Tabela already holding ten titles and ten
        // amounts.
        t.tytuly[i] = czytajPole(rekord, i * RozmiarKomorki, PojemnoscKomorki);
        t.kwoty[i] = czytajPole(rekord, (LiczbaWierszy + i) * RozmiarKomorki, PojemnoscKomorki);
    }
    return t;
}

Wynik zapiszDokument(const QString &sciezka, const Tabela &t) { return plik::zastap(sciezka, doBajtow(t)); }

Wynik czytajDokument(const QString &sciezka, Tabela &t)
{
    QByteArray r;
    // Exactly RozmiarDokumentu bytes are read from offset 0.
    if (Wynik w = plik::czytaj(sciezka, RozmiarDokumentu, 0, r); !w)
        return w;
    t = tabelaZBajtow(r);
    return Wynik::sukces();
}

QString formatKwoty(double wartosc) { return kwotaTekst(wartosc, 8); }

QString wyrownaj(const QString &kwota)
{
    // " 12.5" becomes "   12.50"; "0.00", "" and "abc" are returned as typed.
    const double v = czytajLiczbe(kwota);
    return v != 0 ? formatKwoty(v) : kwota;
}

double suma(const QStringList &kwoty)
{
    double s = 0;
    for (const QString &k : kwoty)
        s += czytajLiczbe(k);
    return s;
}

// Unlike wyrownaj, this always formats, so an empty cash field becomes "    0.00".
QString wyrownajGotowke(const QString &tekst) { return formatKwoty(czytajLiczbe(tekst)); }

Wynik czytajTresci(const QString &sciezka, QStringList &linie) { return plik::czytajLinie(sciezka, linie); }

QString tytulPanelu(Rodzaj r) { return r == KW ? QStringLiteral("Dowód wypłaty") : QStringLiteral("Dowód wpłaty"); }
QString tytulOkna(Rodzaj r) { return r == KW ? QStringLiteral("Dokument Kw") : QStringLiteral("Dokument Kp"); }
QString etykietaKontrahenta(Rodzaj r) { return r == KW ? QStringLiteral("Komu") : QStringLiteral("Od kogo"); }

} // namespace kasa
