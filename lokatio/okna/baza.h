#pragma once
// The main window of lokatio: the list of entries of the open base on the left, the stay form and the
// cost area on the right, the menus, the clock and the two 100 ms timers.
#include "browser/okna/edytor_wpisu.h"
#include "common/rekord_pobytu.h"
#include "common/wynik.h"
#include "lokatio/historia_uruchomien.h"
#include "lokatio/pobyt.h"
#include "lokatio/rejestr_pobytow.h"

#include <QByteArray>
#include <QList>
#include <QMainWindow>
#include <QStringList>

class PanelKosztow;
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
class WymianaGosci;
class WyborWojewodztwa;

class Tbaza_f : public QMainWindow, private FormularzWpisu {
    Q_OBJECT
public:
    explicit Tbaza_f(Sesja &sesja, QWidget *parent = nullptr);
    ~Tbaza_f() override;

    // Runs the creation handler: history, defaults, current base, first entry. Called once by main()
    // (and by tests) after construction, so the caller can install hooks first.
    void FormCreate();

    // Published methods of the window.
    void CzyscPola();
    void PodstawDoFormatki(const QByteArray &rekord); // a stay record read: its model on the form
    QByteArray PodstawDoPliku(const QByteArray &podstawa); // the form's model as a record over podstawa
    void Inicjacja();
    void Wygaszaj();

    // The stay the form holds now (what the settlement, the slips, the envelope and the guest exchange
    // take), and the stay as last read or saved (what the companion programs and notes are opened for).
    const Pobyt &pobyt() const { return m_pobyt; }
    Pobyt pobytWczytany() const;
    const QString &tekstDzisiaj() const { return m_dzisiaj; }
    const ZestawBazy &zestaw() const { return m_zestaw; }
    const RejestrPobytow &rejestr() const { return m_rejestr; } // the store of the open base
    bool dodawanie() const;
    bool archiwum() const { return m_zestaw.archiwum; }
    bool tylkoDoOdczytu() const { return m_tylkoDoOdczytu; }
    int trybDruku() const { return m_trybDruku; }
    // The components of the window: the record browser, its editor and the cost panel.
    Przegladarka *przegladarka() const { return m_przegladarka; }
    EdytorWpisu &edytor() const { return *m_edytor; }
    PanelKosztow &panelKosztow() const { return *m_panelKosztow; }
    QMenu *menu(const QString &nazwa) const;                                // "Baza1", "Edycja1", ...
    const HistoriaUruchomien &historiaUruchomien() const { return m_historia; }
    HistoriaUruchomien &historiaUruchomien() { return m_historia; } // the history reset takes the start again

    // Handlers (public so menus, other windows and tests reach them).
    void SpeedButton7Click();  // Dodaj wpis / Zaniechaj
    void SpeedButton5Click();  // Zapisz
    void SpeedButton4Click();  // Usuń z listy
    void SpeedButton22Click(); // Wymeldowanie
    void e1Click();            // Zapamiętaj wpis
    void e2Click();            // Wstaw wpis
    void SpeedButton23Click(); // Wstaw dane
    void SpeedButton24Click(); // Dopisz dane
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
    // Menu entries and form buttons that other windows carry out.
    void daneFirmy();
    void edytorFormPlatnosci();
    void definiowanieKonsumpcji();
    void notatnik();
    void kp();
    void kw();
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
    // The form as the record editor uses it.
    void pokaz(const QByteArray &rekord) override { PodstawDoFormatki(rekord); }
    void pokazNowy(const QByteArray &rekord) override;
    void czysc() override { CzyscPola(); }
    QByteArray podstawDoPliku(const QByteArray &podstawa) override { return PodstawDoPliku(podstawa); }
    bool zmieniony() const override { return m_zmieniony; }
    void oznaczZmieniony() override { m_zmieniony = true; }
    void odswiez(const QByteArray &rekord) override;

    // Construction pieces (baza_uklad.cpp).
    void zbudujPanelListy();
    void zbudujFormularz();
    void zbudujMenu();
    QLineEdit *dodajPole(QWidget *rodzic, RekordPobytu::Pole p, const QString &etykieta, int x, int y,
                         int szerokoscEtykiety, int szerokosc);

    // The model shown in the edits (the identifier in Label12); what the user types goes back into it.
    void pokazPobyt();
    void poleZmienione(RekordPobytu::Pole p, const QString &tekst);
    void pokazWyliczone(); // "Ile nocy" and "Razem" as the model computed them
    void otworzBaze(const ZestawBazy &zestaw, const QString &podpis);
    void zaladujFormyPlatnosci();
    void pokazTrybDruku(int tryb);
    void zakoncz(bool zapiszHistorie);
    void zglosUstawienie(const Wynik &w); // a damaged settings file at start: reported once, default used
    void ustawTylkoDoOdczytu();

    // State of the window.
    Sesja &m_sesja;
    QString m_korzen;
    QString m_dzisiaj;
    ZestawBazy m_zestaw;
    RejestrPobytow m_rejestr;
    HistoriaUruchomien m_historia;
    Pobyt m_pobyt;                 // the stay on the form
    bool m_zmieniony = false;      // the user changed the form since it was loaded
    bool m_ladowanie = false;      // the program itself is filling the edits
    bool m_zegarData = false;      // clock mode: date (else time)
    bool m_moznaZamknac = false;
    bool m_tylkoDoOdczytu = false; // the data root cannot be written: nothing is offered that writes
    int m_trybDruku = 1;

    Przegladarka *m_przegladarka = nullptr;
    EdytorWpisu *m_edytor = nullptr;
    PanelKosztow *m_panelKosztow = nullptr;
    WymianaGosci *m_wymiana = nullptr;
    WyborWojewodztwa *m_wybor = nullptr;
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
