#pragma once
// Tprzyjazdy_f, "Przyjazdy i wyjazdy": who arrives and who leaves on a chosen day and the next one, on
// screen and printed (through the print dialog: a printer, a PDF file or the preview).
#include "common/okna/okno_pomocnicze.h"
#include "kalendor/sesja.h"
#include "kalendor/zestawienia.h"

class QDateEdit;
class QTreeWidget;

namespace kalendor {

class Tprzyjazdy_f : public OknoPomocnicze {
    Q_OBJECT
public:
    explicit Tprzyjazdy_f(Sesja &sesja, QWidget *rodzic = nullptr);
    void ustawDzien(const QDate &d); // before otworz()
    bool FormCreate() override;
    void Drukuj1Click(); // "Drukuj"
    const QList<DzienRuchu> &dni() const { return m_dni; }

private:
    void pokaz();
    Sesja &m_sesja;
    QDate m_dzien;
    QList<DzienRuchu> m_dni;
    QDateEdit *m_data;
    QTreeWidget *m_przyjazdy, *m_wyjazdy;
};

} // namespace kalendor
