#pragma once
// What the main window starts outside itself: the companion programs of the menus (with the stay of the
// record buffer), the manual, and the per-entry notes in the notepad.
#include "lokatio/towarzyszace.h"

#include <QObject>

class Sesja;
class Tbaza_f;
class Tlogowania_f;

class ProgramyTowarzyszace : public QObject {
    Q_OBJECT
public:
    // Connects itself to the main window's menu entries and buttons.
    ProgramyTowarzyszace(Sesja &sesja, Tbaza_f &baza, Tlogowania_f &notatnik);

    void uruchom(Towarzyszacy t);
    void Opis1Click();         // the manual lokatio.pdf in the data root
    void SpeedButton9Click();  // "Szczegóły": the stay's detail note
    void SpeedButton20Click(); // "O apartamencie": the apartment's description

private:
    // The notepad on the note named by a field of the record buffer; a name that would leave its folder
    // gives the file error instead.
    void otworzNotatke(Wynik (*plikNotatki)(const QString &, QString &), RekordPobytu::Pole pole,
                       const QString &tytul);

    Sesja &m_sesja;
    Tbaza_f &m_baza;
    Tlogowania_f &m_notatnik;
};
