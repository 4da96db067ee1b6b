#include "common/okna/aplikacja.h"

#include "common/korzen.h"
#include "common/okna/dialogi.h"
#include "common/uzycie_korzenia.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QIconEngine>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <QTranslator>

#include <optional>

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

// The program's icon from its files, read at its first use (a platform that shows window icons asks for
// them as the window is made) instead of at the start of every program: a small house's start is short
// enough for six pictures to count.
class IkonaZPlikow : public QIconEngine {
public:
    explicit IkonaZPlikow(QList<QPair<int, QString>> pliki) : m_pliki(std::move(pliki)) {}
    void paint(QPainter *p, const QRect &r, QIcon::Mode m, QIcon::State s) override
    {
        ikona().paint(p, r, Qt::AlignCenter, m, s);
    }
    QPixmap pixmap(const QSize &r, QIcon::Mode m, QIcon::State s) override { return ikona().pixmap(r, m, s); }
    QPixmap scaledPixmap(const QSize &r, QIcon::Mode m, QIcon::State s, qreal skala) override
    {
        return ikona().pixmap(r, skala, m, s);
    }
    QSize actualSize(const QSize &r, QIcon::Mode m, QIcon::State s) override { return ikona().actualSize(r, m, s); }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> rozmiary;
        for (const auto &[rozmiar, plik] : m_pliki)
            rozmiary.append(QSize(rozmiar, rozmiar));
        return rozmiary;
    }
    bool isNull() override { return m_pliki.isEmpty(); }
    QIconEngine *clone() const override { return new IkonaZPlikow(m_pliki); }
    QString key() const override { return QStringLiteral("IkonaZPlikow"); }

private:
    QIcon &ikona()
    {
        if (!m_ikona) {
            m_ikona.emplace();
            for (const auto &[rozmiar, plik] : m_pliki)
                m_ikona->addFile(plik, QSize(rozmiar, rozmiar));
        }
        return *m_ikona;
    }

    QList<QPair<int, QString>> m_pliki;
    std::optional<QIcon> m_ikona;
};

// The program's icon in every size its menu entry has (built in), else the desktop theme's.
QIcon ikonaProgramu(const QString &wpis)
{
    QList<QPair<int, QString>> pliki;
    for (int rozmiar : {16, 32, 48, 64, 128, 256}) {
        const QString png = QStringLiteral(":/ikony/hicolor/%1x%1/apps/%2.png").arg(rozmiar).arg(wpis);
        if (QFile::exists(png))
            pliki.append({rozmiar, png});
    }
    return pliki.isEmpty() ? QIcon::fromTheme(wpis) : QIcon(new IkonaZPlikow(pliki));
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
