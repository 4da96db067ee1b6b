#include "common/uruchamianie.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
void wykonywalny(const QString &sciezka)
{
    QFile f(sciezka);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
}

// PATH for the lifetime of the object.
struct SciezkaSzukania {
    QByteArray poprzednia = qgetenv("PATH");
    explicit SciezkaSzukania(const QString &katalog) { qputenv("PATH", katalog.toLocal8Bit()); }
    ~SciezkaSzukania() { qputenv("PATH", poprzednia); }
};
} // namespace

TEST(PlikProgramu, OwnDirectoryThenDataRootThenSearchPathThenTheBareName)
{
    QTemporaryDir wlasny, korzen, naSciezce;
    SciezkaSzukania path(naSciezce.path());
    const QStringList katalogi{wlasny.path(), korzen.path()};
    EXPECT_EQ(plikProgramu("glosik", katalogi), "glosik");
    wykonywalny(naSciezce.path() + "/glosik");
    EXPECT_EQ(plikProgramu("glosik", katalogi), naSciezce.path() + "/glosik");
    wykonywalny(korzen.path() + "/glosik");
    EXPECT_EQ(plikProgramu("glosik", katalogi), korzen.path() + "/glosik");
    wykonywalny(wlasny.path() + "/glosik");
    EXPECT_EQ(plikProgramu("glosik", katalogi), wlasny.path() + "/glosik");
}

TEST(PlikProgramu, AFileThatCannotBeRunIsPassedOver)
{
    QTemporaryDir korzen;
    SciezkaSzukania path(korzen.path() + "/brak");
    QFile f(korzen.path() + "/teczun");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(plikProgramu("teczun", QStringList{korzen.path()}), "teczun");
}
