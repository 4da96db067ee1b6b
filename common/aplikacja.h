#pragma once
// Start of every program: Polish locale and Qt's Polish translation ("Tak"/"Nie" on standard buttons).
class QApplication;
class QWidget;

void przygotujAplikacje(QApplication &app);
// Shows a window centred on the screen, at the size its layout gives it, in front of the others.
void pokazNaSrodku(QWidget &okno);
