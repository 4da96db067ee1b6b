#include "srodowisko.h"

#include "common/sciezki.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QTimer>

StalyZegar::StalyZegar(QDateTime c) : chwila(std::move(c)) { ustawZegar(this); }
StalyZegar::~StalyZegar() { ustawZegar(nullptr); }

ZapisUruchomien::ZapisUruchomien() { ustawUruchamianie(this); }
ZapisUruchomien::~ZapisUruchomien() { ustawUruchamianie(nullptr); }

bool ZapisUruchomien::uruchom(const QString &program, const QStringList &argumenty, const QString &katalog)
{
    // E.g. uruchom("edit", {"a b.txt"}, "/d") records "edit a b.txt @/d". The joined line loses
    // where an argument with spaces ends, so starty keeps the arguments apart.
    QStringList czesci{program};
    czesci += argumenty;
    if (!katalog.isEmpty())
        czesci.append("@" + katalog);
    zapis.append(czesci.join(' '));
    starty.append({program, argumenty, katalog});
    // Nothing is started; the result is whatever the test put in wynik.
    return wynik;
}

bool ZapisUruchomien::otworz(const QString &plik)
{
    zapis.append("open: " + plik);
    return wynik;
}

bool ZapisUruchomien::otworzAdres(const QUrl &adres)
{
    zapis.append("adres: " + adres.toString());
    return wynik;
}

QStringList katalogiDrzewa()
{
    return {"Teczun", "Planuk", "Admini", "Lokatio", "Dane", "Dokumenty", "Komentarze", "Koperta", "Koperty",
            "Koszty", "Kuchnia", "Notatki", "Opisy", "Papeteria", "Terminarz", "FONT"};
}

// The previous current directory is saved in the initializer, before setCurrent changes it.
DrzewoDanych::DrzewoDanych(bool zKatalogami) : m_poprzedni(QDir::currentPath())
{
    if (zKatalogami)
        for (const QString &k : katalogiDrzewa())
            QDir(m_dir.path()).mkdir(k);
    QDir::setCurrent(m_dir.path());
}

// Restores the old directory in the body, before m_dir is destroyed and removes the tree, so the
// process is not left inside a deleted directory.
DrzewoDanych::~DrzewoDanych() { QDir::setCurrent(m_poprzedni); }

QString DrzewoDanych::sciezka(const QString &wzgledna) const { return ::sciezka(korzen(), wzgledna); }

QByteArray DrzewoDanych::bajty(const QString &wzgledna) const
{
    QFile f(sciezka(wzgledna));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void DrzewoDanych::zapisz(const QString &wzgledna, const QByteArray &b) const
{
    QFile f(sciezka(wzgledna));
    // Opening for writing truncates an existing file; a failed open writes nothing and reports
    // nothing.
    if (f.open(QIODevice::WriteOnly))
        f.write(b);
}

bool DrzewoDanych::istnieje(const QString &wzgledna) const { return ::istnieje(sciezka(wzgledna)); }

QString tekstPdf(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // Writes to standard output ("-"), with -layout keeping the columns. A wait over 30 s, a crash
    // or a nonzero exit all give an empty text.
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

int petlaPo(const std::function<void()> &akcja, int ms)
{
    // Queued with a zero timeout, so the action runs once exec() has started the loop. It must
    // call QCoreApplication::exit itself, or the guard ends the loop with -1 after ms.
    QTimer::singleShot(0, akcja);
    QTimer straznik;
    straznik.setSingleShot(true);
    QObject::connect(&straznik, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    straznik.start(ms);
    return QCoreApplication::exec();
}

bool czekajNa(const std::function<bool()> &warunek, int ms)
{
    QDeadlineTimer koniec(ms);
    // The condition is tested before the deadline, so a condition that comes true on the last pass
    // still gives true. Each pass handles events for up to 20 ms and then sleeps 2 ms.
    while (!warunek()) {
        if (koniec.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}

QString katalogArtefaktow()
{
    const QByteArray env = qgetenv("LOKATIO_ARTEFAKTY");
    const QString dir =
        env.isEmpty() ? QCoreApplication::applicationDirPath() + "/../artefakty" : QString::fromLocal8Bit(env);
    // Made on every call; a relative value of the variable resolves against the current directory
    // at the time of the call.
    QDir().mkpath(dir);
    return QDir(dir).absolutePath();
}
