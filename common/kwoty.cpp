/*
 * Converts between numbers and two-decimal amount texts and derives VAT from gross. Every reader
 * goes through czytajPoczatek, which finds the longest numeric prefix. czytajKwote takes its
 * value, while jestLiczba and czytajLiczbe also require only blanks after it. zaokraglij2 and
 * vatZBrutto round by writing a value with kwotaTekst and reading it back.
 */
#include "common/kwoty.h"

#include <charconv>
#include <cmath>
#include <string>

QString kwotaTekst(double wartosc, int szerokosc)
{
    if (!std::isfinite(wartosc))
        wartosc = 0;
    // std::to_chars is exact and locale-independent (unlike snprintf under a Polish LC_NUMERIC).
    char bufor[400];
    // 400 characters hold the widest finite double in fixed notation with two decimals, over 300
    // digits before the point. A failure still falls back to 0.
    auto [koniec, blad] = std::to_chars(bufor, bufor + sizeof bufor, wartosc, std::chars_format::fixed, 2);
    if (blad != std::errc())
        return kwotaTekst(0, szerokosc);
    std::string tekst(bufor, koniec);
    // A small negative such as -0.004 prints as "-0.00"; dropping the sign keeps zero written one
    // way.
    if (tekst == "-0.00")
        tekst = "0.00";
    QString wynik = QString::fromLatin1(tekst.data(), qsizetype(tekst.size()));
    return szerokosc > wynik.size() ? wynik.rightJustified(szerokosc, ' ') : wynik;
}

namespace {
// The number at the start of the text: its value and where it ends.
struct Poczatek {
    double wartosc = 0;
    bool jest = false;  // at least one digit, and the value is a finite number
    qsizetype koniec = 0; // characters of the text taken
};

Poczatek czytajPoczatek(const QString &tekst)
{
    const QByteArray b = tekst.toLatin1();
    const char *const start = b.constData();
    const char *p = start;
    const char *const e = p + b.size();
    while (p < e && (*p == ' ' || *p == '\t'))
        ++p;
    bool ujemna = false;
    // std::from_chars rejects a leading plus, so both signs are consumed here and only the
    // magnitude is parsed.
    if (p < e && (*p == '-' || *p == '+')) {
        ujemna = *p == '-';
        ++p;
    }
    // The longest prefix made of digits, one point and an exponent with digits.
    const char *q = p;
    int cyfry = 0;
    while (q < e && *q >= '0' && *q <= '9')
        ++q, ++cyfry;
    if (q < e && *q == '.') {
        ++q;
        while (q < e && *q >= '0' && *q <= '9')
            ++q, ++cyfry;
    }
    if (cyfry == 0)
        return {};
    // An exponent is taken only when at least one digit follows it: "12e" reads 12 and stops
    // before the "e".
    if (q < e && (*q == 'e' || *q == 'E')) {
        const char *w = q + 1;
        if (w < e && (*w == '-' || *w == '+'))
            ++w;
        if (w < e && *w >= '0' && *w <= '9') {
            while (w < e && *w >= '0' && *w <= '9')
                ++w;
            q = w;
        }
    }
    double wartosc = 0;
    const auto [koniec, blad] = std::from_chars(p, q, wartosc, std::chars_format::general);
    // A value out of range, such as "1e999", gives 0 and jest false, but its characters still
    // count as taken.
    if (blad != std::errc() || !std::isfinite(wartosc))
        return {0, false, q - start};
    (void)koniec;
    return {ujemna ? -wartosc : wartosc, true, q - start};
}
} // namespace

double czytajKwote(const QString &tekst) { return czytajPoczatek(tekst).wartosc; }

bool jestLiczba(const QString &tekst)
{
    const Poczatek p = czytajPoczatek(tekst);
    if (!p.jest)
        return false;
    for (qsizetype i = p.koniec; i < tekst.size(); ++i)
        if (tekst[i] != u' ' && tekst[i] != u'\t')
            return false;
    return true;
}

double czytajLiczbe(const QString &tekst) { return jestLiczba(tekst) ? czytajPoczatek(tekst).wartosc : 0; }

double zaokraglij2(double wartosc) { return czytajKwote(kwotaTekst(wartosc, 0)); }

Vat vatZBrutto(double brutto, double stawka, bool obetnijUjemny)
{
    // For 100 at 8 %: 100/1.08 = 92.5926, plus 0.001 gives 92.5936, so the VAT is 7.4064 before
    // rounding.
    double vat = brutto - (brutto / (1 + stawka / 100) + 0.001);
    if (obetnijUjemny && !(vat >= 0))
        vat = 0;
    vat = zaokraglij2(vat);
    return {vat, brutto - vat};
}
