#pragma once
// The base of every auxiliary window: created once at program start, hidden; a caller sets the window's
// parameters and calls otworz(), which enables it, runs FormCreate again as its initialisation and shows
// it centred and in front without blocking. "Powrót" / "Koniec" hide it again (zamknij()).
#include <QWidget>

class OknoPomocnicze : public QWidget {
    Q_OBJECT
public:
    // A top-level window with a caption and no system buttons (closed only by its own button); screen
    // readers are told it is a window (oglosJakoOkno).
    explicit OknoPomocnicze(QWidget *parent = nullptr, Qt::WindowFlags dodatkowe = {});

    // Initialisation, run at program start and at every opening. False when the window cannot open.
    virtual bool FormCreate() = 0;
    // Enable, FormCreate, show centred and in front; false (nothing shown) when FormCreate refused.
    bool otworz();
    // Disables and hides the window (its "Powrót" / "Koniec").
    void zamknij();
};

// Screen readers announce a top-level plain QWidget as a panel ("filler"); a window built on one calls
// this first thing in its constructor to be announced as a window (frame) with its title, as a
// QMainWindow or QDialog is.
void oglosJakoOkno(QWidget &okno);
