/*
 * Turns the bars of the Terminarz into two summaries. For the arrivals and departures of a day and
 * the next, each reservation or stay bar becomes a Ruch, filed under the day it arrives or leaves
 * on, then sorted by apartment row and guest. For the occupancy of a month, each bar adds its
 * nights inside the month, and those nights times its price, to the apartment of its row. The
 * apartment shares and the month's totals are worked out only after every bar has been added.
 */
#include "kalendor/zestawienia.h"

#include <algorithm>
#include <climits>

namespace kalendor {

namespace {
// Copies the reservation's guest, contact, status name, notes, dates, people, deposit and number
// into a Ruch.
Ruch ruch(const Rezerwacja &r)
{
    return {r.apartament, r.gosc(), r.telefon, nazwaStatusu(r.status), r.uwagi, r.przyjazd, r.wyjazd, r.osoby,
            r.zadatekGrosze, r.numer};
}
// A stay carries no phone, people, deposit or number, so those stay empty or 0; its identifier
// goes into the notes.
Ruch ruch(const Pobyt &p)
{
    return {p.apartament, p.gosc, {}, QStringLiteral("pobyt w lokatio"), QStringLiteral("ID pobytu ") + p.id,
            p.przyjazd, p.wyjazd, 0, 0, 0};
}
} // namespace

QList<DzienRuchu> przyjazdyIWyjazdy(const Terminarz &t, const QDate &dzien)
{
    // Both days start empty, so a day with no movement still appears.
    QList<DzienRuchu> dni = {{dzien, {}, {}}, {dzien.addDays(1), {}, {}}};
    // Whoever leaves on the day held its night before; whoever arrives the next day holds that night.
    for (const Pasek &p : t.paski(dzien.toJulianDay() - 1, dzien.toJulianDay() + 2, false)) {
        // The bar's own kind picks its source, either the reservation it points to or the stay at
        // its position.
        const Ruch r = p.rodzaj == Pasek::Rodzaj::Rezerwacja ? ruch(t.rezerwacja(p)) : ruch(t.pobyty()[p.pozycja]);
        for (DzienRuchu &d : dni) {
            if (r.przyjazd == d.dzien)
                d.przyjazdy.append(r);
            if (r.wyjazd == d.dzien)
                d.wyjazdy.append(r);
        }
    }
    // Apartments in the order of the list (those not on it last), then by guest.
    auto porzadek = [&t](const Ruch &a, const Ruch &b) {
        const int wa = t.wiersz(a.apartament), wb = t.wiersz(b.apartament);
        // An apartment with no row (wiersz below 0) gets INT_MAX, so it sorts after every listed
        // one.
        const int ka = wa < 0 ? INT_MAX : wa, kb = wb < 0 ? INT_MAX : wb;
        return ka != kb ? ka < kb : a.gosc < b.gosc;
    };
    for (DzienRuchu &d : dni) {
        // stable_sort keeps the bars' own order between two guests whose apartment and name are
        // equal.
        std::stable_sort(d.przyjazdy.begin(), d.przyjazdy.end(), porzadek);
        std::stable_sort(d.wyjazdy.begin(), d.wyjazdy.end(), porzadek);
    }
    return dni;
}

Oblozenie oblozenie(const Terminarz &t, const QDate &miesiac)
{
    Oblozenie o;
    o.miesiac = QDate(miesiac.year(), miesiac.month(), 1);
    o.dni = o.miesiac.daysInMonth();
    // The month is taken as a half-open range of Julian days, from the 1st up to the 1st of the
    // next month.
    const qint64 od = o.miesiac.toJulianDay(), doDnia = od + o.dni;
    for (const Apartament &a : t.apartamenty())
        o.apartamenty.append({a.numer, 0, 0, 0});
    for (const Pasek &p : t.paski(od, doDnia, false)) {
        // Only the nights inside the month count: a bar from the 28th of the month before to the
        // 3rd gives max(p.od, od) = the 1st and min(p.doDnia, doDnia) = the 3rd, which is 2
        // nights.
        const qint64 noce = std::min(p.doDnia, doDnia) - std::max(p.od, od);
        const qint64 cena = p.rodzaj == Pasek::Rodzaj::Rezerwacja ? t.rezerwacja(p).cenaGrosze
                                                                  : t.pobyty()[p.pozycja].cenaGrosze;
        // p.wiersz indexes apartamenty, which was filled in the order of t.apartamenty().
        o.apartamenty[p.wiersz].noce += int(noce);
        o.apartamenty[p.wiersz].przychodGrosze += noce * cena;
    }
    for (ObciazenieApartamentu &a : o.apartamenty) {
        // For example, 12 nights in a 30-day month give 40.0.
        a.procent = 100.0 * a.noce / o.dni;
        o.noce += a.noce;
        o.przychodGrosze += a.przychodGrosze;
    }
    // With no apartments the product would be 0, so the share is set to 0 instead of dividing.
    o.procent = o.apartamenty.isEmpty() ? 0 : 100.0 * o.noce / (double(o.dni) * o.apartamenty.size());
    return o;
}

QString tekstProcentu(double procent) { return QString::number(procent, 'f', 1) + QStringLiteral(" %"); }

} // namespace kalendor
