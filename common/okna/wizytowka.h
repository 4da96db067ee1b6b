#pragma once
// The maker's contact card: name, address, telephone, web and e-mail address from the build settings,
// with a shortcut to the web page and one to a new mail. No caption and no system buttons; its own
// button hides it. The close button's caption is the program's ("Powrót", "Zamknij okno").
#include "common/okna/okno_pomocnicze.h"

class QLabel;
class QTimer;

class Tform3 : public OknoPomocnicze {
    Q_OBJECT
public:
    // szerokosc: the width of the card's client area (the height is 175).
    Tform3(const QString &napisZamkniecia, int szerokosc, QWidget *parent = nullptr);

    bool FormCreate() override; // nothing to set up: the card shows build settings
    void SpeedButton1Click();   // "Odwiedź witrynę www autora"
    void SpeedButton2Click();   // "Wyślij pocztę"
    void SpeedButton3Click();   // close
    void Timer1Timer();         // the clock

private:
    QLabel *m_zegar = nullptr;
    QTimer *m_timer1 = nullptr;
};
