/*
 * Reads and writes the retention setting, one 61-byte record whose text field holds the number of
 * years. planPoTerminie lists the data root's files, maps each base of stays, and collects every
 * stay that still names someone, with its year. It groups those stays by person and decides, group
 * by group, whether the whole person or only single stays go into the plan.
 */
#include "klienci/dane_osobowe_przechowywanie.h"

#include "common/plik.h"
#include "common/pole.h"
#include "common/rekord_pobytu.h"
#include "common/sciezki.h"
#include "klienci/dane_osobowe_pliki.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace dane_osobowe {

namespace {
const QString PlikPrzechowywania = QStringLiteral("\\ADMINI\\przechowywanie.dat");
// The record is one byte longer than the field's capacity, and reading rejects a file of any other
// length.
constexpr int RozmiarUstawienia = 61;
constexpr int PojemnoscUstawienia = 60;

// baza is the shown name of the base file, carried into plan.pobyty. rok is 0 when no date gives a
// year.
struct PobytWBazie {
    QString baza, id, nazwisko, imie;
    int rok = 0;
};
} // namespace

QString sciezkaPrzechowywania(const QString &korzen) { return sciezka(korzen, PlikPrzechowywania); }

Wynik czytajLataPrzechowywania(const QString &korzen, int &lata)
{
    // Set first, so lata also holds the default on each error return.
    lata = DomyslneLata;
    const QString s = sciezkaPrzechowywania(korzen);
    if (!istnieje(s))
        return Wynik::sukces();
    QByteArray b;
    if (Wynik w = czytajPlik(s, b); !w)
        return w;
    bool ok = false;
    const int n = czytajPole(b, 0, PojemnoscUstawienia).trimmed().toInt(&ok);
    // Size and parse are checked together: a 61-byte file holding "0" or "100" is rejected, as is
    // a 62-byte one holding "5".
    if (b.size() != RozmiarUstawienia || !ok || n < 1 || n > NajwiecejLat)
        return Wynik::blad(s, QStringLiteral("Plik jest uszkodzony: nie zawiera liczby lat przechowywania danych "
                                             "(od 1 do %1).")
                                  .arg(NajwiecejLat));
    lata = n;
    return Wynik::sukces();
}

Wynik zapiszLataPrzechowywania(const QString &korzen, int lata)
{
    const QString s = sciezkaPrzechowywania(korzen);
    if (lata < 1 || lata > NajwiecejLat)
        return Wynik::blad(s, QStringLiteral("Liczba lat przechowywania danych musi wynosić od 1 do %1.").arg(NajwiecejLat));
    QByteArray b(RozmiarUstawienia, '\0');
    wpiszPole(b, 0, PojemnoscUstawienia, QString::number(lata));
    return plik::zastap(s, b);
}

int rokPobytu(const QString &oddaty, const QString &dodaty)
{
    // dodaty is tried before oddaty. "2019-08-14" gives 2019. "20190814" gives nothing, because a
    // digit follows the four, and the next date is tried.
    for (const QString &d : {dodaty, oddaty}) {
        const QString t = d.trimmed();
        bool ok = false;
        const int rok = t.left(4).toInt(&ok);
        if (t.size() >= 4 && ok && rok >= 1900 && rok <= 2099 && (t.size() == 4 || !t[4].isDigit()))
            return rok;
    }
    return 0;
}

// With lata 5, a 2018 stay is past on 2024-01-01 (2023 < 2024) but not on 2023-12-31. Year 0 is
// never past.
bool poTerminie(int rokPobytu, int lata, const QDate &dzis) { return rokPobytu > 0 && rokPobytu + lata < dzis.year(); }

Wynik planPoTerminie(const QString &korzen, int lata, const QDate &dzis, Plan &plan)
{
    using P = RekordPobytu;
    plan = Plan{};
    QList<PlikDanych> pliki;
    QStringList pominiete;
    if (Wynik w = plikiDanych(korzen, pliki, pominiete); !w)
        return w;
    QList<PobytWBazie> pobyty;
    for (const PlikDanych &p : pliki) {
        if (!p.baza || p.format != Format::Pobyty)
            continue;
        plik::Rekordy mapa;
        if (Wynik w = czytajMapa(p.sciezka, mapa); !w)
            return w;
        const QByteArrayView b = mapa.bajty();
        if (b.size() % P::Rozmiar)
            return Wynik::blad(p.sciezka, QStringLiteral("Plik jest uszkodzony: jego długość (%1 B) nie jest "
                                                         "wielokrotnością rekordu (%2 B).")
                                              .arg(b.size())
                                              .arg(P::Rozmiar));
        for (qsizetype i = 0; i * P::Rozmiar < b.size(); ++i) {
            const P r(b.sliced(i * P::Rozmiar, P::Rozmiar).toByteArray());
            const QString nazwisko = r.tekst(P::Nazwisko);
            // Blank entries and ones already holding the erasure marker are skipped, so an erased
            // stay never joins a group.
            if (nazwisko.trimmed().isEmpty() || nazwisko == usunieto())
                continue;
            pobyty.append({p.nazwa, r.tekst(P::Id), nazwisko, r.tekst(P::Imie),
                           rokPobytu(r.tekst(P::Oddaty), r.tekst(P::Dodaty))});
        }
    }
    // The stays of one person together, as the guest list would sort them.
    QCollator k{QLocale(QLocale::Polish, QLocale::Poland)};
    k.setCaseSensitivity(Qt::CaseInsensitive);
    // The sort is stable, so one person's stays keep their base-file order. Trimming keeps field
    // padding from splitting a person.
    std::stable_sort(pobyty.begin(), pobyty.end(), [&k](const PobytWBazie &a, const PobytWBazie &b) {
        if (const int c = k.compare(a.nazwisko.trimmed(), b.nazwisko.trimmed()))
            return c < 0;
        return k.compare(a.imie.trimmed(), b.imie.trimmed()) < 0;
    });
    for (qsizetype od = 0; od < pobyty.size();) {
        qsizetype doK = od + 1;
        // A group is the run of adjacent entries that takieSame pairs with its first entry by both
        // surname and first name.
        while (doK < pobyty.size() && takieSame(pobyty[doK].nazwisko, pobyty[od].nazwisko) &&
               takieSame(pobyty[doK].imie, pobyty[od].imie))
            ++doK;
        // One stay without a year, or still within the retention, keeps the person. Example: stays
        // of 2015 and 2022, lata 5, in 2024: 2020 < 2024 but 2027 ≥ 2024, so only the 2015 stay
        // enters plan.pobyty.
        const bool wszystkie = std::all_of(pobyty.begin() + od, pobyty.begin() + doK,
                                           [&](const PobytWBazie &p) { return poTerminie(p.rok, lata, dzis); });
        if (wszystkie) {
            plan.osoby.append({pobyty[od].nazwisko.trimmed(), pobyty[od].imie.trimmed(), {}, {}});
        } else {
            for (qsizetype i = od; i < doK; ++i)
                if (poTerminie(pobyty[i].rok, lata, dzis))
                    plan.pobyty.append({pobyty[i].baza, pobyty[i].id, {pobyty[i].nazwisko, pobyty[i].imie, {}, {}}});
        }
        od = doK;
    }
    return Wynik::sukces();
}

} // namespace dane_osobowe
