#pragma once
// The cost panel of the stay form: one ledger of the stay at a time in the grid "tabelka" (views 1 to
// 6, one per cost category), or the summary by category and VAT (view 7), with the consumption pick
// list and "Zapisz koszty". The panel fills a container of the main window (Panel3) and is driven by
// the six category buttons and "Podsumowanie" of the main window's left panel.
//
// A category view holds its ledger in a model (common/model_rejestru.h): the lines as loaded with the
// file's stamp and what the user typed over them. The view follows the file: when the kitchen or another
// desk changes it, it is read again within about a second under the typed lines. "Zapisz koszty" places
// the typed lines on the file as it is then, under its lock; only a line changed here and on disk too is
// named to be typed again. Nothing typed is dropped without the question "Zapisać zmiany kosztów ?".
#include "common/model_rejestru.h"
#include "common/podsumowanie.h"

#include <QObject>
#include <QString>
#include <array>
#include <functional>

class ObserwatorPliku;
class QAbstractButton;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
class QWidget;

// The buttons of the main window that drive the panel.
struct PrzyciskiKosztow {
    // In category order: SpeedButton12, SpeedButton11, SpeedButton14, SpeedButton10, SpeedButton15,
    // SpeedButton16.
    std::array<QAbstractButton *, koszty::LiczbaKategorii> kategorie{};
    QAbstractButton *podsumowanie = nullptr; // SpeedButton13
};

class PanelKosztow : public QObject {
    Q_OBJECT
public:
    enum Widok { Brak = 0, WidokPodsumowania = 7 }; // 1 to 6: that category's ledger

    // identyfikator: the stay identifier shown beside "ID meldunku" (Label12); korzen: the data root
    // of the main window. The panel's controls are created inside panel3.
    PanelKosztow(QWidget *panel3, const PrzyciskiKosztow &przyciski, std::function<QString()> identyfikator,
                 std::function<QString()> korzen);

    // Category view (SpeedButton12Click ... SpeedButton16Click); kod 1 to 6.
    void otworzKategorie(int kod);
    // "Podsumowanie": runs the summary and shows it; false when a ledger could not be read (shown).
    bool SpeedButton13Click();
    // "Zapisz koszty": the typed lines normalised and placed on the ledger as it is now (added lines on
    // free rows, changed ones where their originals are); a line changed on disk too is not written and is
    // named. False when something could not be written.
    bool SpeedButton17Click();
    // Consumption pick list over the current row (view 1 only).
    void tabelkaDblClick();
    void lista_konsumcjiDblClick(int pozycja); // item index, entry pozycja + 1
    void lista_konsumcjiEsc();

    // The step of showing a stay: its six ledgers created where missing, then the summary. A data root
    // that cannot be written creates nothing: a stay whose ledgers are missing shows no costs.
    bool PokazKosztyPobytu();
    void pokazKosztyPobytu(bool tylkoDoOdczytu);
    // Whether the view may be left: a category view with lines typed and not saved asks "Zapisać zmiany
    // kosztów ?" (Tak saves, Nie drops them, Anuluj stays: false).
    bool mozeOpuscic();
    // Opening a base: no view until a stay is shown.
    void ustawWidok(int widok);
    // Switching base or starting a new entry: grid columns 1 and 2 emptied.
    void wyczyscKolumny();
    // The main window's clearing of the cost area: columns 1 and 2 and the sum emptied, title
    // "Podsumowanie", no view until the next stay is shown. "Zapisz koszty" is disabled with it, so
    // the emptied grid cannot be written over the ledger of the stay shown before.
    void czyscKoszty();
    // After the current base is opened: only the summary total `sumakosztow` is emptied.
    void czyscSumeKosztow();

    int widok() const { return m_widok; }
    // The category view's ledger as loaded and the lines typed over it.
    const koszty::ModelRejestru &model() const { return m_model; }
    QString biezacaSciezka() const { return m_sciezka; }
    // The last summary's results: S(k), V(k), overall 8 % and 23 %, for the settlement and cash slips.
    const koszty::Podsumowanie &podsumowanie() const { return m_podsumowanie; }
    // The summary grid's column 2 text of category kod as it shows it ("  100.00").
    QString sumaKategoriiTekst(int kod) const;

    QTableWidget *tabelka() const { return m_tabelka; }

signals:
    void rozliczenie(); // "Rozliczenie" (SpeedButton21)
    void kp();          // "Kp" (SpeedButton26)
    void kw();          // "Kw" (SpeedButton25)

private:
    void zbuduj(QWidget *panel3);
    QString komorka(int kolumna, int wiersz) const; // wiersz 0: the header
    void ustawKomorke(int kolumna, int wiersz, const QString &tekst);
    void wyczyscWiersze(int odKolumny, int doKolumny);
    void pokazModel(); // the model's lines in the grid
    void przeliczSume();
    void zatwierdzEdycje(); // a cell still being edited goes into the model
    void wierszZmieniony(int wiersz);
    // The category view's ledger changed elsewhere: read again under the typed lines.
    void odswiezRejestr();
    void pokazKonflikty(const QList<koszty::KonfliktLinii> &konflikty);

    std::function<QString()> m_identyfikator, m_korzen;
    int m_widok = Brak;
    QString m_sciezka;
    koszty::ModelRejestru m_model; // the category view's ledger and the lines typed over it
    ObserwatorPliku *m_obserwator = nullptr;
    bool m_ladowanie = false; // the program itself is filling the grid
    koszty::Podsumowanie m_podsumowanie;
    koszty::DefinicjeKonsumpcji m_definicje;
    int m_wierszWyboru = 1; // the grid row the pick list fills

    QTableWidget *m_tabelka = nullptr;
    QLabel *m_tytul = nullptr;        // Label23
    QLineEdit *m_suma = nullptr;      // sumakosztow
    QLineEdit *m_sumaVat = nullptr;   // sumakosztowvat
    QLabel *m_mnoznikEtykieta = nullptr; // Label26
    QLineEdit *m_mnoznik = nullptr;   // ilekonsumcji
    QListWidget *m_lista = nullptr;   // lista_konsumcji
    QPushButton *m_zapisz = nullptr;  // SpeedButton17
    QPushButton *m_rozliczenie = nullptr; // SpeedButton21
    QPushButton *m_kp = nullptr;      // SpeedButton26
    QPushButton *m_kw = nullptr;      // SpeedButton25
};
