// podrecznik_obrazy: the pictures of the windows for the user manual (run by the build before the PDF).
//   podrecznik_obrazy --obrazy FOLDER --drzewo tools/drzewo.sh --probka FOLDER_PRZYKŁADOWY
// runs every program's session in a process of its own (--program NAZWA) and, when all succeeded, lists
// the pictures in FOLDER/spis.txt.
#include "common/okna/aplikacja.h"
#include "podrecznik/okna/scenariusze.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTextStream>

namespace {

struct Argumenty {
    QString obrazy, drzewo, probka, program;
};

// Each session in its own process: the programs keep their data root and caches per process.
int wszystkieScenariusze(const Argumenty &a)
{
    QTextStream bledy(stderr);
    for (const QString &s : podrecznik::scenariusze()) {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--obrazy"), a.obrazy, QStringLiteral("--drzewo"),
                                                          a.drzewo, QStringLiteral("--probka"), a.probka,
                                                          QStringLiteral("--program"), s});
        if (!p.waitForFinished(120000)) {
            p.kill();
            bledy << "podrecznik_obrazy: " << s << " nie skończył się w dwie minuty.\n";
            return 1;
        }
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            bledy << "podrecznik_obrazy: " << s << " nie zrobił obrazków.\n";
            return 1;
        }
    }
    QFile spis(QDir(a.obrazy).filePath(QStringLiteral("spis.txt")));
    if (!spis.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    spis.write(QDir(a.obrazy).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name).join('\n').toUtf8() + '\n');
    return spis.flush() ? 0 : 1;
}

// Qt's notices about what the offscreen platform cannot do are no news in a build's log.
QtMessageHandler qtowy = nullptr;
void tylkoBledy(QtMsgType typ, const QMessageLogContext &kontekst, const QString &tekst)
{
    if (typ == QtCriticalMsg || typ == QtFatalMsg)
        qtowy(typ, kontekst, tekst);
}

} // namespace

int main(int argc, char **argv)
{
    qtowy = qInstallMessageHandler(tylkoBledy);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // lokatio's first start in a sample root would copy the last build's manual into it: there is none.
    qputenv("LOKATIO_PODRECZNIK", "");
    QApplication app(argc, argv);
    przygotujAplikacje(app);

    Argumenty a;
    QStringList lista = app.arguments().mid(1);
    while (lista.size() >= 2) {
        const QString klucz = lista.takeFirst(), wartosc = lista.takeFirst();
        if (klucz == QLatin1String("--obrazy"))
            a.obrazy = wartosc;
        else if (klucz == QLatin1String("--drzewo"))
            a.drzewo = wartosc;
        else if (klucz == QLatin1String("--probka"))
            a.probka = wartosc;
        else if (klucz == QLatin1String("--program"))
            a.program = wartosc;
    }
    if (a.obrazy.isEmpty() || a.drzewo.isEmpty() || a.probka.isEmpty() || !lista.isEmpty()) {
        QTextStream(stderr) << "Użycie: podrecznik_obrazy --obrazy FOLDER --drzewo drzewo.sh --probka FOLDER "
                               "[--program NAZWA]\n";
        return 2;
    }
    if (a.program.isEmpty())
        return wszystkieScenariusze(a);
    podrecznik::Zdjecia z(a.obrazy, a.drzewo, a.probka);
    if (!podrecznik::uruchomScenariusz(a.program, z)) {
        QTextStream(stderr) << "Nieznany program: " << a.program << '\n';
        return 2;
    }
    return 0;
}
