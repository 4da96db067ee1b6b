/*
 * Writes whole numbers and amounts in Polish words. slowaGrupy turns a group of up to three digits
 * into words from one of two tables. LiczbaSlownie cuts the decimal digits into such groups from
 * the right and adds scale words through dopiszSkale. KwotaSlownie splits the amount's text into
 * złote and grosze and calls LiczbaSlownie for each, with unit words from slowoZlote and
 * slowoGrosze.
 */
#include "common/slownie.h"

#include "common/kwoty.h"

#include <QStringList>

#include <algorithm>

namespace {

struct TablicaSlow {
    QStringList jednosci;  // 1 to 9
    QString dziesiec;      // the ten word
    // Parallel lists: the unit word at index k of tematyKlucze is replaced by the stem at index k
    // before the teen ending, so "cztery" becomes "czter" + "naście".
    QStringList tematyKlucze, tematy; // units words replaced by their teen stems
    QString nascie;        // teen ending
    QStringList dziesiatki; // 2 to 9 (index 0 = 2), each ends with a blank
    QStringList setki;      // 1 to 9, each ends with a blank
    // Whole words for exactly 10, 100, 1000, 10000 and 100000, used by LiczbaSlownie's switch.
    QString calosc10, calosc100, calosc1000, calosc10000, calosc100000;
};

// Both tables are function-local statics, built once on first call.
const TablicaSlow &tablica(bool polskie)
{
    static const TablicaSlow zPolskimi{
        {"jeden", "dwa", "trzy", "cztery", "pięć", "sześć", "siedem", "osiem", "dziewięć"},
        "dziesięć",
        {"jeden", "cztery", "pięć", "sześć", "dziewięć"},
        {"jede", "czter", "pięt", "szes", "dziewięt"},
        "naście",
        {"dwadzieścia ", "trzydzieści ", "czterdzieści ", "pięćdziesiąt ", "sześćdziesiąt ", "siedemdziesiąt ",
         "osiemdziesiąt ", "dziewięćdziesiąt "},
        {"sto ", "dwieście ", "trzysta ", "czterysta ", "pięćset ", "sześćset ", "siedemset ", "osiemset ",
         "dziewięćset "},
        "dziesięć ", "sto ", "tysiąc ", "dziesięćtysiecy ", "stotysiecy "};
    static const TablicaSlow bezPolskich{
        {"jeden", "dwa", "trzy", "cztery", "pieć", "szesc", "siedem", "osiem", "dziewieć"},
        "dziesieć",
        {"jeden", "cztery", "pieć", "szesc", "dziewieć"},
        {"jede", "czter", "piet", "szes", "dziewiet"},
        "nascie",
        {"dwadziescia ", "trzydziesci ", "czterdziesci ", "piecdziesiat ", "szescdziesiat ", "siedemdziesiat ",
         "osiemdziesiat ", "dziewiecdziesiat "},
        {"sto ", "dwiescie ", "trzysta ", "czterysta ", "piecset ", "szescset ", "siedemset ", "osiemset ",
         "dziewiecset "},
        "dziesiec ", "sto ", "tysiac ", "dziesiectysiecy ", "stotysiecy "};
    return polskie ? zPolskimi : bezPolskich;
}

// Words of one digit group of one to three digits ("005" included); "000" gives the empty word.
QString slowaGrupy(const QString &grupa, const TablicaSlow &t)
{
    const int n = int(grupa.size());
    // cyfra(0) is the last character, so position counts from the right whatever the group's
    // length.
    auto cyfra = [&](int odPrawej) { return grupa.at(n - 1 - odPrawej).digitValue(); };
    QString w;
    if (const int j = cyfra(0); j > 0)
        w = t.jednosci.at(j - 1);
    if (n >= 2) {
        const int d = cyfra(1);
        // Teens, traced: "15" gives "pięć", found in the keys, then "pięt" + "naście". "12" gives
        // "dwa", not a key, so "dwanaście". "10" has no unit word, so it takes dziesiec, which
        // gets no ending.
        if (d == 1) {
            if (w.isEmpty())
                w = t.dziesiec;
            if (const qsizetype k = t.tematyKlucze.indexOf(w); k >= 0)
                w = t.tematy.at(k);
            if (w != t.dziesiec)
                w += t.nascie;
        } else if (d >= 2) {
            // The tens word carries its own blank. "23" gives "dwadzieścia trzy", and "20" leaves
            // a trailing blank that becomes the double blank before the unit.
            w = t.dziesiatki.at(d - 2) + w;
        }
    }
    if (n >= 3) {
        if (const int s = cyfra(2); s > 0)
            w = t.setki.at(s - 1) + w;
    }
    return w;
}

void dopiszSkale(QString &r, const QString &slowa, const char *jeden, const char *wiele)
{
    // Only a group that is exactly "jeden" takes the singular scale word; "dwa" takes the plural.
    // A "000" group gives the empty word and adds nothing.
    if (slowa == QLatin1String("jeden"))
        r += slowa + QString::fromUtf8(jeden);
    else if (!slowa.isEmpty())
        r += slowa + QString::fromUtf8(wiele);
}

} // namespace

QString LiczbaSlownie(qint64 n, const QString &jednostka, bool polskieZnaki)
{
    const TablicaSlow &t = tablica(polskieZnaki);
    // Exact round values skip the general path, so 1000 gives "tysiąc " and not "jeden tysiąc ".
    switch (n) {
    case 10: return t.calosc10 + jednostka;
    case 100: return t.calosc100 + jednostka;
    case 1000: return t.calosc1000 + jednostka;
    case 10000: return t.calosc10000 + jednostka;
    case 100000: return t.calosc100000 + jednostka;
    default: break;
    }
    if (n < 1)
        return ' ' + jednostka;
    const QString cyfry = QString::number(n);
    // Thirteen digits or more, from 1000000000000 up, are written in figures.
    if (cyfry.size() > 12)
        return cyfry + ' ' + jednostka;
    // Groups from the right: units, thousands, millions, then everything left for the billions.
    const qsizetype d = cyfry.size();
    // Trace for 2500: d is 4. Group 0 spans 1 to 4, "500". Group 1 spans 0 to 1, "2". Groups 2 and
    // 3 have koniec ≤ 0 and are empty.
    auto grupa = [&](int ktora) { // 0 = units ... 3 = billions
        const qsizetype koniec = d - 3 * ktora;
        if (koniec <= 0)
            return QString();
        const qsizetype poczatek = std::max<qsizetype>(0, koniec - 3);
        return slowaGrupy(cyfry.mid(poczatek, koniec - poczatek), t);
    };
    QString r;
    dopiszSkale(r, grupa(3), " miliard ", " miliardów ");
    dopiszSkale(r, grupa(2), " milion ", " milionów ");
    dopiszSkale(r, grupa(1), " tysiąc ", " tysięcy ");
    r += grupa(0);
    return r + ' ' + jednostka;
}

QString slowoZlote(qint64 n, bool polskie)
{
    if (n == 1)
        return polskie ? QStringLiteral("złoty") : QStringLiteral("zloty");
    if (n >= 2 && n <= 4)
        return polskie ? QStringLiteral("złote") : QStringLiteral("zlote");
    return polskie ? QStringLiteral("złotych") : QStringLiteral("zlotych");
}

QString slowoGrosze(qint64 n)
{
    if (n == 1)
        return QStringLiteral("grosz");
    if (n >= 2 && n <= 4)
        return QStringLiteral("grosze");
    return QStringLiteral("groszy");
}

QString KwotaSlownie(double kwota, bool polskieZnaki)
{
    // Split the two-decimal text, so that złote and grosze are those the figures show.
    const QString tekst = kwotaTekst(kwota, 0);
    QString zlote, grosze;
    // A negative text leaves both parts empty, which gives " ".
    if (!tekst.startsWith('-')) {
        const qsizetype kropka = tekst.indexOf('.');
        const QString calosc = tekst.left(kropka);
        const qint64 g = tekst.mid(kropka + 1).toLongLong();
        bool ok = false;
        qint64 z = calosc.toLongLong(&ok);
        // The złote side is skipped only when the whole part parses as zero. If it does not parse,
        // the figures are kept and take the plural unit through slowoZlote(5).
        if (z > 0 || !ok) {
            // A whole part beyond qint64 is written in figures by LiczbaSlownie's own rule.
            zlote = ok ? LiczbaSlownie(z, slowoZlote(z, polskieZnaki), polskieZnaki)
                       : calosc + ' ' + slowoZlote(5, polskieZnaki);
        }
        if (g > 0)
            grosze = LiczbaSlownie(g, slowoGrosze(g), true);
    }
    return zlote + ' ' + grosze;
}
