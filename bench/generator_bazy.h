/*
 * Builds stay and guest bases in memory as record bytes appended one after another, drawing every
 * field from a QRandomGenerator seeded with a fixed number, so the same count and seed give the
 * same bytes on each run. Both generators draw their fields in a fixed order, so adding, removing
 * or reordering a draw changes every record that follows it.
 */
#pragma once
// Generator of large stay and guest bases for the benchmarks: deterministic records with Polish names,
// dates, addresses and remarks, written as one base file.
#include "common/plik.h"
#include "common/rekord_goscia.h"
#include "common/rekord_pobytu.h"

#include <QDate>
#include <QList>
#include <QRandomGenerator>
#include <QStringList>

namespace generator {
// Function-local statics: each list is built on its first call and then shared by both generators
// by reference.
inline const QStringList &nazwiska()
{
    static const QStringList n = {
        "Nowak", "Kowalski", "Wiśniewski", "Wójcik", "Kowalczyk", "Kamiński",
        "Lewandowski", "Zieliński", "Szymański", "Woźniak", "Dąbrowski", "Kozłowski",
        "Jankowski", "Mazur", "Kwiatkowski", "Krawczyk", "Piotrowski", "Grabowski",
        "Nowakowski", "Pawłowski", "Michalski", "Nowicki", "Adamczyk", "Dudek",
        "Zając", "Wieczorek", "Jabłoński", "Król", "Majewski", "Olszewski",
        "Łukasik", "Żak", "Ślusarczyk", "żabiński", ""};
    return n;
}
inline const QStringList &imiona()
{
    static const QStringList i = {
        "Anna", "Jan", "Piotr", "Maria", "Krzysztof", "Katarzyna", "Łucja",
        "Stanisław", "Małgorzata", "Tomasz"};
    return i;
}
inline const QStringList &miasta()
{
    static const QStringList m = {
        "Kraków", "Łódź", "Wrocław", "Poznań", "Gdańsk", "Szczecin", "Bydgoszcz",
        "Lublin", "Białystok", "Zakopane"};
    return m;
}
} // namespace generator

// A stay base of `liczba` records; the buffer is reserved up front for `liczba` records of
// RekordPobytu::Rozmiar bytes.
inline QByteArray wygenerujBaze(qint64 liczba, quint32 ziarno = 2007)
{
    const QStringList &nazwiska = generator::nazwiska(), &imiona = generator::imiona(), &miasta = generator::miasta();
    // A fixed seed is what makes two runs, or a benchmark and generuj_baze, produce the same base.
    QRandomGenerator los(ziarno);
    QByteArray baza;
    baza.reserve(liczba * RekordPobytu::Rozmiar);
    for (qint64 i = 0; i < liczba; ++i) {
        RekordPobytu r;
        r.ustaw(RekordPobytu::Id, QString::number(i + 1));
        // bounded excludes its upper end: apartments run from 1 to 60, house numbers below from 1
        // to 199.
        r.ustaw(RekordPobytu::Apartament, QString::number(los.bounded(1, 61)));
        r.ustaw(RekordPobytu::Nazwisko, nazwiska[los.bounded(int(nazwiska.size()))]);
        r.ustaw(RekordPobytu::Imie, imiona[los.bounded(int(imiona.size()))]);
        r.ustaw(RekordPobytu::Miejscowosc, miasta[los.bounded(int(miasta.size()))]);
        r.ustaw(RekordPobytu::Adres, QStringLiteral("ul. Długa %1").arg(los.bounded(1, 200)));
        // Arrival falls from 2006-01-01 up to 999 days later; departure is 1 to 14 days after it,
        // for example 2006-01-01 plus 3 gives a stay to 2006-01-04.
        const QDate od = QDate(2006, 1, 1).addDays(los.bounded(1000));
        r.ustaw(RekordPobytu::Oddaty, od.toString(QStringLiteral("yyyy-MM-dd")));
        r.ustaw(RekordPobytu::Dodaty, od.addDays(los.bounded(1, 15)).toString(QStringLiteral("yyyy-MM-dd")));
        r.ustaw(RekordPobytu::Cena, QStringLiteral("  150.00"));
        // Roughly one stay in twenty is marked VIP.
        if (los.bounded(20) == 0)
            r.ustaw(RekordPobytu::Uwaga1, QStringLiteral("VIP"));
        baza += r.bajty();
    }
    return baza;
}

// A guest base (\DANE\persona.dat) of `liczba` guests.
inline QByteArray wygenerujGosci(qint64 liczba, quint32 ziarno = 2007)
{
    // Only the guest base draws a voivodeship, so its sequence of draws differs from the stay
    // base's even with the same seed.
    static const QStringList wojewodztwa = {"małopolskie", "mazowieckie", "śląskie", "pomorskie", "łódzkie"};
    const QStringList &nazwiska = generator::nazwiska(), &imiona = generator::imiona(), &miasta = generator::miasta();
    QRandomGenerator los(ziarno);
    QByteArray baza;
    baza.reserve(liczba * RekordGoscia::Rozmiar);
    for (qint64 i = 0; i < liczba; ++i) {
        RekordGoscia r;
        const QString nazwisko = nazwiska[los.bounded(int(nazwiska.size()))];
        r.ustaw(RekordGoscia::Nazwisko, nazwisko);
        r.ustaw(RekordGoscia::Imie, imiona[los.bounded(int(imiona.size()))]);
        r.ustaw(RekordGoscia::Adres, QStringLiteral("ul. Długa %1").arg(los.bounded(1, 200)));
        r.ustaw(RekordGoscia::Miejscowosc, miasta[los.bounded(int(miasta.size()))]);
        r.ustaw(RekordGoscia::Wojewodztwo, wojewodztwa[los.bounded(int(wojewodztwa.size()))]);
        // Roughly one guest in three gets an address, numbered by position so each one differs.
        if (los.bounded(3) == 0)
            r.ustaw(RekordGoscia::Poczta, QStringLiteral("gosc%1@example.pl").arg(i + 1));
        // Phone suffixes run from 100000 to 999998.
        r.ustaw(RekordGoscia::Telefon, QStringLiteral("600 %1").arg(los.bounded(100000, 999999)));
        baza += r.bajty();
    }
    return baza;
}
