#include "common/okna/okno_pomocnicze.h"

#include "common/okna/aplikacja.h"

OknoPomocnicze::OknoPomocnicze(QWidget *parent, Qt::WindowFlags dodatkowe)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | dodatkowe)
{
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
