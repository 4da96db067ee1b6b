#include "lokatio/podrecznik.h"

#include "common/sciezki.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

QString zainstalowanyPodrecznik()
{
    // As for the tree tool: $LOKATIO_PODRECZNIK names another copy when set, and none when empty.
    if (qEnvironmentVariableIsSet("LOKATIO_PODRECZNIK"))
        return qEnvironmentVariable("LOKATIO_PODRECZNIK");
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../share/doc/lokatio/lokatio.pdf"));
}

QString podrecznikWKorzeniu(const QString &korzen) { return sciezka(korzen, QStringLiteral("lokatio.pdf")); }

Wynik polozPodrecznik(const QString &korzen, const QString &zrodlo)
{
    const QString cel = podrecznikWKorzeniu(korzen);
    if (istnieje(cel) || !QFileInfo(zrodlo).isFile())
        return Wynik::sukces();
    QFile z(zrodlo);
    if (!z.open(QIODevice::ReadOnly))
        return Wynik::blad(zrodlo, przyczynaBledu(zrodlo, z.errorString()), z.errorString());
    // Written whole beside its place, then given the name only if nobody has taken it meanwhile: the
    // rename never replaces a file.
    QTemporaryFile kopia(QDir(korzen).filePath(QStringLiteral(".lokatio.pdf.XXXXXX")));
    if (!kopia.open() || kopia.write(z.readAll()) != z.size() || !kopia.flush())
        return Wynik::blad(cel, przyczynaBledu(kopia.fileName(), kopia.errorString()), kopia.errorString());
    kopia.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    if (kopia.rename(cel)) {
        kopia.setAutoRemove(false); // the name it has now is the manual's
        return Wynik::sukces();
    }
    if (istnieje(cel))
        return Wynik::sukces(); // another desk's copy came first
    return Wynik::blad(cel, przyczynaBledu(cel, kopia.errorString()), kopia.errorString());
}

QString podrecznikDoOtwarcia(const QString &korzen, const QString &zrodlo)
{
    (void)polozPodrecznik(korzen, zrodlo); // a root that cannot take a copy opens the installed one
    const QString wKorzeniu = podrecznikWKorzeniu(korzen);
    if (istnieje(wKorzeniu))
        return rozwiaz(wKorzeniu);
    return QFileInfo(zrodlo).isFile() ? QFileInfo(zrodlo).absoluteFilePath() : QString();
}
