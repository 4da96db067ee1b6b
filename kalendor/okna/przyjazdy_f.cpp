/*
 * Lists the arrivals and departures that przyjazdyIWyjazdy finds in the session's terminarz for a
 * chosen day, in two tables with the same columns under a date edit. ustawDzien only stores the
 * day. FormCreate puts it into the date edit and fills the tables, and every later date change
 * fills them again through pokaz. Printing refreshes the list and hands a copy of it, with the
 * print font, to drukujPrzyjazdy.
 */
#include "kalendor/okna/przyjazdy_f.h"

#include "common/okna/czcionka_druku.h"
#include "common/okna/blad_pliku.h"
#include "common/okna/kontrolki.h"
#include "common/okna/wydruk.h"
#include "kalendor/daty.h"
#include "kalendor/wydruki.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kalendor {

namespace {
// Both tables use these columns, so the values pokaz adds must keep this order.
const QStringList Kolumny = {QStringLiteral("Dzień"),   QStringLiteral("Apartament"), QStringLiteral("Gość"),
                             QStringLiteral("Telefon"), QStringLiteral("Osoby"),      QStringLiteral("Pobyt"),
                             QStringLiteral("Status")};
}

Tprzyjazdy_f::Tprzyjazdy_f(Sesja &sesja, QWidget *rodzic) : OknoPomocnicze(rodzic), m_sesja(sesja)
{
    setObjectName(QStringLiteral("przyjazdy_f"));
    setWindowTitle(QStringLiteral("Przyjazdy i wyjazdy"));
    m_data = new QDateEdit(this);
    m_data->setObjectName(QStringLiteral("dzien"));
    m_data->setAccessibleName(QStringLiteral("Dzień"));
    m_data->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    m_data->setCalendarPopup(true);
    m_data->setDateRange(QDate(PierwszyRok, 1, 1), QDate(OstatniRok, 12, 30));
    m_przyjazdy = kontrolki::tabela(this, QStringLiteral("przyjazdy"), QStringLiteral("Przyjazdy"), Kolumny);
    m_wyjazdy = kontrolki::tabela(this, QStringLiteral("wyjazdy"), QStringLiteral("Wyjazdy"), Kolumny);
    auto *etykieta = new QLabel(QStringLiteral("&Dzień (i następny):"), this);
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
    auto *lp = new QLabel(QStringLiteral("Przyjazdy"), this);
    lp->setBuddy(m_przyjazdy);
    auto *lw = new QLabel(QStringLiteral("Wyjazdy"), this);
    lw->setBuddy(m_wyjazdy);
    uklad->addWidget(lp);
    uklad->addWidget(m_przyjazdy, 1);
    uklad->addWidget(lw);
    uklad->addWidget(m_wyjazdy, 1);
    // Each date change stores the day and fills both tables again.
    connect(m_data, &QDateEdit::dateChanged, this, [this](const QDate &d) {
        m_dzien = d;
        pokaz();
    });
    connect(drukuj, &QPushButton::clicked, this, &Tprzyjazdy_f::Drukuj1Click);
    connect(powrot, &QPushButton::clicked, this, &OknoPomocnicze::zamknij);
    setMinimumSize(880, 500);
}

// Only stored; it shows once FormCreate runs.
void Tprzyjazdy_f::ustawDzien(const QDate &d) { m_dzien = d; }

bool Tprzyjazdy_f::FormCreate()
{
    // Signals are blocked so that setDate does not fill the tables through dateChanged; pokaz is
    // then called once, even when the date has not changed and no signal would come.
    m_data->blockSignals(true);
    m_data->setDate(m_dzien);
    m_data->blockSignals(false);
    pokaz();
    m_data->setFocus();
    return true;
}

void Tprzyjazdy_f::pokaz()
{
    // The list is kept in m_dni so that printing can reuse it.
    m_dni = przyjazdyIWyjazdy(m_sesja.terminarz, m_dzien);
    const QLocale l;
    for (QTreeWidget *t : {m_przyjazdy, m_wyjazdy}) {
        t->clear();
        // Each day's moves go into the matching table, labelled with the short weekday and date; a
        // count of 0 persons is left blank, and remarks follow the status after a semicolon.
        for (const DzienRuchu &d : m_dni)
            for (const Ruch &r : t == m_przyjazdy ? d.przyjazdy : d.wyjazdy)
                new QTreeWidgetItem(t, {l.toString(d.dzien, QStringLiteral("ddd d.MM")), r.apartament, r.gosc, r.telefon,
                                        r.osoby > 0 ? QString::number(r.osoby) : QString(),
                                        tekstDaty(r.przyjazd) + QStringLiteral(" – ") + tekstDaty(r.wyjazd),
                                        r.status + (r.uwagi.isEmpty() ? QString() : QStringLiteral("; ") + r.uwagi)});
        // Columns are fitted to their contents after each refill.
        for (int i = 0; i < t->columnCount(); ++i)
            t->resizeColumnToContents(i);
    }
}

void Tprzyjazdy_f::Drukuj1Click()
{
    pokaz(); // what is printed is the calendar as it is now
    CzcionkaDruku czcionka; // a font file that cannot be read is told, and the plain font used
    CzytajFonty(m_sesja.programu, czcionka);
    // The list and font are captured by value, so the print job works on its own copies.
    const QList<DzienRuchu> dni = m_dni;
    drukuj([dni, czcionka](Drukarka &d) { drukujPrzyjazdy(d, dni, czcionka); },
           QStringLiteral("przyjazdy_") + tekstDaty(m_dzien));
}

} // namespace kalendor
