// The apartment list: proposed from the stays, changed under its lock, never left damaged or stale.
#include "kalendor/apartamenty.h"
#include "pomoc_kalendora.h"

#include <gtest/gtest.h>

using namespace kalendor;

namespace {
// Returns the apartment numbers in file order. A failed read fails the calling test but still
// returns whatever records were read.
QStringList numery(const QString &korzen)
{
    QList<Apartament> lista;
    EXPECT_TRUE(PlikApartamentow(korzen).czytaj(lista).ok);
    QStringList n;
    for (const Apartament &a : lista)
        n.append(a.numer);
    return n;
}
} // namespace

TEST(Apartamenty, ProponowaneZBazyPobytowRazKazdyWJejPorzadku)
{
    DrzewoDanych drzewo;
    pomoc::katalogiKalendora(drzewo.korzen());
    EXPECT_TRUE(apartamentyZPobytow(drzewo.korzen()).isEmpty()); // no base yet
    // The five stays name 12, 3, a space-padded 12, nothing and Górny. The proposal keeps each
    // number once, in first-seen order: the padded one folds into 12 and the empty one is dropped.
    drzewo.zapisz("\\DANE\\umowy_n.dat", pomoc::pobyt("1", "12") + pomoc::pobyt("2", "3", "Nowak") +
                                            pomoc::pobyt("3", " 12") + pomoc::pobyt("4", "") +
                                            pomoc::pobyt("5", "Górny"));
    EXPECT_EQ(apartamentyZPobytow(drzewo.korzen()), QStringList({"12", "3", "Górny"}));
    PlikApartamentow plik(drzewo.korzen());
    ASSERT_TRUE(plik.utworz(apartamentyZPobytow(drzewo.korzen())).ok);
    const QByteArray b = drzewo.bajty(SciezkaApartamentow);
    // Each apartment takes a fixed 128-byte record, so three proposals make 384 bytes. Each record
    // opens with the number's length byte followed by the number.
    ASSERT_EQ(b.size(), 3 * 128);
    EXPECT_EQ(b.mid(0, 3), QByteArray("\x02" "12"));
    EXPECT_EQ(b.mid(128 + 16, 4), QByteArray("\x02\0\0\0", 4)); // the second in the order shown
    EXPECT_EQ(b.mid(256, 6), QByteArray("\x05G\xF3rny"));
    // Made only when missing.
    ASSERT_TRUE(plik.utworz({"99"}).ok);
    EXPECT_EQ(drzewo.bajty(SciezkaApartamentow), b);
}

TEST(Apartamenty, ZmianyNaTymCoNaDysku)
{
    pomoc::Kalendarz k({"1", "2", "3"});
    PlikApartamentow plik(k.korzen());
    QString odmowa;
    // The space-padded " 2" matches the existing 2. The call still returns ok and carries the
    // refusal in odmowa, the same pattern every edit below uses.
    ASSERT_TRUE(plik.dodaj({QStringLiteral(" 2"), 2, 0, {}, {}}, odmowa).ok);
    EXPECT_TRUE(odmowa.contains(QStringLiteral("jest już na liście")));
    ASSERT_TRUE(plik.dodaj({QStringLiteral("Poddasze"), 4, 0, QStringLiteral("z tarasem"), {}}, odmowa).ok);
    EXPECT_EQ(numery(k.korzen()), QStringList({"1", "2", "3", "Poddasze"}));

    QList<Apartament> lista;
    ASSERT_TRUE(plik.czytaj(lista).ok);
    // Moves the fourth entry, Poddasze, one place up, ahead of 3.
    ASSERT_TRUE(plik.przesun(lista[3], -1, odmowa).ok);
    ASSERT_TRUE(odmowa.isEmpty());
    EXPECT_EQ(numery(k.korzen()), QStringList({"1", "2", "Poddasze", "3"}));
    // The list read before the move is stale for the moved ones: refused.
    ASSERT_TRUE(plik.przesun(lista[3], -1, odmowa).ok);
    EXPECT_TRUE(odmowa.contains(QStringLiteral("w międzyczasie"))) << odmowa.toStdString();

    // An apartment with a reservation is neither removed nor renamed; its beds may change.
    k.dodaj(pomoc::rez(QStringLiteral("2"), "2026-12-20", "2026-12-22"));
    ASSERT_TRUE(plik.czytaj(lista).ok);
    // With a reservation on apartment 2, removing it and renaming it to 22 are refused with
    // reasons, while a change of beds alone goes through.
    ASSERT_TRUE(plik.usun(lista[1], odmowa).ok);
    EXPECT_TRUE(odmowa.contains(QStringLiteral("ma rezerwacje (1)"))) << odmowa.toStdString();
    Apartament inny = lista[1];
    inny.numer = QStringLiteral("22");
    ASSERT_TRUE(plik.zmien(lista[1], inny, odmowa).ok);
    EXPECT_TRUE(odmowa.contains(QStringLiteral("ma rezerwacje"))) << odmowa.toStdString();
    inny = lista[1];
    inny.lozka = 5;
    ASSERT_TRUE(plik.zmien(lista[1], inny, odmowa).ok);
    EXPECT_TRUE(odmowa.isEmpty()) << odmowa.toStdString();
    // The first apartment has no reservation, so it is removed. That leaves three entries, with
    // the edited apartment now first.
    ASSERT_TRUE(plik.usun(lista[0], odmowa).ok);
    EXPECT_TRUE(odmowa.isEmpty());
    ASSERT_TRUE(plik.czytaj(lista).ok);
    ASSERT_EQ(lista.size(), 3);
    EXPECT_EQ(lista[0].lozka, 5);
    EXPECT_EQ(lista[1].numer, QStringLiteral("Poddasze"));
    EXPECT_EQ(lista[1].uwagi, QStringLiteral("z tarasem"));
}

TEST(Apartamenty, UszkodzonaListaPokazanaLeczNieZmieniana)
{
    pomoc::Kalendarz k({"1", "2"});
    QByteArray b = k.drzewo.bajty(SciezkaApartamentow);
    b[128] = char(11); // the second number's length byte runs past its field
    k.drzewo.zapisz(SciezkaApartamentow, b);
    PlikApartamentow plik(k.korzen());
    QList<Apartament> lista;
    // Reading stops at the damaged record, keeps the one before it and names the failing record in
    // the reason.
    const Wynik w = plik.czytaj(lista);
    EXPECT_FALSE(w.ok);
    EXPECT_TRUE(w.powod.contains(QStringLiteral("rekord 2"))) << w.powod.toStdString();
    ASSERT_EQ(lista.size(), 1);
    QString odmowa;
    // While the list is damaged an addition fails outright, and the file's bytes stay exactly as
    // they were.
    EXPECT_FALSE(plik.dodaj({QStringLiteral("3"), 0, 0, {}, {}}, odmowa).ok);
    EXPECT_EQ(k.drzewo.bajty(SciezkaApartamentow), b);
}
