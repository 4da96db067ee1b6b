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

constexpr int RozmiarLicznika = 4;
} // namespace

PolePobytu RekordPobytu::pole(Pole p) { return opisy[p].pole; }
const char *RekordPobytu::nazwa(Pole p) { return opisy[p].nazwa; }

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
    if (!zestaw.archiwum)
        pierwszy.ustaw(RekordPobytu::Id, QStringLiteral("1"));
    return pierwszy.bajty();
}

Wynik utworzBazeGdyBrak(const QString &korzen, const ZestawBazy &zestaw)
{
    return plik::utworzGdyBrak(sciezka(korzen, zestaw.baza), pierwszyRekordBazy(zestaw));
}

Wynik utworzLicznikGdyBrak(const QString &korzen, const ZestawBazy &zestaw)
{
    QByteArray dwa(RozmiarLicznika, '\0');
    wpiszInt(dwa, 0, 2);
    return plik::utworzGdyBrak(sciezka(korzen, zestaw.licznik), dwa);
}

Wynik czytajLicznik(const QString &korzen, const ZestawBazy &zestaw, qint32 &wartosc)
{
    const QString s = sciezka(korzen, zestaw.licznik);
    QByteArray r;
    if (Wynik w = plik::czytaj(s, RozmiarLicznika, 0, r); !w)
        return w;
    const qint32 c = czytajInt(r, 0);
    // Identifiers are positive: anything else is a damaged counter, never handed out.
    if (c < 1)
        return Wynik::blad(s, QStringLiteral("Licznik identyfikatorów ma niepoprawną wartość (%1).").arg(c));
    wartosc = c;
    return Wynik::sukces();
}

Wynik wezIdentyfikator(const QString &korzen, const ZestawBazy &zestaw, qint32 &wartosc)
{
    const QString s = sciezka(korzen, zestaw.licznik);
    BlokadaPliku blokada(s);
    if (!blokada.wziete())
        return blokada.blad(s);
    qint32 c = 0;
    if (Wynik w = czytajLicznik(korzen, zestaw, c); !w)
        return w;
    if (c == std::numeric_limits<qint32>::max())
        return Wynik::blad(s, QStringLiteral("Licznik identyfikatorów osiągnął największą możliwą wartość (%1); "
                                             "kolejnego identyfikatora nie można nadać.")
                                  .arg(c));
    QByteArray nastepny(RozmiarLicznika, '\0');
    wpiszInt(nastepny, 0, c + 1);
    if (Wynik w = plik::zastap(s, nastepny); !w)
        return w;
    wartosc = c;
    return Wynik::sukces();
}
