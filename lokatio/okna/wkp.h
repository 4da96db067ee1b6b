#pragma once
// The cash document window "Dokument KP/KW": one cash receipt (KP) or payout (KW) with its number,
// date, issuer and counterparty blocks, ten title/amount rows, total, cash and change; fixed title
// texts, saved documents (*.kpw) and the printout.
//
// Opening protocol (the main window): ustawRodzaj(1 or 2), fill the blocks and grid cells,
// setEnabled(true), FormCreate(), show(). FormCreate never touches the blocks or the grid.
#include "common/koszty.h"
#include "common/wynik.h"
#include "lokatio/dokument_kasowy.h"

#include "common/okna/okno_pomocnicze.h"

#include <array>
#include <functional>

class QFrame;
class Sesja;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTimer;

class Tkp_f : public OknoPomocnicze {
    Q_OBJECT
public:
    explicit Tkp_f(Sesja &sesja, QWidget *parent = nullptr);

    // Window state set by the caller before FormCreate.
    void ustawRodzaj(kasa::Rodzaj r) { m_rodzaj = r; }
    kasa::Rodzaj rodzaj() const { return m_rodzaj; }
    void ustawWystawce(const std::array<QString, 4> &linie);    // Label3..Label6
    void ustawKontrahenta(const std::array<QString, 4> &linie); // Label9..Label12
    std::array<QString, 4> wystawca() const;
    std::array<QString, 4> kontrahent() const;
    QTableWidget *tabela() const { return m_tabela; }
    kasa::Tabela komorki() const;
    void ustawKomorki(const kasa::Tabela &t);

    // A document filled from a stay's costs: rows 1 to 6 hold the cost groups' amounts as filled. When it
    // is printed they are read again (odczyt: from the ledgers, as the files hold them then), unless the
    // user changed them in the window.
    using KwotyKosztow = std::array<QString, koszty::LiczbaKategorii>;
    void ustawKosztyPobytu(const KwotyKosztow &wpisane, std::function<WynikZ<KwotyKosztow>()> odczyt);

    const QString &korzen() const { return m_korzen; }
    const QString &sciezkaNumeracji() const { return m_sciezkaNumeracji; }
    bool kolor() const { return m_kolor; }

    // Handlers.
    bool FormCreate() override;
    void Timer1Timer();
    void Wyrownaj();
    void gotowkaKeyPress();   // Enter in the cash field
    void gotowkaExit();       // leaving the cash field
    void tabelaEnter();       // Enter in the grid
    void SpeedButton7Click(); // Edytuj (issuer)
    void SpeedButton8Click(); // Edytuj (counterparty)
    void SpeedButton9Click(); // Wstaw
    void SpeedButton10Click(); // Zaniechaj
    void SpeedButton5Click(); // Edytor treści
    void SpeedButton6Click(); // Wstaw treść
    void listaDblClick();
    void SpeedButton3Click(); // Zapisz dokument
    void SpeedButton4Click(); // Czytaj dokument
    void SpeedButton14Click(); // Wyczyść dokument
    void SpeedButton2Click(); // Kalkulator
    void SpeedButton11Click(); // Pomoc
    void SpeedButton12Click(); // Koniec pomocy
    void SpeedButton1Click(); // Powrót
    void SpeedButton15Click(); // Zapisz parametry
    void SpeedButton13Click(); // Drukuj dokument

signals:
    // "Edytor treści": the notepad on the fixed texts file (relative to the notepad's data root).
    void edytorTresci(const QString &plik, const QString &tytul);

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;

private:
    void zbuduj();
    QPushButton *przycisk(const QString &nazwa, const QString &napis, const QRect &miejsce, QWidget *rodzic = nullptr);
    QLabel *etykieta(const QString &nazwa, const QString &tekst, const QRect &miejsce, QWidget *rodzic = nullptr);
    QLineEdit *pole(const QString &nazwa, const QString &dostepna, const QRect &miejsce, QWidget *rodzic = nullptr);
    QFrame *blok(const QString &nazwa, const QString &dostepna, std::array<QLabel *, 4> &linie, int pierwsza,
                 const QRect &miejsce);
    // Rows 1 to 6 read again from the stay's ledgers when they still show what was filled in; false (the
    // error shown) when the ledgers cannot be read.
    bool odswiezKosztyPobytu();

    // State of the window.
    Sesja &m_sesja;
    kasa::Rodzaj m_rodzaj = kasa::Nieustawiony;
    QString m_korzen;
    QString m_sciezkaNumeracji;
    bool m_kolor = false;
    int m_edytowanyBlok = 1;
    int m_ostatniaKolumna = 0, m_ostatniWiersz = 0;
    KwotyKosztow m_kosztyWpisane;
    std::function<WynikZ<KwotyKosztow>()> m_odczytKosztow;

    // Controls.
    QFrame *m_panel1 = nullptr;
    QLabel *m_tytul = nullptr;
    QLineEdit *m_numerkp = nullptr, *m_rozszerzeniekp = nullptr, *m_data = nullptr;
    std::array<QLabel *, 4> m_wystawca{}, m_kontrahent{};
    QLabel *m_label8 = nullptr;
    QTableWidget *m_tabela = nullptr;
    QListWidget *m_lista = nullptr;
    QLineEdit *m_razem = nullptr, *m_gotowka = nullptr, *m_reszta = nullptr;
    QRadioButton *m_k1 = nullptr, *m_k2 = nullptr;
    QPushButton *m_zapiszParametry = nullptr;
    QFrame *m_panel2 = nullptr, *m_panel3 = nullptr;
    QLabel *m_label21 = nullptr;
    std::array<QLineEdit *, 4> m_pola{};
    QTimer *m_timer = nullptr;
};
