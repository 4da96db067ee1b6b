#pragma once
// Tgoscie_f, "Baza gości": the guests of klienci's guest base to pick one for a reservation; a text
// typed above the list keeps the guests whose surname, first name, town or phone contain it.
#include "common/okna/okno_pomocnicze.h"
#include "common/rekord_goscia.h"

class QLineEdit;
class QTreeWidget;

namespace kalendor {

class Tgoscie_f : public OknoPomocnicze {
    Q_OBJECT
public:
    explicit Tgoscie_f(QString korzen, QWidget *rodzic = nullptr);
    bool FormCreate() override; // reads the guest base
    void WybierzClick();        // "Wybierz" (Enter, double click)
    QTreeWidget *lista() const { return m_lista; }

signals:
    void wybrano(const RekordGoscia &g);

private:
    void filtruj();
    QString m_korzen;
    QList<RekordGoscia> m_goscie;
    QLineEdit *m_szukaj;
    QTreeWidget *m_lista;
};

} // namespace kalendor
