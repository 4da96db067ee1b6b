/*
 * Tags auxiliary windows so that the accessibility factory reports each tagged top-level widget
 * with the Window role. oglosJakoOkno installs that factory once per process. OknoPomocnicze tags
 * itself and starts hidden. otworz shows it centred only after FormCreate succeeds, and zamknij
 * disables and hides it.
 */
#include "common/okna/okno_pomocnicze.h"

#include "common/okna/aplikacja.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {
const char *const WlasciwoscOkna = "lokatioOknoDlaCzytnika";

// Asked for the most derived class first: a marked window answers as a window, whatever its class.
QAccessibleInterface *interfejsOkna(const QString &, QObject *obiekt)
{
    auto *w = qobject_cast<QWidget *>(obiekt);
    if (!w || !w->isWindow() || !w->property(WlasciwoscOkna).toBool())
        return nullptr;
    return new QAccessibleWidget(w, QAccessible::Window);
}
} // namespace

void oglosJakoOkno(QWidget &okno)
{
    // This is a function-local static, so the factory is installed on the first call only, however
    // many windows get tagged.
    static const bool zainstalowana = [] {
        QAccessible::installFactory(interfejsOkna);
        return true;
    }();
    (void)zainstalowana;
    okno.setProperty(WlasciwoscOkna, true);
}

OknoPomocnicze::OknoPomocnicze(QWidget *parent, Qt::WindowFlags dodatkowe)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | dodatkowe)
{
    oglosJakoOkno(*this);
    hide();
}

bool OknoPomocnicze::otworz()
{
    setEnabled(true);
    if (!FormCreate())
        return false;
    pokazNaSrodku(*this);
    return true;
}

void OknoPomocnicze::zamknij()
{
    setEnabled(false);
    hide();
}
