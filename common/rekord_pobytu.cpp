/*
 * Describes the stay record and the files of a base, and hands out identifiers from the base's
 * counter file. One table, indexed by the Pole enum, gives each field's byte offset and capacity.
 * Field text is read and written through czytajPole and wpiszPole on the record's fixed-size
 * buffer. ZestawBazy supplies the relative paths of the current and archive bases, from which the
 * first base record and the counter file are made. czytajLicznik only reads the counter, while
 * wezIdentyfikator raises it through the file's zmien.
 */
#include "common/rekord_pobytu.h"

#include "common/kwoty.h"
#include "common/plik.h"
#include "common/pole.h"
#include "common/sciezki.h"

#include <array>
#include <limits>

namespace {
struct OpisPola {
    const char *nazwa;
    PolePobytu pole;
};

// Indexed by Pole, so the entries must stay in enum order. Each capacity ends one byte before the
// next offset: id covers 0 to 9 and apartament starts at 11. The last field covers 798 to 817 of
// the 819 bytes.
constexpr std::array<OpisPola, RekordPobytu::LiczbaPol> opisy{{
    {"id", {0, 10}},
    {"apartament", {11, 10}},
    {"imie", {22, 30}},
    {"nazwisko", {53, 30}},
    {"adres", {84, 50}},
    {"miejscowosc", {135, 50}},
    {"wojewodztwo", {186, 30}},
    {"poczta", {217, 50}},
    {"telefon", {268, 50}},
    {"uwaga1", {319, 100}},
    {"uwaga2", {420, 100}},
    {"uwaga3", {521, 100}},
    {"uwaga4", {622, 100}},
    {"oddaty", {723, 15}},
    {"dodaty", {739, 15}},
    {"ilenocy", {755, 10}},
    {"cena", {766, 15}},
    {"razem", {782, 15}},
    {"formaplatnosci", {798, 20}},
}};
} // namespace

PolePobytu RekordPobytu::pole(Pole p) { return opisy[p].pole; }
const char *RekordPobytu::nazwa(Pole p) { return opisy[p].nazwa; }

// Cuts longer input and zero-pads shorter input, so every table offset is in range. A 500-byte
// input gets 319 zero bytes appended.
RekordPobytu::RekordPobytu(const QByteArray &bajty) : m_bajty(bajty.left(Rozmiar))
{
    m_bajty.resize(Rozmiar, '\0');
}

QString RekordPobytu::tekst(Pole p) const { return czytajPole(m_bajty, opisy[p].pole.offset, opisy[p].pole.pojemnosc); }

void RekordPobytu::ustaw(Pole p, const QString &tekst)
{
    wpiszPole(m_bajty, opisy[p].pole.offset, opisy[p].pole.pojemnosc, tekst);
}

QString normalizujCene(const QString &cena) { return kwotaTekst(czytajLiczbe(cena), 8); }

ZestawBazy ZestawBazy::biezaca()
{
    return {QStringLiteral("\\DANE\\umowy_n.dat"), QStringLiteral("\\DANE\\umowy_n_lista.dat"),
            QStringLiteral("\\DANE\\fonty_listy_n_2007.dat"), QStringLiteral("\\ADMINI\\id_n.dat"), false};
}

ZestawBazy ZestawBazy::archiwalna()
{
    return {QStringLiteral("\\DANE\\umowy_ar.dat"), QStringLiteral("\\DANE\\umowy_ar_lista.dat"),
            QStringLiteral("\\DANE\\fonty_listy_ar_2007.dat"), QStringLiteral("\\ADMINI\\id_ar.dat"), true};
}

QByteArray pierwszyRekordBazy(const ZestawBazy &zestaw)
{
    RekordPobytu pierwszy;
    // The archive's first record keeps an all-zero id. A current base's first record holds "1",
    // which is why its counter starts at 2.
    if (!zestaw.archiwum)
        pierwszy.ustaw(RekordPobytu::Id, QStringLiteral("1"));
    return pierwszy.bajty();
}

Wynik utworzBazeGdyBrak(const QString &korzen, const ZestawBazy &zestaw)
{
    return plik::utworzGdyBrak(sciezka(korzen, zestaw.baza), pierwszyRekordBazy(zestaw));
}

LicznikIdentyfikatorow LicznikIdentyfikatorow::zBajtow(const QByteArray &rekord) { return {czytajInt(rekord, 0)}; }

QByteArray LicznikIdentyfikatorow::doBajtow() const
{
    QByteArray b(Rozmiar, '\0');
    wpiszInt(b, 0, wartosc);
    return b;
}

PlikRekordu<LicznikIdentyfikatorow> plikLicznika(const QString &korzen, const ZestawBazy &zestaw)
{
    return PlikRekordu<LicznikIdentyfikatorow>(sciezka(korzen, zestaw.licznik));
}

Wynik utworzLicznikGdyBrak(const QString &korzen, const ZestawBazy &zestaw)
{
    // The counter is created holding 2, because a new current base's first record already uses
    // identifier 1.
    return plikLicznika(korzen, zestaw).utworzGdyBrak({2});
}

namespace {
// Identifiers are positive: anything else is a damaged counter, never handed out.
Wynik sprawdzLicznik(const QString &s, qint32 c)
{
    if (c < 1)
        return Wynik::blad(s, QStringLiteral("Licznik identyfikatorów ma niepoprawną wartość (%1).").arg(c));
    return Wynik::sukces();
}
} // namespace

Wynik czytajLicznik(const QString &korzen, const ZestawBazy &zestaw, qint32 &wartosc)
{
    const PlikRekordu<LicznikIdentyfikatorow> p = plikLicznika(korzen, zestaw);
    const WynikZ<LicznikIdentyfikatorow> w = p.czytaj();
    if (!w)
        return w;
    // A counter below 1 returns an error naming the file and leaves wartosc unchanged.
    if (Wynik s = sprawdzLicznik(p.sciezka(), w->wartosc); !s)
        return s;
    wartosc = w->wartosc;
    return Wynik::sukces();
}

Wynik wezIdentyfikator(const QString &korzen, const ZestawBazy &zestaw, qint32 &wartosc)
{
    const PlikRekordu<LicznikIdentyfikatorow> p = plikLicznika(korzen, zestaw);
    const WynikZ<LicznikIdentyfikatorow> w = p.zmien([&p](LicznikIdentyfikatorow &l) {
        if (Wynik s = sprawdzLicznik(p.sciezka(), l.wartosc); !s)
            return s;
        // Stops at the qint32 maximum, so the increment below can never overflow.
        if (l.wartosc == std::numeric_limits<qint32>::max())
            return Wynik::blad(p.sciezka(), QStringLiteral("Licznik identyfikatorów osiągnął największą możliwą wartość "
                                                           "(%1); kolejnego identyfikatora nie można nadać.")
                                                .arg(l.wartosc));
        ++l.wartosc;
        return Wynik::sukces();
    });
    if (!w)
        return w;
    // Reached only on success. On any failure wartosc keeps its previous value.
    wartosc = w->wartosc;
    return Wynik::sukces();
}
