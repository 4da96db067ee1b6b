#pragma once
// Accessibility check of a window: every control a user can work with carries an accessible name.
#include <QStringList>

class QWidget;

// The controls under `okno` (edits, buttons, lists, grids, combos, check and radio boxes, memos) that
// have no accessible name, as "objectName (class)".
QStringList kontrolkiBezNazwy(const QWidget *okno);

// The labels named (objectNames under `okno`) that show a value but do not speak it: their accessible
// name is not their current text. As "objectName: spoken name | text".
QStringList etykietyNieczytajaceWartosci(const QWidget *okno, const QStringList &nazwy);
