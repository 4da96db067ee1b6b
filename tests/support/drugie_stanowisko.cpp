/*
 * Runs a second copy of this test binary, filtered to one test and optionally started through a
 * wrapper command, and drives it through two files in a shared root. The parent writes a numbered
 * command into .zlecenie and waits until the child writes the same number into .gotowe; the
 * child's PoleceniaRodzica polls for exactly the next number, acts on it and reports back. zakoncz
 * sends stop, which nastepne hands over as an empty string, and zabij kills without it. spotkanie
 * is a separate meeting point where each side creates its own marker file and waits for the
 * other's.
 */
#include "drugie_stanowisko.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QSaveFile>
#include <QThread>

namespace {
QString plikZlecenia(const QString &korzen) { return korzen + QStringLiteral("/.zlecenie"); }
QString plikGotowe(const QString &korzen) { return korzen + QStringLiteral("/.gotowe"); }

void zapiszTekst(const QString &sciezka, const QString &tekst)
{
    QSaveFile f(sciezka);
    if (f.open(QIODevice::WriteOnly)) {
        f.write(tekst.toUtf8());
        f.commit();
    }
}

QString czytajTekst(const QString &sciezka)
{
    QFile f(sciezka);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}
} // namespace

DrugieStanowisko::DrugieStanowisko(const QString &test, const char *zmienna, const QString &korzen,
                                   const QStringList &przedProgramem)
    : m_korzen(korzen)
{
    // Stale files from an earlier run would give the child an old command or the parent an old
    // done number.
    QFile::remove(plikZlecenia(korzen));
    QFile::remove(plikGotowe(korzen));
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    // The child learns the shared root through the environment variable named by zmienna.
    srodowisko.insert(QString::fromLatin1(zmienna), korzen);
    m_proces.setProcessEnvironment(srodowisko);
    m_proces.setProcessChannelMode(QProcess::MergedChannels);
    QStringList argumenty = przedProgramem;
    QString program = QCoreApplication::applicationFilePath();
    // With a wrapper, its first element becomes the program and this binary goes after its other
    // arguments: {"w", "x"} runs w with x, the binary and the filter.
    if (!argumenty.isEmpty()) {
        argumenty.append(program);
        program = argumenty.takeFirst();
    }
    argumenty.append(QStringLiteral("--gtest_filter=") + test);
    m_proces.start(program, argumenty);
    m_proces.waitForStarted(10000);
}

DrugieStanowisko::~DrugieStanowisko() { zakoncz(); }

bool DrugieStanowisko::zlec(const QString &polecenie, int czekajMs)
{
    const QString numer = QString::number(++m_numer);
    // QSaveFile replaces the file whole on commit, so the child never reads a half-written
    // command.
    zapiszTekst(plikZlecenia(m_korzen), numer + QLatin1Char('\n') + polecenie);
    QElapsedTimer czas;
    czas.start();
    while (czas.elapsed() < czekajMs) {
        if (czytajTekst(plikGotowe(m_korzen)) == numer)
            return true;
        // A child that has exited can no longer answer, so waiting on is pointless.
        if (m_proces.state() == QProcess::NotRunning)
            return false;
        QThread::usleep(500);
    }
    return false;
}

int DrugieStanowisko::zakoncz()
{
    if (!m_zakonczony) {
        m_zakonczony = true;
        zapiszTekst(plikZlecenia(m_korzen), QString::number(++m_numer) + QStringLiteral("\nstop"));
        // After 60 seconds without exiting the child is killed.
        if (!m_proces.waitForFinished(60000))
            m_proces.kill();
        m_proces.waitForFinished(5000);
        m_wyjscie = QString::fromUtf8(m_proces.readAll());
    }
    // -1 stands for a crash or kill, since the exit code means nothing then.
    return m_proces.exitStatus() == QProcess::NormalExit ? m_proces.exitCode() : -1;
}

void DrugieStanowisko::zabij()
{
    // Marked done so the destructor's zakoncz sends no stop to a dead process.
    m_zakonczony = true;
    m_proces.kill();
    m_proces.waitForFinished(10000);
    m_wyjscie = QString::fromUtf8(m_proces.readAll());
}

QString PoleceniaRodzica::nastepne()
{
    QElapsedTimer czas;
    czas.start();
    while (czas.elapsed() < 60000) {
        const QString t = czytajTekst(plikZlecenia(m_korzen));
        const qsizetype nl = t.indexOf(QLatin1Char('\n'));
        // nl > 0 demands a number before the line break, and only the very next number is taken,
        // so reading the same command again does not repeat it.
        if (nl > 0 && t.left(nl).toInt() == m_numer + 1) {
            ++m_numer;
            const QString polecenie = t.mid(nl + 1);
            return polecenie == QLatin1String("stop") ? QString() : polecenie;
        }
        QThread::usleep(500);
    }
    // After 60 seconds with no command, an empty string is returned, the same as stop.
    return {};
}

void PoleceniaRodzica::gotowe() { zapiszTekst(plikGotowe(m_korzen), QString::number(m_numer)); }

void spotkanie(const QString &katalog, const QString &nazwa, bool rodzic)
{
    const QString moj = katalog + QLatin1Char('/') + nazwa + (rodzic ? QStringLiteral(".r") : QStringLiteral(".p"));
    const QString jego = katalog + QLatin1Char('/') + nazwa + (rodzic ? QStringLiteral(".p") : QStringLiteral(".r"));
    // Each side creates its own marker (.r for the parent, .p for the child) and waits up to 30
    // seconds for the other's, returning quietly if it never appears.
    QFile(moj).open(QIODevice::WriteOnly);
    QElapsedTimer czas;
    czas.start();
    while (!QFile::exists(jego) && czas.elapsed() < 30000)
        QThread::usleep(100);
}
