#pragma once
// Toblozenie_f, "Obłożenie": a month's occupancy per apartment and in total, the nights sold and their
// revenue, as a table and a bar chart, printable.
#include "common/okna/okno_pomocnicze.h"
#include "kalendor/sesja.h"
#include "kalendor/zestawienia.h"

#include <memory>

class QDateEdit;
class QTreeWidget;

namespace kalendor {

class WykresOblozenia;

class Toblozenie_f : public OknoPomocnicze {
    Q_OBJECT
public:
    explicit Toblozenie_f(Sesja &sesja, QWidget *rodzic = nullptr);
    ~Toblozenie_f() override;
    void ustawMiesiac(const QDate &d); // before otworz()
    bool FormCreate() override;
    void Drukuj1Click(); // "Drukuj"
    const Oblozenie &wynik() const { return m_o; }

private:
    void pokaz();
    Sesja &m_sesja;
    QDate m_miesiac;
    Oblozenie m_o;
    QDateEdit *m_data;
    QTreeWidget *m_tabela;
    std::unique_ptr<WykresOblozenia> m_wykres; // made at the first opening
    bool m_bezWykresu = false;                 // its library could not be loaded
};

} // namespace kalendor
