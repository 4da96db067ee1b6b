#pragma once
// The record browser on a window: the list `lista` with its captions, the filter panel, sorting,
// search and the four navigation buttons. One component for the stay register and the guest base;
// the window gives its parameters and what to do when a record is shown.
#include "browser/linie_listy.h"
#include "browser/okna/lista_linii.h"
#include "browser/parametry.h"
#include "browser/silnik_listy.h"
#include "common/wynik.h"

#include <QObject>
#include <QStringList>

class QAction;
class QActionGroup;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class ModelListy;
class QWidget;
class QFrame;

class Przegladarka : public QObject {
    Q_OBJECT
public:
    // Creates the controls (with their objectNames and accessible names) as children of `okno`;
    // the window places them. `panelListy` holds the list and its buttons.
    Przegladarka(const ParametryPrzegladarki &parametry, QWidget *okno);

    // A list built ahead for the base the window will open (see SilnikListy::przyjmij).
    void przyjmijListe(std::unique_ptr<ListaZawczasu> lista) { m_silnik.przyjmij(std::move(lista)); }
    // The list file of a list taken from ahead, written once the window is up (a failure is told).
    void zapiszZaleglaListe();
    // Opens a base: resets filter edits, search text, filtered flag, view and sort key, reads the list font.
    void otworz(const QString &korzen, const PlikiListy &pliki, int widok, int klucz);

    // BudujListe; the first line is selected afterwards.
    Wynik budujListe();
    // listaClick: loads the record of the selected line (nothing when none is selected). The list calls
    // it for every change of its current line, by mouse or keyboard.
    void listaClick();
    // Whether a line is selected, so the current record index names the record on the form; when none
    // is (a filter that matched nothing), says so and gives false.
    bool wybranoWpis() const;
    void zaznacz(int wiersz); // selects a line (−1: none)
    int liniaPozycji(qint64 k) const; // the line of record k (0-based), or −1 when it is not listed
    int zaznaczona() const;   // selected line or −1
    int liczbaLinii() const;
    QStringList linie() const;

    void wybierzWidok(int widok);  // l1Click..l5Click (view number)
    void wybierzKlucz(int klucz);  // s1Click..s4Click
    void sortuj(bool malejaco);    // sort1Click/SpeedButton3Click, sort2Click/SpeedButton2Click
    void szukajTekstu();           // Enter in coszukac, SpeedButton1Click
    void naPoczatek();             // Button5Click
    void wstecz();                 // Button6Click
    void dalej();                  // Button7Click
    void naKoniec();               // Button8Click
    void otworzFiltr();            // SpeedButton6Click "Szukaj"
    void budujPrzefiltrowana();    // BitBtn10Click
    void budujBezFiltrow();        // BitBtn11Click
    void dopasujCzcionke();        // Dopasujczionklisty1Click
    // "Usuń z listy": refused on one line or none; otherwise ends adding mode, asks, removes the current
    // record through the scratch file, then empties the form, rebuilds the list and shows its first line.
    void usunWpis();
    // Enables or disables both panels and the four navigation buttons.
    void wlaczNawigacje(bool wl);
    // A data root that cannot be written: sorting is not offered.
    void ustawTylkoDoOdczytu(bool tak);
    // After a change that found no record to go to (another desk deleted or sorted): the form emptied,
    // the list rebuilt with its first line shown, and the short notice of what happened.
    void odswiezPoNieodnalezieniu(qint64 gdzie);

    // State the window reads.
    qint64 biezacyIndeks() const { return m_indeks; } // current record index (0-based)
    void ustawBiezacyIndeks(qint64 k) { m_indeks = k; }
    QByteArray biezacyRekord() const { return m_rekord; } // record buffer as last read
    bool przefiltrowana() const { return m_przefiltrowana; }
    int widok() const { return m_widok; }
    int klucz() const { return m_klucz; }
    const QString &korzen() const { return m_korzen; }
    const PlikiListy &pliki() const { return m_pliki; }
    const ParametryPrzegladarki &parametry() const { return m_p; }

    // Menu pieces the window puts into its menus ("&Widok" views, sort keys, sort pair, list font).
    QList<QAction *> akcjeWidokow() const { return m_akcjeWidokow; }
    QList<QAction *> akcjeKluczy() const { return m_akcjeKluczy; }
    QAction *akcjaSortRosnaco() const { return m_sort1; }
    QAction *akcjaSortMalejaco() const { return m_sort2; }
    QAction *akcjaCzcionkiListy() const { return m_czcionka; }
    QMenu *menuSortowania() const { return m_menuSortowania; } // "Sortowanie wpisów" (disabled while filtered)

    // Controls, for the window's layout.
    QAbstractItemView *lista() const { return m_lista; }
    QLabel *label8() const { return m_label8; }
    QLabel *label9() const { return m_label9; }
    QLineEdit *coszukac() const { return m_coszukac; }
    QLabel *etykietaSzukania() const { return m_etykietaSzukania; }
    QPushButton *przyciskEnter() const { return m_enter; }      // SpeedButton1
    QPushButton *przyciskRosnaco() const { return m_rosnaco; }  // SpeedButton3
    QPushButton *przyciskMalejaco() const { return m_malejaco; } // SpeedButton2
    QPushButton *przyciskSzukaj() const { return m_szukaj; }    // SpeedButton6
    QList<QPushButton *> nawigacja() const { return m_nawigacja; } // Button5..Button8
    QFrame *panelFiltru() const { return m_panel12; }
    QLineEdit *edycjaFiltru(int i) const { return m_filtry.value(i); }

    // Timer refresh of the caption and the sort menu (the window's 100 ms timer calls it).
    void odswiez();

signals:
    // What the window does for the browser: show a record on the form, empty the form, end adding
    // mode, enable or disable its panels.
    void podstawDoFormatki(const QByteArray &rekord);
    void czyscPola();
    void zakonczDodawanie();
    void ustawPanele(bool wlaczone);

private:
    void pokazLinie(int wiersz);
    void pokazCzcionkeZPliku();

    ParametryPrzegladarki m_p;
    SilnikListy m_silnik;
    LinieListy m_zapas; // the lines shown before the last build, whose memory the next build reuses
    QString m_korzen;
    PlikiListy m_pliki;
    qint64 m_indeks = 0;
    QByteArray m_rekord;
    int m_widok = 1;
    int m_klucz = 1;
    bool m_przefiltrowana = false;
    bool m_zadanieFiltru = false;
    bool m_tylkoDoOdczytu = false;
    bool m_zaznaczanie = false;      // the program itself is selecting a line
    int m_wczytanaZmiana = -1;       // the line a change of the current line loaded, until the next click

    ListaLinii *m_lista = nullptr;
    ModelListy *m_model = nullptr;
    QLabel *m_label8 = nullptr;
    QLabel *m_label9 = nullptr;
    QLabel *m_etykietaSzukania = nullptr;
    QLineEdit *m_coszukac = nullptr;
    QPushButton *m_enter = nullptr;
    QPushButton *m_rosnaco = nullptr;
    QPushButton *m_malejaco = nullptr;
    QPushButton *m_szukaj = nullptr;
    QList<QPushButton *> m_nawigacja;
    QFrame *m_panel12 = nullptr;
    QList<QLineEdit *> m_filtry;
    QList<QAction *> m_akcjeWidokow;
    QList<QAction *> m_akcjeKluczy;
    QAction *m_sort1 = nullptr;
    QAction *m_sort2 = nullptr;
    QAction *m_czcionka = nullptr;
    QMenu *m_menuSortowania = nullptr;
};
