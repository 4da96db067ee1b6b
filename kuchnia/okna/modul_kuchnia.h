#pragma once
// The kitchen module's window "Konsumpcja - moduł kuchenny", built for a touch screen: the guest panel
// (Panel1) over the register of the chosen guest, the quantity keypad (Panel2), large buttons and the
// scroll arrows beside both lists.
//
// The register shows the guest's consumption ledger through its model: the ledger as loaded and the
// lines typed into the grid. A booking ("Ok") and a withdrawal ("Wycofaj") are line operations on the
// ledger file as it is on disk at that moment, under its lock, and save the typed lines with them;
// "Zapisz" saves the typed lines onto the file as it is now, naming those that another program changed
// too. Bills ("Drukuj", "Rozliczony") are drawn from the file, read under its lock after the print step.
// The register, the guest list and the product list follow their files: a change made by lokatio or
// another kitchen desk shows within about a second, the choices kept by what they are.
#include "common/koszty.h"
#include "common/model_rejestru.h"
#include "common/obserwator_pliku.h"
#include "common/plik_rejestru.h"
#include "kuchnia/rejestr_kuchni.h"

#include <QIcon>
#include <QWidget>
#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class QTimer;
class Sesja;

class Tkuchnia_f : public QWidget {
    Q_OBJECT
public:
    // The session gives the data root and the print font.
    explicit Tkuchnia_f(Sesja &sesja, QWidget *parent = nullptr);

    // Creation: the data root, the current base created when missing and listed, the grid's headers.
    void FormCreate();

    // Guest panel.
    void BitBtn7Click();  // "Wybierz dane"
    void BitBtn9Click();  // "Zaniechaj wyboru"
    void BitBtn10Click(); // guest list: up
    void BitBtn11Click(); // guest list: down
    void Label7Click();   // the maker's credit: the contact card

    // Register.
    void BitBtn12Click(); // product list: up
    void BitBtn13Click(); // product list: down
    void BitBtn2Click();  // "Wstaw": the keypad for the selected product
    void BitBtn8Click();  // "Zapisz"
    void BitBtn3Click();  // "Wycofaj"
    void BitBtn30Click(); // "Drukuj" (a stay guest)
    void BitBtn5Click();  // "Wybór gości"
    void BitBtn4Click();  // "Rozliczony" (an outside guest)
    void BitBtn1Click();  // "Koniec" (also BitBtn6 on the guest panel)

    // Keypad.
    void klawisz(QChar znak); // "0" to "9" and "."
    void BitBtn28Click();     // "C"
    void BitBtn29Click();     // "Kasuj ilość"
    void BitBtn15Click();     // "Ok"
    void BitBtn16Click();     // "Anuluj"

    // The outside guest's settlement printout, drawn from the ledger as the file holds it after the
    // print step; rachunek: the lines it bills (also when the print step was cancelled). Blad: it
    // stopped with a file error (shown).
    enum class Druk { Wydrukowano, Anulowano, Blad };
    Druk DrukujRozliczenieGoscia(QList<koszty::LiniaKosztu> *rachunek = nullptr);

    void Timer1Timer(); // buttons from the register's state
    void Timer2Timer(); // the clock
    void Timer3Timer(); // the refresh of both lists

    QString korzen() const { return m_korzen; }
    QString sciezkaRejestru() const { return m_plik.sciezka(); }

signals:
    void wizytowka();   // show the contact card
    void koniecPracy(); // the window has faded out: the program ends

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;
    void keyPressEvent(QKeyEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    void zbudujPanelGosci();
    void zbudujRejestr();
    void zbudujKlawiature();

    // The current base and the outside guests, or the definitions; false after a file error (shown,
    // by a refresh only when it is new). A refresh (odswiezanie) keeps the chosen line by what it is
    // (the guest's stay identifier or outside-guest key, the product's text) and says so when it is
    // gone; otherwise the first line is chosen. poZmianie: the follower saw the file change; a file
    // that cannot be read then is read again a moment later, and only that failure is shown.
    bool wypelnijListeGosci(bool odswiezanie = false, bool poZmianie = false);
    bool wypelnijListeProduktow(bool odswiezanie = false, bool poZmianie = false);
    void zglosBladListy(const Wynik &w, QString &poprzedni, bool odswiezanie);
    void pokazRejestr();          // the model into the grid and the sum; its stamp to the follower
    void rejestrZmienionyGdzieIndziej(); // the follower: the ledger read again under the typed lines
    void komorkaZmieniona(QTableWidgetItem *komorka); // a line typed into the grid goes to the model
    void zatwierdzEdycje();       // a cell being typed into goes to the model
    void pokazKonflikty(const QList<koszty::KonfliktLinii> &konflikty); // names them, when any
    bool zapiszRejestr();         // the typed lines onto the file as it is now
    // Before a bill: unsaved lines are saved after "Zapisać zmiany kosztów ?", or on No dropped (porzuc)
    // or left unsaved; false when the save failed.
    bool zmianyPrzedRachunkiem(bool porzuc);
    bool wybranoGoscia();         // a guest has been chosen; tells the operator otherwise
    bool koniec();                // "Koniec pracy ?" and the fade-out
    QString komorka(int c, int wiersz) const; // wiersz 1 to 500
    int biezacyWiersz() const;    // 1 to 500, 0 when none
    Druk drukuj(bool zZewnatrz, QList<koszty::LiniaKosztu> *rachunek = nullptr); // both printouts
    void pokazKlawiature(bool widoczna); // the keypad over the products and buttons it hides
    void pokazPanelGosci(bool widoczny); // the guest panel, the register hidden under it
    void cofnijZnak();                   // Backspace on the keypad
    void pokazIlosc();                   // the quantity typed so far, and "Ok" by it
    bool klawiszKlawiatury(QKeyEvent *e); // a key of the keyboard on the open keypad; false: not its

    Sesja &m_sesja;
    QString m_korzen;
    bool m_tylkoDoOdczytu = false; // the data root cannot be written: every write is refused
    QString m_gosc;                  // the chosen guest's list line; empty until one is chosen
    QString m_klucz;                 // the ledger key (Label2)
    koszty::PlikRejestru m_plik;     // the chosen guest's consumption ledger
    koszty::ModelRejestru m_model;   // its lines: as loaded, with the lines typed into the grid
    QString m_nazwisko, m_imie, m_adres, m_miejscowosc; // the chosen stay, for the printout
    koszty::DefinicjeKonsumpcji m_definicje;
    double m_stawkaProduktu = 0;     // the rate of the product taken by "Wstaw"
    kuchnia::KlawiaturaIlosci m_klawiatura;
    int m_pozycjaGosci = 0, m_pozycjaProduktu = 0; // the scroll arrows' own positions
    QString m_bladBazy, m_bladDefinicji, m_bladRejestru; // the last failure of each file, as reported
    ObserwatorPliku m_obserwatorRejestru, m_obserwatorBazy, m_obserwatorDefinicji;
    plik::Znacznik m_znacznikBazy;   // the current base as the guest list was built from it

    // Guest panel.
    QFrame *m_panel1 = nullptr;
    QListWidget *m_listagosci = nullptr;
    QLabel *m_uwagaGosci = nullptr;  // the chosen guest is gone from the list
    QPlainTextEdit *m_memo1 = nullptr;
    QLabel *m_label5 = nullptr, *m_label7 = nullptr;
    // Register: hidden while the guest panel covers it, so neither Tab nor a shortcut reaches it.
    QWidget *m_rejestr = nullptr;
    QIcon m_strzalkaWGore, m_strzalkaWDol;
    QWidget *m_wybor = nullptr;      // the products and the buttons, hidden under the keypad
    QLabel *m_uwagaProduktu = nullptr; // the chosen product is gone from the list
    QLineEdit *m_goscie = nullptr;
    QLabel *m_label2 = nullptr, *m_label12 = nullptr, *m_label13 = nullptr, *m_label14 = nullptr;
    QTableWidget *m_tabelka = nullptr;
    QListWidget *m_produkty = nullptr;
    QLineEdit *m_sumakosztow = nullptr;
    QPushButton *m_drukuj = nullptr, *m_rozliczony = nullptr;
    // Keypad.
    QFrame *m_panel2 = nullptr;
    QLineEdit *m_nazwakonsumcji = nullptr, *m_cenakonsumcji = nullptr, *m_ile = nullptr;
    QPushButton *m_ok = nullptr;

    QTimer *m_timer1 = nullptr, *m_timer2 = nullptr, *m_timer3 = nullptr;
};
