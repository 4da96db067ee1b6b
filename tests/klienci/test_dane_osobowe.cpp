// A guest's personal data across the data root: finding it everywhere, erasing it as one locked
// operation (a damaged file stops it with nothing written), the settlement of an erased stay, and a
// root the network setting names beside the data root.
#include "dane_osobowe_drzewo.h"

#include "common/drukarka.h"
#include "common/korzen.h"
#include "common/plotno_zapis.h"
#include "common/podsumowanie.h"
#include "common/sciezki.h"
#include "klienci/dane_osobowe.h"
#include "klienci/dane_osobowe_pliki.h"
#include "kalendor/rezerwacje.h"
#include "klienci/dane_osobowe_usuwanie.h"
#include "lokatio/rozliczenie.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace dane_osobowe;
using namespace danych_osobowych;

namespace {
const QDateTime Teraz(QDate(2026, 12, 17), QTime(14, 5, 9));

Plan planJana(const QString &telefon = {}) { return Plan{{Osoba{"grzegżółka", " JAN ", telefon, {}}}, {}}; }

QStringList miejsca(const QList<Trafienie> &t)
{
    QStringList m;
    for (const Trafienie &x : t)
        m.append(QStringLiteral("%1 %2 (%3)").arg(x.plik, x.miejsce, nazwaRodzaju(x.rodzaj)).simplified());
    m.sort();
    return m;
}

QByteArray rekord(const QByteArray &plik, int rozmiar, int k) { return plik.mid(qsizetype(k) * rozmiar, rozmiar); }

// The settlement of a stay as lokatio prints it from the stored record and its ledgers.
PlotnoZapis rozliczenie(const QString &korzen, const QByteArray &bajty)
{
    using P = RekordPobytu;
    const P r(bajty);
    DaneRozliczenia d;
    d.formularz = {r.tekst(P::Nazwisko), r.tekst(P::Imie),    r.tekst(P::Adres),   r.tekst(P::Miejscowosc),
                   r.tekst(P::Oddaty),   r.tekst(P::Dodaty),  r.tekst(P::Ilenocy), r.tekst(P::Cena),
                   r.tekst(P::Razem),    r.tekst(P::Formaplatnosci)};
    EXPECT_TRUE(koszty::podsumuj(korzen, r.tekst(P::Id), d.podsumowanie).ok);
    d.dataRozliczenia = "2026-12-17";
    PlotnoZapis p;
    Drukarka dr(p);
    rysujRozliczenie(dr, d);
    return p;
}
} // namespace

TEST(DaneOsobowe, ZnajdujeGosciaWeWszystkichPlikachAleNieWKopiach)
{
    DrzewoDanych d;
    poloz(d);
    Przeszukanie p;
    ASSERT_TRUE(znajdz(d.korzen(), planJana(), p).ok);
    EXPECT_EQ(miejsca(p.trafienia),
              QStringList({"\\Admini\\dane_kop_1.dat pole 4 (wzmianka)", "\\Admini\\goscie.dat wiersz 1 (wzmianka)",
                           "\\Admini\\notatnik_n.dat wiersz 1 (wzmianka)", "\\Dane\\persona.dat rekord 2 (gość)",
                           "\\Dane\\persona.dat rekord 4 (gość)", "\\Dane\\persona_lista.dat rekord 2 (kopia wpisu)",
                           "\\Dane\\persona_lista.dat rekord 4 (kopia wpisu)", "\\Dane\\spis.bak (plik roboczy)",
                           "\\Dane\\umowy_ar.dat rekord 2 (pobyt)", "\\Dane\\umowy_ar.dat rekord 4 (pobyt)",
                           "\\Dane\\umowy_ar_lista.dat rekord 2 (kopia wpisu)",
                           "\\Dane\\umowy_ar_lista.dat rekord 4 (kopia wpisu)", "\\Dane\\umowy_n.dat rekord 3 (pobyt)",
                           "\\Dane\\umowy_n_lista.dat rekord 3 (kopia wpisu)", "\\Dane\\wpis.dat rekord 1 (kopia wpisu)",
                           "\\Dane\\wpis_goscie.dat rekord 1 (kopia wpisu)",
                           "\\Dane\\wpis_pam.dat rekord 1 (kopia wpisu)",
                           "\\Dokumenty\\karta_jana.txt (plik o gościu)", "\\Dokumenty\\zaliczka.kpw pole 1 (wzmianka)",
                           "\\KOSZTY\\2_transport_vat.dat pole 1 (wzmianka)",
                           "\\Kalendor\\rezerwacje.dat rekord 1 (rezerwacja)",
                           "\\Kalendor\\rezerwacje.dat rekord 3 (rezerwacja)",
                           "\\Lokatio\\12_apartament.dat wiersz 1 (wzmianka)", "\\Opisy\\2_szczegoly.dat (notatka pobytu)",
                           "\\Opisy\\3_szczegoly.dat wiersz 1 (wzmianka)"}));
    // A stay shows where it is and what it holds.
    const auto pobyt = std::find_if(p.trafienia.begin(), p.trafienia.end(), [](const Trafienie &t) {
        return t.plik == "\\Dane\\umowy_ar.dat" && t.miejsce == "rekord 2";
    });
    ASSERT_NE(pobyt, p.trafienia.end());
    EXPECT_EQ(pobyt->rola, "archiwum pobytów");
    EXPECT_EQ(pobyt->opis, "ID 2, apartament 12, 2019-07-01 – 2019-07-05: Grzegżółka Jan");
    EXPECT_TRUE(pobyt->dane.contains(PoleDanych{"Uwagi", "dowód ABC123456"}));
    EXPECT_TRUE(pobyt->dane.contains(PoleDanych{"Razem", "600.00"}));

    // A phone narrows it: the guest record without a phone is someone else's now, and the surname alone
    // no longer names him (another guest bears it).
    ASSERT_TRUE(znajdz(d.korzen(), planJana("+48 600-100-200"), p).ok);
    const QStringList zTelefonem = miejsca(p.trafienia);
    EXPECT_FALSE(zTelefonem.contains("\\Dane\\persona.dat rekord 4 (gość)"));
    EXPECT_TRUE(zTelefonem.contains("\\Dane\\persona.dat rekord 2 (gość)"));
    EXPECT_TRUE(zTelefonem.contains("\\Dane\\umowy_ar.dat rekord 2 (pobyt)"));
    EXPECT_FALSE(zTelefonem.contains("\\Admini\\goscie.dat wiersz 1 (wzmianka)"));
    EXPECT_TRUE(zTelefonem.contains("\\Lokatio\\12_apartament.dat wiersz 1 (wzmianka)"));

    // Another guest's records are not his: same first name, another surname; same surname, another name.
    ASSERT_TRUE(znajdz(d.korzen(), Plan{{Osoba{"Grzegżółka", "Anna", {}, {}}}, {}}, p).ok);
    EXPECT_EQ(miejsca(p.trafienia), QStringList());
}

TEST(DaneOsobowe, UsuniecieZmieniaKazdyPlikPozaKopiamiIZostawiaKwoty)
{
    DrzewoDanych d;
    const Uklad u = poloz(d);
    ASSERT_FALSE(plikiZJanem(d.korzen()).isEmpty());
    const PlotnoZapis przed = rozliczenie(d.korzen(), rekord(u.archiwum, RekordPobytu::Rozmiar, 1));

    Usuniecie plan;
    ASSERT_TRUE(przygotujUsuniecie(d.korzen(), planJana(), plan).ok);
    EXPECT_EQ(plan.gosci, 2);
    EXPECT_EQ(plan.pobytow, 3);
    QDateTime kopia;
    ASSERT_TRUE(najstarszaKopia(d.korzen(), kopia).ok);
    EXPECT_EQ(kopia, QDateTime(QDate(2026, 11, 3), QTime(2, 30)));
    const QString pytanie = pytanieOUsuniecie("dane osobowe: Grzegżółka Jan", plan, kopia, false);
    EXPECT_TRUE(pytanie.contains("\\Dane\\persona.dat (baza gości): 2 rekordy")) << pytanie.toStdString();
    EXPECT_TRUE(pytanie.contains("\\Dane\\umowy_ar.dat (archiwum pobytów): 2 rekordy")) << pytanie.toStdString();
    EXPECT_TRUE(pytanie.contains("\\Admini\\goscie.dat (notatki bazy gości): 1 wzmianka")) << pytanie.toStdString();
    EXPECT_TRUE(pytanie.contains(QString("  … oraz %1 innych plików\n").arg(plan.pliki.size() - 15))) << pytanie.toStdString();
    EXPECT_TRUE(pytanie.contains("z dnia 2026-11-03 02:30")) << pytanie.toStdString();
    EXPECT_TRUE(pytanie.contains(QString("(%1 w %2 plikach)")
                                     .arg(liczba(plan.zmiany(), "zmiana", "zmiany", "zmian"))
                                     .arg(plan.pliki.size())))
        << pytanie.toStdString();

    Usuniecie wykonane;
    ASSERT_TRUE(usun(d.korzen(), planJana(), Teraz, "na żądanie gościa", wykonane).ok);
    EXPECT_EQ(wykonane.zmiany(), plan.zmiany());
    EXPECT_EQ(wykonane.pliki.size(), plan.pliki.size());
    EXPECT_EQ(plikiZJanem(d.korzen()), QStringList());
    EXPECT_TRUE(d.bajty(Kopia).contains(doCp1250(Nazwisko))); // the copy is left as it is

    // The guest base lost exactly his two records, never becoming empty; others stay byte for byte.
    EXPECT_EQ(d.bajty("\\DANE\\persona.dat"), rekord(u.persona, RekordGoscia::Rozmiar, 0) + rekord(u.persona, RekordGoscia::Rozmiar, 2));
    EXPECT_EQ(d.bajty("\\DANE\\wpis_goscie.dat"), QByteArray(RekordGoscia::Rozmiar, '\0'));
    // His stays keep all but the personal fields; other stays are untouched.
    using P = RekordPobytu;
    const QByteArray archiwum = d.bajty("\\DANE\\umowy_ar.dat");
    ASSERT_EQ(archiwum.size(), u.archiwum.size());
    EXPECT_EQ(rekord(archiwum, P::Rozmiar, 2), rekord(u.archiwum, P::Rozmiar, 2));
    for (const int k : {1, 3}) {
        const P po(rekord(archiwum, P::Rozmiar, k)), wcz(rekord(u.archiwum, P::Rozmiar, k));
        for (int f = 0; f < P::LiczbaPol; ++f) {
            const bool osobowe = (f >= P::Imie && f <= P::Uwaga4);
            EXPECT_EQ(po.tekst(P::Pole(f)), osobowe ? (wcz.tekst(P::Pole(f)).isEmpty() ? QString() : usunieto())
                                                    : wcz.tekst(P::Pole(f)))
                << k << " " << P::nazwa(P::Pole(f));
        }
    }
    EXPECT_EQ(rekord(d.bajty("\\DANE\\umowy_n.dat"), P::Rozmiar, 1), rekord(u.biezaca, P::Rozmiar, 1));
    // The note of his stay is gone; others' texts keep all but what names him.
    EXPECT_FALSE(d.istnieje("\\OPISY\\2_szczegoly.dat"));
    EXPECT_EQ(d.bajty("\\OPISY\\3_szczegoly.dat"), tekst({"Odwiedził ją usunięto.", "Bez uwag."}));
    EXPECT_EQ(d.bajty("\\LOKATIO\\12_apartament.dat"), tekst({"Ulubiony apartament: usunięto (tel. usunięto)."}));
    EXPECT_EQ(d.bajty("\\ADMINI\\notatnik_n.dat"), tekst({"Kontakt: usunięto", "Pamiętać o Nowak Anna."}));
    EXPECT_EQ(koperta::Ustalenia::zBajtow(d.bajty("\\ADMINI\\dane_kop_1.dat")).nadawca[3], usunieto());
    EXPECT_EQ(kasa::tabelaZBajtow(d.bajty("\\DOKUMENTY\\zaliczka.kpw")).tytuly[0], "Zaliczka od usunięto");
    EXPECT_EQ(kasa::tabelaZBajtow(d.bajty("\\DOKUMENTY\\zaliczka.kpw")).kwoty[0], "  200.00");
    EXPECT_FALSE(d.istnieje("\\DOKUMENTY\\karta_jana.txt"));
    EXPECT_EQ(d.bajty("\\DANE\\spis.bak"), QByteArray());
    // His reservations keep their nights in the calendar; the file stays sound for kalendor.
    const QByteArray rezerwacje = d.bajty("\\KALENDOR\\rezerwacje.dat");
    EXPECT_TRUE(kalendor::PlikRezerwacji::sprawdz("r", plik::Rekordy(rezerwacje, kalendor::rekord::Rozmiar)).ok);
    const kalendor::Rezerwacja r1 = kalendor::zRekordu(QByteArrayView(rezerwacje).first(kalendor::rekord::Rozmiar));
    EXPECT_EQ(r1.gosc(), "usunięto usunięto");
    EXPECT_EQ(r1.uwagi, usunieto());
    EXPECT_EQ(r1.przyjazd, QDate(2027, 1, 10));
    EXPECT_EQ(r1.status, kalendor::Status::Potwierdzona);
    EXPECT_EQ(rekord(rezerwacje, kalendor::rekord::Rozmiar, 1), rekord(u.rezerwacje, kalendor::rekord::Rozmiar, 1));
    EXPECT_TRUE(stan(d.korzen()).keys().filter(".lck").isEmpty());

    // The settlement of an erased stay prints the same amounts in the same places; only the names differ.
    const PlotnoZapis po = rozliczenie(d.korzen(), rekord(archiwum, P::Rozmiar, 1));
    ASSERT_EQ(po.wpisy.size(), przed.wpisy.size());
    int rozne = 0;
    for (qsizetype i = 0; i < po.wpisy.size(); ++i) {
        PlotnoZapis::Wpis a = przed.wpisy[i], b = po.wpisy[i];
        if (a.tekst != b.tekst) {
            ++rozne;
            EXPECT_TRUE(a.tekst.contains(Nazwisko) || a.tekst.contains("Długa") || a.tekst.contains("Zakopane"))
                << a.opis().toStdString();
            EXPECT_TRUE(b.tekst.contains(usunieto())) << b.opis().toStdString();
            a.tekst = b.tekst;
        }
        EXPECT_EQ(a.opis(), b.opis());
    }
    EXPECT_GT(rozne, 0);
    EXPECT_NE(przed.znajdzZawierajacy("600.00"), nullptr);

    // The log says when and how much, never whose.
    QStringList log;
    ASSERT_TRUE(plik::czytajLinie(sciezkaDziennika(d.korzen()), log).ok);
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].startsWith("2026-12-17 14:05:09 Usunięcie danych osobowych (na żądanie gościa): ")) << log[0].toStdString();
    EXPECT_TRUE(log[0].contains("rekordy gości: 2, pobyty: 3, usunięte pliki: 2")) << log[0].toStdString();
    EXPECT_FALSE(log[0].contains(Nazwisko, Qt::CaseInsensitive));

    // Erasing again finds nothing to change.
    ASSERT_TRUE(przygotujUsuniecie(d.korzen(), planJana(), plan).ok);
    EXPECT_TRUE(plan.puste());
}

TEST(DaneOsobowe, UszkodzonyPlikZatrzymujeUsuniecieZanimCokolwiekZapisze)
{
    const struct {
        const char *plik;
        QByteArray (*zepsuj)(const QByteArray &);
        const char *powod;
    } przypadki[] = {
        {"\\DANE\\umowy_ar.dat", [](const QByteArray &b) { return b + QByteArray(10, 'x'); }, "wielokrotnością rekordu"},
        {"\\DANE\\umowy_n_lista.dat", [](const QByteArray &b) { return b.left(b.size() - 1); }, "wielokrotnością rekordu"},
        {"\\ADMINI\\dane_kop_1.dat", [](const QByteArray &b) { return b.left(100); }, "krótszy niż jego rekord"},
    };
    for (const auto &p : przypadki) {
        DrzewoDanych d;
        poloz(d);
        d.zapisz(p.plik, p.zepsuj(d.bajty(p.plik)));
        const auto przed = stan(d.korzen());
        Usuniecie u;
        const Wynik w = usun(d.korzen(), planJana(), Teraz, "na żądanie gościa", u);
        EXPECT_FALSE(w.ok) << p.plik;
        EXPECT_EQ(rozwiaz(w.plik), d.sciezka(p.plik)) << w.plik.toStdString();
        EXPECT_TRUE(w.powod.contains(p.powod)) << w.powod.toStdString();
        EXPECT_TRUE(u.pliki.isEmpty());
        EXPECT_TRUE(stan(d.korzen()) == przed) << p.plik;
        // The search stops the same way, naming the file.
        Przeszukanie s;
        EXPECT_EQ(rozwiaz(znajdz(d.korzen(), planJana(), s).plik), d.sciezka(p.plik));
    }
}

TEST(DaneOsobowe, PlikNieznanegoRodzajuJestWskazanyINieZmieniony)
{
    DrzewoDanych d;
    poloz(d);
    const QByteArray teczka = doCp1250("17.apa|" + Nazwisko + "|Jan");
    d.zapisz("\\TECZUN\\17.apa", teczka);
    Usuniecie u;
    ASSERT_TRUE(przygotujUsuniecie(d.korzen(), planJana(), u).ok);
    ASSERT_EQ(u.bezZmian.size(), 1);
    EXPECT_EQ(u.bezZmian[0].plik, "\\Teczun\\17.apa");
    EXPECT_EQ(u.bezZmian[0].opis, "17.apa|Grzegżółka|Jan");
    EXPECT_TRUE(pytanieOUsuniecie("x", u, {}, false).contains("usuń z nich dane ręcznie):\n  \\Teczun\\17.apa"));
    ASSERT_TRUE(usun(d.korzen(), planJana(), Teraz, "na żądanie gościa", u).ok);
    EXPECT_EQ(d.bajty("\\TECZUN\\17.apa"), teczka);
    EXPECT_EQ(plikiZJanem(d.korzen()), QStringList({"/Teczun/17.apa"}));

    // A file named after him is named too, whatever it holds (a settlement printed to PDF).
    d.zapisz("\\DOKUMENTY\\rozliczenie_Grzegżółka_2026-12-18.pdf", "%PDF-1.4 ...");
    ASSERT_TRUE(przygotujUsuniecie(d.korzen(), planJana(), u).ok);
    EXPECT_EQ(miejsca(u.bezZmian), QStringList({"\\Dokumenty\\rozliczenie_Grzegżółka_2026-12-18.pdf nazwa pliku (inny plik)",
                                                "\\Teczun\\17.apa znak 8 (inny plik)"}));
}

TEST(DaneOsobowe, BlokadyWKolejnosciMeldunkuIWymeldowania)
{
    // kalendor's check-in holds the reservations' lock while it takes the base's, check-out the current
    // base's while it takes the archive's: the erasure takes them in that same order, so neither waits
    // for the other in a circle.
    DrzewoDanych d;
    poloz(d);
    QList<PlikDanych> pliki;
    QStringList pominiete;
    ASSERT_TRUE(plikiDanych(d.korzen(), pliki, pominiete).ok);
    std::reverse(pliki.begin(), pliki.end());
    uporzadkujDoBlokad(pliki);
    QStringList kolejnosc;
    for (const PlikDanych &p : pliki)
        kolejnosc.append(p.nazwa);
    ASSERT_GE(kolejnosc.size(), 5);
    EXPECT_EQ(kolejnosc.mid(0, 4), QStringList({"\\Kalendor\\rezerwacje.dat", "\\Dane\\persona.dat",
                                                 "\\Dane\\umowy_n.dat", "\\Dane\\umowy_ar.dat"}));
}

TEST(DaneOsobowe, PrzerwaneWymeldowanieJestNajpierwDokonczone)
{
    // lokatio archived Jan's current stay and was cut off before emptying his entry: its intent is there.
    DrzewoDanych d;
    const Uklad u = poloz(d);
    using P = RekordPobytu;
    const QByteArray wpis = rekord(u.biezaca, P::Rozmiar, 2);
    P pusty;
    pusty.ustaw(P::Id, "8");
    pusty.ustaw(P::Apartament, "12");
    d.zapisz("\\DANE\\umowy_ar.dat", u.archiwum + wpis);
    d.zapisz("\\DANE\\wymeldowanie.dat", wpis + wpis + pusty.bajty() + QByteArray("\x02\0\0\0\0\0\0\0", 8));
    Przeszukanie p;
    ASSERT_TRUE(znajdz(d.korzen(), planJana(), p).ok);
    EXPECT_TRUE(miejsca(p.trafienia).contains("\\Dane\\wymeldowanie.dat rekord 1 (kopia wpisu)"));

    Usuniecie wykonane;
    ASSERT_TRUE(usun(d.korzen(), planJana(), Teraz, "na żądanie gościa", wykonane).ok);
    EXPECT_FALSE(d.istnieje("\\DANE\\wymeldowanie.dat"));
    EXPECT_EQ(rekord(d.bajty("\\DANE\\umowy_n.dat"), P::Rozmiar, 2), pusty.bajty()); // checked out once
    const QByteArray archiwum = d.bajty("\\DANE\\umowy_ar.dat");
    ASSERT_EQ(archiwum.size(), u.archiwum.size() + P::Rozmiar); // archived once
    EXPECT_EQ(P(rekord(archiwum, P::Rozmiar, 4)).tekst(P::Nazwisko), usunieto());
    EXPECT_EQ(P(rekord(archiwum, P::Rozmiar, 4)).tekst(P::Id), "7");
    EXPECT_EQ(plikiZJanem(d.korzen()), QStringList());
}

TEST(DaneOsobowe, NotatkiWKorzeniuUstawieniaSieciowego)
{
    // lokatio keeps notes under the root its network setting names; the data root's stays name them.
    DrzewoDanych d;
    poloz(d);
    QTemporaryDir serwer;
    for (const QString &k : katalogiDrzewa())
        QDir(serwer.path()).mkdir(k);
    UstawienieSieci s;
    s.tryb = 2;
    s.sieciowa = QDir::toNativeSeparators(serwer.path());
    d.zapisz("\\ADMINI\\siec.dat", s.doBajtow());
    const QString notatka = serwer.path() + "/Opisy/7_szczegoly.dat";
    QFile f(notatka);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(tekst({"Prosi o cichy pokój."}));
    f.close();

    Przeszukanie p;
    ASSERT_TRUE(znajdz(d.korzen(), planJana(), p).ok);
    EXPECT_TRUE(miejsca(p.trafienia).contains(QDir::toNativeSeparators(serwer.path()) + "\\Opisy\\7_szczegoly.dat (notatka pobytu)"))
        << miejsca(p.trafienia).join('\n').toStdString();
    Usuniecie u;
    ASSERT_TRUE(usun(d.korzen(), planJana(), Teraz, "na żądanie gościa", u).ok);
    EXPECT_FALSE(QFile::exists(notatka));
}
