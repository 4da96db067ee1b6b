/*
 * Gives each guest window test a fresh data tree, a session on its root, scripted dialog answers
 * and a fixed clock. A test writes the base with bazaZ, then otworz builds the window and runs
 * FormCreate, which reads that base. Results come back from the files through baza and from the
 * controls through the lookup helpers. TearDown fails a test that left a queued dialog answer
 * unused.
 */
#pragma once
// Shared fixture of the guest base window tests: a data tree, scripted dialogs, a fixed clock and helpers
// to lay down guest records and drive the window's controls by their objectNames.
#include "common/rekord_goscia.h"
#include "common/sesja.h"
#include "klienci/okna/baza.h"
#include "support/skrypt_dialogow.h"
#include "support/srodowisko.h"

#include <QAction>
#include <QLineEdit>
#include <QAbstractItemView>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

// Fills a record with ustawWszystkie from the texts in field order and returns its bytes, so files
// can be compared with exactly what RekordGoscia writes.
inline QByteArray gosc(const QStringList &teksty)
{
    RekordGoscia r;
    r.ustawWszystkie(teksty);
    return r.bajty();
}

class OknoGosci : public ::testing::Test {
protected:
    DrzewoDanych drzewo;
    // Declared after drzewo, so the tree is built before the session takes its root.
    Sesja sesja{drzewo.korzen()};
    SkryptDialogow dialogi;
    StalyZegar zegar;
    std::unique_ptr<klienci::Tbaza_f> okno;

    void SetUp() override {}
    void TearDown() override { EXPECT_TRUE(dialogi.wszystkieZuzyte()); }

    void bazaZ(const QList<QByteArray> &rekordy) const
    {
        QByteArray b;
        for (const QByteArray &r : rekordy)
            b += r;
        drzewo.zapisz(goscie::Baza, b);
    }
    QByteArray baza() const { return drzewo.bajty(goscie::Baza); }
    void otworz()
    {
        okno = std::make_unique<klienci::Tbaza_f>(sesja);
        okno->FormCreate();
    }

    template <class T = QWidget> T *w(const QString &nazwa) const
    {
        T *x = okno->findChild<T *>(nazwa);
        // EXPECT rather than ASSERT, because gtest allows ASSERT only in functions returning void;
        // the name is streamed so the failure says which control is missing.
        EXPECT_NE(x, nullptr) << nazwa.toStdString();
        return x;
    }
    void klik(const QString &nazwa) const { w<QPushButton>(nazwa)->click(); }
    void menu(const QString &nazwa) const { w<QAction>(nazwa)->trigger(); }
    void wpisz(const QString &pole, const QString &tekst) const { w<QLineEdit>(pole)->setText(tekst); }
    QString pole(const QString &nazwa) const { return w<QLineEdit>(nazwa)->text(); }
    QStringList linie() const
    {
        const QAbstractItemModel *m = w<QAbstractItemView>("lista")->model();
        QStringList l;
        for (int i = 0; i < m->rowCount(); ++i)
            l.append(m->index(i, 0).data().toString());
        return l;
    }
    int zaznaczona() const
    {
        const QModelIndexList i = w<QAbstractItemView>("lista")->selectionModel()->selectedIndexes();
        return i.isEmpty() ? -1 : i.first().row();
    }
    void kliknijLinie(int wiersz) const
    {
        QAbstractItemView *l = w<QAbstractItemView>("lista");
        const QModelIndex i = l->model()->index(wiersz, 0);
        // setCurrentIndex neither emits clicked nor changes anything on the line already current,
        // so clicked is emitted by hand to act as a mouse click.
        l->setCurrentIndex(i);
        emit l->clicked(i);
    }
};
