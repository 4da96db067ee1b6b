#pragma once
// Start of every program: Polish locale and Qt's Polish translation ("Tak"/"Nie" on standard buttons).
class QApplication;
class QWidget;

void przygotujAplikacje(QApplication &app);
// Shows a window centred on the screen, at the size its layout gives it, in front of the others.
void pokazNaSrodku(QWidget &okno);
// Fades a window out: opacity 255, 250, ... down to 10 in steps of 5. Each step is painted before the
// next, a few milliseconds apart, so the fade is seen as it is on a desktop that repaints at once.
void wygasOkno(QWidget &okno);
// Ends the program after its main window has faded and closed: the event loop stops and main()
// returns 0, whatever other window is still open or merely hidden.
void zakonczProgram();
