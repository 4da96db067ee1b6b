#include "common/okna/aplikacja.h"

#include <QApplication>
#include <QMainWindow>

// The kitchen module's window comes later; until then the program opens an empty window.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    przygotujAplikacje(app);
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Kuchnia"));
    w.resize(800, 600);
    w.show();
    return app.exec();
}
