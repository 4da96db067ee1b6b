// The real guest base program, driven from its screen as a user drives it: a click on the current line,
// then an arrow key, loads the guest of the new line, and "Usuń z listy" (reached with Tab and Space)
// deletes that guest, not the one the click loaded.
#include "okno_gosci.h"
#include "support/klient_vnc.h"

#include "klienci/okna/okna.h"

#include <QCoreApplication>
#include <QPalette>
#include <QThread>

namespace {
// The first point of the screen in the colour of a selected line: the current line of the list.
QPoint zaznaczonaLinia(const QImage &ekran)
{
    const QRgb aktywny = QPalette().color(QPalette::Active, QPalette::Highlight).rgb() & 0xffffff;
    const QRgb nieaktywny = QPalette().color(QPalette::Inactive, QPalette::Highlight).rgb() & 0xffffff;
    for (int y = 0; y < ekran.height(); ++y)
        for (int x = 0; x < ekran.width(); ++x)
            if (const QRgb p = ekran.pixel(x, y) & 0xffffff; p == aktywny || p == nieaktywny)
                return {x + 20, y + 4};
    return {-1, -1};
}
} // namespace

TEST(ListaWProgramie, StrzalkaWczytujeGosciaIUsuwaSieZaznaczonego)
{
    DrzewoDanych drzewo;
    const QByteArray adamski = gosc({"Adamski"}), cichy = gosc({"Cichy"}), nowak = gosc({"Nowak"});
    drzewo.zapisz(goscie::Baza, adamski + cichy + nowak);

    // The same windows made here tell how many presses of Tab take the keyboard from the list to
    // "Usuń z listy".
    int taby = 0;
    {
        SkryptDialogow dialogi;
        OknaKlientow okna;
        auto *lista = okna.baza.findChild<QAbstractItemView *>("lista");
        auto *usun = okna.baza.findChild<QPushButton *>("SpeedButton4");
        ASSERT_TRUE(lista && usun);
        for (QWidget *w = lista->nextInFocusChain(); w != usun && w != lista; w = w->nextInFocusChain())
            if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(&okna.baza))
                ++taby;
        ++taby;
    }

    ProgramPrzezVnc p(QCoreApplication::applicationDirPath() + "/klienci", drzewo.korzen());
    ASSERT_TRUE(p.polacz()) << "the program's screen did not come up";
    QThread::msleep(1500);
    const QPoint pierwszaLinia = zaznaczonaLinia(p.zrzut());
    ASSERT_GE(pierwszaLinia.x(), 0) << "no line is selected on the screen";
    p.klik(pierwszaLinia);             // Adamski, and the list has the keyboard
    p.nacisnij(ProgramPrzezVnc::Down); // Cichy
    QThread::msleep(300);
    for (int i = 0; i < taby; ++i)
        p.nacisnij(ProgramPrzezVnc::Tab);
    p.nacisnij(ProgramPrzezVnc::Spacja); // "Usuń z listy"
    QThread::msleep(300);
    p.nacisnij(ProgramPrzezVnc::Return); // "Tak"
    for (int i = 0; i < 100 && drzewo.bajty(goscie::Baza) == adamski + cichy + nowak; ++i)
        QThread::msleep(50);
    const QByteArray po = drzewo.bajty(goscie::Baza);
    EXPECT_EQ(po, adamski + nowak) << "records: " << po.size() / adamski.size() << ", second: "
                                   << po.mid(adamski.size() + 1, 10).constData();
}
