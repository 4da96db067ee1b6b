/*
 * Tests how a helper program is found and how addresses are vetted before they are opened.
 * plikProgramu must look in the directories it is given, then in the SciezkaSzukania path, and
 * never in the current directory. When nothing runnable is found it returns the name under the
 * first given directory or the application's directory. Only https sites and bare mail addresses
 * pass the address checks.
 */
#include "common/uruchamianie.h"
#include "support/srodowisko.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Makes an empty file runnable by adding the owner's execute bit; it is closed when f goes out of
// scope.
void wykonywalny(const QString &sciezka)
{
    QFile f(sciezka);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
}
} // namespace

TEST(PlikProgramu, OwnDirectoryThenSearchPathNeverTheDataRoot)
{
    QTemporaryDir wlasny, korzen, naSciezce;
    SciezkaSzukania path(naSciezce.path());
    // The data root is the current directory here, so the file planted in it shows the current
    // directory is never searched.
    QDir::setCurrent(korzen.path());
    wykonywalny(korzen.path() + "/glosik"); // planted in the shared data root: never taken
    // With nothing runnable anywhere yet, the result falls back to the name under the first own
    // directory.
    EXPECT_EQ(plikProgramu("glosik", {wlasny.path()}), wlasny.path() + "/glosik"); // there is none: fails quietly
    EXPECT_EQ(plikProgramu("glosik"), QCoreApplication::applicationDirPath() + "/glosik");
    wykonywalny(naSciezce.path() + "/glosik");
    EXPECT_EQ(plikProgramu("glosik", {wlasny.path()}), naSciezce.path() + "/glosik");
    EXPECT_EQ(plikProgramu("glosik"), naSciezce.path() + "/glosik");
    wykonywalny(wlasny.path() + "/glosik");
    EXPECT_EQ(plikProgramu("glosik", {wlasny.path()}), wlasny.path() + "/glosik");
}

TEST(PlikProgramu, AFileThatCannotBeRunIsPassedOver)
{
    QTemporaryDir wlasny;
    SciezkaSzukania path(wlasny.path() + "/brak");
    QFile f(wlasny.path() + "/teczun");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The search path names a missing directory and the own file cannot be run, so this is only
    // the fallback path.
    EXPECT_EQ(plikProgramu("teczun", {wlasny.path()}), wlasny.path() + "/teczun");
    EXPECT_FALSE(QFileInfo(plikProgramu("teczun", {wlasny.path()})).isExecutable());
}

TEST(AdresyDoOtwarcia, OnlyHttpsAndMailtoAddressesNeverPaths)
{
    EXPECT_EQ(adresWitryny("https://lokatio.example.pl"), QUrl("https://lokatio.example.pl"));
    EXPECT_EQ(adresPoczty("biuro@lokatio.example.pl"), QUrl("mailto:biuro@lokatio.example.pl"));
    for (const char *www : {"http://lokatio.example.pl", "lokatio.example.pl", "file:///etc/passwd", "https:lokatio",
                            "https:/lokatio.example.pl", "", "javascript:alert(1)"})
        EXPECT_FALSE(adresWitryny(QString::fromLatin1(www)).isValid()) << www;
    for (const char *email : {"", "biuro", "biuro@", "@lokatio.pl", "a@b@c", "biuro@lokatio.pl?subject=x",
                              "biuro@lokatio.pl&cc=x@y.pl", "biuro lokatio@x.pl", "../x@y", "c:\\x@y"})
        EXPECT_FALSE(adresPoczty(QString::fromLatin1(email)).isValid()) << email;
    // Refused even though the local path contains a mailto address.
    EXPECT_FALSE(adresDoOtwarcia(QUrl::fromLocalFile("/tmp/mailto:biuro@lokatio.example.pl")));
    EXPECT_FALSE(adresDoOtwarcia(QUrl("mailto:biuro@lokatio.example.pl?body=x")));
    EXPECT_TRUE(adresDoOtwarcia(QUrl("mailto:biuro@lokatio.example.pl")));
}
