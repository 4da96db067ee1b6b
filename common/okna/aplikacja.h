#pragma once
// Start of every program: Polish locale and Qt's Polish translation ("Tak"/"Nie" on standard buttons).
class QApplication;
class QWidget;

// Also the program's window icon and the name of its desktop entry ("lokatio", else "lokatio-" + the
// program's name), so that taskbars and Alt+Tab show the program as its menu entry does.
void przygotujAplikacje(QApplication &app);
// Start of a program that works on the data root in the current directory, after przygotujAplikacje.
// Shows in a window why the launcher could not prepare the data root (the environment variable
// LOKATIO_BLAD_DANYCH, set by lokatio-uruchom), then takes the root's "in use" lock for the life of the
// program (common/uzycie_korzenia.h), refused while a copy is being restored there. False: the program
// must end now; the user has been told why.
[[nodiscard]] bool zajmijKorzen(QApplication &app);
// Only the first of these: the launcher's reason shown. False: the program must end now.
[[nodiscard]] bool sprawdzUruchomienie();
// Shows a window centred on the screen, at the size its layout gives it, in front of the others.
void pokazNaSrodku(QWidget &okno);
// Fades a window out: opacity 255, 250, ... down to 10 in steps of 5. Each step is painted before the
// next, a few milliseconds apart, so the fade is seen as it is on a desktop that repaints at once.
void wygasOkno(QWidget &okno);
// Ends the program after its main window has faded and closed: the event loop stops and main()
// returns 0, whatever other window is still open or merely hidden.
void zakonczProgram();
