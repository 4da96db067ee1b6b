/*
 * Each test starts from an empty data tree, may lay down files with bazaZ, then calls uruchom,
 * which builds Tbaza_f on the session and runs its FormCreate. Answers to dialogs are queued in
 * dialogi before the action that asks, and TearDown fails the test if any queued answer was left
 * unused. The helper methods reach widgets by findChild on objectName, and rekordyBazy reads a
 * base back as fixed-size stay records for comparison.
 */
#pragma once
// Fixture of the main window tests: a data tree, scripted dialogs and a fixed clock, helpers to lay
// down stay records and to drive the window's controls by their objectNames.
#include "browser/okna/przegladarka.h"
#include "common/cp1250.h"
#include "common/rekord_pobytu.h"
#include "common/sesja.h"
#include "lokatio/okna/baza.h"
#include "support/skrypt_dialogow.h"
#include "support/srodowisko.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractItemView>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

// A stay record: identifier, apartment, surname, then optional first name, arrival date and remark 1.
inline QByteArray pobyt(const QString &id, const QString &apartament, const QString &nazwisko,
                        const QString &imie = {}, const QString &oddaty = {}, const QString &uwaga1 = {})
{
    RekordPobytu r;
    r.ustaw(RekordPobytu::Id, id);
    r.ustaw(RekordPobytu::Apartament, apartament);
    r.ustaw(RekordPobytu::Nazwisko, nazwisko);
    r.ustaw(RekordPobytu::Imie, imie);
    r.ustaw(RekordPobytu::Oddaty, oddaty);
    r.ustaw(RekordPobytu::Uwaga1, uwaga1);
    return r.bajty();
}

// Four bytes, lowest first: licznik(2) is 02 00 00 00.
inline QByteArray licznik(qint32 c)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = char((c >> (8 * i)) & 0xff);
    return b;
}

class OknoBazy : public ::testing::Test {
protected:
    DrzewoDanych drzewo;
    // Built from drzewo's root, so drzewo must stay declared before sesja, since members are
    // initialised in declaration order.
    Sesja sesja{drzewo.korzen()};
    SkryptDialogow dialogi;
    StalyZegar zegar;
    std::unique_ptr<Tbaza_f> okno;

    void TearDown() override { EXPECT_TRUE(dialogi.wszystkieZuzyte()) << dialogi.pokazane.join('\n').toStdString(); }

    void bazaZ(const QList<QByteArray> &rekordy, const QString &plik = QStringLiteral("\\DANE\\umowy_n.dat")) const
    {
        QByteArray b;
        for (const QByteArray &r : rekordy)
            b += r;
        drzewo.zapisz(plik, b);
    }
    QList<QByteArray> rekordyBazy(const QString &plik = QStringLiteral("\\DANE\\umowy_n.dat")) const
    {
        const QByteArray b = drzewo.bajty(plik);
        QList<QByteArray> r;
        // A trailing part shorter than one record is left out.
        for (qsizetype i = 0; i + RekordPobytu::Rozmiar <= b.size(); i += RekordPobytu::Rozmiar)
            r.append(b.mid(i, RekordPobytu::Rozmiar));
        return r;
    }
    static QString tekst(const QByteArray &rekord, RekordPobytu::Pole p) { return RekordPobytu(rekord).tekst(p); }

    void uruchom()
    {
        // A second call destroys and replaces the earlier window, so a test can start the program
        // again on the same tree.
        okno = std::make_unique<Tbaza_f>(sesja);
        okno->FormCreate();
    }
    template <class T = QWidget> T *w(const QString &nazwa) const
    {
        T *x = okno->findChild<T *>(nazwa);
        EXPECT_NE(x, nullptr) << nazwa.toStdString();
        return x;
    }
    QLineEdit *pole(const QString &nazwa) const { return w<QLineEdit>(nazwa); }
    QString etykieta(const QString &nazwa) const { return w<QLabel>(nazwa)->text(); }
    void kliknij(const QString &nazwa) const { w<QPushButton>(nazwa)->click(); }
    void menu(const QString &nazwa) const { w<QAction>(nazwa)->trigger(); }
    QStringList linie() const { return okno->przegladarka()->linie(); }
    void wybierzLinie(int i) const
    {
        // The selection is followed by the click handler, as a user's click would be, so the form
        // loads that line's entry.
        okno->przegladarka()->zaznacz(i);
        okno->przegladarka()->listaClick();
    }
    void tiknij() const
    {
        okno->Timer1Timer();
        okno->Timer2Timer();
    }
};
