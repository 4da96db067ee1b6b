// Benchmark of klienci on a guest base of generated guests: the list's operations as lokatio's are
// measured (reading, the list built, sorting, deleting, filtering, searching), saving a changed guest in
// the main window, and the start of klienci to its first painting, each against its reference taken in
// the same run, with its ratio and goal.
//   bench_klienci [--rekordy N] [--powtorzenia N] [--katalog DIR] [--bez-startu] [--sprawdz]
// --sprawdz: the exit code is 1 when a goal is missed. klienci and okno_wzorcowe are taken from the
// directory of this program. Runs on the offscreen platform when no display is set.
#include "common/okna/dialogi.h"
#include "odpowiedzi_tak.h"
#include "common/sesja.h"
#include "common/sterta.h"
#include "klienci/okna/baza.h"
#include "klienci/parametry_gosci.h"
#include "wiersze_listy.h"

#include <QPushButton>

namespace {

template <class T> T *kontrolka(QObject *okno, const char *nazwa)
{
    T *k = okno->findChild<T *>(QString::fromLatin1(nazwa));
    if (!k) {
        std::fprintf(stderr, "brak kontrolki %s\n", nazwa);
        std::exit(2);
    }
    return k;
}

} // namespace

int main(int argc, char **argv)
{
    stertaNaDuzychStronach(); // the heap as klienci has it
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList a = app.arguments();
    const int rekordy = pomiar::argument(a, QStringLiteral("--rekordy"), 100000);
    const int powtorzenia = std::max(1, pomiar::argument(a, QStringLiteral("--powtorzenia"), 3));
    OdpowiedziTak tak;
    ustawDialogi(&tak);

    const pomiar::Korzen korzen(wygenerujGosci(rekordy), QString::fromLatin1(goscie::Baza),
                                pomiar::tekstArgumentu(a, QStringLiteral("--katalog")));
    const QString katalog = korzen.katalog.path();
    QDir::setCurrent(katalog); // klienci's data root is its current directory
    std::printf("baza gosci: %d rekordow, %.1f MB; ", rekordy, korzen.rozmiarBazy / 1048576.0);
    pomiar::wypiszMaszyne();

    pomiar::Porownania tabela(powtorzenia);
    pomiar::UstawieniaListy u;
    u.parametry = klienci::parametryGosci();
    u.pliki = klienci::plikiGosci();
    u.kluczRosnacy = 1; // Personalia
    u.kluczMalejacy = 2; // Miejscowość
    u.filtry = {QStringLiteral("owa"), {}, {}, {}, QStringLiteral("śląskie")};
    const pomiar::Linie linie = pomiar::zmierzListe(tabela, korzen, u);

    // The main window on the base: saving a changed guest.
    {
        Sesja sesja(katalog);
        klienci::Tbaza_f baza(sesja);
        baza.FormCreate();
        baza.show();
        pomiar::pokaz();
        Przegladarka &p = baza.przegladarka();
        int zapis = 0;
        tabela.porownaj(QStringLiteral("zapis zmienionego wpisu (Zapisz)"), 2, QStringLiteral("cp"),
                        [&] { return pomiar::cp(korzen.baza); },
                        [&] {
                            p.zaznacz(p.liczbaLinii() / 3);
                            p.listaClick();
                            kontrolka<QLineEdit>(&baza, "telefon")->setText(QStringLiteral("600 %1").arg(++zapis));
                            return pomiar::ms([&] {
                                kontrolka<QPushButton>(&baza, "SpeedButton5")->click();
                                pomiar::pokaz();
                            });
                        });
    }

    if (!a.contains(QStringLiteral("--bez-startu"))) {
        pomiar::uspokoj();
        tabela.dodaj(pomiar::pomiarStartu(QStringLiteral("klienci"), katalog,
                                          pomiar::Odniesienie{korzen.baza, -1, 1.3, 1.0}, powtorzenia));
    }
    std::printf("linie: %d, po filtrze: %d\n", linie.liczbaLinii, linie.poFiltrze);
    pomiar::wypisz(tabela.wiersze());
    QDir::setCurrent(QDir::tempPath()); // the root goes with its directory
    ustawDialogi(nullptr);
    return a.contains(QStringLiteral("--sprawdz")) && !pomiar::wszystkieWCelu(tabela.wiersze()) ? 1 : 0;
}
