/*
 * Builds the calendar test fixtures: a data tree with the calendar's folders, an apartment list
 * and a reservations file, plus one-line builders for reservations and stay records. Kalendarz
 * makes the folders first, then the apartment list, then the reservations file, since both files
 * live under those folders. Its fixed clock keeps the current moment at 2026-12-17 09:30 while the
 * fixture lives. Kalendarz::dodaj goes through PlikRezerwacji::dodaj and fails the test on an
 * error or on a refusal.
 */
#pragma once
// Helpers of the calendar's tests: a data tree with the calendar's folders, apartments, reservations and
// stays laid down in a line each.
#include "common/rekord_pobytu.h"
#include "kalendor/apartamenty.h"
#include "kalendor/daty.h"
#include "kalendor/pliki.h"
#include "kalendor/rezerwacje.h"
#include "support/srodowisko.h"

#include <QDir>
#include <gtest/gtest.h>

namespace pomoc {

// Makes the three folders under korzen. QDir::mkpath creates missing parents and also succeeds
// when a folder already exists, so a second call does no harm.
inline void katalogiKalendora(const QString &korzen)
{
    QDir(korzen).mkpath(QStringLiteral("Kalendor/Kanaly"));
    QDir(korzen).mkpath(QStringLiteral("Dane"));
    QDir(korzen).mkpath(QStringLiteral("Admini"));
}

// Parses through the calendar's own date reader, so tests read dates exactly as the code under
// test does.
inline QDate d(const char *tekst) { return kalendor::czytajDate(QString::fromLatin1(tekst)); }

// Builds a confirmed reservation from od up to doDnia, with a default surname and a price of 15000
// in grosze.
inline kalendor::Rezerwacja rez(const QString &apartament, const char *od, const char *doDnia,
                                const QString &nazwisko = QStringLiteral("Nowak"), qint64 cena = 15000)
{
    kalendor::Rezerwacja r;
    r.apartament = apartament;
    r.przyjazd = d(od);
    r.wyjazd = d(doDnia);
    r.nazwisko = nazwisko;
    r.imie = QStringLiteral("Jan");
    r.cenaGrosze = cena;
    r.status = kalendor::Status::Potwierdzona;
    return r;
}

// Builds one stay record's bytes through RekordPobytu. Several of them joined end to end make a
// whole base for Kalendarz::pobyty.
inline QByteArray pobyt(const QString &id, const QString &apartament, const QString &nazwisko = {},
                        const QString &od = {}, const QString &doDnia = {}, const QString &cena = {})
{
    RekordPobytu r;
    r.ustaw(RekordPobytu::Id, id);
    r.ustaw(RekordPobytu::Apartament, apartament);
    r.ustaw(RekordPobytu::Nazwisko, nazwisko);
    r.ustaw(RekordPobytu::Oddaty, od);
    r.ustaw(RekordPobytu::Dodaty, doDnia);
    r.ustaw(RekordPobytu::Cena, cena);
    return r.bajty();
}

// A data tree with the calendar's folders and the apartments listed.
struct Kalendarz {
    DrzewoDanych drzewo;
    StalyZegar zegar{QDateTime(QDate(2026, 12, 17), QTime(9, 30))};
    explicit Kalendarz(const QStringList &apartamenty = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("12")})
    {
        katalogiKalendora(drzewo.korzen());
        // Writes the apartment list first, by default holding 1, 2 and 12 in that order. The
        // reservations file is then made only if it is missing.
        EXPECT_TRUE(kalendor::PlikApartamentow(korzen()).utworz(apartamenty).ok);
        EXPECT_TRUE(kalendor::PlikRezerwacji(korzen()).utworzGdyBrak().ok);
    }
    QString korzen() const { return drzewo.korzen(); }
    kalendor::PlikRezerwacji rezerwacje() const { return kalendor::PlikRezerwacji(korzen()); }
    QByteArray plikRezerwacji() const { return drzewo.bajty(kalendor::SciezkaRezerwacji); }
    // Replaces the whole stay base with the given records, joined with no separator.
    void pobyty(const QList<QByteArray> &rekordy) const { drzewo.zapisz("\\DANE\\umowy_n.dat", rekordy.join()); }
    // Adds and expects it written; the reservation as written.
    kalendor::Rezerwacja dodaj(kalendor::Rezerwacja r) const
    {
        // A refusal comes back as ok with its reason in odmowa, so the result and the refusal are
        // checked separately.
        QString odmowa;
        const Wynik w = rezerwacje().dodaj(r, odmowa);
        EXPECT_TRUE(w.ok) << w.powod.toStdString();
        EXPECT_TRUE(odmowa.isEmpty()) << odmowa.toStdString();
        return r;
    }
};

} // namespace pomoc
