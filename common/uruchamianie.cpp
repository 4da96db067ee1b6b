#include "common/uruchamianie.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {
class UruchamianieQt : public Uruchamianie {
public:
    bool uruchom(const QString &program, const QStringList &argumenty, const QString &katalog) override
    {
        return QProcess::startDetached(program, argumenty, katalog);
    }
    bool otworz(const QString &adres) override
    {
        const QUrl url = QFileInfo::exists(adres) ? QUrl::fromLocalFile(adres) : QUrl(adres);
        return QDesktopServices::openUrl(url);
    }
};
Uruchamianie *zainstalowane = nullptr;
} // namespace

QString plikProgramu(const QString &nazwa, const QStringList &katalogi)
{
#ifdef Q_OS_WIN
    const QString plik = nazwa + QStringLiteral(".exe");
#else
    const QString &plik = nazwa;
#endif
    for (const QString &katalog : katalogi) {
        const QFileInfo f(QDir(katalog).filePath(plik));
        if (f.isFile() && f.isExecutable())
            return f.filePath();
    }
    const QString naSciezce = QStandardPaths::findExecutable(plik);
    return naSciezce.isEmpty() ? plik : naSciezce;
}

QString plikProgramu(const QString &nazwa, const QString &korzen)
{
    return plikProgramu(nazwa, {QCoreApplication::applicationDirPath(), korzen});
}

Uruchamianie &uruchamianie()
{
    static UruchamianieQt qt;
    return zainstalowane ? *zainstalowane : qt;
}

void ustawUruchamianie(Uruchamianie *u) { zainstalowane = u; }
