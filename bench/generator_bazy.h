#pragma once
// Generator of large stay bases for the benchmarks: deterministic records with Polish names, dates
// and remarks, written as one base file.
#include "common/plik.h"
#include "common/rekord_pobytu.h"

#include <QDate>
#include <QList>
#include <QRandomGenerator>
#include <QStringList>

inline QByteArray wygenerujBaze(qint64 liczba, quint32 ziarno = 2007)
{
    static const QStringList nazwiska = {"Nowak", "Kowalski", "Wiśniewski", "Wójcik", "Kowalczyk", "Kamiński",
                                         "Lewandowski", "Zieliński", "Szymański", "Woźniak", "Dąbrowski", "Kozłowski",
                                         "Jankowski", "Mazur", "Kwiatkowski", "Krawczyk", "Piotrowski", "Grabowski",
                                         "Nowakowski", "Pawłowski", "Michalski", "Nowicki", "Adamczyk", "Dudek",
                                         "Zając", "Wieczorek", "Jabłoński", "Król", "Majewski", "Olszewski",
                                         "Łukasik", "Żak", "Ślusarczyk", "żabiński", ""};
    static const QStringList imiona = {"Anna", "Jan", "Piotr", "Maria", "Krzysztof", "Katarzyna", "Łucja",
                                       "Stanisław", "Małgorzata", "Tomasz"};
    static const QStringList miasta = {"Kraków", "Łódź", "Wrocław", "Poznań", "Gdańsk", "Szczecin", "Bydgoszcz",
                                       "Lublin", "Białystok", "Zakopane"};
    QRandomGenerator los(ziarno);
    QByteArray baza;
    baza.reserve(liczba * RekordPobytu::Rozmiar);
    for (qint64 i = 0; i < liczba; ++i) {
        RekordPobytu r;
        r.ustaw(RekordPobytu::Id, QString::number(i + 1));
        r.ustaw(RekordPobytu::Apartament, QString::number(los.bounded(1, 61)));
        r.ustaw(RekordPobytu::Nazwisko, nazwiska[los.bounded(int(nazwiska.size()))]);
        r.ustaw(RekordPobytu::Imie, imiona[los.bounded(int(imiona.size()))]);
        r.ustaw(RekordPobytu::Miejscowosc, miasta[los.bounded(int(miasta.size()))]);
        r.ustaw(RekordPobytu::Adres, QStringLiteral("ul. Długa %1").arg(los.bounded(1, 200)));
        const QDate od = QDate(2006, 1, 1).addDays(los.bounded(1000));
        r.ustaw(RekordPobytu::Oddaty, od.toString(QStringLiteral("yyyy-MM-dd")));
        r.ustaw(RekordPobytu::Dodaty, od.addDays(los.bounded(1, 15)).toString(QStringLiteral("yyyy-MM-dd")));
        r.ustaw(RekordPobytu::Cena, QStringLiteral("  150.00"));
        if (los.bounded(20) == 0)
            r.ustaw(RekordPobytu::Uwaga1, QStringLiteral("VIP"));
        baza += r.bajty();
    }
    return baza;
}
