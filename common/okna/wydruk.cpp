#include "common/okna/wydruk.h"

#include "common/okna/dialogi.h"
#include "common/okna/plotno_qt.h"

#include <QPrinter>

bool drukuj(const std::function<void(Drukarka &)> &wydruk)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!dialogi().drukarka(printer))
        return false;
    PlotnoQt plotno(printer);
    Drukarka drukarka(plotno);
    wydruk(drukarka);
    plotno.zakoncz();
    return true;
}
