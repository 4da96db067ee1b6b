// A bare Qt window of lokatio's main window size: what the start-up of lokatio is measured against.
// Run with LOKATIO_POMIAR_STARTU set, it reports its first painting and ends, as lokatio does.
#include "common/okna/pomiar_startu.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget okno;
    okno.resize(994, 670); // the size of lokatio's main window
    zglaszajPierwszeMalowanie(okno);
    okno.show();
    return app.exec();
}
