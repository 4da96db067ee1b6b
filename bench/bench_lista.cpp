// Benchmark of the stay register's list: build, sort and search of a large base, beside copying the
// same base file with cp (the file I/O floor).
//   bench_lista [records]   (100000 by default; runs on the offscreen platform when no display is set)
#include "browser/okna/przegladarka.h"
#include "browser/silnik_listy.h"
#include "common/okna/dialogi.h"
#include "common/sciezki.h"
#include "generator_bazy.h"
#include "lokatio/parametry_rejestru.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

namespace {

// Answers every question with Yes and every notice silently.
class OdpowiedziTak : public Dialogi {
public:
    bool pytanie(const QString &) override { return true; }
    bool pytanieZTytulem(const QString &, const QString &) override { return true; }
    void informacja(const QString &) override {}
    void blad(const QString &t) override { std::fprintf(stderr, "blad: %s\n", qPrintable(t)); }
    std::optional<QString> wprowadz(const QString &, const QString &, const QString &w) override { return w; }
    std::optional<WyborCzcionki> czcionka(const WyborCzcionki &w) override { return w; }
    bool drukarka(QPrinter &) override { return false; }
    std::optional<QString> otworzPlik(const QString &, const QString &, const QString &) override { return {}; }
    std::optional<QString> zapiszPlik(const QString &, const QString &, const QString &) override { return {}; }
    std::optional<QString> wybierzFolder(const QString &, const QString &) override { return {}; }
};

double zmierz(const std::function<void()> &f)
{
    QElapsedTimer t;
    t.start();
    f();
    return t.nsecsElapsed() / 1e6;
}

void wiersz(const char *co, double ms)
{
    std::printf("%-52s %10.1f ms\n", co, ms);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const qint64 liczba = app.arguments().size() > 1 ? app.arguments()[1].toLongLong() : 100000;
    OdpowiedziTak tak;
    ustawDialogi(&tak);

    QTemporaryDir katalog;
    for (const char *k : {"Dane", "Admini", "Koszty"})
        QDir(katalog.path()).mkdir(QString::fromLatin1(k));
    const QString korzen = katalog.path();
    const ZestawBazy zestaw = ZestawBazy::biezaca();
    const QString baza = sciezka(korzen, zestaw.baza);
    const QByteArray dane = wygenerujBaze(liczba);
    if (!plik::zastap(baza, dane)) {
        std::fprintf(stderr, "nie mozna zapisac bazy\n");
        return 1;
    }
    std::printf("baza: %lld rekordow, %.1f MB\n", static_cast<long long>(liczba), dane.size() / 1048576.0);

    const double cp = zmierz([&] { QProcess::execute(QStringLiteral("cp"), {baza, baza + QStringLiteral(".kopia")}); });
    QFile::remove(baza + QStringLiteral(".kopia"));

    QWidget okno;
    okno.resize(400, 600);
    Przegladarka p(parametryRejestru(), &okno);
    p.lista()->setGeometry(0, 0, 400, 600);
    p.otworz(korzen, plikiListy(zestaw), 3, 2);

    QList<QByteArray> rekordy;
    const double odczyt = zmierz([&] { plik::czytajWszystkie(baza, RekordPobytu::Rozmiar, rekordy); });
    const double zapis =
        zmierz([&] { plik::zastapRekordami(sciezka(korzen, QStringLiteral("\\DANE\\proba.dat")), rekordy); });
    QStringList linie;
    const double silnikBudowa =
        zmierz([&] { silnik::budujListe(parametryRejestru(), korzen, plikiListy(zestaw), 3, nullptr, linie); });
    const double budowa = zmierz([&] {
        p.budujListe();
        okno.show();
        QApplication::processEvents();
    });
    p.wybierzKlucz(1);
    const double sortowanie = zmierz([&] {
        p.sortuj(false);
        QApplication::processEvents();
    });
    p.wybierzKlucz(2);
    const double sortowanieMalejace = zmierz([&] {
        p.sortuj(true);
        QApplication::processEvents();
    });
    p.zaznacz(0);
    p.coszukac()->setText(QStringLiteral("brak takiego tekstu"));
    const double szukanie = zmierz([&] { p.szukajTekstu(); });
    p.budujBezFiltrow();
    for (int i = 0; i < p.parametry().filtry.size(); ++i)
        p.edycjaFiltru(i)->setText(i == 0 ? QStringLiteral("owa") : i == 4 ? QStringLiteral("VIP") : QString());
    const double filtr = zmierz([&] { p.budujPrzefiltrowana(); });

    wiersz("cp pliku bazy", cp);
    wiersz("odczyt pliku bazy (czytajWszystkie)", odczyt);
    wiersz("zapis pliku tej wielkosci (zastapRekordami)", zapis);
    wiersz("budowa linii i pliku listy (silnik, bez widoku)", silnikBudowa);
    wiersz("budowa listy z widokiem (BudujListe + pokazanie)", budowa);
    wiersz("sortowanie rosnace (Personalia) + przebudowa", sortowanie);
    wiersz("sortowanie malejace (Data) + przebudowa", sortowanieMalejace);
    wiersz("szukanie bez trafienia (cala lista)", szukanie);
    wiersz("lista przefiltrowana (owa + VIP)", filtr);
    std::printf("linie: %d, po filtrze: %d\n", static_cast<int>(linie.size()), p.liczbaLinii());
    ustawDialogi(nullptr);
    return 0;
}
