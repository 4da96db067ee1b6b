// A record changed here and on another desk: merged field by field, a field both changed is a conflict,
// and the engine writes a change only where the record is now and never over another desk's change.
#include "browser/scalanie.h"
#include "browser/silnik_listy.h"
#include "common/plik.h"
#include "common/pole.h"
#include "srodowisko.h"

#include <gtest/gtest.h>

namespace {
const PoleListy Id{0, 5}, Nazwa{6, 20}, Telefon{27, 15};
constexpr int Rozmiar = 43;

ParametryPrzegladarki parametry()
{
    ParametryPrzegladarki p;
    p.rozmiarRekordu = Rozmiar;
    p.szerokoscLinii = 60;
    p.szerokoscTekstu = 40;
    p.widoki = {{"l1", "Nazwa", {Nazwa}}};
    p.plikRoboczy = "\\DANE\\spis.bak";
    p.identyfikator = Id;
    p.pola = {{"ID", Id}, {"Nazwa", Nazwa}, {"Telefon", Telefon}};
    return p;
}

// The texts of records (bytes after a text are not significant).
QStringList teksty(const QByteArray &b)
{
    QStringList t;
    for (qsizetype i = 0; i + Rozmiar <= b.size(); i += Rozmiar)
        for (const PoleListy &p : {Id, Nazwa, Telefon})
            t.append(czytajPole(b.mid(i, Rozmiar), p.offset, p.pojemnosc));
    return t;
}

QByteArray rekord(const QString &id, const QString &nazwa, const QString &telefon = {})
{
    QByteArray r(Rozmiar, '\0');
    wpiszPole(r, Id.offset, Id.pojemnosc, id);
    wpiszPole(r, Nazwa.offset, Nazwa.pojemnosc, nazwa);
    wpiszPole(r, Telefon.offset, Telefon.pojemnosc, telefon);
    return r;
}
} // namespace

TEST(ScalenieWpisu, FieldByField)
{
    const ParametryPrzegladarki p = parametry();
    const QByteArray bylo = rekord("1", "Kowalski", "111");
    struct Przypadek {
        QByteArray moj, ich, wynik;
        QList<int> zInnego, konflikty;
    };
    const Przypadek przypadki[] = {
        {rekord("1", "Nowak", "111"), rekord("1", "Kowalski", "222"), rekord("1", "Nowak", "222"), {2}, {}},
        {rekord("1", "Nowak", "111"), rekord("1", "Nowak", "111"), rekord("1", "Nowak", "111"), {}, {}},
        {rekord("1", "Nowak", "111"), rekord("1", "Lis", "222"), rekord("1", "Lis", "222"), {2}, {1}},
        {bylo, rekord("1", "Lis", "111"), rekord("1", "Lis", "111"), {1}, {}},
    };
    for (const Przypadek &c : przypadki) {
        const ScalenieWpisu s = scalWpis(p, bylo, c.moj, c.ich);
        EXPECT_EQ(teksty(s.rekord), teksty(c.wynik));
        EXPECT_EQ(s.zInnego, c.zInnego);
        EXPECT_EQ(s.konflikty, c.konflikty);
    }
    // The user keeps this desk's text in a conflict; the other desk's other changes stay.
    const ScalenieWpisu s = scalWpis(p, bylo, rekord("1", "Nowak", "111"), rekord("1", "Lis", "222"), true);
    EXPECT_EQ(teksty(s.rekord), teksty(rekord("1", "Nowak", "222")));
    const QString pytanie = pytanieOKonflikt(p, s, rekord("1", "Nowak", "111"), rekord("1", "Lis", "222"));
    EXPECT_TRUE(pytanie.contains(QStringLiteral("Nazwa: tutaj „Nowak”, na innym stanowisku „Lis”"))) << pytanie.toStdString();
    EXPECT_TRUE(pytanie.contains(QStringLiteral("(Telefon)"))) << pytanie.toStdString();
}

TEST(ScalenieWpisu, EngineWritesOnlyWhereTheRecordIsAndNeverOverAConflict)
{
    DrzewoDanych d;
    const PlikiListy pliki{"\\DANE\\baza.dat", "\\DANE\\baza_lista.dat", {}};
    d.zapisz(pliki.baza, rekord("1", "Kowalski", "111") + rekord("2", "Lis", "333"));
    SilnikListy s(parametry());
    s.otworz(d.korzen(), pliki);
    LinieListy linie;
    ASSERT_TRUE(s.budujListe(1, nullptr, linie).ok);
    const QByteArray przeczytany = rekord("1", "Kowalski", "111");

    // Another desk moved the record and changed its phone: this desk's new name goes there, the phone stays.
    d.zapisz(pliki.baza, rekord("2", "Lis", "333") + rekord("1", "Kowalski", "222"));
    ZmianaWpisu z;
    ASSERT_TRUE(s.zapiszZmiane(0, przeczytany, rekord("1", "Nowak", "111"), z).ok);
    EXPECT_TRUE(z.zapisany);
    EXPECT_EQ(z.gdzie, 1);
    EXPECT_EQ(z.zInnego, QList<int>{2});
    EXPECT_EQ(teksty(d.bajty(pliki.baza)), teksty(rekord("2", "Lis", "333") + rekord("1", "Nowak", "222")));

    // Both changed the name: nothing written, the record on disk handed back.
    d.zapisz(pliki.baza, rekord("2", "Lis", "333") + rekord("1", "Wrona", "222"));
    ASSERT_TRUE(s.zapiszZmiane(1, rekord("1", "Nowak", "222"), rekord("1", "Sowa", "222"), z).ok);
    EXPECT_FALSE(z.zapisany);
    EXPECT_EQ(z.konflikty, QList<int>{1});
    EXPECT_EQ(z.naDysku, rekord("1", "Wrona", "222"));
    EXPECT_EQ(d.bajty(pliki.baza), rekord("2", "Lis", "333") + rekord("1", "Wrona", "222"));

    // Gone: nothing written.
    d.zapisz(pliki.baza, rekord("2", "Lis", "333"));
    ASSERT_TRUE(s.zapiszZmiane(1, rekord("1", "Wrona", "222"), rekord("1", "Sowa", "222"), z).ok);
    EXPECT_EQ(z.gdzie, plik::Nieodnaleziony);
    EXPECT_EQ(d.bajty(pliki.baza), rekord("2", "Lis", "333"));

    ASSERT_TRUE(s.dopisz(rekord("3", "Nowy")).ok);
    EXPECT_EQ(d.bajty(pliki.baza), rekord("2", "Lis", "333") + rekord("3", "Nowy"));
}
