/*
 * Checks how polecenie turns a stay record into a companion program and its arguments, which
 * note-file names the path builders accept, and how kalkulator finds a calculator. Four commands
 * take their arguments from the record's fields; the others use fixed arguments or none.
 * plikSzczegolow and plikOpisuApartamentu build paths under fixed folders and refuse text with
 * slashes, backslashes, a bare "..", or control characters. When they refuse, they leave the
 * output string unchanged.
 */
#include "lokatio/towarzyszace.h"
#include "support/srodowisko.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Sets only five fields; every other field keeps the value of a new record.
RekordPobytu pobyt(const QString &id, const QString &imie, const QString &nazwisko, const QString &miejscowosc,
                   const QString &adres)
{
    RekordPobytu r;
    r.ustaw(RekordPobytu::Id, id);
    r.ustaw(RekordPobytu::Imie, imie);
    r.ustaw(RekordPobytu::Nazwisko, nazwisko);
    r.ustaw(RekordPobytu::Miejscowosc, miejscowosc);
    r.ustaw(RekordPobytu::Adres, adres);
    return r;
}
} // namespace

TEST(Towarzyszace, ProgramsAndArgumentsOneByOne)
{
    const RekordPobytu r = pobyt("17", "Jan", "Nowak", QStringLiteral("Kraków"), QStringLiteral("Długa 5"));
    // Expected arguments: the id with ".apa" appended, the first name followed by a space, the
    // surname, and the town and address joined by a space, e.g. "17" becomes "17.apa".
    const QStringList naPobyt{"17.apa", "Jan ", "Nowak", QStringLiteral("Kraków Długa 5")};
    struct Przypadek {
        Towarzyszacy t;
        QString program;
        QStringList argumenty;
    };
    const Przypadek przypadki[] = {
        {Towarzyszacy::Komentarze, "glosik", naPobyt},     {Towarzyszacy::ZestawDokumentow, "teczun", naPobyt},
        {Towarzyszacy::RejestrZadan, "planuk", naPobyt},   {Towarzyszacy::CzytnikZadan, "wgladek", {"*.apa"}},
        {Towarzyszacy::Terminarz, "kalendor", {"Rezerwacja"}}, {Towarzyszacy::OchronaDanych, "skrzyniak", {}},
        {Towarzyszacy::Papeteria, "kartulo", {}},
    };
    for (const Przypadek &p : przypadki) {
        const Polecenie pol = polecenie(p.t, r);
        EXPECT_EQ(pol.program, p.program);
        EXPECT_EQ(pol.argumenty, p.argumenty) << p.program.toStdString();
    }
}

TEST(Towarzyszace, FieldsAsStoredEvenEmptyOrFullOrWithQuotes)
{
    // Separators and the suffix are added even when every field is empty.
    EXPECT_EQ(polecenie(Towarzyszacy::Komentarze, RekordPobytu()).argumenty, QStringList({".apa", " ", "", " "}));
    // Fields at full length and with quotes or shell characters must come through unchanged, each
    // as one argument.
    const RekordPobytu pelny = pobyt(QString(10, '9'), QString(30, 'i'), "O\"Hara; rm -rf ~", QString(50, 'm'),
                                     QString(50, 'a'));
    EXPECT_EQ(polecenie(Towarzyszacy::RejestrZadan, pelny).argumenty,
              QStringList({QString(10, '9') + ".apa", QString(30, 'i') + ' ', "O\"Hara; rm -rf ~",
                           QString(50, 'm') + ' ' + QString(50, 'a')}));
}

TEST(Towarzyszace, NoteFilesStayInTheirFolder)
{
    struct Przypadek {
        QString tekst;
        bool dozwolony;
    };
    const Przypadek przypadki[] = {
        {"12", true},       {"", true},         {QStringLiteral("Żurawia 3a"), true}, {"../x", false},
        {"a/b", false},     {"a\\b", false},    {"..", false},                         {"x..", true},
        {"x..y", true},     {"...", true},      {"..\\x", false},                     {"12.5", true},
        {"12\n", false},    {QString("1") + QChar(0) + "2", false}, {QString("\x7f"), false},
    };
    for (const Przypadek &p : przypadki) {
        // Both outputs start with a marker so that a refused name can be shown to leave them
        // untouched.
        QString szczegoly = "bez zmian", opis = "bez zmian";
        const Wynik ws = plikSzczegolow(p.tekst, szczegoly);
        const Wynik wo = plikOpisuApartamentu(p.tekst, opis);
        EXPECT_EQ(bool(ws), p.dozwolony) << p.tekst.toStdString();
        EXPECT_EQ(bool(wo), p.dozwolony) << p.tekst.toStdString();
        if (p.dozwolony) {
            EXPECT_EQ(szczegoly, "\\OPISY\\" + p.tekst + "_szczegoly.dat");
            EXPECT_EQ(opis, "\\LOKATIO\\" + p.tekst + "_apartament.dat");
        } else {
            EXPECT_EQ(szczegoly, "bez zmian");
            EXPECT_EQ(opis, "bez zmian");
            // A refusal must carry a reason.
            EXPECT_FALSE(ws.powod.isEmpty());
        }
    }
}

TEST(Towarzyszace, TheFirstCalculatorOnTheSearchPath)
{
    QTemporaryDir katalog;
    SciezkaSzukania path(katalog.path());
    // The search path holds only the empty temporary folder, so no calculator is found.
    EXPECT_EQ(kalkulator(), "");
    for (const char *nazwa : {"xcalc", "galculator"}) {
        QFile f(katalog.path() + '/' + nazwa);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
    // Both executables exist, but "galculator" is returned, so the order of the candidates decides
    // the result, not the folder listing.
    EXPECT_EQ(kalkulator(), katalog.path() + "/galculator");
}
