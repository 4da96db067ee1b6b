#include "common/okna/aplikacja.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <QTranslator>

namespace {
// Where Qt's Polish translation may lie: Qt's own translations folder (the system's, from the package
// qt6-translations-l10n, for a build tree and an installation alike), then beside an installation that
// carries its own copy (<prefix>/share/qt6/translations next to <prefix>/bin).
QStringList katalogiTlumaczen()
{
    const QString program = QCoreApplication::applicationDirPath();
    return {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
            QDir::cleanPath(program + QStringLiteral("/../share/qt6/translations")),
            QDir::cleanPath(program + QStringLiteral("/translations"))};
}
} // namespace

void przygotujAplikacje(QApplication &app)
{
    const QLocale polski(QLocale::Polish, QLocale::Poland);
    QLocale::setDefault(polski);
    auto *tlumacz = new QTranslator(&app);
    for (const QString &katalog : katalogiTlumaczen()) {
        if (tlumacz->load(polski, QStringLiteral("qtbase"), QStringLiteral("_"), katalog)) {
            QApplication::installTranslator(tlumacz);
            return;
        }
    }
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
