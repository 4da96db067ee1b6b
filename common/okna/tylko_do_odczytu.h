#pragma once
// A data root that cannot be written (a read-only share or disk) opens read-only: a program says so
// once, at its start, in its main window's title and a notice, and refuses every write with the same
// words instead of failing at it.
#include <QString>

class QWidget;

// Looks at the data root: when it cannot be written, " – tylko do odczytu" goes after the window's
// title and the notice is shown. True when the root is read-only.
bool oznaczTylkoDoOdczytu(QWidget &okno, const QString &korzen);
// A write refused in read-only mode: the notice again.
void odmowZapisu(const QString &korzen);
// The notice: "Katalog danych … jest tylko do odczytu. …"
QString komunikatTylkoDoOdczytu(const QString &korzen);
