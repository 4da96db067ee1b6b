#pragma once
// Start of every program: Polish locale and Qt's Polish translation ("Tak"/"Nie" on standard buttons).
class QApplication;

void przygotujAplikacje(QApplication &app);
