// The kitchen by finger and by keyboard alone: sizes measured on the widgets, boxes for a finger
// through the dialogs seam, keys sent to the widget that has the focus, quantities.
#include "common/okna/kontrolki.h"
#include "common/ustawienia_druku.h"
#include "common/okna/wizytowka.h"
#include "kuchnia/okna/dialogi_dotykowe.h"
#include "okno_kuchni.h"

#include <QDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTimer>
#include <functional>

using namespace koszty;

namespace {
// A kitchen with Kawa 6.50 at 8 % and a long-named product.
struct ZKawa : Kuchnia {
    ZKawa()
    {
        EXPECT_TRUE(utworzDomyslneUstawieniaDruku(drzewo.korzen()));
        zapiszBaze({pobyt("1027", "12", "Kowalski", "Jan")});
        zapiszDefinicje({{"Kawa", "6.50", "8"}, {QStringLiteral("Zupa grzybowa z łazankami i śmietaną, porcja duża"), "18.50", "8"}});
        start();
    }
};

// Runs akcja; the first box of the touch dialogs it opens is handed to odpowiedz, which must close it.
void zBoksem(const std::function<void()> &akcja, const std::function<void(QDialog *)> &odpowiedz)
{
    bool byl = false;
    QTimer t;
    t.setInterval(20);
    QObject::connect(&t, &QTimer::timeout, [&] {
        auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!d || byl)
            return;
        byl = true;
        odpowiedz(d);
    });
    t.start();
    akcja();
    EXPECT_TRUE(byl) << "no box was shown";
}

QStringList przyciskiBoksu(QDialog *d)
{
    QStringList napisy;
    for (QPushButton *b : d->findChildren<QPushButton *>()) {
        napisy.append(kontrolki::bezMnemonika(b->text()));
        EXPECT_GE(b->height(), 48) << b->text().toStdString();
        EXPECT_GE(b->width(), 48) << b->text().toStdString();
    }
    return napisy;
}

void nacisnij(QDialog *d, const QString &napis)
{
    for (QPushButton *b : d->findChildren<QPushButton *>())
        if (kontrolki::bezMnemonika(b->text()) == napis) {
            b->click();
            return;
        }
    ADD_FAILURE() << "no button " << napis.toStdString();
    d->reject();
}
} // namespace

// Issue 24, point 4: every control a finger uses is at least 48 px high, the question boxes and the
// print step too.
TEST(Dotyk, EveryControlAFingerUsesIsAtLeast48PxHigh)
{
    ZKawa o;
    const auto przyciski = [&] {
        for (QAbstractButton *b : o.k().findChildren<QAbstractButton *>()) {
            if (b->isVisible()) {
                EXPECT_GE(b->height(), 48) << b->objectName().toStdString();
            }
        }
    };
    przyciski();
    EXPECT_GE(o.w<QWidget>("Label7")->height(), 48) << "the credit that opens the contact card";
    EXPECT_GE(o.goscie()->visualItemRect(o.goscie()->item(0)).height(), 48);
    o.wybierzGoscia(0);
    przyciski();
    EXPECT_GE(o.produkty()->visualItemRect(o.produkty()->item(0)).height(), 48);
    EXPECT_GE(o.tabelka()->rowHeight(0), 48);
    EXPECT_GE(o.tabelka()->rowHeight(499), 48);
    o.kliknij("BitBtn2");
    przyciski();

    // The contact card.
    o.okna->wizytowka.pokaz();
    EXPECT_TRUE(o.okna->wizytowka.grab().save(katalogArtefaktow() + "/kuchnia_wizytowka.png"));
    for (QAbstractButton *b : o.okna->wizytowka.findChildren<QAbstractButton *>())
        EXPECT_GE(b->height(), 48) << b->objectName().toStdString();
    for (QWidget *w : o.okna->wizytowka.findChildren<QWidget *>()) {
        if (w->isVisible() && w->parentWidget() == &o.okna->wizytowka) {
            EXPECT_TRUE(QRect(QPoint(), o.okna->wizytowka.size()).contains(w->geometry()))
                << w->objectName().toStdString();
        }
    }
    o.okna->wizytowka.zamknij();

    // The boxes, through the dialogs seam of the program: a question, a notice, the print step.
    DialogiDotykowe dotykowe;
    ustawDialogi(&dotykowe);
    o.kliknij("BitBtn16");
    zBoksem([&] { o.kliknij("BitBtn1"); },
            [&](QDialog *d) {
                EXPECT_TRUE(d->grab().save(katalogArtefaktow() + "/kuchnia_pytanie.png"));
                EXPECT_EQ(d->windowTitle(), "Pytanie");
                EXPECT_EQ(przyciskiBoksu(d), (QStringList{"Tak", "Nie"}));
                nacisnij(d, "Nie");
            });
    EXPECT_TRUE(o.k().isVisible()) << "No: the kitchen goes on";
    zBoksem([&] { o.kliknij("BitBtn30"); },
            [&](QDialog *d) {
                EXPECT_TRUE(d->grab().save(katalogArtefaktow() + "/kuchnia_drukowanie.png"));
                EXPECT_EQ(d->windowTitle(), "Drukowanie");
                EXPECT_EQ(przyciskiBoksu(d), (QStringList{"Drukuj", QStringLiteral("Podgląd"), QStringLiteral("Więcej…"),
                                                         "Anuluj"}));
                nacisnij(d, "Anuluj");
            });
    // "Drukuj" prints at once on the printer as set: with none installed, the PDF file in \Dokumenty.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        zBoksem([&] { o.kliknij("BitBtn30"); }, [&](QDialog *d) { nacisnij(d, "Drukuj"); });
        const QStringList pdf = QDir(o.drzewo.sciezka("\\Dokumenty")).entryList({"*.pdf"}, QDir::Files);
        ASSERT_EQ(pdf.size(), 1);
        EXPECT_GT(QFileInfo(o.drzewo.sciezka("\\Dokumenty\\" + pdf[0])).size(), 1000);
    }
    ASSERT_TRUE(QFile::remove(o.drzewo.sciezka("\\ADMINI\\firma.dat")));
    zBoksem([&] { o.kliknij("BitBtn30"); },
            [&](QDialog *d) {
                EXPECT_EQ(d->windowTitle(), QStringLiteral("Błąd"));
                EXPECT_EQ(przyciskiBoksu(d), QStringList{"OK"});
                QTest::keyClick(d, Qt::Key_Return);
            });
    ustawDialogi(&o.dialogi);
    EXPECT_TRUE(o.dialogi.pokazane.isEmpty());
}

// Issue 24, point 5: focus starts on the guest list, Tab goes list → buttons and leaves the grid, no key
// reaches a hidden control, every button has an Alt shortcut, Backspace takes back one key.
TEST(Klawiatura, TheKitchenFromTheKeyboardAlone)
{
    ZKawa o;
    o.k().activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(o.fokus(), "listagosci");
    o.klawisz(Qt::Key_X); // a key typed on the guest panel edits nothing under it
    EXPECT_TRUE(o.komorka(1, 1).isEmpty());

    QStringList kolejnosc;
    for (int i = 0; i < 7; ++i) {
        o.klawisz(Qt::Key_Tab);
        kolejnosc.append(o.fokus());
    }
    EXPECT_EQ(kolejnosc, (QStringList{"BitBtn10", "BitBtn11", "BitBtn7", "BitBtn9", "BitBtn6", "Label7", "listagosci"}));

    o.klawisz(Qt::Key_Down);
    o.klawisz(Qt::Key_Return); // "Wybierz dane" on "01 gość z zewnątrz"
    EXPECT_EQ(o.tekst("Label2"), "1a");
    EXPECT_EQ(o.fokus(), "produkty");
    kolejnosc.clear();
    for (int i = 0; i < 11; ++i) {
        o.klawisz(Qt::Key_Tab);
        kolejnosc.append(o.fokus());
    }
    // "Drukuj" is off for an outside guest.
    EXPECT_EQ(kolejnosc, (QStringList{"BitBtn12", "BitBtn13", "BitBtn2", "BitBtn3", "BitBtn8", "BitBtn4", "BitBtn5",
                                      "BitBtn1", "tabelka", "produkty", "BitBtn12"}));
    o.klawisz(Qt::Key_Backtab);
    EXPECT_EQ(o.fokus(), "produkty");

    // Every button of the window answers to Alt and a key (the grid's corner is the grid's own).
    for (QAbstractButton *b : o.k().findChildren<QAbstractButton *>()) {
        if (!o.tabelka()->isAncestorOf(b)) {
            EXPECT_FALSE(b->shortcut().isEmpty()) << b->objectName().toStdString();
        }
    }

    o.klawisz(Qt::Key_W, Qt::AltModifier); // "Wstaw"
    ASSERT_TRUE(o.widoczny("Panel2"));
    o.klawisz(Qt::Key_3);
    o.klawisz(Qt::Key_Backspace);
    o.klawisz(Qt::Key_4);
    EXPECT_EQ(o.tekst("ile"), "4");
    o.klawisz(Qt::Key_W, Qt::AltModifier); // "Wstaw" is under the keypad: nothing
    o.klawisz(Qt::Key_2, Qt::AltModifier); // the keypad's "2"
    EXPECT_EQ(o.tekst("ile"), "42");
    o.klawisz(Qt::Key_I, Qt::AltModifier); // "Kasuj ilość"
    o.klawisz(Qt::Key_5);
    o.klawisz(Qt::Key_Return); // "Ok"
    EXPECT_FALSE(o.widoczny("Panel2"));
    EXPECT_EQ(o.komorka(1, 1), "Kawa (X 5)");
    EXPECT_EQ(o.fokus(), "produkty");

    // The grid: arrows move in it, Tab leaves it.
    o.w<QWidget>("tabelka")->setFocus();
    o.klawisz(Qt::Key_Tab);
    EXPECT_EQ(o.fokus(), "produkty");
    o.klawisz(Qt::Key_G, Qt::AltModifier); // "Wybór gości"
    EXPECT_TRUE(o.widoczny("Panel1"));
    EXPECT_EQ(o.fokus(), "listagosci");
    o.klawisz(Qt::Key_N, Qt::AltModifier); // "Zaniechaj wyboru"
    EXPECT_FALSE(o.widoczny("Panel1"));
    EXPECT_EQ(o.tekst("Label2"), "1a");
    EXPECT_TRUE(o.dialogi.pokazane.isEmpty());
}

// Issue 24, point 6: 0 books nothing, at most 7 digits, a line above 10 000.00 is asked about once.
TEST(Klawiatura, QuantitiesThatBookNothingOrTooMuch)
{
    ZKawa o;
    o.wybierzGoscia(1);
    o.kliknij("BitBtn2");
    for (const char *zero : {"0", "K.", "K000", "K0.00"}) {
        o.klawiatura("K");
        o.klawiatura(zero);
        EXPECT_FALSE(o.wlaczony("BitBtn15")) << zero;
        o.klawisz(Qt::Key_Return);
        EXPECT_TRUE(o.widoczny("Panel2")) << zero;
    }
    EXPECT_EQ(o.rejestr("1a"), QByteArray(76500, '\0'));

    o.klawiatura("K99999999");
    EXPECT_EQ(o.tekst("ile"), "9999999");
    o.dialogi.nie();
    o.kliknij("BitBtn15");
    EXPECT_EQ(o.dialogi.pokazane,
              QStringList{QStringLiteral("pytanie: Czy na pewno wstawić „Kawa (X 9999999)” na kwotę 64999993.50 zł ?")});
    EXPECT_TRUE(o.widoczny("Panel2")) << "No: the quantity can be put right";
    EXPECT_EQ(o.rejestr("1a"), QByteArray(76500, '\0'));
    o.klawiatura("K1538");
    o.kliknij("BitBtn15");
    EXPECT_EQ(o.dialogi.pokazane.size(), 1);
    EXPECT_EQ(o.komorka(2, 1), " 9997.00") << "below 10 000.00: not asked";
    o.kliknij("BitBtn2");
    o.klawiatura("1539");
    o.dialogi.tak();
    o.kliknij("BitBtn15");
    EXPECT_EQ(o.dialogi.pokazane.size(), 2);
    EXPECT_EQ(o.komorka(2, 2), "10003.50");
}

// Issue 24, point 8: captions clear of their buttons' edges, nothing of the buttons under the keypad.
TEST(Dotyk, CaptionsFitAndTheKeypadCoversWhatItHides)
{
    ZKawa o;
    o.wybierzGoscia(1);
    for (QAbstractButton *b : o.k().findChildren<QAbstractButton *>()) {
        if (b->text().isEmpty())
            continue;
        const int tekst = b->fontMetrics().horizontalAdvance(kontrolki::bezMnemonika(b->text()));
        EXPECT_LE(tekst + 2 * 8, b->width()) << b->objectName().toStdString() << " " << b->text().toStdString();
    }
    o.kliknij("BitBtn2");
    const QRect klawiatura = o.w<QWidget>("Panel2")->geometry();
    for (QAbstractButton *b : o.k().findChildren<QAbstractButton *>()) {
        if (!b->isVisible() || o.w<QWidget>("Panel2")->isAncestorOf(b))
            continue;
        const QRect r(b->mapTo(&o.k(), QPoint()), b->size());
        EXPECT_FALSE(r.intersects(klawiatura)) << b->objectName().toStdString() << " shows beside the keypad";
    }
}
