#pragma once
// A notice for a text of any length (a text that came from outside, a downloaded update note): the text
// in a read-only box that wraps every line, also one without spaces, and scrolls; the window never
// grows past a bounded size, so "OK" is always on the screen.
#include <QString>

class QDialog;
class QWidget;

constexpr int SzerokoscDlugiejInformacji = 520;  // the text box, in pixels
constexpr int WysokoscDlugiejInformacji = 320;   // the text box at most; a short text takes less

// The window, not yet shown (exec() it); the caller owns it.
QDialog *oknoDlugiejInformacji(const QString &tytul, const QString &tekst, QWidget *rodzic = nullptr);
