// Random input for every reader of a stored file: stay and guest records and bases, list building,
// sorting and deleting, ledgers, consumption definitions, settings, the network setting, cash documents
// and their numbering, font records, company data, payment forms, run history, identifier counters.
// Each reader gets files that are random, or valid files cut, lengthened and with bytes changed
// (length bytes beyond their field, numbers at the edges of their range). A reader may refuse an input
// with a file error; it must not crash, hang or (built with -DLOKATIO_SANITIZERS=ON) touch memory it
// does not own or overflow.
//
// Usage: fuzz_odczyt [number of inputs] [seed]
#include "browser/silnik_listy.h"
#include "common/czcionki.h"
#include "common/firma.h"
#include "common/korzen.h"
#include "common/koszty.h"
#include "common/plik_rejestru.h"
#include "common/kwoty.h"
#include "common/plik.h"
#include "common/pole.h"
#include "common/rekord_goscia.h"
#include "common/rekord_pobytu.h"
#include "common/sciezki.h"
#include "common/ustawienia_druku.h"
#include "klienci/parametry_gosci.h"
#include "lokatio/dokument_kasowy.h"
#include "lokatio/formy_platnosci.h"
#include "lokatio/historia_uruchomien.h"
#include "lokatio/parametry_rejestru.h"
#include "lokatio/rejestr_pobytow.h"
#include "lokatio/rozliczenie.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <bit>
#include <cstdio>
#include <functional>

namespace {

// Draws every random choice from one generator seeded at start, so a run is repeated exactly by
// its seed and input count.
class Generator {
public:
    explicit Generator(quint32 ziarno) : m_los(ziarno) {}

    // Both ends inclusive: bounded takes an exclusive top, hence the +1; liczba(0, 2) has three
    // outcomes.
    int liczba(int od, int doWlacznie) { return int(m_los.bounded(od, doWlacznie + 1)); }

    // Bytes a stored file could hold after damage: random ones, and the telling ones of these formats.
    char bajt()
    {
        static const char ciekawe[] = {'\0', '\x01', '\x0A', '\x0D', ' ', '-', '+', '.', ',', 'e', 'E', '0',
                                       '9',  '/',   '\\',   'a',    'z', '\x7F', '\x80', '\xB9', '\xFF', '\xC8',
                                       '\x32', '\x33', '\x65', '\x64', '\xC9', '\x3C'};
        // One byte in three comes from the list, the rest are uniform over 0..255.
        return liczba(0, 2) == 0 ? ciekawe[liczba(0, sizeof ciekawe - 1)] : char(liczba(0, 255));
    }

    // Returns exactly dlugosc bytes; for dlugosc 0 both the fill and the sprinkling loop do
    // nothing, so bounded never gets an empty range.
    QByteArray losowe(int dlugosc)
    {
        // Random words first (fast for the 150 KB files), then the telling bytes sprinkled in.
        QList<quint32> slowa((dlugosc + 3) / 4);
        // Filling whole 32-bit words may leave up to three spare bytes, e.g. 10 bytes need 3 words
        // (12 bytes), and only the first 10 are kept.
        m_los.fillRange(slowa.data(), slowa.size());
        QByteArray b(reinterpret_cast<const char *>(slowa.constData()), dlugosc);
        // Short buffers get as many replacements as bytes, e.g. 10 bytes give 10 picks; long ones
        // one per 16 bytes, e.g. 160000 gives 10000. Picks may land on the same place twice.
        const int ile = dlugosc < 64 ? dlugosc : dlugosc / 16;
        for (int i = 0; i < ile; ++i)
            b[liczba(0, dlugosc - 1)] = bajt();
        return b;
    }

    // A length near what the reader expects: empty, short, exact, a little over, several records.
    int dlugosc(int rozmiar)
    {
        // Eight cases, each one time in eight.
        switch (liczba(0, 7)) {
        case 0: return 0;
        // qMax keeps the range valid when rozmiar is 1 or 0: liczba(1, 1) is then always 1.
        case 1: return liczba(1, qMax(1, rozmiar - 1));
        case 2: return rozmiar;
        case 3: return rozmiar + liczba(1, 3);
        case 4: return rozmiar * liczba(2, 6);
        // Several whole records plus a partial one, e.g. rozmiar 306 may give 306 * 3 + 100 =
        // 1018.
        case 5: return rozmiar * liczba(2, 6) + liczba(1, qMax(1, rozmiar - 1));
        case 6: return liczba(0, 64);
        // Takes 0 to 3 bytes off but never more than rozmiar, so the length is never negative.
        default: return rozmiar - liczba(0, qMin(3, rozmiar));
        }
    }

    // A valid content changed: bytes replaced, numbers at the edges of their range, cut or lengthened.
    QByteArray zepsuj(QByteArray b)
    {
        // Up to eight damages, each at a random place; an empty input is left alone because
        // liczba(0, -1) would have no range.
        const int zmiany = liczba(0, 8);
        for (int i = 0; i < zmiany && !b.isEmpty(); ++i) {
            const int gdzie = liczba(0, int(b.size()) - 1);
            switch (liczba(0, 3)) {
            case 0: b[gdzie] = bajt(); break;
            case 1: b[gdzie] = char(0xFF); break; // a length byte beyond any field
            case 2:
                // Only written when four bytes fit from gdzie, so the input's length is kept.
                if (gdzie + 4 <= b.size())
                    wpiszInt(b, gdzie, liczba(0, 1) ? std::numeric_limits<qint32>::max()
                                                    : std::numeric_limits<qint32>::min());
                break;
            default: {
                static const char *const teksty[] = {"-1e300", "1e308", "nan", "inf", "2147483648", "-0",
                                                     "../../x", "99999999999999999999", "0.005", ""};
                const QByteArray t = teksty[liczba(0, 9)];
                // A length byte followed by its text, as a length-prefixed field would hold it,
                // written only when both fit. For "nan" (3 bytes) at gdzie 10 this needs a size of
                // at least 14. The empty text writes just a zero length.
                if (gdzie + 1 + t.size() <= b.size()) {
                    b[gdzie] = char(t.size());
                    b.replace(gdzie + 1, t.size(), t);
                }
            }
            }
        }
        // One input in four is cut to a random length. Otherwise one in four of the rest (3/16
        // overall) gets 1 to 100 random bytes added, since the second test is a fresh draw.
        if (liczba(0, 3) == 0)
            b.truncate(liczba(0, int(b.size())));
        else if (liczba(0, 3) == 0)
            b += losowe(liczba(1, 100));
        return b;
    }

    QByteArray plik(int rozmiar, const QByteArray &wzor)
    {
        // Half the inputs are random bytes of a length near the record size, half a valid sample
        // damaged.
        return liczba(0, 1) == 0 ? losowe(dlugosc(rozmiar)) : zepsuj(wzor);
    }

    // Builds a line-based text file: 0 to 20 lines of 0 to 80 random bytes. Each ends with CRLF
    // two times in three, otherwise LF or CR alone, one time in six each.
    QByteArray tekst()
    {
        QByteArray b;
        const int linie = liczba(0, 20);
        for (int i = 0; i < linie; ++i) {
            b += losowe(liczba(0, 80));
            b += liczba(0, 2) ? "\r\n" : (liczba(0, 1) ? "\n" : "\r");
        }
        return b;
    }

private:
    QRandomGenerator m_los;
};

// Writes nothing when the file cannot be opened; the reader then meets whatever file was there
// before, or none.
void zapisz(const QString &sciezka, const QByteArray &b)
{
    QFile f(sciezka);
    if (f.open(QIODevice::WriteOnly))
        f.write(b);
}

// A well-formed stay record: each field holds the hex text of 0 to 12 random bytes. The Id is then
// overwritten with a number from 1 to 100000, so lookups by identifier have something to find.
QByteArray poprawnyPobyt(Generator &g)
{
    RekordPobytu r;
    for (int p = 0; p < RekordPobytu::LiczbaPol; ++p)
        r.ustaw(RekordPobytu::Pole(p), QString::fromLatin1(g.losowe(g.liczba(0, 12)).toHex()));
    r.ustaw(RekordPobytu::Id, QString::number(g.liczba(1, 100000)));
    return r.bajty();
}

QByteArray poprawnyGosc(Generator &g)
{
    RekordGoscia r;
    for (int p = 0; p < RekordGoscia::LiczbaPol; ++p)
        r.ustaw(RekordGoscia::Pole(p), QString::fromLatin1(g.losowe(g.liczba(0, 12)).toHex()));
    return r.bajty();
}

// Concatenates ile records with no separator, the way a base file lays them end to end.
QByteArray bazaZ(Generator &g, int ile, QByteArray (*rekord)(Generator &))
{
    QByteArray b;
    for (int i = 0; i < ile; ++i)
        b += rekord(g);
    return b;
}

// Uses a result so the reading is not optimised away and every text is touched. The checksum is
// unsigned (it wraps) and takes a number read from a file by its bits: an amount may be any double,
// far outside every integer range.
volatile quint64 g_suma = 0;
// Multiplying by 31 before adding keeps the order of values in the checksum; the volatile store
// keeps every call from being dropped.
void dodaj(quint64 v) { g_suma = g_suma * 31 + v; }
void dodajKwote(double d) { dodaj(std::bit_cast<quint64>(d)); }
void uzyj(const QString &t) { dodaj(quint64(t.size())); }
// A result counts by both its outcome and its reason's length, so the reason text is built and
// read.
void uzyj(const Wynik &w) { dodaj(quint64(w.ok) + quint64(w.powod.size())); }

// One reader under test: a name for the closing report, and a check that writes its input files
// under the given root and runs the reading code on them.
struct Czytelnik {
    const char *nazwa;
    std::function<void(Generator &, const QString &korzen)> sprawdz;
};

QList<Czytelnik> czytelnicy()
{
    // The eight readers run in this order, one input each in turn, all sharing the caller's
    // generator.
    return {
        {"rekordy pobytu i baza", [](Generator &g, const QString &k) {
             const QString s = sciezka(k, "\\DANE\\umowy_n.dat");
             zapisz(s, g.plik(RekordPobytu::Rozmiar, bazaZ(g, g.liczba(1, 5), poprawnyPobyt)));
             plik::Rekordy wczytane;
             uzyj(plik::czytajWszystkie(s, RekordPobytu::Rozmiar, wczytane));
             const QList<QByteArray> rekordy = wczytane.lista();
             for (const QByteArray &r : rekordy)
                 for (int p = 0; p < RekordPobytu::LiczbaPol; ++p)
                     uzyj(RekordPobytu(r).tekst(RekordPobytu::Pole(p)));
             QByteArray r, ogon;
             // Indexes from -1 to 6 include a negative one and ones past the records written.
             uzyj(plik::czytaj(s, RekordPobytu::Rozmiar, g.liczba(-1, 6), r));
             uzyj(plik::ogon(s, RekordPobytu::Rozmiar, ogon));
             uzyj(plik::sprawdzCalosc(s, RekordPobytu::Rozmiar));
             // A record built straight from raw bytes of a damaged length, with no file in
             // between.
             uzyj(RekordPobytu(g.losowe(g.dlugosc(RekordPobytu::Rozmiar))).tekst(RekordPobytu::Formaplatnosci));
             qint64 gdzie = 0;
             const RejestrPobytow rejestr(k, ZestawBazy::biezaca());
             // rekordy.value(0, r) falls back to the record read above when the base held no whole
             // record.
             uzyj(rejestr.zapiszWpis(g.liczba(-1, 6), rekordy.value(0, r), poprawnyPobyt(g), gdzie));
         }},
        {"budowanie listy, sortowanie, usuwanie", [](Generator &g, const QString &k) {
             const bool goscie = g.liczba(0, 1);
             const ParametryPrzegladarki p = goscie ? klienci::parametryGosci() : parametryRejestru();
             const PlikiListy pliki = goscie ? klienci::plikiGosci() : plikiListy(ZestawBazy::biezaca());
             zapisz(sciezka(k, pliki.baza),
                    g.plik(p.rozmiarRekordu, bazaZ(g, g.liczba(1, 8), goscie ? poprawnyGosc : poprawnyPobyt)));
             LinieListy linie;
             const QStringList wzorce{QString(), QStringLiteral("a"), QStringLiteral("0")};
             // The view runs to two past the last one the parameters define, and the filter is
             // either three patterns or none.
             for (int widok = 0; widok <= p.widoki.size() + 1; ++widok)
                 uzyj(silnik::budujListe(p, k, pliki, widok, g.liczba(0, 1) ? &wzorce : nullptr, linie));
             for (int i = 0; i < linie.size(); ++i)
                 dodaj(quint64(linie.pozycja(i)));
             // The sort key index may also lie one or two beyond the defined keys.
             uzyj(silnik::sortuj(p, k, pliki, g.liczba(0, p.klucze.size() + 1), g.liczba(0, 1)));
             plik::Rekordy wczytane;
             uzyj(plik::czytajWszystkie(sciezka(k, pliki.baza), p.rozmiarRekordu, wczytane));
             const QList<QByteArray> rekordy = wczytane.lista();
             qint64 gdzie = 0;
             // value() gives an empty record when the drawn index is past the list, so deletion
             // also sees a record that matches nothing.
             uzyj(silnik::usun(p, k, pliki, g.liczba(-1, 8), rekordy.value(g.liczba(0, 8)), gdzie));
         }},
        {"rekordy gości", [](Generator &g, const QString &k) {
             zapisz(sciezka(k, goscie::Baza), g.plik(RekordGoscia::Rozmiar, bazaZ(g, g.liczba(1, 4), poprawnyGosc)));
             QList<QByteArray> rekordy;
             uzyj(goscie::czytajWszystkie(k, rekordy));
             for (const QByteArray &r : rekordy)
                 uzyj(RekordGoscia(r).teksty().join(QString()));
             zapisz(sciezka(k, goscie::Wpis), g.plik(RekordGoscia::Rozmiar, poprawnyGosc(g)));
             QByteArray r;
             uzyj(goscie::czytajZapamietany(k, r));
             uzyj(RekordGoscia(r).teksty().join(QString()));
             qint64 gdzie = 0;
             uzyj(goscie::zapiszWMiejscu(k, g.liczba(-1, 4), rekordy.value(0, r), poprawnyGosc(g), gdzie));
         }},
        {"rejestry kosztów i definicje", [](Generator &g, const QString &k) {
             koszty::RejestrKosztow wzor;
             for (int i = 0; i < 20; ++i)
                 wzor.linie[g.liczba(0, koszty::LiczbaLinii - 1)] = {"x", kwotaTekst(g.liczba(-1000, 1000), 8), " 8.00"};
             static const char *const klucze[] = {"1", "10a", "11a", "../../x", "", "2147483648", "1/2", "0"};
             const QString klucz = QString::fromLatin1(klucze[g.liczba(0, 7)]);
             const QString s = koszty::sciezkaRejestru(k, klucz, g.liczba(0, 7));
             // A key the check refuses gets no file of its own, so the reader faces a path built
             // from a bad key.
             if (koszty::kluczPoprawny(klucz))
                 zapisz(s, g.plik(koszty::RozmiarRejestru, koszty::doBajtow(wzor)));
             koszty::RejestrKosztow r;
             uzyj(koszty::PlikRejestru(s).czytaj(r));
             // The sum is any double, so it enters the checksum by its bits.
             dodajKwote(koszty::sumaKategorii(r));
             uzyj(koszty::utworzRejestryPobytu(k, klucz));
             const QString d = koszty::sciezkaDefinicji(k);
             zapisz(d, g.plik(koszty::RozmiarDefinicji, koszty::doBajtow(koszty::DefinicjeKonsumpcji{})));
             koszty::DefinicjeKonsumpcji def;
             // Definition lines are only probed when the definitions were read, 30 times at random
             // positions with short random text.
             if (koszty::czytajDefinicje(d, def).ok)
                 for (int i = 0; i < 30; ++i)
                     uzyj(koszty::liniaZDefinicji(def.pozycje[g.liczba(0, koszty::LiczbaPozycji - 1)],
                                                  QString::fromLatin1(g.losowe(g.liczba(0, 6))))
                              .kwota);
         }},
        {"ustawienia druku i sieci", [](Generator &g, const QString &k) {
             QByteArray tekstowe(ROZMIAR_USTAWIENIA_TEKSTOWEGO, '\0');
             // The sample holds "35" in its first field, a value the page length reader accepts.
             wpiszPole(tekstowe, 0, 60, QStringLiteral("35"));
             zapisz(sciezkaDlugosciStrony(k), g.plik(ROZMIAR_USTAWIENIA_TEKSTOWEGO, tekstowe));
             zapisz(sciezkaStawkiVat(k), g.plik(ROZMIAR_USTAWIENIA_TEKSTOWEGO, tekstowe));
             zapisz(sciezkaTrybuDruku(k), g.plik(1, QByteArray(1, '\1')));
             if (const auto dlugosc = plikDlugosciStrony(k).czytaj(); dlugosc.ok) {
                 const QString t = dlugosc->tekst;
                 DaneRozliczenia d;
                 d.dlugoscStrony = t;
                 // The page length text read from the file goes both into a row count and into the
                 // range check.
                 dodaj(quint64(d.liczbaWierszyStrony()) + quint64(dlugoscStronyWZakresie(czytajKwote(t))));
             }
             DaneRozliczenia d;
             uzyj(przygotujRozliczenie(d, k, k));
             uzyj(plikTrybuDruku(k).czytaj());
             UstawienieSieci wzor;
             wzor.lokalna = k;
             // The network setting's sample names the test root as its local path, so an undamaged
             // file points back at a real directory.
             zapisz(sciezka(k, "\\Admini\\siec.dat"), g.plik(UstawienieSieci::Rozmiar, wzor.doBajtow()));
             QString korzen;
             UstawienieSieci u;
             uzyj(korzenZUstawienia(korzen, u));
             uzyj(korzen);
         }},
        {"dokumenty kasowe i numeracja", [](Generator &g, const QString &k) {
             kasa::Tabela t;
             t.tytuly[0] = "Zaliczka";
             t.kwoty[0] = "   12.00";
             const QString dok = k + "/dokument.kpw";
             zapisz(dok, g.plik(kasa::RozmiarDokumentu, kasa::doBajtow(t)));
             kasa::Tabela odczytana;
             uzyj(kasa::czytajDokument(dok, odczytana));
             dodajKwote(kasa::suma(odczytana.kwoty));
             for (const QString &kw : odczytana.kwoty)
                 uzyj(kasa::wyrownaj(kw));
             const QString nr = kasa::sciezkaNumeracji(k, g.liczba(0, 1) ? kasa::KP : kasa::KW);
             // A valid numbering sample holds a number from 1 to 100 and a year.
             zapisz(nr, g.plik(kasa::RozmiarNumeracji, kasa::Numeracja{g.liczba(1, 100), "2008"}.doBajtow()));
             kasa::Numeracja n;
             uzyj(kasa::plikNumeracji(nr).czytaj());
             uzyj(kasa::wezNumer(nr, n));
             zapisz(kasa::sciezkaTresci(k, kasa::KP), g.tekst());
             QStringList linie;
             uzyj(kasa::czytajTresci(kasa::sciezkaTresci(k, kasa::KP), linie));
         }},
        {"czcionki, firma, formy płatności", [](Generator &g, const QString &k) {
             const QString s = sciezka(k, "\\DANE\\fonty_listy_n_2007.dat");
             RekordCzcionki wzor;
             wzor.nazwa = "Arial";
             wzor.rozmiar = 10;
             // The first argument is the length the font reader expects, used for the length of a
             // random input.
             zapisz(s, g.plik(76, wzor.doBajtow()));
             RekordCzcionki r;
             if (czytajRekordCzcionki(s, r).ok)
                 dodaj(quint64(wyborZRekordu(r).font.pointSize()));
             zapisz(sciezka(k, "\\ADMINI\\firma.dat"), g.plik(306, QByteArray(306, '\0')));
             uzyj(plikFirmy(k).czytaj());
             zapisz(sciezka(k, "\\DANE\\formyplatnosci.dat"), g.tekst());
             QStringList formy;
             uzyj(czytajFormyPlatnosci(k, formy));
         }},
        {"historia i liczniki", [](Generator &g, const QString &k) {
             QByteArray historia(historia::Rozmiar, '\0');
             wpiszPole(historia, historia::PoleNumer, historia::Pojemnosc, QStringLiteral("41"));
             zapisz(HistoriaUruchomien::sciezkaPliku(k), g.plik(historia::Rozmiar, historia));
             HistoriaUruchomien h;
             // A fixed date and time keep the outcome independent of the clock.
             uzyj(h.pobierzDane(k, QDateTime(QDate(2008, 3, 5), QTime(12, 0))));
             uzyj(h.numer);
             QByteArray licznik(4, '\0');
             // The largest qint32 puts the stored counter where the next identifier would pass its
             // range; 2 is an ordinary value.
             wpiszInt(licznik, 0, g.liczba(0, 1) ? std::numeric_limits<qint32>::max() : 2);
             zapisz(sciezka(k, "\\ADMINI\\id_n.dat"), g.plik(4, licznik));
             qint32 c = 0;
             uzyj(czytajLicznik(k, ZestawBazy::biezaca(), c));
             uzyj(wezIdentyfikator(k, ZestawBazy::biezaca(), c));
         }},
    };
}
} // namespace

int main(int argc, char **argv)
{
    // Without a display the offscreen platform still lets QGuiApplication start and the font code
    // run; a platform set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // A count that is not a number reads as 0 and runs nothing; the default 2000 gives each of the
    // eight readers 250 inputs.
    const int wejscia = argc > 1 ? QByteArray(argv[1]).toInt() : 2000;
    const quint32 ziarno = argc > 2 ? QByteArray(argv[2]).toUInt() : 16;
    // On a memory disk where there is one: the readers' own writes need not reach a real disk.
    const QString podstawa = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    // The Xs are replaced by random characters, so parallel runs get separate directories.
    QTemporaryDir katalog(podstawa + QStringLiteral("/fuzz_odczyt-XXXXXX"));
    if (!katalog.isValid())
        return 2;
    const QString k = katalog.path();
    for (const char *d : {"Admini", "Dane", "Koszty", "Dokumenty", "FONT"})
        QDir(k).mkdir(QString::fromLatin1(d));
    // The readers' relative paths resolve under this directory.
    QDir::setCurrent(k);

    const QList<Czytelnik> lista = czytelnicy();
    Generator g(ziarno);
    QList<int> ile(lista.size(), 0);
    QList<qint64> czas(lista.size(), 0);
    QElapsedTimer zegar;
    for (int i = 0; i < wejscia; ++i) {
        // Round robin: input i goes to reader i % 8, so input 9 goes to reader 1.
        const int c = i % int(lista.size());
        zegar.start();
        lista[c].sprawdz(g, k);
        czas[c] += zegar.elapsed();
        ++ile[c];
    }
    for (int c = 0; c < lista.size(); ++c)
        std::printf("%-40s %6d wejść, %6lld ms\n", lista[c].nazwa, ile[c], static_cast<long long>(czas[c]));
    // Reached only if every input was read without a crash or hang; the seed is printed so the run
    // can be repeated.
    std::printf("razem %d wejść, ziarno %u: bez awarii\n", wejscia, ziarno);
    return 0;
}
