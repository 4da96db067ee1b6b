#include "common/okna/aplikacja.h"

#include "common/korzen.h"
#include "common/okna/dialogi.h"
#include "common/uzycie_korzenia.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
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

// The program's icon in every size its menu entry has (built in), else the desktop theme's.
QIcon ikonaProgramu(const QString &wpis)
{
    QIcon ikona;
    for (int rozmiar : {16, 32, 48, 64, 128, 256}) {
        const QString png = QStringLiteral(":/ikony/hicolor/%1x%1/apps/%2.png").arg(rozmiar).arg(wpis);
        if (QFile::exists(png))
            ikona.addFile(png, QSize(rozmiar, rozmiar));
    }
    return ikona.isNull() ? QIcon::fromTheme(wpis) : ikona;
}

// Holds the data root's "in use" lock while the program runs.
class UzycieProgramu : public QObject {
public:
    using QObject::QObject;
    std::unique_ptr<UzycieKorzenia> uzycie;
};
} // namespace

bool sprawdzUruchomienie()
{
    const QString powod = qEnvironmentVariable("LOKATIO_BLAD_DANYCH");
    if (powod.isEmpty())
        return true;
    dialogi().blad(QStringLiteral("Program %1 nie może pracować na folderze danych.\n\n%2")
                       .arg(QCoreApplication::applicationName(), powod));
    return false;
}

bool zajmijKorzen(QApplication &app)
{
    if (!sprawdzUruchomienie())
        return false;
    auto *u = new UzycieProgramu(&app);
    const Wynik w = UzycieKorzenia::wspolnie(korzenLokalny(), QCoreApplication::applicationName(), u->uzycie);
    if (!w)
        dialogi().blad(w.powod);
    return w.ok;
}

void przygotujAplikacje(QApplication &app)
{
    const QString program = QCoreApplication::applicationName();
    const QString wpis = program == QLatin1String("lokatio") ? program : QStringLiteral("lokatio-") + program;
    QGuiApplication::setDesktopFileName(wpis);
    QApplication::setWindowIcon(ikonaProgramu(wpis));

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
