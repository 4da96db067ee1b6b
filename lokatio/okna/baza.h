#pragma once
// The main window of lokatio: the list of entries of the open base on the left, the stay form and the
// cost area on the right, the menus, the clock and the two 100 ms timers.
#include "common/rekord_pobytu.h"
#include "common/wynik.h"
#include "lokatio/historia_uruchomien.h"
#include "lokatio/rejestr_pobytow.h"

#include <QByteArray>
#include <QList>
#include <QMainWindow>
#include <QStringList>

class Przegladarka;
class Sesja;
class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSystemTrayIcon;
class QTimer;

class Tbaza_f : public QMainWindow {
    Q_OBJECT
public:
    explicit Tbaza_f(Sesja &sesja, QWidget *parent = nullptr);
    ~Tbaza_f() override;

    // Runs the creation handler: history, defaults, current base, first entry. Called once by main()
    // (and by tests) after construction, so the caller can install hooks first.
    void FormCreate();

    // Published methods of the window.
    void CzyscPola();
    void PodstawDoFormatki(const QByteArray &rekord);
    void PodstawDoPliku();
    void Inicjacja();
    void Wygaszaj();

    // What other parts of the program read.
    const QString &korzen() const { return m_korzen; }
    QString identyfikator() const;          // Label12
    const QString &tekstDzisiaj() const { return m_dzisiaj; }
    const ZestawBazy &zestaw() const { return m_zestaw; }
    RejestrPobytow rejestr() const { return {m_korzen, m_zestaw}; } // the store of the open base
    bool dodawanie() const { return m_dodawanie; }
    bool archiwum() const { return m_zestaw.archiwum; }
    bool tylkoDoOdczytu() const { return m_tylkoDoOdczytu; }
    int trybDruku() const { return m_trybDruku; }
    Przegladarka *przegladarka() const { return m_przegladarka; }
    QFrame *panel3() const { return m_panel3; }
    QWidget *panel1() const { return m_panel1; }
    QWidget *panel2() const { return m_panel2; }
    QList<QPushButton *> przyciskiKategorii() const { return m_kategorie; } // SpeedButton12, 11, 14, 10, 15, 16
    QPushButton *przyciskPodsumowania() const { return m_podsumowanie; }   // SpeedButton13
    QLineEdit *pole(RekordPobytu::Pole p) const;                           // the edit of a field
    QComboBox *formaPlatnosci() const { return m_formaplatnosci; }
    QMenu *menu(const QString &nazwa) const;                                // "Baza1", "Edycja1", ...
    const HistoriaUruchomien &historiaUruchomien() const { return m_historia; }
    HistoriaUruchomien &historiaUruchomien() { return m_historia; } // the history reset takes the start again
    const QByteArray &rekord() const { return m_rekord; }            // the record buffer

    // Handlers (public so menus, other windows and tests reach them).
    void SpeedButton7Click();  // Dodaj wpis / Zaniechaj
    void SpeedButton5Click();  // Zapisz
    void SpeedButton4Click();  // Usuń z listy
    void SpeedButton22Click(); // Wymeldowanie
    void e1Click();            // Zapamiętaj wpis
    void e2Click();            // Wstaw wpis
    void Bazaapartamentw1Click();
    void Archiwa1Click();
    void Timer1Timer();
    void Timer2Timer();
    void Button1Click();
    void Button2Click();
    void d1Click();
    void d2Click();
    void BitBtn6Click();           // &Koniec
    void Wyjciezprogramu1Click();  // &Wyjście z programu
    void StawkaVatnoclegw1Click();
    void Dugostrony1Click();
    void dr1Click();
    void dr2Click();
    void Czcionkadruku1Click();

signals:
    // For the cost panel.
    void wpisPokazany();          // the six ledgers of the shown entry exist: show the summary
    void kosztyDoWyczyszczenia(); // empty the cost grid and the summary total
    void bazaBiezacaOtwarta();    // the current base was opened: empty the summary total
    // Menu entries and form buttons that other windows carry out.
    void daneFirmy();
    void edytorFormPlatnosci();
    void definiowanieKonsumpcji();
    void notatnik();
    void kp();
    void kw();
    void bazaGosci();
    void wstawDane();
    void dopiszDane();
    void wyborWojewodztwa();
    void szczegoly();      // "Szczegóły": the stay's notes
    void oApartamencie();  // "O apartamencie": the apartment's description
    void email();          // "E-mail"
    void koperta();        // "Koperta"
    void terminarz();      // companion programs of the menus
    void papeteria();
    void ochronaDanych();
    void rejestrZadan();
    void czytnikZadan();
    void komentarze();
    void zestawDokumentow();
    void narzedziaAdministratora();
    void historiaUruchomienWybrana(); // "Historia uruchomień"
    void wizytowka();
    void opis();
    void daneOsobowe(); // "Dane osobowe gościa": the guest of the stay as last read, in klienci

protected:
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;

private:
    // Construction pieces (baza_uklad.cpp).
    void zbudujPanelListy();
    void zbudujFormularz();
    void zbudujMenu();
    QLineEdit *dodajPole(QWidget *rodzic, RekordPobytu::Pole p, const QString &etykieta, int x, int y,
                         int szerokoscEtykiety, int szerokosc);

    void zakonczDodawanie();
    void otworzBaze(const ZestawBazy &zestaw, const QString &podpis);
    void zaladujFormyPlatnosci();
    void pokazTrybDruku(int tryb);
    void zakoncz(bool zapiszHistorie);
    RekordPobytu rekordZFormularza(QByteArray podstawa) const;
    void zglosUstawienie(const Wynik &w); // a damaged settings file at start: reported once, default used
    void ustawTylkoDoOdczytu();

    // State of the window.
    Sesja &m_sesja;
    QString m_korzen;
    QString m_dzisiaj;
    ZestawBazy m_zestaw;
    HistoriaUruchomien m_historia;
    QByteArray m_rekord = QByteArray(RekordPobytu::Rozmiar, '\0'); // the record buffer
    bool m_dodawanie = false;
    bool m_zegarData = false;      // clock mode: date (else time)
    bool m_moznaZamknac = false;
    bool m_tylkoDoOdczytu = false; // the data root cannot be written: nothing is offered that writes
    int m_trybDruku = 1;
    double m_noce = -1;            // nights value of the last complete pair of dates
    double m_cena = 0;             // price value

    Przegladarka *m_przegladarka = nullptr;
    QWidget *m_panel1 = nullptr;
    QWidget *m_panel2 = nullptr;
    QFrame *m_panel3 = nullptr;
    QList<QLineEdit *> m_pola; // indexed by RekordPobytu::Pole (Id has none)
    QComboBox *m_formaplatnosci = nullptr;
    QLabel *m_label1 = nullptr, *m_label6 = nullptr, *m_label12 = nullptr, *m_label28 = nullptr;
    QPlainTextEdit *m_memo1 = nullptr;
    QPushButton *m_dodaj = nullptr, *m_zapisz = nullptr, *m_usun = nullptr, *m_wymeldowanie = nullptr;
    QPushButton *m_podsumowanie = nullptr, *m_koniec = nullptr;
    QList<QPushButton *> m_kategorie;
    QList<QMenu *> m_menu;
    QAction *m_d1 = nullptr, *m_d2 = nullptr, *m_dr1 = nullptr, *m_dr2 = nullptr;
    QTimer *m_timer1 = nullptr, *m_timer2 = nullptr;
    QSystemTrayIcon *m_tray = nullptr;
};
