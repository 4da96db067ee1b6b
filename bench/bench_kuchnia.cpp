// Benchmark of kuchnia: its start on a data root with a base of generated stays and all 1001 products
// defined, against the bare window; and a booking on one ledger while four programs book on it at once,
// against a bare locked read-modify-write of the same record by four programs (p50 and p99 of each
// operation's time).
//   bench_kuchnia [--rekordy N] [--ksiegowania N] [--powtorzenia N] [--katalog DIR] [--sprawdz]
// --ksiegowania: bookings of each of the four writers per repeat (100; four times it stays within the
// ledger's 500 rows). --sprawdz: the exit code is 1 when a goal is missed. kuchnia and okno_wzorcowe are
// taken from the directory of this program; the writers are this program again (--pisarz).
#include "common/plik_rejestru.h"
#include "kuchnia/rejestr_kuchni.h"
#include "pomiar.h"

#include <QCoreApplication>

#include <sys/file.h>

namespace {

constexpr int Pisarze = 4;

// What a writer does once per operation: a booking as the kitchen's "Ok" makes it, or the reference.
enum class Tryb { Ksiegowanie, Odniesienie };

// The reference: under an exclusive lock of its own lock file, the whole record read, one row's bytes
// changed, the record written back in place and made durable.
double zapisOdniesienia(const QString &sciezka, int wiersz)
{
    const QByteArray nazwa = QFile::encodeName(sciezka);
    return pomiar::ms([&] {
        const int blokada = ::open((nazwa + ".blokada").constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        const int fd = ::open(nazwa.constData(), O_RDWR | O_CLOEXEC);
        ::flock(blokada, LOCK_EX);
        QByteArray rekord(koszty::RozmiarRejestru, '\0');
        if (::pread(fd, rekord.data(), rekord.size(), 0) != rekord.size())
            std::exit(2);
        const QByteArray opis = "Kawa (X 1)";
        const qsizetype poz = qsizetype(wiersz % koszty::LiczbaLinii) * koszty::RozmiarPola; // its description
        rekord[poz] = char(opis.size());
        rekord.replace(poz + 1, opis.size(), opis);
        if (::pwrite(fd, rekord.constData(), rekord.size(), 0) != rekord.size() || ::fdatasync(fd) != 0)
            std::exit(2);
        ::flock(blokada, LOCK_UN);
        ::close(fd);
        ::close(blokada);
    });
}

// One writer: `ile` operations on the ledger, each one's time in µs on its own line of the output.
int pisz(const QString &sciezka, int ile, Tryb tryb, int numerPisarza)
{
    const koszty::PlikRejestru plik(sciezka);
    koszty::ModelRejestru model;
    if (!plik.wczytaj(model))
        return 2;
    const koszty::LiniaKosztu linia = kuchnia::liniaKonsumpcji(QStringLiteral("Kawa"), QStringLiteral("5.00"),
                                                               QStringLiteral("1"), 8);
    for (int i = 0; i < ile; ++i) {
        double t = 0;
        if (tryb == Tryb::Ksiegowanie) {
            t = pomiar::ms([&] {
                int numer = 0;
                QList<koszty::KonfliktLinii> konflikty;
                if (!plik.zaksieguj(linia, model, koszty::PlikRejestru::Edycje::Zapisz, kuchnia::liniaKuchni, numer,
                                    konflikty) ||
                    numer == 0)
                    std::exit(2);
            });
        } else {
            t = zapisOdniesienia(sciezka, numerPisarza * ile + i);
        }
        std::printf("%.0f\n", t * 1000);
    }
    return 0;
}

// The four writers started together on an empty ledger; every operation's time in ms.
std::vector<double> czteryNaRaz(const QString &sciezka, int ile, Tryb tryb)
{
    QFile::remove(sciezka);
    if (!koszty::PlikRejestru(sciezka).utworzGdyBrak())
        std::exit(2);
    pomiar::uspokoj();
    std::vector<std::unique_ptr<QProcess>> pisarze;
    for (int n = 0; n < Pisarze; ++n) {
        auto p = std::make_unique<QProcess>();
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--pisarz"), sciezka, QString::number(ile),
                  tryb == Tryb::Ksiegowanie ? QStringLiteral("ksiegowanie") : QStringLiteral("odniesienie"),
                  QString::number(n)});
        pisarze.push_back(std::move(p));
    }
    std::vector<double> czasy;
    for (auto &p : pisarze) {
        if (!p->waitForFinished(-1) || p->exitCode() != 0) {
            std::fprintf(stderr, "pisarz zakonczyl sie bledem: %s\n", p->readAllStandardError().constData());
            std::exit(2);
        }
        for (const QByteArray &l : p->readAllStandardOutput().split('\n'))
            if (!l.isEmpty())
                czasy.push_back(l.toDouble() / 1000);
    }
    return czasy;
}

double centyl(std::vector<double> v, double c)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[std::min(v.size() - 1, size_t(std::ceil(c * double(v.size()))) - 1)];
}

// A data root with `rekordy` stays and every one of the 1001 products defined.
void zdefiniujProdukty(const pomiar::Korzen &korzen)
{
    koszty::DefinicjeKonsumpcji d;
    for (int k = 0; k < koszty::LiczbaPozycji; ++k)
        d.pozycje[k] = {QStringLiteral("Produkt %1").arg(k + 1), QStringLiteral("%1.50").arg(k % 90 + 1),
                        k % 3 ? QStringLiteral("8") : QStringLiteral("23")};
    if (!koszty::zapiszDefinicje(koszty::sciezkaDefinicji(korzen.katalog.path()), d))
        std::exit(2);
    pomiar::uspokoj();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() == 6 && a[1] == QLatin1String("--pisarz"))
        return pisz(a[2], a[3].toInt(), a[4] == QLatin1String("ksiegowanie") ? Tryb::Ksiegowanie : Tryb::Odniesienie,
                    a[5].toInt());
    const int rekordy = pomiar::argument(a, QStringLiteral("--rekordy"), 1000);
    const int ile = std::clamp(pomiar::argument(a, QStringLiteral("--ksiegowania"), 100), 1,
                               koszty::LiczbaLinii / Pisarze);
    const int powtorzenia = std::max(1, pomiar::argument(a, QStringLiteral("--powtorzenia"), 3));
    const pomiar::Korzen korzen(rekordy, pomiar::tekstArgumentu(a, QStringLiteral("--katalog")));
    zdefiniujProdukty(korzen);
    std::printf("baza: %d rekordow, %d produktow; ", rekordy, koszty::LiczbaPozycji);
    pomiar::wypiszMaszyne();

    std::vector<pomiar::Wiersz> wiersze = pomiar::pomiarStartu(QStringLiteral("kuchnia"), korzen.katalog.path(),
                                                               pomiar::Odniesienie{{}, -1, 1.3, 1.0}, powtorzenia);

    const QString rejestr = korzen.sciezka(QStringLiteral("\\KOSZTY\\1_konsumpcja_vat.dat"));
    std::vector<double> ksiegowania, odniesienia;
    for (int i = 0; i < powtorzenia; ++i) {
        const std::vector<double> o = czteryNaRaz(rejestr, ile, Tryb::Odniesienie);
        odniesienia.insert(odniesienia.end(), o.begin(), o.end());
        const std::vector<double> k = czteryNaRaz(rejestr, ile, Tryb::Ksiegowanie);
        ksiegowania.insert(ksiegowania.end(), k.begin(), k.end());
    }
    const QString opis = QStringLiteral("flock + zapis rekordu");
    for (const auto &[nazwa, c] : {std::pair{"p50", 0.5}, std::pair{"p99", 0.99}})
        wiersze.push_back({QStringLiteral("ksiegowanie, 4 pisarzy, %1").arg(QLatin1String(nazwa)),
                           centyl(ksiegowania, c), centyl(odniesienia, c), 3.0, opis});
    std::printf("operacji: %zu ksiegowan, %zu odniesien\n", ksiegowania.size(), odniesienia.size());
    pomiar::wypisz(wiersze);
    return a.contains(QStringLiteral("--sprawdz")) && !pomiar::wszystkieWCelu(wiersze) ? 1 : 0;
}
