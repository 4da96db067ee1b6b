// Benchmark of skrzyniak on a data root with a base of generated stays: a copy against `zip -r` of the
// same tree, and a restore of that copy into an empty folder against `unzip` of the same archive. Each
// taken as the median of the repeats, with its ratio and goal.
//   bench_skrzyniak [--rekordy N] [--pliki N] [--powtorzenia N] [--katalog DIR] [--sprawdz]
// --pliki N: the root also holds N cost ledgers of a stay each (76.5 kB), as a house's root after years.
// --sprawdz: the exit code is 1 when a goal is missed.
#include "common/korzen.h"
#include "pomiar.h"
#include "skrzyniak/kopia.h"
#include "skrzyniak/przywracanie.h"

#include <QCoreApplication>
#include <QDirIterator>

namespace {

// The copies and the restored folders of one run, under the scratch directory, removed after each.
class Miejsce {
public:
    explicit Miejsce(const QString &katalog) : m_katalog(katalog) {}
    QString folder(const QString &nazwa) const { return m_katalog + '/' + nazwa; }
    void wyczysc(const QString &nazwa) const { QDir(folder(nazwa)).removeRecursively(); }

private:
    QString m_katalog;
};

// The archive made by the copy just taken (the only file of the folder).
QString jedynyPlik(const QString &folder)
{
    QDirIterator it(folder, QDir::Files);
    return it.hasNext() ? it.next() : QString();
}

void wykonaj(const QString &program, const QStringList &argumenty, const QString &katalog = {})
{
    QProcess p;
    p.setWorkingDirectory(katalog);
    p.start(program, argumenty);
    if (!p.waitForFinished(-1) || p.exitCode() != 0) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(program), p.readAllStandardError().constData());
        std::exit(2);
    }
}

void sprawdz(const Wynik &w, const char *co)
{
    if (!w) {
        std::fprintf(stderr, "%s: %s\n", co, qPrintable(w.powod));
        std::exit(2);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    const int rekordy = pomiar::argument(a, QStringLiteral("--rekordy"), 100000);
    const int powtorzenia = pomiar::argument(a, QStringLiteral("--powtorzenia"), 3);
    const int pliki = pomiar::argument(a, QStringLiteral("--pliki"), 0);
    const QString nadrzedny = pomiar::tekstArgumentu(a, QStringLiteral("--katalog"));
    const pomiar::Korzen korzen(rekordy, nadrzedny);
    // The data root as lokatio leaves it (in its current directory): the copies' configuration names what
    // a copy holds.
    QDir::setCurrent(korzen.katalog.path());
    sprawdz(zapiszKonfiguracjeKopii(korzen.katalog.path()), "konfiguracja kopii");
    for (int i = 0; i < pliki; ++i) {
        QFile f(korzen.sciezka(QStringLiteral("\\KOSZTY\\%1_konsumpcja_vat.dat").arg(i + 1)));
        if (!f.open(QIODevice::WriteOnly) || f.write(QByteArray(76500, char('a' + i % 26))) != 76500) {
            std::fprintf(stderr, "nie mozna zapisac %s\n", qPrintable(f.fileName()));
            return 2;
        }
    }
    pomiar::uspokoj();
    QTemporaryDir roboczy(pomiar::wzorKatalogu(nadrzedny));
    const Miejsce m(roboczy.path());
    std::printf("baza: %d rekordow, %.1f MB, %d rejestrow kosztow; ", rekordy, korzen.rozmiarBazy / 1048576.0, pliki);
    pomiar::wypiszMaszyne();

    pomiar::Porownania tabela(powtorzenia);
    const QString zip = m.folder(QStringLiteral("zip.zip"));
    tabela.porownaj(
        QStringLiteral("kopia folderu danych"), 1.5, QStringLiteral("zip -r"),
        [&] {
            QFile::remove(zip);
            return pomiar::ms([&] { wykonaj(QStringLiteral("zip"), {"-r", "-q", zip, "."}, korzen.katalog.path()); });
        },
        [&] {
            m.wyczysc(QStringLiteral("kopie"));
            QDir().mkpath(m.folder(QStringLiteral("kopie")));
            return pomiar::ms([&] {
                skrzyniak::TworzenieKopii kopia;
                QString archiwum;
                sprawdz(kopia.utworz(korzen.katalog.path(), m.folder(QStringLiteral("kopie")), archiwum), "kopia");
            });
        });

    const QString kopia = jedynyPlik(m.folder(QStringLiteral("kopie")));
    tabela.porownaj(
        QStringLiteral("przywrocenie kopii do pustego folderu"), 1.5, QStringLiteral("unzip"),
        [&] {
            m.wyczysc(QStringLiteral("unzip"));
            return pomiar::ms(
                [&] { wykonaj(QStringLiteral("unzip"), {"-q", kopia, "-d", m.folder(QStringLiteral("unzip"))}); });
        },
        [&] {
            m.wyczysc(QStringLiteral("przywrocone"));
            return pomiar::ms([&] {
                skrzyniak::PrzywracanieKopii p;
                sprawdz(p.przywroc(kopia, m.folder(QStringLiteral("przywrocone")), false), "przywrocenie");
            });
        });
    std::printf("kopia: %.1f MB, zip -r: %.1f MB\n", QFileInfo(kopia).size() / 1048576.0,
                QFileInfo(zip).size() / 1048576.0);
    pomiar::wypisz(tabela.wiersze());
    QDir::setCurrent(QDir::tempPath()); // the root goes with its directory
    return a.contains(QStringLiteral("--sprawdz")) && !pomiar::wszystkieWCelu(tabela.wiersze()) ? 1 : 0;
}
