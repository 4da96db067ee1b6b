#pragma once
// The dialogs of the kitchen's touch screen: every question, notice and error in a box of its own
// with buttons a finger hits (64 px high), and the print step as a large choice: "Drukuj" on the
// printer as it is set, "Podgląd", and the platform's print dialog behind "Więcej…". Everything
// else (files, fonts, the preview itself) is Qt's, as in the other programs.
#include "common/okna/dialogi_qt.h"

#include <QStringList>

class DialogiDotykowe : public DialogiQt {
public:
    static constexpr int WysokoscPrzycisku = 64;

    bool pytanieZTytulem(const QString &tytul, const QString &tekst) override;
    void informacja(const QString &tekst) override;
    void blad(const QString &tekst) override;
    bool drukarka(QPrinter &printer) override;
    KrokDruku drukarkaZPodgladem(QPrinter &printer) override;
};

// A box with a text and large buttons (captions with "&" for Alt); the first button is the default
// (Enter), Esc answers with the last. The index of the button pressed.
int wybierzDotykiem(const QString &tytul, const QString &tekst, const QStringList &przyciski);
