#pragma once
// Tterminarz_f, the main window of kalendor, "Terminarz - Rezerwacje": the plan of a month with its
// navigation, the legend, and the menus that reach every action from the keyboard.
#include "kalendor/okna/plan.h"
#include "kalendor/sesja.h"

#include <QMainWindow>

class ObserwatorPliku;
class QCheckBox;
class QLabel;
class QPushButton;

namespace kalendor {

class Tterminarz_f : public QMainWindow {
    Q_OBJECT
public:
    explicit Tterminarz_f(Sesja &sesja, QWidget *rodzic = nullptr);

    // Reads the files (the calendar's files made when missing; on the first start the apartments of the
    // current base of stays are proposed) and shows the month of today with the cursor on today.
    void FormCreate();
    PlanRezerwacji &plan() { return *m_plan; }
    // Reads again what changed on disk and shows it (after a write here or a change elsewhere).
    void odswiezPlan();

    // Handlers.
    void Nowarezerwacja1Click();   // "Nowa rezerwacja" (Insert): the nights marked, or the cursor's
    void Otworz1Click();           // "Otwórz rezerwację" (Enter)
    void Anulujrezerwacje1Click(); // "Anuluj rezerwację" (Delete), with a question
    void Zamelduj1Click();         // "Zamelduj" the reservation under the cursor
    void Przyjazdy1Click();        // "Przyjazdy i wyjazdy"
    void Eksport1Click();          // "Eksport kalendarzy dla portali"
    void Import1Click();           // "Import kalendarza z portalu"
    void Oblozenie1Click();        // "Obłożenie"
    void Apartamenty1Click();      // "Lista apartamentów"
    void Idzdodaty1Click();        // "Idź do daty"
    void BitBtn1Click();           // "&Koniec"

    // The plan's requests.
    void zarezerwuj(int wiersz, const QDate &od, const QDate &doDnia);
    void otworz(const Pasek &p);
    void anuluj(const Pasek &p);
    void przesun(const Pasek &p, int wiersz, const QDate &od, const QDate &doDnia);

signals:
    // The reservation form on a reservation (nowa: not yet in the file).
    void formularz(const Rezerwacja &r, bool nowa);
    void apartamenty();
    void przyjazdy(const QDate &dzien);
    void oblozenie(const QDate &miesiac);

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void zbudujMenu();
    void pokazOdswiezenie(const Wynik &w, bool zmiana); // what the model read: the plan, title and error
    void odswiezEtykiety();
    void pokazBladRaz(const Wynik &w);
    QString apartamentWiersza(int wiersz) const;

    Sesja &m_sesja;
    PlanRezerwacji *m_plan = nullptr;
    QLabel *m_miesiac = nullptr;
    QLabel *m_opis = nullptr;
    QCheckBox *m_anulowane = nullptr;
    QList<ObserwatorPliku *> m_obserwatorzy;
    QString m_ostatniBlad; // a damaged file is told once, until it changes
    bool m_zakonczony = false;
    bool m_pomalowany = false;
};

} // namespace kalendor
