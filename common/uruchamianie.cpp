#include "common/uruchamianie.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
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

Uruchamianie &uruchamianie()
{
    static UruchamianieQt qt;
    return zainstalowane ? *zainstalowane : qt;
}

void ustawUruchamianie(Uruchamianie *u) { zainstalowane = u; }
