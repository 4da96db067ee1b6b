#include "common/okna/aplikacja.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <QTranslator>

void przygotujAplikacje(QApplication &app)
{
    const QLocale polski(QLocale::Polish, QLocale::Poland);
    QLocale::setDefault(polski);
    auto *tlumacz = new QTranslator(&app);
    if (tlumacz->load(polski, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(tlumacz);
}

void pokazNaSrodku(QWidget &okno)
{
    okno.adjustSize();
    if (QScreen *ekran = okno.screen())
        okno.move(ekran->availableGeometry().center() - okno.frameGeometry().center() + okno.pos());
    okno.show();
    okno.raise();
    okno.activateWindow();
}

void wygasOkno(QWidget &okno)
{
    for (int alfa = 255; alfa >= 10; alfa -= 5) {
        okno.setWindowOpacity(alfa / 255.0);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(4);
    }
}

void zakonczProgram() { QCoreApplication::exit(0); }
