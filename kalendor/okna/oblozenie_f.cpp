/*
 * A window showing a month's occupancy, computed by oblozenie from the session's plan. It shows a
 * table with a bold total row and, when the chart library loads, a bar chart of the per-apartment
 * percentages. ustawMiesiac sets the month before the window opens. FormCreate loads the chart
 * once, puts the month into the date field without a second recompute, and calls pokaz. Each date
 * change recomputes, and printing recomputes first and then prints a copy of the result.
 */
#include "kalendor/okna/oblozenie_f.h"

#include "common/okna/czcionka_druku.h"
#include "common/okna/blad_pliku.h"
#include "common/okna/kontrolki.h"
#include "common/okna/wydruk.h"
#include "kalendor/daty.h"
#include "kalendor/okna/wykres_oblozenia.h"
#include "kalendor/wydruki.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kalendor {

Toblozenie_f::Toblozenie_f(Sesja &sesja, QWidget *rodzic) : OknoPomocnicze(rodzic), m_sesja(sesja)
{
    setObjectName(QStringLiteral("oblozenie_f"));
    setWindowTitle(QStringLiteral("Obłożenie"));
    m_data = new QDateEdit(this);
    m_data->setObjectName(QStringLiteral("miesiac"));
    m_data->setAccessibleName(QStringLiteral("Miesiąc"));
    // Only month and year are shown; the day is kept from whatever date was set.
    m_data->setDisplayFormat(QStringLiteral("MM.yyyy"));
    m_data->setDateRange(QDate(PierwszyRok, 1, 1), QDate(OstatniRok, 12, 31));
    m_tabela = kontrolki::tabela(this, QStringLiteral("oblozenie"), QStringLiteral("Obłożenie apartamentów"),
                                 {QStringLiteral("Apartament"), QStringLiteral("Noce"), QStringLiteral("Obłożenie"),
                                  QStringLiteral("Przychód")});
    auto *etykieta = new QLabel(QStringLiteral("&Miesiąc:"), this);
    etykieta->setBuddy(m_data);
    QPushButton *drukuj = kontrolki::przycisk(this, QStringLiteral("Drukuj1"), QStringLiteral("D&rukuj…"));
    QPushButton *powrot = kontrolki::przycisk(this, QStringLiteral("Powrot"), QStringLiteral("&Powrót"));
    auto *gora = new QHBoxLayout;
    gora->addWidget(etykieta);
    gora->addWidget(m_data);
    gora->addStretch(1);
    gora->addWidget(drukuj);
    gora->addWidget(powrot);
    auto *uklad = new QVBoxLayout(this);
    uklad->addLayout(gora);
    uklad->addWidget(m_tabela, 1);
    // Every date change stores the month and recomputes the table and the chart.
    connect(m_data, &QDateEdit::dateChanged, this, [this](const QDate &d) {
        m_miesiac = d;
        pokaz();
    });
    connect(drukuj, &QPushButton::clicked, this, &Toblozenie_f::Drukuj1Click);
    connect(powrot, &QPushButton::clicked, this, &OknoPomocnicze::zamknij);
    setMinimumSize(700, 600);
}

Toblozenie_f::~Toblozenie_f() = default;

void Toblozenie_f::ustawMiesiac(const QDate &d) { m_miesiac = d; }

bool Toblozenie_f::FormCreate()
{
    // The chart and its library are loaded at the first opening, not while the program starts.
    if (!m_wykres && !m_bezWykresu) {
        // A null result means the library could not be loaded; m_bezWykresu then stops later
        // openings from trying again and from adding the label twice.
        m_wykres = wczytajWykres(this);
        auto *uklad = static_cast<QVBoxLayout *>(layout());
        if (m_wykres) {
            m_wykres->widget()->setMinimumHeight(260);
            uklad->addWidget(m_wykres->widget(), 1);
        } else {
            m_bezWykresu = true;
            uklad->addWidget(kontrolki::etykieta(this, QStringLiteral("brakWykresu"),
                                                 QStringLiteral("Wykresu nie można pokazać: brak biblioteki wykresów "
                                                                "programu. Tabela podaje te same liczby.")));
        }
    }
    // Signals are blocked so that setDate does not run the dateChanged lambda; pokaz is called
    // once, explicitly.
    m_data->blockSignals(true);
    m_data->setDate(m_miesiac);
    m_data->blockSignals(false);
    pokaz();
    m_data->setFocus();
    return true;
}

void Toblozenie_f::pokaz()
{
    // The result is kept in m_o, which wynik() returns and Drukuj1Click prints.
    m_o = oblozenie(m_sesja.terminarz, m_miesiac);
    m_tabela->clear();
    QStringList apartamenty;
    QList<double> procenty;
    // The names and the percentages are collected in the table's order, so the chart's bars line
    // up with its rows.
    for (const ObciazenieApartamentu &a : m_o.apartamenty) {
        new QTreeWidgetItem(m_tabela, {a.apartament, QString::number(a.noce), tekstProcentu(a.procent),
                                       tekstKwoty(a.przychodGrosze, 0)});
        apartamenty << a.apartament;
        procenty << a.procent;
    }
    auto *razem = new QTreeWidgetItem(m_tabela, {QStringLiteral("Razem"), QString::number(m_o.noce),
                                                 tekstProcentu(m_o.procent), tekstKwoty(m_o.przychodGrosze, 0)});
    QFont f = razem->font(0);
    f.setBold(true);
    // Every one of the four columns is made bold in the total row and sized to its contents.
    for (int i = 0; i < 4; ++i) {
        razem->setFont(i, f);
        m_tabela->resizeColumnToContents(i);
    }
    if (m_wykres)
        m_wykres->pokaz(QStringLiteral("Obłożenie w miesiącu %1 (razem %2)")
                            .arg(m_o.miesiac.toString(QStringLiteral("MM.yyyy")), tekstProcentu(m_o.procent)),
                        apartamenty, procenty);
}

void Toblozenie_f::Drukuj1Click()
{
    // Recomputing first makes the printout reflect the files as they are now.
    pokaz();
    CzcionkaDruku czcionka; // a font file that cannot be read is told, and the plain font used
    CzytajFonty(m_sesja.programu, czcionka);
    // The result and the font are captured by value, so the print job does not depend on the
    // window's later state.
    const Oblozenie o = m_o;
    drukuj([o, czcionka](Drukarka &d) { drukujOblozenie(d, o, czcionka); },
           QStringLiteral("oblozenie_") + o.miesiac.toString(QStringLiteral("yyyy-MM")));
}

} // namespace kalendor
