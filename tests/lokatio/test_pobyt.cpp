// The stay model: nights and total follow every change; the price has one rule for the form, the
// printouts and the file; the record written back keeps the bytes of the record as read.
#include "lokatio/pobyt.h"

#include <gtest/gtest.h>

using R = RekordPobytu;

TEST(Pobyt, NightsAndTotalFollowEveryChange)
{
    Pobyt p;
    p.ustaw(R::Cena, "100");
    EXPECT_EQ(p.tekst(R::Razem), "    0.00"); // no dates yet: no nights
    p.ustaw(R::Oddaty, "2007-06-19");
    p.ustaw(R::Dodaty, "2007-06-26");
    EXPECT_EQ(p.tekst(R::Ilenocy), "7");
    EXPECT_EQ(p.tekst(R::Razem), "  700.00");
    p.ustaw(R::Dodaty, "");
    EXPECT_EQ(p.tekst(R::Ilenocy), "");
    EXPECT_EQ(p.tekst(R::Razem), "  700.00"); // the last complete pair
    p.ustaw(R::Cena, "");
    p.ustaw(R::Razem, "  300.00"); // without a price the total is left as it is
    EXPECT_EQ(p.tekst(R::Razem), "  300.00");
}

TEST(Pobyt, PriceReadOnceByOneRuleTotalFromThePriceAsStored)
{
    struct Przypadek {
        const char *cena, *zapisana, *razem; // three nights
    };
    const Przypadek przypadki[] = {
        {"150", "  150.00", "  450.00"},
        {"189..99", "    0.00", "    0.00"}, // not wholly a number: 0 everywhere, never its leading digits
        {"12.345", "   12.35", "   37.05"},  // the total from the price as it will be stored
        {"abc", "    0.00", "    0.00"},
        {"  189.99", "  189.99", "  569.97"},
    };
    for (const Przypadek &c : przypadki) {
        Pobyt p;
        p.ustaw(R::Oddaty, "2008-03-01");
        p.ustaw(R::Dodaty, "2008-03-04");
        p.ustaw(R::Cena, c.cena);
        EXPECT_EQ(p.cenaDoZapisu(), c.zapisana) << c.cena;
        EXPECT_EQ(p.tekst(R::Razem), c.razem) << c.cena;
        const RekordPobytu r(p.doRekordu());
        EXPECT_EQ(r.tekst(R::Cena), c.zapisana) << c.cena;
        EXPECT_EQ(r.tekst(R::Razem), c.razem) << c.cena;
        // A record read back gives the same total.
        EXPECT_EQ(Pobyt::zRekordu(r.bajty()).tekst(R::Razem), c.razem) << c.cena;
    }
    // A damaged base's price: the total shown on loading is 0.00, as the file will hold after saving.
    RekordPobytu uszkodzony;
    uszkodzony.ustaw(R::Oddaty, "2008-03-01");
    uszkodzony.ustaw(R::Dodaty, "2008-03-04");
    uszkodzony.ustaw(R::Cena, "189..99");
    uszkodzony.ustaw(R::Razem, "  567.00");
    EXPECT_EQ(Pobyt::zRekordu(uszkodzony.bajty()).tekst(R::Razem), "    0.00");
}

TEST(Pobyt, RecordKeepsBytesAfterShorterTextsAndCutsLongOnes)
{
    RekordPobytu wczytany;
    wczytany.ustaw(R::Id, "17");
    wczytany.ustaw(R::Nazwisko, "Kowalewski");
    Pobyt p = Pobyt::zRekordu(wczytany.bajty());
    p.ustaw(R::Nazwisko, "Lis");
    p.ustaw(R::Uwaga1, QString(120, 'u'));
    const QByteArray r = p.doRekordu(wczytany.bajty());
    ASSERT_EQ(r.size(), R::Rozmiar);
    EXPECT_EQ(r.mid(R::pole(R::Nazwisko).offset, 11), QByteArray("\x03Lisalewski", 11));
    EXPECT_EQ(RekordPobytu(r).tekst(R::Uwaga1), QString(100, 'u'));
    EXPECT_EQ(RekordPobytu(r).tekst(R::Id), "17");
    // A new entry is built on zero bytes.
    EXPECT_EQ(p.doRekordu().mid(R::pole(R::Nazwisko).offset, 11), QByteArray("\x03Lis\0\0\0\0\0\0\0", 11));
}

TEST(Pobyt, GuestExchangeMovesTheSevenPersonalFields)
{
    Pobyt p;
    p.ustaw(R::Apartament, "12");
    p.ustaw(R::Uwaga1, "VIP");
    const Gosc g = Gosc::zTekstow({"Nowak", "Jan", "Polna 1", "Kraków", QString(40, 'w'), "jan@x.pl", "123"});
    p.ustawGoscia(g);
    EXPECT_EQ(p.tekst(R::Nazwisko), "Nowak");
    EXPECT_EQ(p.tekst(R::Wojewodztwo), QString(40, 'w')); // whole on the form
    EXPECT_EQ(RekordPobytu(p.doRekordu()).tekst(R::Wojewodztwo), QString(30, 'w')); // cut when stored
    EXPECT_EQ(p.tekst(R::Apartament), "12");
    EXPECT_EQ(p.tekst(R::Uwaga1), "VIP");
    EXPECT_EQ(p.gosc(), g);
}
