// The user manual as the build made it (build/share/doc/lokatio/lokatio.pdf): A4 pages, every chapter's
// title on a page of its own with its pictures, page numbers, and no text outside its page.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

const QString Pdf = QStringLiteral(PODRECZNIK_PDF);

// What the program wrote; nothing when it could not run or failed.
std::optional<QByteArray> wyjscie(const QString &program, const QStringList &argumenty)
{
    QProcess p;
    p.start(program, argumenty);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return p.readAllStandardOutput();
}

struct Rozdzial {
    QString tytul;
    int obrazow = 0; // the pictures it names
};

// The chapters in their order, from their Markdown: the first heading and the pictures.
QList<Rozdzial> rozdzialy()
{
    QList<Rozdzial> r;
    const QDir zrodla(QStringLiteral(PODRECZNIK_ZRODLA));
    for (const QString &plik : zrodla.entryList({QStringLiteral("[0-9][0-9]_*.md")}, QDir::Files, QDir::Name)) {
        QFile f(zrodla.filePath(plik));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString tekst = QString::fromUtf8(f.readAll());
        Rozdzial rozdzial;
        // The title as printed: without the Markdown marks of code and emphasis.
        rozdzial.tytul = QRegularExpression(QStringLiteral("^# (.+)$"), QRegularExpression::MultilineOption)
                             .match(tekst)
                             .captured(1)
                             .remove(QRegularExpression(QStringLiteral("[`*_]")))
                             .trimmed();
        QSet<QString> obrazy;
        for (const auto &m : QRegularExpression(QStringLiteral(R"(!\[[^\]]*\]\(([^)]+)\))")).globalMatch(tekst))
            obrazy.insert(m.captured(1));
        rozdzial.obrazow = obrazy.size();
        r.append(rozdzial);
    }
    return r;
}

// The text of each page, as pdftotext reads it (with `uklad`, in lines as laid out on the page).
QStringList strony(bool uklad = false)
{
    QStringList argumenty = {QStringLiteral("-enc"), QStringLiteral("UTF-8"), Pdf, QStringLiteral("-")};
    if (uklad)
        argumenty.prepend(QStringLiteral("-layout"));
    QStringList s = QString::fromUtf8(wyjscie(QStringLiteral("pdftotext"), argumenty).value_or(QByteArray())).split(u'\f');
    if (!s.isEmpty() && s.last().trimmed().isEmpty())
        s.removeLast();
    return s;
}

// How many pictures each page holds (pdfimages -list; masks are not pictures).
QMap<int, int> obrazyNaStronach()
{
    QMap<int, int> n;
    const QStringList wiersze =
        QString::fromUtf8(wyjscie(QStringLiteral("pdfimages"), {QStringLiteral("-list"), Pdf}).value_or(QByteArray()))
            .split(u'\n');
    for (const QString &w : wiersze.mid(2)) {
        const QStringList pola = w.simplified().split(u' ');
        if (pola.size() > 2 && pola[2] == QLatin1String("image"))
            ++n[pola[0].toInt()];
    }
    return n;
}

class Podrecznik : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFile::exists(Pdf)) << "the build makes " << Pdf.toStdString();
        m_strony = strony();
        ASSERT_GT(m_strony.size(), 10);
    }
    // The page (counted from 1) the chapter begins on: the first from `od` that begins with its title
    // (the contents come before the first chapter); 0 when there is none.
    int poczatek(const QString &tytul, int od) const
    {
        for (int i = od - 1; i < m_strony.size(); ++i)
            if (m_strony[i].simplified().startsWith(tytul.simplified()))
                return i + 1;
        return 0;
    }
    QStringList m_strony;
};

TEST_F(Podrecznik, EveryChapterBeginsAPageAndShowsItsPictures)
{
    const QList<Rozdzial> r = rozdzialy();
    ASSERT_EQ(r.size(), 10);
    const QMap<int, int> obrazy = obrazyNaStronach();
    // The chapters begin in their order, each on a page of its own after the contents.
    QList<int> poczatki;
    int od = 2;
    for (const Rozdzial &rozdzial : r) {
        poczatki.append(poczatek(rozdzial.tytul, od));
        EXPECT_GT(poczatki.last(), 0) << "no page begins with " << rozdzial.tytul.toStdString();
        od = std::max(od, poczatki.last() + 1);
    }
    ASSERT_GT(poczatki.first(), 2);
    const QString spis = m_strony.mid(1, poczatki.first() - 2).join(u' ');
    for (const Rozdzial &rozdzial : r)
        EXPECT_TRUE(spis.contains(rozdzial.tytul)) << "the contents name " << rozdzial.tytul.toStdString();
    poczatki.append(m_strony.size() + 1);
    for (int i = 0; i < r.size(); ++i) {
        if (poczatki[i] == 0 || poczatki[i + 1] == 0)
            continue;
        int naStronach = 0;
        for (int s = poczatki[i]; s < poczatki[i + 1]; ++s)
            naStronach += obrazy.value(s);
        EXPECT_GE(r[i].obrazow, 1) << r[i].tytul.toStdString() << " shows the windows it describes";
        EXPECT_EQ(naStronach, r[i].obrazow) << r[i].tytul.toStdString();
    }
}

TEST_F(Podrecznik, PagesAreNumberedAndThePolishLettersAreText)
{
    EXPECT_TRUE(m_strony[0].contains(QStringLiteral("Podręcznik użytkownika")));
    EXPECT_TRUE(m_strony[1].contains(QStringLiteral("Spis treści")));
    const QString z = QStringLiteral(" z %1").arg(m_strony.size());
    for (int i = 1; i < m_strony.size(); ++i)
        EXPECT_TRUE(m_strony[i].contains(QStringLiteral("strona %1").arg(i + 1) + z)) << "page " << i + 1;
    // The letters come out as text, not as pictures of glyphs or look-alikes.
    const QString tekst = m_strony.join(u' ');
    for (const QChar litera : QStringLiteral("ąćęłńóśźżŚ"))
        EXPECT_TRUE(tekst.contains(litera)) << QString(litera).toStdString();
}

// The lines of a page's text without the blank ones and the footer.
QStringList wierszeTresci(const QString &strona)
{
    QStringList w;
    for (const QString &l : strona.split(u'\n'))
        if (!l.trimmed().isEmpty() && !l.contains(QStringLiteral("podręcznik użytkownika")))
            w.append(l.trimmed());
    return w;
}

// The line a heading ends on (it may wrap onto a second line); -1 when the lines do not hold it.
int koniecNaglowka(const QStringList &w, const QString &naglowek)
{
    for (int i = 0; i < w.size(); ++i) {
        if (w[i] == naglowek)
            return i;
        if (i + 1 < w.size() && w[i] + u' ' + w[i + 1] == naglowek)
            return i + 1;
    }
    return -1;
}

TEST_F(Podrecznik, TheContentsNameThePagesTheHeadingsAreOnAndNoneIsLeftAtAPagesFoot)
{
    const QStringList uklad = strony(true);
    ASSERT_EQ(uklad.size(), m_strony.size());
    // The contents' lines "heading ....... page" up to the first chapter's page.
    static const QRegularExpression wpis(QStringLiteral("^(\\S.*\\S)\\s{2,}(\\d+)$"));
    QList<QPair<QString, int>> spis;
    for (int i = 1; i < uklad.size() && !uklad[i].trimmed().startsWith(QStringLiteral("1. ")); ++i)
        for (const QString &l : wierszeTresci(uklad[i]))
            if (const auto m = wpis.match(l); m.hasMatch())
                spis.append({m.captured(1), m.captured(2).toInt()});
    ASSERT_GT(spis.size(), 40);
    for (const auto &[naglowek, strona] : spis) {
        ASSERT_TRUE(strona >= 1 && strona <= uklad.size()) << naglowek.toStdString();
        const QStringList w = wierszeTresci(uklad[strona - 1]);
        const int koniec = koniecNaglowka(w, naglowek);
        EXPECT_GE(koniec, 0) << "\"" << naglowek.toStdString() << "\" is not on page " << strona;
        // A heading has its text after it on its page; a caption has its picture before it.
        EXPECT_NE(koniec, w.size() - 1) << naglowek.toStdString() << " alone at the foot of page " << strona;
    }
    // Every picture has its caption "Rys. N.M." on its page.
    static const QRegularExpression podpis(QStringLiteral("^Rys\\. \\d+\\.\\d+\\."));
    const QMap<int, int> obrazy = obrazyNaStronach();
    for (int i = spis.first().second - 1; i < uklad.size(); ++i) {
        const QStringList w = wierszeTresci(uklad[i]);
        const auto podpisow = std::count_if(w.cbegin(), w.cend(), [](const QString &l) { return podpis.match(l).hasMatch(); });
        EXPECT_EQ(podpisow, obrazy.value(i + 1)) << "captions and pictures on page " << i + 1;
    }
}

TEST_F(Podrecznik, CaptionsQuotedWithTheirShortcutShowNoAmpersand)
{
    // „&Baza” is printed „Baza” with the B underlined, as the menu shows it.
    static const QRegularExpression znak(QStringLiteral("„[^”]*&\\w"));
    for (int i = 0; i < m_strony.size(); ++i) {
        const auto m = znak.match(m_strony[i]);
        EXPECT_FALSE(m.hasMatch()) << "page " << i + 1 << ": " << m.captured().toStdString();
    }
    EXPECT_TRUE(m_strony.join(u' ').contains(QStringLiteral("„Baza”")));
}

// Every text of the programs in one string (adjacent literals joined, escapes read, white space and
// "&" as the manual compares them): the string literals of the sources, the scripts whole.
QString tekstyProgramow()
{
    static const QRegularExpression sklejenie(QStringLiteral("\"\\s+\""));
    static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\\\n]|\\\\.)*)\""));
    QStringList teksty;
    const QDir zrodla(QStringLiteral(ZRODLA));
    for (const char *katalog : {"common", "browser", "lokatio", "kuchnia", "klienci", "skrzyniak", "kalendor",
                                   "instalacja", "podrecznik/okna"}) {
        QDirIterator it(zrodla.filePath(QString::fromLatin1(katalog)), {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.sh")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (!f.open(QIODevice::ReadOnly))
                continue;
            QString t = QString::fromUtf8(f.readAll());
            if (f.fileName().endsWith(QLatin1String(".sh"))) {
                teksty.append(t);
                continue;
            }
            t.replace(sklejenie, QString());
            for (const auto &m : literal.globalMatch(t))
                teksty.append(m.captured(1).replace(QLatin1String("\\n"), QLatin1String(" ")).replace(QLatin1String("\\\""), QLatin1String("\"")));
        }
    }
    return teksty.join(u'\x01').remove(u'&').simplified();
}

TEST(PodrecznikZrodla, EveryQuotedTextIsTheProgramsOwn)
{
    const QString programy = tekstyProgramow();
    ASSERT_GT(programy.size(), 20000);
    // Quotes that name a text with a value filled in, or a pattern of it, rather than quote it.
    const QStringList przyklady = {QStringLiteral("Sortować dane w/g pola Data ?"), QStringLiteral("rozmiar 1"),
                                   QStringLiteral("rozmiar 4"), QStringLiteral("nazwa (X ilość)"),
                                   QStringLiteral("Rejestr konsumpcji jest pełny (500 pozycji): nie dopisano")};
    static const QRegularExpression cytat(QStringLiteral("„(.*?)”"));
    // "…", *a placeholder* (with the file's extension after it) and <a placeholder> stand for a value.
    static const QRegularExpression wartosc(QStringLiteral("…|\\*[^*]+\\*(\\.\\w+)?|<[^>]+>"));
    static const QRegularExpression zdanie(QStringLiteral("(?<=[.?!:])\\s+"));
    const QDir zrodla(QStringLiteral(PODRECZNIK_ZRODLA));
    int cytatow = 0;
    for (const QString &plik : zrodla.entryList({QStringLiteral("[0-9][0-9]_*.md")}, QDir::Files, QDir::Name)) {
        QFile f(zrodla.filePath(plik));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString tekst = QString::fromUtf8(f.readAll()).simplified();
        for (const auto &m : cytat.globalMatch(tekst)) {
            ++cytatow;
            for (QString kawalek : m.captured(1).split(wartosc)) {
                kawalek = kawalek.remove(u'&');
                while (!kawalek.isEmpty() && QStringLiteral(" .,:„").contains(kawalek.back()))
                    kawalek.chop(1);
                while (!kawalek.isEmpty() && QStringLiteral(" .,:").contains(kawalek.front()))
                    kawalek.remove(0, 1);
                kawalek = kawalek.trimmed();
                if (kawalek.size() < 4 || przyklady.contains(kawalek) || programy.contains(kawalek, Qt::CaseInsensitive))
                    continue;
                // Two texts the window shows one after another are quoted together: each sentence is a text.
                const QStringList zdania = kawalek.split(zdanie, Qt::SkipEmptyParts);
                EXPECT_TRUE(std::all_of(zdania.cbegin(), zdania.cend(), [&](QString z) {
                    while (!z.isEmpty() && QStringLiteral(" .,:").contains(z.back()))
                        z.chop(1);
                    return z.size() < 4 || programy.contains(z, Qt::CaseInsensitive);
                })) << plik.toStdString() << ": „" << kawalek.toStdString() << "” is not a text of the programs";
            }
        }
    }
    EXPECT_GT(cytatow, 500);
}

TEST_F(Podrecznik, NoTextLiesOutsideItsA4Page)
{
    QTemporaryDir katalog;
    const QString html = katalog.filePath(QStringLiteral("ramki.html"));
    ASSERT_TRUE(wyjscie(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), Pdf, html}).has_value());
    QFile f(html);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&f);
    double szerokosc = 0, wysokosc = 0;
    int strona = 0, slow = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto a = xml.attributes();
        if (xml.name() == QLatin1String("page")) {
            ++strona;
            szerokosc = a.value(QLatin1String("width")).toDouble();
            wysokosc = a.value(QLatin1String("height")).toDouble();
            EXPECT_NEAR(szerokosc, 595.3, 1) << "A4, page " << strona;
            EXPECT_NEAR(wysokosc, 841.9, 1) << "A4, page " << strona;
        } else if (xml.name() == QLatin1String("word")) {
            ++slow;
            const double x0 = a.value(QLatin1String("xMin")).toDouble(), x1 = a.value(QLatin1String("xMax")).toDouble();
            const double y0 = a.value(QLatin1String("yMin")).toDouble(), y1 = a.value(QLatin1String("yMax")).toDouble();
            EXPECT_TRUE(x0 >= 0 && y0 >= 0 && x1 <= szerokosc && y1 <= wysokosc)
                << "page " << strona << ": \"" << xml.readElementText().toStdString() << "\" at " << x0 << ','
                << y0 << '-' << x1 << ',' << y1;
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(strona, m_strony.size());
    EXPECT_GT(slow, 5000);
}

} // namespace
