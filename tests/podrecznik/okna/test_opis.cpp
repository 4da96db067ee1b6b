// "&Dodatki" → "Opis" opens the user manual lokatio.pdf of the data root through the desktop's opener:
// a new data root gets it from the tree tool, an older one at lokatio's first start, and a manual that
// is there already is never replaced.
#include "lokatio/okna/okna.h"
#include "srodowisko.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

const QString Pdf = QStringLiteral(PODRECZNIK_PDF);

QByteArray bajty(const QString &plik)
{
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool drzewo(const QString &korzen)
{
    QProcess p;
    QProcessEnvironment s = QProcessEnvironment::systemEnvironment();
    s.insert(QStringLiteral("LOKATIO_PODRECZNIK"), Pdf);
    p.setProcessEnvironment(s);
    p.start(QStringLiteral("bash"), {QStringLiteral(ZRODLA "/tools/drzewo.sh"), korzen});
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// "Opis" of lokatio started in the current directory: what the desktop was asked to open.
QStringList opis()
{
    ZapisUruchomien uruchomienia;
    OknaLokatio okna;
    EXPECT_TRUE(okna.gotowe());
    QAction *a = okna.baza.findChild<QAction *>(QStringLiteral("Opis1"));
    EXPECT_NE(a, nullptr);
    if (a)
        a->trigger();
    return uruchomienia.zapis;
}

class Opis : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(bajty(Pdf).isEmpty()) << "the build makes " << Pdf.toStdString(); }
};

TEST_F(Opis, ANewDataRootHasTheManualAndOpisOpensIt)
{
    QTemporaryDir tmp;
    const QString korzen = tmp.filePath(QStringLiteral("lokatio-dane"));
    ASSERT_TRUE(drzewo(korzen));
    const QString podrecznik = QDir(korzen).filePath(QStringLiteral("lokatio.pdf"));
    EXPECT_EQ(bajty(podrecznik), bajty(Pdf));

    const QString poprzedni = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(korzen));
    EXPECT_EQ(opis(), QStringList{QStringLiteral("open: ") + podrecznik});
    QDir::setCurrent(poprzedni);

    // Laying the tree down again keeps the guest house's own manual.
    QFile f(podrecznik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("wlasny");
    f.close();
    ASSERT_TRUE(drzewo(korzen));
    EXPECT_EQ(bajty(podrecznik), "wlasny");
}

TEST_F(Opis, AnOlderDataRootGetsTheManualAtTheFirstStart)
{
    DrzewoDanych d;
    ASSERT_FALSE(d.istnieje(QStringLiteral("lokatio.pdf")));
    {
        OknaLokatio okna;
        ASSERT_TRUE(okna.gotowe());
    }
    EXPECT_EQ(d.bajty(QStringLiteral("lokatio.pdf")), bajty(Pdf));
    EXPECT_EQ(opis(), QStringList{QStringLiteral("open: ") + d.sciezka(QStringLiteral("lokatio.pdf"))});
}

TEST_F(Opis, AManualInTheDataRootIsNeverReplaced)
{
    DrzewoDanych d;
    d.zapisz(QStringLiteral("LOKATIO.PDF"), "nasz podrecznik");
    EXPECT_EQ(opis(), QStringList{QStringLiteral("open: ") + d.sciezka(QStringLiteral("LOKATIO.PDF"))});
    EXPECT_EQ(d.bajty(QStringLiteral("LOKATIO.PDF")), "nasz podrecznik");
    EXPECT_EQ(QDir(d.korzen()).entryList({QStringLiteral("*.pdf"), QStringLiteral("*.PDF")}, QDir::Files),
              QStringList{QStringLiteral("LOKATIO.PDF")});
}

} // namespace
