#pragma once
// Start of every program: Polish locale and Qt's Polish translation ("Tak"/"Nie" on standard buttons).
class QApplication;
class QWidget;

void przygotujAplikacje(QApplication &app);
// Shows a main window centred on the screen, at the size its layout gives it.
void pokazNaSrodku(QWidget &okno);
