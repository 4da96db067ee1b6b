/*
 * Starts programs and opens files and addresses through a replaceable Uruchamianie. uruchamianie()
 * returns the object installed by ustawUruchamianie, or otherwise a static one built on Qt.
 * Addresses are opened only when adresDoOtwarcia accepts them: https with a host, or mailto with
 * an "@" and no query or fragment. plikProgramu looks for an executable in the given directories,
 * then on the search path.
 */
#include "common/uruchamianie.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {
class UruchamianieQt : public Uruchamianie {
public:
    bool uruchom(const QString &program, const QStringList &argumenty, const QString &katalog) override
    {
        return QProcess::startDetached(program, argumenty, katalog);
    }
    bool otworz(const QString &plik) override { return QDesktopServices::openUrl(QUrl::fromLocalFile(plik)); }
    bool otworzAdres(const QUrl &adres) override
    {
        return adresDoOtwarcia(adres) && QDesktopServices::openUrl(adres);
    }
};
// Not owned; the caller keeps it alive, and nullptr brings back the Qt implementation.
Uruchamianie *zainstalowane = nullptr;
} // namespace

bool adresDoOtwarcia(const QUrl &adres)
{
    if (!adres.isValid())
        return false;
    if (adres.scheme() == QLatin1String("https"))
        return !adres.host().isEmpty();
    if (adres.scheme() == QLatin1String("mailto"))
        return adres.path().contains(u'@') && !adres.hasQuery() && !adres.hasFragment();
    return false;
}

QUrl adresWitryny(const QString &www)
{
    const QUrl url(www, QUrl::StrictMode);
    return url.scheme() == QLatin1String("https") && adresDoOtwarcia(url) ? url : QUrl();
}

QUrl adresPoczty(const QString &email)
{
    static const QString zakazane = QStringLiteral(" \t\r\n?&#/\\:;,<>\"'");
    // Needs exactly one "@", at neither end: "a@b" passes, while "@b" and "a@b@c" give an empty
    // QUrl.
    if (email.count(u'@') != 1 || email.startsWith(u'@') || email.endsWith(u'@'))
        return {};
    // Any character from the set or any control character rejects the whole text, so the text is
    // the mailto path alone.
    for (const QChar c : email)
        if (zakazane.contains(c) || c.category() == QChar::Other_Control)
            return {};
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(email);
    return adresDoOtwarcia(url) ? url : QUrl();
}

QString plikProgramu(const QString &nazwa, const QStringList &katalogi)
{
#ifdef Q_OS_WIN
    const QString plik = nazwa + QStringLiteral(".exe");
#else
    const QString &plik = nazwa;
#endif
    // Directories are tried in order, and the first executable file wins before the search path is
    // consulted.
    for (const QString &katalog : katalogi) {
        const QFileInfo f(QDir(katalog).filePath(plik));
        if (f.isFile() && f.isExecutable())
            return f.filePath();
    }
    const QString naSciezce = QStandardPaths::findExecutable(plik);
    if (!naSciezce.isEmpty())
        return naSciezce;
    // A bare name would let the system look further (Windows looks in the current directory first).
    return katalogi.isEmpty() ? plik : QDir(katalogi.first()).filePath(plik);
}

// Looks first in the program's own directory.
QString plikProgramu(const QString &nazwa) { return plikProgramu(nazwa, {QCoreApplication::applicationDirPath()}); }

Uruchamianie &uruchamianie()
{
    static UruchamianieQt qt;
    return zainstalowane ? *zainstalowane : qt;
}

void ustawUruchamianie(Uruchamianie *u) { zainstalowane = u; }
