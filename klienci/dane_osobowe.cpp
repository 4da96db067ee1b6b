/*
 * Matches people against records and finds where they are named. Texts compare in Polish
 * collation, ignoring case and surrounding blanks, with a plain equality tried first. A record
 * belongs to a person when surname and first name match and, if the person has a phone or e-mail,
 * when one of them matches too. osobaPobytu scans a base file record by record for a stay
 * identifier. znajdz resets the search result, then runs the data-root survey and gathers the hits
 * of every file it reports.
 */
#include "klienci/dane_osobowe.h"

#include "common/rekord_pobytu.h"
#include "common/sciezki.h"
#include "klienci/dane_osobowe_pliki.h"

#include <QCollator>
#include <QLocale>

namespace dane_osobowe {

namespace {
// The collator of the guest list's sorting: Polish, without regard to case (accents count).
const QCollator &kolator()
{
    // Built once per thread by the lambda and reused on each later call.
    thread_local const QCollator k = [] {
        QCollator c{QLocale(QLocale::Polish, QLocale::Poland)};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return k;
}

// A phone by its digits; a number with a country code compares by its last nine.
QString cyfryTelefonu(const QString &t)
{
    QString c;
    for (const QChar z : t)
        if (z.isDigit())
            c += z;
    // A country code is dropped by keeping the last nine digits: "+48 600 100 200" gives
    // 48600100200, then 600100200, which equals "600-100-200".
    return c.size() > 9 ? c.right(9) : c;
}
} // namespace

QString Osoba::opis() const { return (nazwisko.trimmed() + ' ' + imie.trimmed()).trimmed(); }

bool takieSame(const QString &a, const QString &b)
{
    const QString x = a.trimmed(), y = b.trimmed();
    // Texts that are equal after trimming match without going through the collator.
    return x == y || kolator().compare(x, y) == 0;
}

bool nalezyDo(const Osoba &o, const QString &nazwisko, const QString &imie, const QString &telefon,
              const QString &poczta)
{
    // A person with a blank surname never matches any record.
    if (o.nazwisko.trimmed().isEmpty() || !takieSame(o.nazwisko, nazwisko) || !takieSame(o.imie, imie))
        return false;
    const QString tel = cyfryTelefonu(o.telefon);
    const QString mail = o.poczta.trimmed();
    // When the person has neither phone nor e-mail, the names alone decide.
    if (tel.isEmpty() && mail.isEmpty())
        return true;
    return (!tel.isEmpty() && tel == cyfryTelefonu(telefon)) ||
           (!mail.isEmpty() && mail.compare(poczta.trimmed(), Qt::CaseInsensitive) == 0);
}

QString usunieto() { return QStringLiteral("usunięto"); }

QString nazwaRodzaju(Rodzaj r)
{
    switch (r) {
    case Rodzaj::Gosc: return QStringLiteral("gość");
    case Rodzaj::Pobyt: return QStringLiteral("pobyt");
    case Rodzaj::KopiaWpisu: return QStringLiteral("kopia wpisu");
    case Rodzaj::Rezerwacja: return QStringLiteral("rezerwacja");
    case Rodzaj::Notatka: return QStringLiteral("notatka pobytu");
    case Rodzaj::Wzmianka: return QStringLiteral("wzmianka");
    case Rodzaj::Plik: return QStringLiteral("plik o gościu");
    case Rodzaj::Roboczy: return QStringLiteral("plik roboczy");
    case Rodzaj::InnyPlik: return QStringLiteral("inny plik");
    }
    return {};
}

WynikZ<Osoba> osobaPobytu(const QString &korzen, const QString &id, bool archiwum)
{
    using P = RekordPobytu;
    const QString baza = sciezka(korzen, archiwum ? ZestawBazy::archiwalna().baza : ZestawBazy::biezaca().baza);
    QByteArray b;
    if (Wynik w = czytajPlik(baza, b); !w)
        return w;
    // Only whole records are read; a shorter tail after the last full one is skipped.
    for (qsizetype i = 0; (i + 1) * P::Rozmiar <= b.size(); ++i) {
        const P r(b.mid(i * P::Rozmiar, P::Rozmiar));
        // The first stay with this identifier and a non-blank surname is taken; its phone and
        // e-mail stay empty.
        if (r.tekst(P::Id) == id && !r.tekst(P::Nazwisko).trimmed().isEmpty())
            return Osoba{r.tekst(P::Nazwisko).trimmed(), r.tekst(P::Imie).trimmed(), {}, {}};
    }
    return Wynik::blad(baza, QStringLiteral("Nie ma pobytu z gościem o identyfikatorze %1.").arg(id));
}

Wynik znajdz(const QString &korzen, const Plan &plan, Przeszukanie &p)
{
    // The result is cleared first, so hits from an earlier search never carry over, even on
    // failure.
    p = Przeszukanie{};
    p.plan = plan;
    Przeglad przeglad;
    if (Wynik w = przejrzyjKorzen(korzen, plan, przeglad, p.pominiete); !w)
        return w;
    for (const SkutekPliku &s : przeglad.skutki)
        p.trafienia += s.trafienia;
    return Wynik::sukces();
}

} // namespace dane_osobowe
