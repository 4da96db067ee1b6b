// Check-in: a reservation becomes a stay of lokatio's current base through the register's store, byte
// for byte, and is marked checked in with the stay's identifier.
#include "common/pole.h"
#include "kalendor/meldunek.h"
#include "pomoc_kalendora.h"

#include <gtest/gtest.h>

using namespace kalendor;
using R = RekordPobytu;

TEST(Meldunek, RezerwacjaStajeSiePobytemWBaziePobytow)
{
    pomoc::Kalendarz k({"1", "2", "12"});
    const QByteArray wolny12 = pomoc::pobyt("5", "12");
    const QByteArray nowak = pomoc::pobyt("6", "1", "Nowak", "2026-12-15", "2026-12-19");
    k.pobyty({nowak, wolny12});
    k.drzewo.zapisz("\\ADMINI\\id_n.dat", QByteArray("\x64\0\0\0", 4)); // 100

    Rezerwacja r = pomoc::rez("12", "2026-12-17", "2026-12-20", "Kowalska");
    r.imie = QStringLiteral("Anna");
    r.zrodlo = Zrodlo::BazaGosci;
    r.adres = QStringLiteral("Długa 5");
    r.miejscowosc = QStringLiteral("Kraków");
    r.wojewodztwo = QStringLiteral("małopolskie");
    r.telefon = QStringLiteral("600 100 200");
    r.poczta = QStringLiteral("anna@example.pl");
    r.osoby = 2;
    r.zadatekGrosze = 10000;
    r.dataZadatku = pomoc::d("2026-12-01");
    r.uwagi = QStringLiteral("późny przyjazd");
    r = k.dodaj(r);

    Rezerwacja po;
    QString odmowa;
    Wynik w = k.rezerwacje().zamelduj(r, po, odmowa);
    ASSERT_TRUE(w.ok) << w.powod.toStdString();
    ASSERT_TRUE(odmowa.isEmpty()) << odmowa.toStdString();
    EXPECT_EQ(po.status, Status::Zameldowana);
    EXPECT_EQ(po.idPobytu, QStringLiteral("5"));

    // Apartment 12's free entry took the guest under its identifier; the other entry is untouched.
    R oczekiwany(wolny12);
    oczekiwany.ustaw(R::Imie, QStringLiteral("Anna"));
    oczekiwany.ustaw(R::Nazwisko, QStringLiteral("Kowalska"));
    oczekiwany.ustaw(R::Adres, QStringLiteral("Długa 5"));
    oczekiwany.ustaw(R::Miejscowosc, QStringLiteral("Kraków"));
    oczekiwany.ustaw(R::Wojewodztwo, QStringLiteral("małopolskie"));
    oczekiwany.ustaw(R::Poczta, QStringLiteral("anna@example.pl"));
    oczekiwany.ustaw(R::Telefon, QStringLiteral("600 100 200"));
    oczekiwany.ustaw(R::Uwaga1, QStringLiteral("późny przyjazd"));
    oczekiwany.ustaw(R::Uwaga2, QStringLiteral("Rezerwacja nr 1, osób: 2, zadatek 100.00 z 2026-12-01"));
    oczekiwany.ustaw(R::Oddaty, QStringLiteral("2026-12-17"));
    oczekiwany.ustaw(R::Dodaty, QStringLiteral("2026-12-20"));
    oczekiwany.ustaw(R::Ilenocy, QStringLiteral("3"));
    oczekiwany.ustaw(R::Cena, QStringLiteral("  150.00"));
    oczekiwany.ustaw(R::Razem, QStringLiteral("  450.00"));
    const QByteArray baza = k.drzewo.bajty("\\DANE\\umowy_n.dat");
    ASSERT_EQ(baza.size(), 2 * R::Rozmiar);
    EXPECT_EQ(baza.left(R::Rozmiar), nowak);
    EXPECT_EQ(baza.mid(R::Rozmiar), oczekiwany.bajty());
    EXPECT_EQ(baza.mid(R::Rozmiar + 766, 9), QByteArray("\x08  150.00"));
    EXPECT_EQ(k.drzewo.bajty("\\ADMINI\\id_n.dat"), QByteArray("\x64\0\0\0", 4)); // no identifier taken

    // The file holds the reservation checked in; a second check-in is refused.
    const Rezerwacja naDysku = zRekordu(QByteArrayView(k.plikRezerwacji()).first(640));
    EXPECT_EQ(naDysku.status, Status::Zameldowana);
    EXPECT_EQ(naDysku.idPobytu, QStringLiteral("5"));
    ASSERT_TRUE(k.rezerwacje().zamelduj(po, po, odmowa).ok);
    EXPECT_TRUE(odmowa.contains(QStringLiteral("już zameldowana"))) << odmowa.toStdString();

    // Apartment 2 has no entry: a new one, its identifier taken from the counter (100, then 101).
    Rezerwacja druga = k.dodaj(pomoc::rez("2", "2026-12-17", "2026-12-18", "Zieliński"));
    ASSERT_TRUE(k.rezerwacje().zamelduj(druga, po, odmowa).ok);
    ASSERT_TRUE(odmowa.isEmpty()) << odmowa.toStdString();
    EXPECT_EQ(po.idPobytu, QStringLiteral("100"));
    EXPECT_EQ(k.drzewo.bajty("\\ADMINI\\id_n.dat"), QByteArray("\x65\0\0\0", 4));
    const QByteArray baza3 = k.drzewo.bajty("\\DANE\\umowy_n.dat");
    ASSERT_EQ(baza3.size(), 3 * R::Rozmiar);
    R nowy;
    nowy.ustaw(R::Id, QStringLiteral("100"));
    nowy = pobytZRezerwacji(druga, nowy.bajty());
    EXPECT_EQ(baza3.mid(2 * R::Rozmiar), nowy.bajty());
    EXPECT_EQ(k.drzewo.bajty("\\DANE\\wpis.dat"), nowy.bajty()); // as lokatio keeps its last new entry
    EXPECT_EQ(R(nowy.bajty()).tekst(R::Nazwisko), QStringLiteral("Zieliński"));

    // A reservation over a stay entered in lokatio meanwhile: refused, naming the stay; nothing written.
    QByteArray wiecej = k.drzewo.bajty("\\DANE\\umowy_n.dat") + pomoc::pobyt("7", "1", "Wcześniejszy", "2026-12-20", "2026-12-22");
    const Rezerwacja trzecia = k.dodaj(pomoc::rez("1", "2026-12-22", "2026-12-24", "Trzeci"));
    k.drzewo.zapisz("\\DANE\\umowy_n.dat", wiecej + pomoc::pobyt("8", "1", "Nagły", "2026-12-23", "2026-12-24"));
    ASSERT_TRUE(k.rezerwacje().zamelduj(trzecia, po, odmowa).ok);
    EXPECT_TRUE(odmowa.contains(QStringLiteral("pobyt ID 8"))) << odmowa.toStdString();
    EXPECT_EQ(zRekordu(QByteArrayView(k.plikRezerwacji()).sliced(2 * 640, 640)).status, Status::Potwierdzona);
}
