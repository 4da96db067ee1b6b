#pragma once
// The maker's contact card: six lines and a picture on a white panel, a button that opens the maker's
// web page, one that starts a new mail to the maker, a close button and a clock. lokatio and kuchnia
// differ in the close button's caption, the width and the colour of the lines.
#include "common/okna/okno_pomocnicze.h"

#include <QColor>

class QLabel;
class QPushButton;
class QTimer;

class Tform3 : public OknoPomocnicze {
    Q_OBJECT
public:
    // lokatio: "Powrót", 349, grey; kuchnia: "Zamknij okno", 317, navy. The client area is 175 high with
    // buttons of 24 px; a touch screen's buttons (kuchnia: 48) make it taller by the difference, twice.
    Tform3(const QString &napisZamkniecia, int szerokosc, const QColor &kolorTekstu, QWidget *parent = nullptr,
           int wysokoscPrzycisku = 24);

    // Puts the build's contact texts on the card (run once at creation; opening the card again does not
    // re-initialise it).
    bool FormCreate() override;
    // Enables and shows the card as it is.
    void pokaz();

    void SpeedButton1Click(); // "Odwiedź witrynę www autora"
    void SpeedButton2Click(); // "Wyślij pocztę"
    void SpeedButton3Click(); // close
    void Timer1Timer();       // clock

private:
    QLabel *m_linie[6] = {};
    QLabel *m_zegar = nullptr;
    QTimer *m_timer = nullptr;
};
