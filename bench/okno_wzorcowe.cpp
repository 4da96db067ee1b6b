// A bare Qt window of lokatio's main window size: what the start-up of lokatio is measured against.
// Run with LOKATIO_POMIAR_STARTU set, it reports its first painting and ends, as lokatio does.
// With LOKATIO_OKNO_Z_TRESCIA set as well it holds what any program's window holds at the least: a
// menu bar, a label, twenty edit fields and a table of 100 rows of 4 cells, to show what the bare
// window leaves out (fonts, text, the table's header and cells).
#include "common/okna/pomiar_startu.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWidget>

namespace {
void wypelnij(QWidget &okno)
{
    auto *uklad = new QVBoxLayout(&okno);
    auto *menu = new QMenuBar(&okno);
    menu->addMenu(QStringLiteral("&Baza"))->addAction(QStringLiteral("&Koniec"));
    menu->addMenu(QStringLiteral("&Edycja"));
    uklad->setMenuBar(menu);
    uklad->addWidget(new QLabel(QStringLiteral("Nr apartamentu")));
    for (int i = 0; i < 20; ++i)
        uklad->addWidget(new QLineEdit(QStringLiteral("Pole %1 – zażółć gęślą jaźń").arg(i + 1)));
    auto *tabela = new QTableWidget(100, 4);
    for (int r = 0; r < 100; ++r)
        for (int k = 0; k < 4; ++k)
            tabela->setItem(r, k, new QTableWidgetItem(QString::number((r + 1) * (k + 1))));
    uklad->addWidget(tabela);
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget okno;
    okno.resize(994, 670); // the size of lokatio's main window
    if (qEnvironmentVariableIsSet("LOKATIO_OKNO_Z_TRESCIA"))
        wypelnij(okno);
    zglaszajPierwszeMalowanie(okno);
    okno.show();
    return app.exec();
}
