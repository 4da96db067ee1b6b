// The information for a guest with stays in two bases: the printout on the page model (what it says,
// where, and that every text stays on its page and clear of the others) and the CSV and JSON exports
// into \Dokumenty, which erasing removes with the rest.
#include "dane_osobowe_drzewo.h"

#include "common/czcionki.h"
#include "common/drukarka.h"
#include "klienci/dane_osobowe_informacja.h"
#include "klienci/dane_osobowe_usuwanie.h"
#include "support/uklad_wydruku.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace dane_osobowe;
using namespace danych_osobowych;

namespace {
// The export file names below come from this time: 2026-12-17_140509.
const QDateTime Teraz(QDate(2026, 12, 17), QTime(14, 5, 9));

// Uses EXPECT rather than ASSERT, so a failed search or copy lookup is reported and the test goes
// on with whatever was filled in.
Informacja informacjaJana(const QString &korzen)
{
    Przeszukanie p;
    EXPECT_TRUE(znajdz(korzen, Plan{{Osoba{Nazwisko, Imie, {}, {}}}, {}}, p).ok);
    DaneFirmy f;
    f.linie = {"Pensjonat Pod Lipą", "ul. Lipowa 1", "34-500 Zakopane", "736-000-00-00", "", ""};
    QDateTime kopia;
    EXPECT_TRUE(najstarszaKopia(korzen, kopia).ok);
    return informacja(p, f, Teraz, kopia);
}
} // namespace

TEST(InformacjaODanych, WydrukPokazujeDaneIZrodlaNaStronach)
{
    DrzewoDanych d;
    poloz(d);
    const Informacja i = informacjaJana(d.korzen());
    ASSERT_EQ(i.trafienia.size(), 25);
    // The layout runs twice, with a zero-point font that has no family name and with 12-point
    // DejaVu Sans; each must give no layout errors, at least two pages and a finished canvas.
    for (const int punkty : {0, 12}) {
        const CzcionkaDruku czcionka{punkty ? "DejaVu Sans" : QString(), punkty, 0, Qt::black};
        PlotnoZapis p(DpiUkladu);
        Drukarka dr(p);
        drukujInformacje(dr, i, czcionka);
        EXPECT_EQ(bledyUkladu(p), QStringList()) << punkty;
        EXPECT_GE(p.liczbaStron(), 2) << punkty;
        EXPECT_TRUE(p.zakonczony());
        const QStringList t = p.teksty();
        EXPECT_EQ(t.first(), "Informacja o przetwarzanych danych osobowych");
        EXPECT_TRUE(t.contains("Grzegżółka Jan"));
        EXPECT_NE(p.znajdzZawierajacy("Pensjonat Pod Lipą, ul. Lipowa 1,"), nullptr);
        // Both bases, each stay with its source and its data.
        EXPECT_NE(p.znajdzZawierajacy("Baza bieżąca pobytów – \\Dane\\umowy_n.dat, rekord 3"), nullptr);
        // Each base's stay gets a heading with its source; the archive heading must be bold.
        const PlotnoZapis::Wpis *archiwum = p.znajdzZawierajacy("Archiwum pobytów – \\Dane\\umowy_ar.dat, rekord 2");
        ASSERT_NE(archiwum, nullptr);
        EXPECT_TRUE(archiwum->pogrubiony());
        EXPECT_TRUE(t.contains("dowód ABC123456"));
        EXPECT_TRUE(t.contains("Alergia na orzechy."));
        // The date of the oldest copy, as najstarszaKopia found it, appears on the printout.
        EXPECT_NE(p.znajdzZawierajacy("2026-11-03"), nullptr);
    }
}

TEST(InformacjaODanych, EksportCsvIJsonDoDokumentow)
{
    DrzewoDanych d;
    poloz(d);
    const Informacja i = informacjaJana(d.korzen());
    QStringList pliki;
    ASSERT_TRUE(eksportuj(d.korzen(), i, pliki).ok);
    ASSERT_EQ(pliki, QStringList({d.sciezka("\\Dokumenty\\dane_osobowe_2026-12-17_140509.csv"),
                                  d.sciezka("\\Dokumenty\\dane_osobowe_2026-12-17_140509.json")}));

    const QByteArray csvB = d.bajty("\\Dokumenty\\dane_osobowe_2026-12-17_140509.csv");
    // The CSV opens with the three-byte UTF-8 BOM, which is skipped before splitting on CRLF.
    ASSERT_TRUE(csvB.startsWith("\xEF\xBB\xBF"));
    const QStringList wiersze = QString::fromUtf8(csvB.mid(3)).split("\r\n", Qt::SkipEmptyParts);
    EXPECT_EQ(wiersze[0], "\"plik\",\"rola\",\"miejsce\",\"rodzaj\",\"pole\",\"wartość\"");
    // Expected rows: one header, plus one row per field of each hit, and a single row for a hit
    // with no fields; a hit with three fields gives three rows, one with none gives one.
    qsizetype oczekiwane = 1;
    for (const Trafienie &t : i.trafienia)
        oczekiwane += std::max<qsizetype>(1, t.dane.size());
    EXPECT_EQ(wiersze.size(), oczekiwane);
    EXPECT_TRUE(wiersze.contains(
        "\"\\Dane\\umowy_ar.dat\",\"archiwum pobytów\",\"rekord 2\",\"pobyt\",\"Nazwisko\",\"Grzegżółka\""));
    EXPECT_TRUE(wiersze.contains("\"\\Dane\\umowy_n.dat\",\"baza bieżąca pobytów\",\"rekord 3\",\"pobyt\",\"Od daty\",\"2026-12-15\""));

    const QJsonObject o = QJsonDocument::fromJson(d.bajty("\\Dokumenty\\dane_osobowe_2026-12-17_140509.json")).object();
    EXPECT_EQ(o["osoba"].toString(), "Grzegżółka Jan");
    EXPECT_EQ(o["sporzadzono"].toString(), "2026-12-17T14:05:09");
    EXPECT_EQ(o["najstarsza_kopia"].toString(), "2026-11-03T02:30:00");
    const QJsonArray dane = o["dane"].toArray();
    ASSERT_EQ(dane.size(), i.trafienia.size());
    QStringList bazy;
    // Only stays are checked; each must list "ID meldunku" first, and stays come current base
    // first, then archive.
    for (const QJsonValue &v : dane) {
        const QJsonObject x = v.toObject();
        if (x["rodzaj"].toString() != "pobyt")
            continue;
        bazy.append(x["plik"].toString());
        const QJsonArray pola = x["pola"].toArray();
        EXPECT_EQ(pola[0].toObject()["pole"].toString(), "ID meldunku");
    }
    EXPECT_EQ(bazy, QStringList({"\\Dane\\umowy_n.dat", "\\Dane\\umowy_ar.dat", "\\Dane\\umowy_ar.dat"}));

    // A second export in the same second gets a name of its own; neither name says whose it is.
    ASSERT_TRUE(eksportuj(d.korzen(), i, pliki).ok);
    EXPECT_TRUE(pliki[0].endsWith("dane_osobowe_2026-12-17_140509_2.csv"));
    // Erasing the guest removes what was exported about him.
    Usuniecie u;
    // Erasing must remove both the first export's CSV and the second's JSON.
    ASSERT_TRUE(usun(d.korzen(), Plan{{Osoba{Nazwisko, Imie, {}, {}}}, {}}, Teraz, "na żądanie gościa", u).ok);
    EXPECT_FALSE(d.istnieje("\\Dokumenty\\dane_osobowe_2026-12-17_140509.csv"));
    EXPECT_FALSE(d.istnieje("\\Dokumenty\\dane_osobowe_2026-12-17_140509_2.json"));
}

TEST(InformacjaODanych, WartoscCsvNieStajeSieFormula)
{
    Informacja i;
    Trafienie t;
    t.plik = "\\Dane\\persona.dat";
    t.dane = {{"Telefon", "+48 600 100 200"}, {"Uwagi", "=HYPERLINK(\"x\")"}, {"Adres", "Długa \"5\""}};
    i.trafienia = {t};
    const QString c = QString::fromUtf8(csv(i).mid(3));
    // A value starting with + or = gets a leading apostrophe, and quotes inside a value are
    // doubled; "Długa" needs only the doubling.
    EXPECT_TRUE(c.contains(",\"Telefon\",\"'+48 600 100 200\"\r\n"));
    EXPECT_TRUE(c.contains(",\"Uwagi\",\"'=HYPERLINK(\"\"x\"\")\"\r\n"));
    EXPECT_TRUE(c.contains(",\"Adres\",\"Długa \"\"5\"\"\"\r\n"));
    // The JSON keeps every value exactly.
    EXPECT_TRUE(QString::fromUtf8(json(i)).contains("\"wartosc\": \"+48 600 100 200\""));
}
