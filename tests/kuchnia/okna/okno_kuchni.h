#pragma once
// A kitchen started on a fresh data tree, driven through its controls by their names.
#include "common/koszty.h"
#include "common/plik.h"
#include "common/rekord_pobytu.h"
#include "kuchnia/okna/okna.h"
#include "support/skrypt_dialogow.h"
#include "support/srodowisko.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

struct Kuchnia {
    DrzewoDanych drzewo;
    StalyZegar zegar;
    SkryptDialogow dialogi;
    ZapisUruchomien uruchomienia;
    std::unique_ptr<OknaKuchni> okna;

    // The tree is prepared by the test before start().
    void start()
    {
        okna = std::make_unique<OknaKuchni>();
        okna->kuchnia.show();
        QApplication::processEvents();
    }
    Tkuchnia_f &k() { return okna->kuchnia; }

    template <class T> T *w(const char *nazwa)
    {
        T *c = k().findChild<T *>(QString::fromLatin1(nazwa));
        if (!c)
            ADD_FAILURE() << "no control " << nazwa;
        return c;
    }
    void kliknij(const char *nazwa) { QTest::mouseClick(w<QAbstractButton>(nazwa), Qt::LeftButton); }
    // A key as the keyboard gives it: to the widget that has the focus.
    // A button's Alt shortcut presses it as a click would: a moment later.
    void klawisz(int kod, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QWidget *cel = QApplication::focusWidget();
        QTest::keyClick(cel ? cel : &k(), Qt::Key(kod), m);
        if (m & Qt::AltModifier)
            QTest::qWait(200);
    }
    QString fokus() const
    {
        const QWidget *f = QApplication::focusWidget();
        return f ? f->objectName() : QString();
    }
    bool wlaczony(const char *nazwa) { return w<QWidget>(nazwa)->isEnabled(); }
    bool widoczny(const char *nazwa) { return w<QWidget>(nazwa)->isVisible(); }
    QString tekst(const char *nazwa)
    {
        if (auto *e = k().findChild<QLineEdit *>(QString::fromLatin1(nazwa)))
            return e->text();
        return w<QLabel>(nazwa)->text();
    }
    QListWidget *goscie() { return w<QListWidget>("listagosci"); }
    QListWidget *produkty() { return w<QListWidget>("produkty"); }
    QTableWidget *tabelka() { return w<QTableWidget>("tabelka"); }
    QString komorka(int c, int wiersz) { return tabelka()->item(wiersz - 1, c)->text(); }

    // "Wybierz dane" on the guest list line at row (from 0).
    void wybierzGoscia(int wiersz)
    {
        goscie()->setCurrentRow(wiersz);
        kliknij("BitBtn7");
    }
    // The keypad's buttons by their captions: digits, '.', 'C', 'K' ("Kasuj ilość").
    void klawiatura(const char *klawisze)
    {
        static const char *nazwy[] = {"BitBtn17", "BitBtn18", "BitBtn19", "BitBtn20", "BitBtn23",
                                      "BitBtn22", "BitBtn21", "BitBtn26", "BitBtn25", "BitBtn24"};
        for (const char *c = klawisze; *c; ++c)
            kliknij(*c == '.' ? "BitBtn27" : *c == 'C' ? "BitBtn28" : *c == 'K' ? "BitBtn29" : nazwy[*c - '0']);
        k().Timer1Timer();
    }

    // Files of the tree, each replaced whole as the programs' stores replace them (a window that
    // follows the file never sees it half written).
    void zapisz(const QString &wzgledna, const QByteArray &bajty) const
    {
        EXPECT_TRUE(plik::zastap(drzewo.sciezka(wzgledna), bajty)) << wzgledna.toStdString();
    }
    QString plikRejestru(const QString &klucz) const
    {
        return koszty::sciezkaRejestru(drzewo.korzen(), klucz, koszty::Konsumpcja);
    }
    QByteArray rejestr(const QString &klucz) const
    {
        return drzewo.bajty("\\KOSZTY\\" + klucz + "_konsumpcja_vat.dat");
    }
    void zapiszRejestr(const QString &klucz, const QList<koszty::LiniaKosztu> &linie) const
    {
        koszty::RejestrKosztow r;
        for (qsizetype i = 0; i < linie.size(); ++i)
            r.linie[i] = linie[i];
        zapisz("\\KOSZTY\\" + klucz + "_konsumpcja_vat.dat", koszty::doBajtow(r));
    }
    void zapiszDefinicje(const QList<koszty::PozycjaKonsumpcji> &pozycje) const
    {
        koszty::DefinicjeKonsumpcji d;
        for (qsizetype i = 0; i < pozycje.size(); ++i)
            d.pozycje[i] = pozycje[i];
        zapisz("\\KOSZTY\\def_konsumpcja.dat", koszty::doBajtow(d));
    }
    void zapiszBaze(const QList<RekordPobytu> &pobyty) const
    {
        QByteArray b;
        for (const RekordPobytu &r : pobyty)
            b += r.bajty();
        zapisz("\\DANE\\umowy_n.dat", b);
    }
};

inline koszty::RejestrKosztow rejestrZ(const QList<koszty::LiniaKosztu> &linie)
{
    koszty::RejestrKosztow r;
    for (qsizetype i = 0; i < linie.size(); ++i)
        r.linie[i] = linie[i];
    return r;
}

// A ledger as the kitchen writes it: the lines, then free lines with the rate " 0.00".
inline koszty::RejestrKosztow zapisanyPrzezKuchnie(const QList<koszty::LiniaKosztu> &linie)
{
    koszty::RejestrKosztow r = rejestrZ(linie);
    for (koszty::LiniaKosztu &l : r.linie)
        if (!l.uzywana())
            l.stawka = QStringLiteral(" 0.00");
    return r;
}

inline RekordPobytu pobyt(const QString &id, const QString &apartament, const QString &nazwisko, const QString &imie)
{
    RekordPobytu r;
    r.ustaw(RekordPobytu::Id, id);
    r.ustaw(RekordPobytu::Apartament, apartament);
    r.ustaw(RekordPobytu::Nazwisko, nazwisko);
    r.ustaw(RekordPobytu::Imie, imie);
    return r;
}
