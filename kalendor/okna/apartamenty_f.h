#pragma once
// Tapartamenty_f, "Lista apartamentów": the calendar's apartments in the order the plan shows them, with
// their beds and a note; added, changed, removed and moved up or down, each on the list as it is on disk.
#include "common/okna/okno_pomocnicze.h"
#include "kalendor/sesja.h"

class QLineEdit;
class QSpinBox;
class QTreeWidget;

namespace kalendor {

class Tapartamenty_f : public OknoPomocnicze {
    Q_OBJECT
public:
    explicit Tapartamenty_f(Sesja &sesja, QWidget *rodzic = nullptr);
    bool FormCreate() override; // reads the list
    QTreeWidget *lista() const { return m_lista; }

    void DodajClick();  // "Dodaj" the apartment typed
    void ZapiszClick(); // "Zapisz zmiany" of the one chosen
    void UsunClick();   // "Usuń", with a question
    void WGoreClick();  // "W górę"
    void WDolClick();   // "W dół"

signals:
    void zmieniono();

private:
    bool wynik(const Wynik &w, const QString &odmowa); // true when written
    void wczytaj(const QString &zaznacz);
    void pokazWybrany();
    const Apartament *wybrany() const;
    Apartament zPol() const;

    Sesja &m_sesja;
    QList<Apartament> m_apartamenty;
    QTreeWidget *m_lista;
    QLineEdit *m_numer, *m_uwagi;
    QSpinBox *m_lozka;
};

} // namespace kalendor
