#pragma once
// Definitions editor "Definiowanie konsumpcji": the consumption items (name, gross price, VAT rate)
// in a grid of 1000 rows over def_konsumpcja.dat. Entry 1001 is never shown but is carried through
// every save unchanged.
#include "common/koszty.h"
#include "common/okna/okno_pomocnicze.h"
#include "lokatio/definicje_lista.h"

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class Tdefinicje_f : public OknoPomocnicze {
    Q_OBJECT
public:
    explicit Tdefinicje_f(std::function<QString()> korzen, QWidget *parent = nullptr);

    // Set-up in consumption mode: empty search, headers, create a missing file, fill the grid.
    bool FormCreate() override;
    // "Definiowanie konsumpcji" of the main window: consumption mode, enable, set up, show.
    void otworzKonsumpcje();

    void SpeedButton1Click(); // "&Akceptuj": save and close; a failed save keeps the window open
    void SpeedButton2Click(); // "&Rezygnuj": close without saving
    void SpeedButton4Click(); // "Sortuj": sort by name and save at once
    void SpeedButton3Click(); // "?" and Enter in szukaj: search

private:
    koszty::DefinicjeKonsumpcji zSiatki() const;
    void doSiatki(const koszty::DefinicjeKonsumpcji &d);
    bool zapisz(); // false after a failure (shown)

    std::function<QString()> m_korzen;
    QString m_sciezka;
    bool m_wczytane = false;                 // the file is in the grid: only then may it be written
    koszty::PozycjaKonsumpcji m_ukryta;      // entry 1001
    koszty::SzukanieDefinicji m_szukanie;
    QTableWidget *m_lista = nullptr;
    QLineEdit *m_szukaj = nullptr;
    QPushButton *m_sortuj = nullptr;
    QPushButton *m_akceptuj = nullptr;
};
