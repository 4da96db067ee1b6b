/*
 * Reads a portal's iCalendar text into all-day events and writes each apartment's busy nights as a
 * feed. On import, czytajKalendarz clears the list and runs the checks in order (size, first line,
 * nesting, libical's parse and its error properties, event and recurrence counts), dropping
 * anything gathered once one refuses; czytajPlikKalendarza puts a file through the same path.
 * rezerwacjeZImportu turns the events into tentative reservations. On export, kalendarzApartamentu
 * builds one calendar per apartment from the Terminarz, and eksportujKanaly writes it under the
 * name plikKanalu gives.
 */
#include "kalendor/ical.h"

#include "common/plik.h"
#include "common/sciezki.h"
#include "kalendor/daty.h"
#include "kalendor/pliki.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <libical/ical.h>

#include <memory>

namespace kalendor {

namespace {
// Freeing a calendar through this deleter also frees the events added to it, so no event is freed
// on its own.
struct Zwolnij {
    void operator()(icalcomponent *c) const { icalcomponent_free(c); }
};
using Komponent = std::unique_ptr<icalcomponent, Zwolnij>;

Wynik odmowa(const QString &nazwa, const QString &powod, const QString &szczegoly = {})
{
    return Wynik::blad(nazwa, powod + QStringLiteral(" Nic nie zaimportowano."), szczegoly);
}

QDate data(const icaltimetype &t)
{
    if (icaltime_is_null_time(t))
        return {};
    // Only the date part is taken; a date-time start or end keeps its calendar day as written, and
    // a day outside 2000–2099 gives an invalid date.
    const QDate d(t.year, t.month, t.day);
    return wZakresie(d) ? d : QDate();
}

icaltimetype dzien(const QDate &d)
{
    // Starting from the null date makes the value a date with no time, so DTSTART and DTEND are
    // written as all-day values.
    icaltimetype t = icaltime_null_date();
    t.year = d.year();
    t.month = d.month();
    t.day = d.day();
    return t;
}

// How deep BEGIN lines nest; lines are looked at as they stand (a folded line begins with a blank).
int glebokosc(const QByteArray &tekst)
{
    int poziom = 0, najglebiej = 0;
    qsizetype i = 0;
    while (i < tekst.size()) {
        qsizetype k = tekst.indexOf('\n', i);
        if (k < 0)
            k = tekst.size();
        const QByteArrayView linia = QByteArrayView(tekst).sliced(i, k - i).trimmed();
        // BEGIN and END are matched without regard to case on trimmed lines; a calendar with
        // events and alarms reaches depth 3.
        if (linia.size() >= 6 && qstrnicmp(linia.data(), "BEGIN:", 6) == 0)
            najglebiej = qMax(najglebiej, ++poziom);
        else if (linia.size() >= 4 && qstrnicmp(linia.data(), "END:", 4) == 0)
            --poziom;
        i = k + 1;
    }
    return najglebiej;
}
} // namespace

namespace {
Wynik czytaj(const QByteArray &tekst, const QString &nazwa, QList<Zdarzenie> &zdarzenia)
{
    if (tekst.size() > NajwiekszyKalendarz)
        return odmowa(nazwa, QStringLiteral("Plik kalendarza jest za duży (ponad %1 MB); kalendarz z portalu ma "
                                            "zwykle kilka kilobajtów.")
                                 .arg(NajwiekszyKalendarz / (1024 * 1024)));
    const QByteArray poczatek = tekst.left(64).trimmed();
    // A UTF-8 byte order mark is accepted only before an upper-case BEGIN:VCALENDAR; without it
    // the case does not matter.
    if (!poczatek.startsWith("\xEF\xBB\xBF" "BEGIN:VCALENDAR") && !poczatek.toUpper().startsWith("BEGIN:VCALENDAR"))
        return odmowa(nazwa, QStringLiteral("To nie jest plik kalendarza iCalendar (nie zaczyna się od "
                                            "BEGIN:VCALENDAR)."));
    // The nesting is measured on the raw text before libical builds its tree, so a deeply nested
    // file never reaches the parser.
    if (glebokosc(tekst) > 3)
        return odmowa(nazwa, QStringLiteral("Plik kalendarza ma składniki zagnieżdżone głębiej niż kalendarz, "
                                            "wydarzenie i przypomnienie."));
    // With errors not fatal, libical records what it cannot read as X-LIC-ERROR properties in the
    // tree, counted below, instead of stopping.
    icalerror_set_errors_are_fatal(0);
    const Komponent kalendarz(icalparser_parse_string(tekst.constData()));
    if (!kalendarz || icalcomponent_isa(kalendarz.get()) != ICAL_VCALENDAR_COMPONENT)
        return odmowa(nazwa, QStringLiteral("Plik kalendarza jest uszkodzony: nie zawiera jednego kalendarza "
                                            "iCalendar."));
    if (icalcomponent_count_errors(kalendarz.get()) > 0) {
        QString szczegoly;
        // The search goes down the first-child chain only (the calendar, its first component, that
        // one's first) and stops at the first error text; szczegoly stays empty when none of them
        // holds one.
        for (icalcomponent *c = kalendarz.get(); c && szczegoly.isEmpty();
             c = icalcomponent_get_first_component(c, ICAL_ANY_COMPONENT)) {
            if (icalproperty *p = icalcomponent_get_first_property(c, ICAL_XLICERROR_PROPERTY))
                szczegoly = QString::fromUtf8(icalproperty_get_xlicerror(p));
        }
        return odmowa(nazwa, QStringLiteral("Plik kalendarza jest uszkodzony: libical znalazł w nim błędy składni."),
                      szczegoly);
    }
    int ileZdarzen = 0, powtorzen = 0;
    for (icalcomponent *e = icalcomponent_get_first_component(kalendarz.get(), ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(kalendarz.get(), ICAL_VEVENT_COMPONENT)) {
        // Cancelled events and those outside 2000–2099 still count towards the limit, as they are
        // counted before being skipped.
        if (++ileZdarzen > NajwiecejZdarzen)
            return odmowa(nazwa, QStringLiteral("Plik kalendarza ma ponad %1 wydarzeń.").arg(NajwiecejZdarzen));
        if (icalcomponent_get_status(e) == ICAL_STATUS_CANCELLED)
            continue;
        const icaltimetype start = icalcomponent_get_dtstart(e);
        const QDate od = data(start);
        QDate doDnia = data(icalcomponent_get_dtend(e));
        if (!od.isValid())
            continue; // no date of 2000–2099: nothing to hold
        // Example: DTSTART 2026-07-10 with no DTEND, or with DTEND on the same day, gives
        // 2026-07-10 to 2026-07-11, one night.
        if (!doDnia.isValid() || doDnia <= od)
            doDnia = od.addDays(1); // a one-day event, or one within a day, holds that night
        const qint64 noce = od.daysTo(doDnia);
        const QString uid = QString::fromUtf8(icalcomponent_get_uid(e));
        const QString opis = QString::fromUtf8(icalcomponent_get_summary(e)).trimmed();
        icalproperty *regula = icalcomponent_get_first_property(e, ICAL_RRULE_PROPERTY);
        if (!regula) {
            zdarzenia.append({uid, opis, od, doDnia});
            continue;
        }
        const icalrecurrencetype r = icalproperty_get_rrule(regula);
        // A rule with neither COUNT nor UNTIL is refused here, before any iterator is made.
        if (r.count == 0 && icaltime_is_null_time(r.until))
            return odmowa(nazwa, QStringLiteral("Wydarzenie „%1” powtarza się bez końca.").arg(opis));
        icalrecur_iterator *it = icalrecur_iterator_new(r, start);
        if (!it)
            return odmowa(nazwa, QStringLiteral("Wydarzenie „%1” ma niepoprawną regułę powtarzania.").arg(opis));
        // The occurrence counter is shared by all events of the file, so 600 occurrences in one
        // event and 500 in another are refused together; each occurrence counts even when its day
        // is dropped.
        for (icaltimetype t = icalrecur_iterator_next(it); !icaltime_is_null_time(t); t = icalrecur_iterator_next(it)) {
            if (++powtorzen > NajwiecejPowtorzen) {
                icalrecur_iterator_free(it);
                return odmowa(nazwa, QStringLiteral("Powtarzające się wydarzenia dają ponad %1 terminów.")
                                         .arg(NajwiecejPowtorzen));
            }
            const QDate d = data(t);
            // Each occurrence keeps the nights of the first one and gets its own uid: "abc" on
            // 2026-08-01 becomes "abc/20260801".
            if (d.isValid())
                zdarzenia.append({uid + QLatin1Char('/') + d.toString(QStringLiteral("yyyyMMdd")), opis, d, d.addDays(noce)});
        }
        icalrecur_iterator_free(it);
    }
    return Wynik::sukces();
}

} // namespace

Wynik czytajKalendarz(const QByteArray &tekst, const QString &nazwa, QList<Zdarzenie> &zdarzenia)
{
    zdarzenia.clear();
    const Wynik w = czytaj(tekst, nazwa, zdarzenia);
    if (!w)
        zdarzenia.clear(); // a refused file gives nothing, not the events before the refusal
    return w;
}

Wynik czytajPlikKalendarza(const QString &sciezka, QList<Zdarzenie> &zdarzenia)
{
    zdarzenia.clear();
    QFile f(rozwiaz(sciezka));
    const QString nazwa = QFileInfo(sciezka).fileName();
    if (f.size() > NajwiekszyKalendarz)
        return czytajKalendarz(QByteArray(NajwiekszyKalendarz + 1, ' '), nazwa, zdarzenia);
    if (!f.open(QIODevice::ReadOnly))
        return plik::blad(sciezka, f);
    const QByteArray tekst = f.read(NajwiekszyKalendarz + 1); // a file growing meanwhile is still cut off
    if (f.error() != QFileDevice::NoError)
        return plik::blad(sciezka, f);
    Wynik w = czytajKalendarz(tekst, nazwa, zdarzenia);
    // Only a refusal gets the path; a success carries none.
    if (!w)
        w.plik = sciezka;
    return w;
}

QList<Rezerwacja> rezerwacjeZImportu(const QList<Zdarzenie> &zdarzenia, const QString &apartament,
                                     const QString &nazwaPliku, const QDate &dzis, int &miniete)
{
    miniete = 0;
    QList<Rezerwacja> wynik;
    for (const Zdarzenie &z : zdarzenia) {
        // An event whose departure is today or earlier holds no night from today: with dzis
        // 2026-05-10, a stay 05-08 to 05-10 is skipped and counted in miniete.
        if (z.doDnia <= dzis) {
            ++miniete;
            continue;
        }
        Rezerwacja r;
        r.status = Status::Wstepna;
        r.zrodlo = Zrodlo::Import;
        r.apartament = apartament;
        r.przyjazd = z.od;
        r.wyjazd = z.doDnia;
        // The name and the note are cut to the record's field capacities, so a long summary is
        // shortened rather than refused.
        r.nazwisko = (z.opis.isEmpty() ? QStringLiteral("Rezerwacja z portalu") : z.opis).left(rekord::Nazwisko.pojemnosc);
        r.uwagi = (QStringLiteral("Import z pliku ") + nazwaPliku).left(rekord::Uwagi.pojemnosc);
        r.uid = z.uid;
        wynik.append(r);
    }
    return wynik;
}

QByteArray kalendarzApartamentu(const Terminarz &t, const QString &apartament, const QDate &od)
{
    const Komponent kalendarz(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    icalcomponent_add_property(kalendarz.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(kalendarz.get(), icalproperty_new_prodid("-//lokatio//kalendor//PL"));
    icalcomponent_add_property(kalendarz.get(), icalproperty_new_calscale("GREGORIAN"));
    icalcomponent_add_property(kalendarz.get(), icalproperty_new_method(ICAL_METHOD_PUBLISH));
    const int wiersz = t.wiersz(apartament);
    // The uid is built from the reservation number or the stay's id and the apartment's
    // percent-encoded key, so each export gives the same event the same uid.
    const QByteArray klucz = QUrl::toPercentEncoding(kluczApartamentu(apartament));
    const icaltimetype teraz = icaltime_current_time_with_zone(icaltimezone_get_utc_timezone());
    // From od to the last day of 2099; the bars of every apartment come back and those on other
    // rows are skipped.
    for (const Pasek &p : t.paski(od.toJulianDay(), QDate(OstatniRok, 12, 31).toJulianDay(), false)) {
        if (p.wiersz != wiersz)
            continue;
        icalcomponent *e = icalcomponent_new(ICAL_VEVENT_COMPONENT);
        const QByteArray uid = p.rodzaj == Pasek::Rodzaj::Rezerwacja
                                   ? "kalendor-rezerwacja-" + QByteArray::number(p.numer) + "@" + klucz
                                   : "kalendor-pobyt-" + t.pobyty()[p.pozycja].id.toUtf8() + "@" + klucz;
        icalcomponent_set_uid(e, uid.constData());
        // All events of one export share one DTSTAMP, taken once in UTC.
        icalcomponent_set_dtstamp(e, teraz);
        icalcomponent_set_dtstart(e, dzien(QDate::fromJulianDay(p.od)));
        // For all-day values DTEND is the first day not held, matching the free departure day of
        // the half-open range.
        icalcomponent_set_dtend(e, dzien(QDate::fromJulianDay(p.doDnia)));
        icalcomponent_set_summary(e, "Zajęte");
        icalcomponent_add_property(e, icalproperty_new_transp(ICAL_TRANSP_OPAQUE));
        // The calendar takes the event over here and frees it with itself.
        icalcomponent_add_component(kalendarz.get(), e);
    }
    // The text comes back in a buffer the caller must free, so it is copied into the QByteArray
    // first.
    char *tekst = icalcomponent_as_ical_string_r(kalendarz.get());
    const QByteArray wynik(tekst);
    icalmemory_free_buffer(tekst);
    return wynik;
}

QString plikKanalu(const QString &apartament)
{
    QString nazwa;
    // NFKD splits accented letters into a base letter and marks, which are dropped; ł and Ł do not
    // split and are mapped by hand. Example: "Łąka 3" gives "Laka_3.ics".
    for (const QChar c : apartament.trimmed().normalized(QString::NormalizationForm_KD)) {
        if (c.isMark())
            continue;
        const QChar z = c == QChar(u'ł') ? QChar(u'l') : c == QChar(u'Ł') ? QChar(u'L') : c;
        nazwa += z.unicode() < 128 && (z.isLetterOrNumber() || z == u'-') ? z : QChar(u'_');
    }
    return nazwa + QStringLiteral(".ics");
}

Wynik eksportujKanaly(const Terminarz &t, const QDate &od, QStringList &zapisane)
{
    zapisane.clear();
    const QString katalog = sciezka(t.korzen(), QString::fromLatin1(SciezkaKanalow));
    // The folder is not created here; a missing one refuses the export before any file is written.
    if (!QFileInfo(katalog).isDir())
        return Wynik::blad(katalog, przyczyny::brakKatalogu() +
                                        QStringLiteral(" Folder kalendarzy dla portali zakłada program lokatio-drzewo."));
    for (const Apartament &a : t.apartamenty()) {
        const QString s = katalog + QLatin1Char('/') + plikKanalu(a.numer);
        // The first failure stops the loop; feeds written before it stay on disk and are listed in
        // zapisane.
        if (Wynik w = plik::zastap(s, kalendarzApartamentu(t, a.numer, od)); !w)
            return w;
        zapisane.append(s);
    }
    return Wynik::sukces();
}

} // namespace kalendor
