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

#include <functional>
#include <optional>

class QAction;
class QActionGroup;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class ModelListy;
class ObserwatorPliku;
class QWidget;
class QFrame;

class Przegladarka : public QObject {
    Q_OBJECT
public:
    // Creates the controls (with their objectNames and accessible names) as children of `okno`;
    // the window places them. `panelListy` holds the list and its buttons.
    Przegladarka(const ParametryPrzegladarki &parametry, QWidget *okno);

    // What may not be left without the user's word (a form's unsaved cost lines): asked before the
    // record shown is left by anything the user does in the browser (another line, navigation, search,
    // view, sort, filter, delete). False keeps the record and the selected line.
    void ustawStraz(std::function<bool()> straz) { m_straz = std::move(straz); }
    bool mozeOpuscic() const { return !m_straz || m_straz(); }

    // While an operation of the window runs (a save with its questions), a change of the base made
    // elsewhere is followed only once it has ended.
    class Zajecie {
    public:
        explicit Zajecie(Przegladarka &p) : m_p(p) { ++m_p.m_zajety; }
        ~Zajecie();
        Zajecie(const Zajecie &) = delete;
        Zajecie &operator=(const Zajecie &) = delete;

    private:
        Przegladarka &m_p;
    };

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

    // The record shown, changed into `nowy`, written where it is now (SilnikListy::zapiszZmiane: another
    // desk's change of it is merged, a conflict writes nothing), and a new record appended.
    [[nodiscard]] Wynik zapiszZmiane(qint64 k, const QByteArray &przeczytany, const QByteArray &nowy, ZmianaWpisu &z);
    [[nodiscard]] Wynik dopisz(const QByteArray &rekord);

    // The base file is followed: when another program or desk changes it, the list is built again
    // within about a second (the same view and filter), the selected line kept by the identity of its
    // record, and the window told what became of the record shown (signals below). Nothing on the form
    // is loaded or dropped here.
    void odswiezZPliku();

    // State the window reads.
    qint64 biezacyIndeks() const { return m_indeks; } // current record index (0-based)
    void ustawBiezacyIndeks(qint64 k) { m_indeks = k; }
    QByteArray biezacyRekord() const { return m_rekord; } // record buffer as last read
    // The record shown is now this one (read again after another desk changed it).
    void przyjmijWczytany(const QByteArray &rekord) { m_rekord = rekord; }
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
    // After the list followed a change made elsewhere: the record shown is still there (found by its
    // identity) but another desk changed it (teraz: as the file holds it now), or it is gone.
    void wpisZmienionyGdzieIndziej(const QByteArray &teraz);
    void wpisZniknal(qint64 gdzie);

private:
    void pokazLinie(int wiersz);
    void pokazCzcionkeZPliku();
    // A line the user chose: shown when the record shown may be left, otherwise the selection goes back.
    void wybranaLinia(int wiersz);
    void przywrocZaznaczenie();
    // The list built from the engine's lines (shared by every build).
    Wynik zbudujLinie(const QStringList *wzorce);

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
    std::optional<QStringList> m_wzorce; // the filter of the list shown (none: every record)
    std::function<bool()> m_straz;
    ObserwatorPliku *m_obserwator = nullptr;
    int m_zajety = 0;
    bool m_odswiezPozniej = false;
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
