#pragma once
// Accessibility check of a window: every control a user can work with carries an accessible name.
#include <QStringList>

class QWidget;

// The controls under `okno` (edits, buttons, lists, grids, combos, check and radio boxes, memos) that
// have no accessible name, as "objectName (class)".
QStringList kontrolkiBezNazwy(const QWidget *okno);
