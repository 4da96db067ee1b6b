/*
 * Returns the installed clock when one is set, otherwise a function-local system clock made on
 * first use; tekstCzasu formats a time with the 24-hour "HH:mm:ss" pattern.
 */
#include "common/zegar.h"

namespace {
class ZegarSystemowy : public Zegar {
public:
    QDateTime teraz() const override { return QDateTime::currentDateTime(); }
};
Zegar *zainstalowany = nullptr;
} // namespace

Zegar &zegar()
{
    static ZegarSystemowy systemowy;
    return zainstalowany ? *zainstalowany : systemowy;
}

void ustawZegar(Zegar *z) { zainstalowany = z; }

QString tekstCzasu(const QTime &czas) { return czas.toString(QStringLiteral("HH:mm:ss")); }
