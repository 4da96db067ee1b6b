// Benchmark of the stay register on a large base: every operation against its reference, measured
// in the same run (the median of the repeats of each), with the ratio and its goal.
//   bench_lista [--rekordy N] [--od M] [--powtorzenia N] [--katalog DIR] [--bez-startu] [--sprawdz]
// --rekordy N other than M (100000 unless --od says otherwise) measures both sizes and reports how each
// row grows from M to N. --katalog: where the data roots are made (the system's temporary directory
// otherwise). --sprawdz: the exit code is 1 when a goal is missed at any size. --bez-startu leaves out
// the start-up of lokatio (bench_start measures it alone). Runs on the offscreen platform when no
// display is set.
#include "common/okna/dialogi.h"
#include "odpowiedzi_tak.h"
#include "common/sterta.h"
#include "common/sesja.h"
#include "lokatio/okna/baza.h"
#include "lokatio/parametry_rejestru.h"
#include "wiersze_listy.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>

#include <memory>

#include <unistd.h>

namespace {

using pomiar::pokaz;

template <class T> T *kontrolka(QObject *okno, const char *nazwa)
{
    T *k = okno->findChild<T *>(QString::fromLatin1(nazwa));
    if (!k) {
        std::fprintf(stderr, "brak kontrolki %s\n", nazwa);
        std::exit(2);
    }
    return k;
}

struct Opcje {
    int powtorzenia = 3;
    bool start = true;
    QString katalog;
};

// Every row on a data root with a base of `rekordy` stays.
std::vector<pomiar::Wiersz> zmierz(qint64 rekordy, const Opcje &o)
{
    const pomiar::Korzen korzen(rekordy, o.katalog);
    const QString katalog = korzen.katalog.path();
    QDir::setCurrent(katalog); // lokatio's data root is its current directory
    std::printf("baza: %lld rekordow, %.1f MB; ", static_cast<long long>(rekordy), korzen.rozmiarBazy / 1048576.0);
    pomiar::wypiszMaszyne();

    pomiar::Porownania tabela(o.powtorzenia);
    const QString cp = QStringLiteral("cp");
    auto kopia = [&] { return pomiar::cp(korzen.baza); };

    pomiar::UstawieniaListy u;
    u.parametry = parametryRejestru();
    u.pliki = plikiListy(ZestawBazy::biezaca());
    u.widok = 3;
    u.klucz = 2;
    u.filtry = {QStringLiteral("owa"), {}, {}, {}, QStringLiteral("VIP")};
    const pomiar::Linie linie = pomiar::zmierzListe(tabela, korzen, u);

    // lokatio's main window on the base: saving a changed entry, another view, ">>".
    {
        Sesja sesja(katalog);
        Tbaza_f baza(sesja);
        baza.FormCreate();
        baza.show();
        pokaz();
        Przegladarka *pb = baza.przegladarka();
        int zapis = 0;
        tabela.porownaj(QStringLiteral("zapis zmienionego wpisu (Zapisz)"), 2, cp, kopia, [&] {
            pb->zaznacz(pb->liczbaLinii() / 3);
            pb->listaClick();
            kontrolka<QLineEdit>(&baza, "uwaga2")->setText(QStringLiteral("zmiana %1").arg(++zapis));
            return pomiar::ms([&] {
                kontrolka<QPushButton>(&baza, "SpeedButton5")->click();
                pokaz();
            });
        });
        int widok = 0;
        tabela.porownaj(QStringLiteral("zmiana widoku"), 2, cp, kopia, [&] {
            const char *nazwy[] = {"l1", "l4", "l2"};
            QAction *a = kontrolka<QAction>(&baza, nazwy[widok++ % 3]);
            return pomiar::ms([&] {
                a->trigger();
                pokaz();
            });
        });
        tabela.porownaj(QStringLiteral("\">>\" na ostatni wpis"), 2, cp, kopia, [&] {
            pb->zaznacz(0);
            pb->listaClick();
            pokaz();
            return pomiar::ms([&] {
                kontrolka<QPushButton>(&baza, "Button8")->click();
                pokaz();
            });
        });
    }

    if (o.start) {
        // The starts are measured with what the rows above wrote on its way to the disk already, not
        // with the system writing it back meanwhile.
        pomiar::uspokoj();
        tabela.dodaj(pomiar::pomiarStartu(QStringLiteral("lokatio"), katalog,
                                          pomiar::odniesienieLokatio(korzen, rekordy), o.powtorzenia));
    }

    std::printf("linie: %d, po filtrze: %d\n", linie.liczbaLinii, linie.poFiltrze);
    pomiar::wypisz(tabela.wiersze());
    QDir::setCurrent(QDir::tempPath()); // the root goes with its directory
    return tabela.wiersze();
}

} // namespace

int main(int argc, char **argv)
{
    stertaNaDuzychStronach(); // the heap as lokatio and klienci have it
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList a = app.arguments();
    const int rekordy = pomiar::argument(a, QStringLiteral("--rekordy"), 100000);
    const int od = pomiar::argument(a, QStringLiteral("--od"), 100000);
    Opcje o;
    o.powtorzenia = std::max(1, pomiar::argument(a, QStringLiteral("--powtorzenia"), 3));
    o.start = !a.contains(QStringLiteral("--bez-startu"));
    o.katalog = pomiar::tekstArgumentu(a, QStringLiteral("--katalog"));
    OdpowiedziTak tak;
    ustawDialogi(&tak);

    bool wCelu = true;
    std::vector<pomiar::Wiersz> male;
    if (od != rekordy) {
        male = zmierz(od, o);
        wCelu = pomiar::wszystkieWCelu(male);
    }
    const std::vector<pomiar::Wiersz> duze = zmierz(rekordy, o);
    wCelu = wCelu && pomiar::wszystkieWCelu(duze);
    if (od != rekordy)
        pomiar::wypiszWzrost(male, duze, od, rekordy);
    ustawDialogi(nullptr);
    return a.contains(QStringLiteral("--sprawdz")) && !wCelu ? 1 : 0;
}
