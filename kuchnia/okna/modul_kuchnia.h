#pragma once
// The kitchen module's window "Konsumpcja - moduł kuchenny", built for a touch screen: the guest panel
// (Panel1) over the register of the chosen guest, the quantity keypad (Panel2), large buttons and the
// scroll arrows beside both lists.
//
// The register shows the guest's consumption ledger. A booking ("Ok") and a withdrawal ("Wycofaj") are
// line operations on the ledger file as it is on disk at that moment, under its lock, so lines that
// lokatio or another kitchen desk wrote meanwhile stay; "Zapisz" writes the whole grid only while the
// file still holds what the register loaded.
#include "common/koszty.h"
#include "common/plik_rejestru.h"
#include "kuchnia/rejestr_kuchni.h"

#include <QWidget>
#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTimer;

class Tkuchnia_f : public QWidget {
    Q_OBJECT
public:
    explicit Tkuchnia_f(QWidget *parent = nullptr);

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

    // The outside guest's settlement printout; false when it stopped with a file error (shown).
    enum class Druk { Wydrukowano, Anulowano, Blad };
    Druk DrukujRozliczenieGoscia();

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

private:
    void zbudujPanelGosci();
    void zbudujRejestr();
    void zbudujKlawiature();

    // The current base and the outside guests, or the definitions; false after a file error (shown,
    // by the refresh only when it is new).
    bool wypelnijListeGosci(bool odswiezanie = false);
    bool wypelnijListeProduktow(bool odswiezanie = false);
    void zglosBladListy(const Wynik &w, QString &poprzedni, bool odswiezanie);
    bool wczytajRejestr();        // the ledger file into the grid
    void pokazRejestr(const koszty::RejestrKosztow &r); // the ledger into the grid, rates and sum
    void konfliktZapisu(const koszty::RejestrKosztow &naDysku);
    bool wybranoGoscia();         // a guest has been chosen; tells the operator otherwise
    bool koniec();                // "Koniec pracy ?" and the fade-out
    QStringList kolumna(int c) const;
    QString komorka(int c, int wiersz) const; // wiersz 1 to 500
    int biezacyWiersz() const;    // 1 to 500, 0 when none
    bool drukuj(bool zZewnatrz);  // both printouts; false after a file error

    QString m_korzen;
    QString m_gosc;                  // the chosen guest's list line; empty until one is chosen
    QString m_klucz;                 // the ledger key (Label2)
    koszty::PlikRejestru m_plik;     // the chosen guest's consumption ledger
    QString m_nazwisko, m_imie, m_adres, m_miejscowosc; // the chosen stay, for the printout
    QList<double> m_stawki;          // the rate of every line, beside the grid
    koszty::RejestrKosztow m_wczytany; // the ledger as last read or written
    koszty::DefinicjeKonsumpcji m_definicje;
    double m_stawkaProduktu = 0;     // the rate of the product taken by "Wstaw"
    kuchnia::KlawiaturaIlosci m_klawiatura;
    int m_pozycjaGosci = 0, m_pozycjaProduktu = 0; // the scroll arrows' own positions
    QString m_bladBazy, m_bladDefinicji; // the last failure of each list's file, as reported

    // Guest panel.
    QFrame *m_panel1 = nullptr;
    QListWidget *m_listagosci = nullptr;
    QPlainTextEdit *m_memo1 = nullptr;
    QLabel *m_label5 = nullptr, *m_label7 = nullptr;
    // Register.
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
