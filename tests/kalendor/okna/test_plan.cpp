// The plan window driven as a receptionist drives it: keys and the mouse over the real widgets.
#include "okno_kalendarza.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>

using namespace kalendor;
using pomoc::d;
using pomoc::rez;

TEST_F(OknoKalendarza, OtwieraSieNaDzisiejszymMiesiacuZPaskamiRezerwacjiIPobytow)
{
    k.dodaj(rez("1", "2026-12-14", "2026-12-19", "Nowak"));
    Rezerwacja wstepna = rez("2", "2026-12-17", "2026-12-20", "Wiśniewska");
    wstepna.status = Status::Wstepna;
    k.dodaj(wstepna);
    Rezerwacja z = rez("2", "2026-12-20", "2026-12-27", "Zielińska");
    z.status = Status::Zadatek;
    k.dodaj(z);
    k.dodaj(rez("Poddasze", "2026-12-28", "2027-01-04", "Sylwestrowicz"));
    k.pobyty({pomoc::pobyt("31", "12", "Kowalski", "2026-12-10", "2026-12-18", "  180.00")});
    otworz();

    EXPECT_EQ(plan().poczatek(), d("2026-12-01"));
    EXPECT_EQ(plan().dzienKursora(), d("2026-12-17"));
    EXPECT_EQ(plan().paski().size(), 5u);
    EXPECT_TRUE(plan().opisKursora().startsWith(QStringLiteral("Apartament 1, 2026-12-17 czwartek: rezerwacja nr 1, "
                                                               "Nowak Jan, potwierdzona")))
        << plan().opisKursora().toStdString();
    EXPECT_EQ(plan().accessibleDescription(), plan().opisKursora());
    const QString png = QDir(katalogArtefaktow()).filePath(QStringLiteral("kalendor_plan.png"));
    EXPECT_TRUE(okna->terminarz.grab().save(png));
    if (QDir(QStringLiteral("/work/obrazy")).exists())
        okna->terminarz.grab().save(QStringLiteral("/work/obrazy/kalendor_plan.png"));

    // Scrolling by day, week and month, and back to today.
    klawisz(Qt::Key_PageDown);
    EXPECT_EQ(plan().poczatek(), d("2027-01-01"));
    w<QPushButton>(&okna->terminarz, "poprzedniTydzien")->click();
    EXPECT_EQ(plan().poczatek(), d("2026-12-25"));
    w<QPushButton>(&okna->terminarz, "nastepnyDzien")->click();
    EXPECT_EQ(plan().poczatek(), d("2026-12-26"));
    klawisz(Qt::Key_Home);
    EXPECT_EQ(plan().poczatek(), d("2026-12-01"));
    EXPECT_EQ(plan().dzienKursora(), d("2026-12-17"));
    // Jump to a date; a text that is no date is said so.
    dialogi.tekst("2027-03-15").tekst("2027-02-30");
    klawisz(Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(plan().poczatek(), d("2027-03-01"));
    EXPECT_EQ(plan().dzienKursora(), d("2027-03-15"));
    w<QPushButton>(&okna->terminarz, "idzDoDaty")->click();
    EXPECT_TRUE(dialogi.pokazane.last().contains(QStringLiteral("nie jest datą"))) << dialogi.pokazane.last().toStdString();
}

TEST_F(OknoKalendarza, KlawiaturaRezerwujeOtwieraIAnuluje)
{
    otworz();
    // Apartment 2 (second row), nights of 18, 19 and 20 December marked with Shift+Right.
    klawisz(Qt::Key_Down);
    klawisz(Qt::Key_Right);
    klawisz(Qt::Key_Right, Qt::ShiftModifier);
    klawisz(Qt::Key_Right, Qt::ShiftModifier);
    klawisz(Qt::Key_Insert);
    Trezerwacja_f &f = okna->pozostale().rezerwacja;
    ASSERT_TRUE(f.isVisible());
    EXPECT_EQ(w<QComboBox>(&f, "apartament")->currentData().toString(), QStringLiteral("2"));
    EXPECT_EQ(w<QDateEdit>(&f, "przyjazd")->date(), d("2026-12-18"));
    EXPECT_EQ(w<QDateEdit>(&f, "wyjazd")->date(), d("2026-12-21"));
    EXPECT_EQ(w<QLabel>(&f, "noce")->text(), QStringLiteral("nocy: 3"));
    w<QLineEdit>(&f, "nazwisko")->setText(QStringLiteral("Żak"));
    w<QLineEdit>(&f, "imie")->setText(QStringLiteral("Łucja"));
    w<QLineEdit>(&f, "cena")->setText(QStringLiteral("150,5"));
    EXPECT_EQ(w<QLabel>(&f, "razem")->text(), QStringLiteral("razem: 451.50"));
    f.grab().save(QDir(katalogArtefaktow()).filePath(QStringLiteral("kalendor_rezerwacja.png")));
    if (QDir(QStringLiteral("/work/obrazy")).exists())
        f.grab().save(QStringLiteral("/work/obrazy/kalendor_rezerwacja.png"));
    w<QPushButton>(&f, "Zapisz")->click();
    EXPECT_FALSE(f.isVisible());
    QList<Rezerwacja> r = naDysku();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].gosc(), QStringLiteral("Żak Łucja"));
    EXPECT_EQ(r[0].apartament, QStringLiteral("2"));
    EXPECT_EQ(r[0].cenaGrosze, 15050);
    EXPECT_EQ(r[0].status, Status::Wstepna);
    EXPECT_EQ(plan().paski().size(), 1u); // shown at once

    // Enter on the bar opens it; the status changed and saved.
    klawisz(Qt::Key_Return);
    ASSERT_TRUE(f.isVisible());
    EXPECT_EQ(w<QLineEdit>(&f, "nazwisko")->text(), QStringLiteral("Żak"));
    w<QComboBox>(&f, "status")->setCurrentIndex(1);
    w<QPushButton>(&f, "Zapisz")->click();
    EXPECT_EQ(naDysku()[0].status, Status::Potwierdzona);

    // The same nights once more, on the free cell before the bar: refused, naming the reservation.
    for (int i = 0; i < 3; ++i)
        klawisz(Qt::Key_Left);
    EXPECT_TRUE(plan().opisKursora().endsWith(QStringLiteral("wolny"))) << plan().opisKursora().toStdString();
    klawisz(Qt::Key_Right, Qt::ShiftModifier);
    klawisz(Qt::Key_Insert);
    w<QLineEdit>(&f, "nazwisko")->setText(QStringLiteral("Drugi"));
    w<QPushButton>(&f, "Zapisz")->click();
    EXPECT_TRUE(f.isVisible()); // stays open to change the dates
    EXPECT_TRUE(dialogi.pokazane.last().contains(QStringLiteral("rezerwacja nr 1: Żak Łucja"))) << dialogi.pokazane.last().toStdString();
    w<QPushButton>(&f, "Powrot")->click();
    EXPECT_EQ(naDysku().size(), 1);

    // Delete on the bar asks, then cancels; the bar is kept in the file, hidden unless asked.
    dialogi.nie().tak();
    klawisz(Qt::Key_Delete);
    EXPECT_EQ(naDysku()[0].status, Status::Potwierdzona);
    klawisz(Qt::Key_Delete);
    EXPECT_TRUE(dialogi.pokazane.last().startsWith(QStringLiteral("pytanie: Anulować rezerwację nr 1")));
    EXPECT_EQ(naDysku()[0].status, Status::Anulowana);
    EXPECT_TRUE(plan().paski().empty());
    w<QCheckBox>(&okna->terminarz, "anulowane")->setChecked(true);
    EXPECT_EQ(plan().paski().size(), 1u);
}

TEST_F(OknoKalendarza, MyszRezerwujePrzesuwaIWydluza)
{
    k.dodaj(rez("12", "2026-12-20", "2026-12-23", "Stały"));
    otworz();
    // A drag over 10 to 12 December of apartment 1 reserves the nights 10, 11 and 12.
    ciagnij(0, "2026-12-10", 0, "2026-12-12");
    Trezerwacja_f &f = okna->pozostale().rezerwacja;
    ASSERT_TRUE(f.isVisible());
    EXPECT_EQ(w<QDateEdit>(&f, "przyjazd")->date(), d("2026-12-10"));
    EXPECT_EQ(w<QDateEdit>(&f, "wyjazd")->date(), d("2026-12-13"));
    w<QLineEdit>(&f, "nazwisko")->setText(QStringLiteral("Myszka"));
    w<QPushButton>(&f, "Zapisz")->click();
    ASSERT_EQ(naDysku().size(), 2);

    // Dragged by its body two days on and one row down (apartment 2): moved after a question.
    dialogi.tak();
    ciagnij(0, "2026-12-11", 1, "2026-12-13");
    Rezerwacja m = naDysku()[1];
    EXPECT_EQ(m.apartament, QStringLiteral("2"));
    EXPECT_EQ(m.przyjazd, d("2026-12-12"));
    EXPECT_EQ(m.wyjazd, d("2026-12-15"));

    // Its end dragged onto apartment 12's row is another apartment; moving it onto the nights of "Stały"
    // is refused and names him.
    dialogi.tak();
    ciagnij(1, "2026-12-13", 2, "2026-12-21");
    EXPECT_TRUE(dialogi.pokazane.last().contains(QStringLiteral("rezerwacja nr 1: Stały Jan"))) << dialogi.pokazane.last().toStdString();
    EXPECT_EQ(naDysku()[1], m);

    // Its right end dragged two days further: two nights longer.
    const QRect koniec = plan().komorka(1, d("2026-12-15"));
    QWidget *v = plan().viewport();
    const QPoint a(koniec.left() + koniec.width() / 2 - 2, koniec.center().y());
    const QPoint b = a + QPoint(2 * koniec.width(), 0);
    dialogi.tak();
    QTest::mousePress(v, Qt::LeftButton, {}, a);
    QMouseEvent ruch(QEvent::MouseMove, b, v->mapToGlobal(b), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(v, &ruch);
    QTest::mouseRelease(v, Qt::LeftButton, {}, b);
    EXPECT_EQ(naDysku()[1].przyjazd, d("2026-12-12"));
    EXPECT_EQ(naDysku()[1].wyjazd, d("2026-12-17"));

    // Double click on the bar opens it.
    QTest::mouseDClick(v, Qt::LeftButton, {}, plan().komorka(1, d("2026-12-14")).center());
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(w<QLineEdit>(&f, "nazwisko")->text(), QStringLiteral("Myszka"));
    w<QPushButton>(&f, "Powrot")->click();
}

TEST_F(OknoKalendarza, MeldunekZFormularzaPokazujeZameldowanaRezerwacje)
{
    k.pobyty({pomoc::pobyt("5", "1")});
    k.dodaj(rez("1", "2026-12-17", "2026-12-19", "Gość"));
    otworz();
    klawisz(Qt::Key_Return);
    Trezerwacja_f &f = okna->pozostale().rezerwacja;
    ASSERT_TRUE(f.isVisible());
    dialogi.tak();
    w<QPushButton>(&f, "Zamelduj")->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(dialogi.pokazane[0].startsWith(QStringLiteral("pytanie: Zameldować gościa Gość Jan w apartamencie 1")));
    EXPECT_TRUE(dialogi.pokazane[1].contains(QStringLiteral("pobyt ID 5"))) << dialogi.pokazane[1].toStdString();
    EXPECT_EQ(naDysku()[0].status, Status::Zameldowana);
    // One bar: the reservation, checked in; the stay it became is not shown twice.
    ASSERT_EQ(plan().paski().size(), 1u);
    EXPECT_EQ(plan().paski()[0].status, Status::Zameldowana);
    EXPECT_EQ(plan().paski()[0].rodzaj, Pasek::Rodzaj::Rezerwacja);
    // Its dates cannot change here any more.
    klawisz(Qt::Key_Return);
    EXPECT_FALSE(w<QDateEdit>(&f, "przyjazd")->isEnabled());
    EXPECT_FALSE(w<QPushButton>(&f, "Zamelduj")->isEnabled());
    w<QPushButton>(&f, "Powrot")->click();
}
