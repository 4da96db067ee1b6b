// Benchmark of kalendor on a busy data root: 50 apartments and 100000 reservations over ten years.
//   bench_kalendor [--rezerwacje N] [--powtorzenia N] [--sprawdz]
//   bench_kalendor --korzen DIR [--rezerwacje N]   (only lays the data root down in DIR, to look at)
// Rows: the start of kalendor up to its first painted window (opening on today's month) against a bare
// Qt window's start; its peak memory against the bare window's plus twice the reservations file; moving
// the plan a month on and painting it against one repaint of a plain grid of the same size and cells.
// The data root is as kalendor leaves it, with the month index of its reservations; a start after the
// file was changed elsewhere (no index that fits: the whole file is read) is shown beside, without a goal.
// --sprawdz: the exit code is 1 when a goal is missed. Runs on the offscreen platform without a display.
#include "common/okna/dialogi.h"
#include "odpowiedzi_tak.h"
#include "kalendor/apartamenty.h"
#include "kalendor/okna/okna.h"
#include "kalendor/pliki.h"
#include "kalendor/terminarz.h"
#include "pomiar.h"

#include <QApplication>
#include <QDateTime>
#include <QHeaderView>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTableWidget>
#include <QThread>

namespace {

using namespace kalendor;
constexpr int Apartamenty = 50;

// Reservations of 1 to 6 nights with gaps of 0 to 2 days, apartment after apartment, ten years around
// today; every status, a tenth cancelled.
QByteArray wygenerujRezerwacje(int ile)
{
    QRandomGenerator los(26);
    const int naApartament = (ile + Apartamenty - 1) / Apartamenty;
    const QDate poczatek = QDate::currentDate().addYears(-5);
    const QStringList nazwiska = {QStringLiteral("Nowak"), QStringLiteral("Kowalska"), QStringLiteral("Wiśniewski"),
                                  QStringLiteral("Wójcik"), QStringLiteral("Kamińska"), QStringLiteral("Lewandowski")};
    QByteArray b;
    b.reserve(qsizetype(ile) * rekord::Rozmiar);
    int numer = 0;
    for (int a = 0; a < Apartamenty && numer < ile; ++a) {
        QDate od = poczatek;
        for (int i = 0; i < naApartament && numer < ile; ++i) {
            Rezerwacja r;
            r.numer = ++numer;
            r.apartament = QString::number(a + 1);
            od = od.addDays(los.bounded(3));
            r.przyjazd = od;
            r.wyjazd = od.addDays(1 + los.bounded(6));
            od = r.wyjazd;
            r.status = los.bounded(10) == 0 ? Status::Anulowana : Status(1 + los.bounded(4));
            r.nazwisko = nazwiska[los.bounded(nazwiska.size())];
            r.imie = QStringLiteral("Gość %1").arg(numer);
            r.cenaGrosze = 10000 + 500 * los.bounded(40);
            r.telefon = QStringLiteral("600 %1").arg(numer);
            r.zapisano = QStringLiteral("2026-12-17 10:00:00");
            b += doRekordu(r);
        }
    }
    return b;
}

struct Katalog {
    QString sciezka;
    QString path() const { return sciezka; }
};

struct Korzen {
    QTemporaryDir tymczasowy;
    Katalog katalog;
    qint64 rozmiar = 0;
    explicit Korzen(int rezerwacje, const QString &gdzie = {})
    {
        katalog.sciezka = gdzie.isEmpty() ? tymczasowy.path() : gdzie;
        for (const char *k : {"Admini", "Dane", "Kalendor", "Kalendor/Kanaly", "FONT"})
            QDir(katalog.path()).mkpath(QString::fromLatin1(k));
        QStringList numery;
        for (int a = 1; a <= Apartamenty; ++a)
            numery.append(QString::number(a));
        if (!PlikApartamentow(katalog.path()).utworz(numery)) {
            std::fprintf(stderr, "nie mozna zapisac listy apartamentow\n");
            std::exit(2);
        }
        const QByteArray b = wygenerujRezerwacje(rezerwacje);
        QFile f(sciezka(katalog.path(), QString::fromLatin1(SciezkaRezerwacji)));
        if (!f.open(QIODevice::WriteOnly) || f.write(b) != b.size()) {
            std::fprintf(stderr, "nie mozna zapisac rezerwacji\n");
            std::exit(2);
        }
        rozmiar = b.size();
        // Written an hour ago, as a file is that other desks have not changed for a while.
        f.flush();
        f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
        f.close();
        zapiszIndeks();
        pomiar::uspokoj();
    }
    // The month index, as kalendor writes it once it has read the whole file.
    void zapiszIndeks() const
    {
        Terminarz t(katalog.path());
        bool zmiana = false;
        if (!t.odswiez(zmiana) || !QFile::exists(sciezka(katalog.path(), QString::fromLatin1(SciezkaIndeksu)))) {
            std::fprintf(stderr, "nie mozna zapisac indeksu miesiecy\n");
            std::exit(2);
        }
    }
    void usunIndeks() const { QFile::remove(sciezka(katalog.path(), QString::fromLatin1(SciezkaIndeksu))); }
};

void pokaz() { QApplication::processEvents(); }

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList a = app.arguments();
    const int rezerwacje = pomiar::argument(a, QStringLiteral("--rezerwacje"), 100000);
    const int powtorzenia = std::max(1, pomiar::argument(a, QStringLiteral("--powtorzenia"), 5));
    OdpowiedziTak tak;
    ustawDialogi(&tak);
    const QString gdzie = a.indexOf(QStringLiteral("--korzen")) >= 0 ? a.value(a.indexOf(QStringLiteral("--korzen")) + 1) : QString();
    const Korzen korzen(rezerwacje, gdzie);
    if (!gdzie.isEmpty())
        return 0;
    std::printf("rezerwacje: %d, %d apartamentow, plik %.1f MB\n", rezerwacje, Apartamenty, korzen.rozmiar / 1048576.0);
    pomiar::wypiszMaszyne();
    std::vector<pomiar::Wiersz> wiersze;

    // The start, up to the first painting of today's month, against the bare window's.
    {
        ::sync();
        std::vector<double> kalendor, wzorzec, szczytKalendora, szczytWzorca;
        for (int i = 0; i < std::max(powtorzenia, 9); ++i) {
            const std::optional<pomiar::Start> w = pomiar::uruchom(QStringLiteral("okno_wzorcowe"), korzen.katalog.path());
            const std::optional<pomiar::Start> k = pomiar::uruchom(QStringLiteral("kalendor"), korzen.katalog.path());
            if (!w || !k) {
                std::fprintf(stderr, "%s nie zglosil pierwszego malowania\n", !w ? "okno_wzorcowe" : "kalendor");
                return 2;
            }
            wzorzec.push_back(w->ms);
            kalendor.push_back(k->ms);
            szczytWzorca.push_back(w->szczytKb);
            szczytKalendora.push_back(k->szczytKb);
        }
        wiersze.push_back({QStringLiteral("start kalendor na dzisiejszym miesiacu"), pomiar::mediana(kalendor),
                           pomiar::mediana(wzorzec), 1.3, QStringLiteral("okno Qt")});
        wiersze.push_back({QStringLiteral("szczyt pamieci kalendor [kB]"), pomiar::mediana(szczytKalendora),
                           pomiar::mediana(szczytWzorca) + 2 * double(korzen.rozmiar) / 1024, 1.0,
                           QStringLiteral("okno Qt + 2 x plik")});

        // Without an index that fits, as after a change made elsewhere: each start reads the whole file
        // (and writes the index again, which is removed before the next).
        std::vector<double> bezIndeksu;
        for (int i = 0; i < std::max(powtorzenia, 9); ++i) {
            korzen.usunIndeks();
            pomiar::uspokoj();
            if (const std::optional<pomiar::Start> k = pomiar::uruchom(QStringLiteral("kalendor"), korzen.katalog.path()))
                bezIndeksu.push_back(k->ms);
        }
        korzen.zapiszIndeks();
        std::printf("bez indeksu miesiecy (plik zmieniony gdzie indziej): start %.1f ms, %.2f okna Qt (bez celu)\n",
                    pomiar::mediana(bezIndeksu), pomiar::mediana(bezIndeksu) / pomiar::mediana(wzorzec));
    }

    // A month on, in the shown window, against one repaint of a plain grid of the same size.
    {
        OknaKalendora okna(korzen.katalog.path());
        okna.terminarz.resize(1180, 640);
        okna.terminarz.show();
        pokaz();
        okna.terminarz.odswiezPlan(); // what follows the first painting: the whole reservations file read
        PlanRezerwacji &plan = okna.terminarz.plan();
        QTableWidget siatka(Apartamenty, PlanRezerwacji::Dni);
        siatka.resize(plan.viewport()->size());
        siatka.horizontalHeader()->setDefaultSectionSize(qMax(22, (plan.viewport()->width() - 96) / PlanRezerwacji::Dni));
        siatka.verticalHeader()->setDefaultSectionSize(PlanRezerwacji::WysokoscWiersza);
        for (int r = 0; r < Apartamenty; ++r)
            for (int c = 0; c < PlanRezerwacji::Dni; ++c)
                siatka.setItem(r, c, new QTableWidgetItem(QStringLiteral("Nowak")));
        siatka.show();
        pokaz();
        std::vector<double> t, o;
        for (int i = 0; i < std::max(powtorzenia, 9); ++i) {
            o.push_back(pomiar::ms([&] { siatka.viewport()->repaint(); }));
            t.push_back(pomiar::ms([&] {
                plan.przewinMiesiac(i % 2 ? -1 : 1);
                plan.viewport()->repaint();
            }));
        }
        wiersze.push_back({QStringLiteral("miesiac dalej + malowanie planu"), pomiar::mediana(t), pomiar::mediana(o), 1.3,
                           QStringLiteral("malowanie siatki Qt")});
        std::printf("paski w miesiacu: %zu\n", plan.paski().size());
    }
    ustawDialogi(nullptr);
    pomiar::wypisz(wiersze);
    const bool wCelu = std::all_of(wiersze.begin(), wiersze.end(), [](const pomiar::Wiersz &w) { return w.wCelu(); });
    return a.contains(QStringLiteral("--sprawdz")) && !wCelu ? 1 : 0;
}
