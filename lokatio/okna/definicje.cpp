/*
 * Shows a fixed-size window that stays on top and edits the consumption definitions (name, gross
 * price, VAT rate) in a three-column grid. FormCreate works out the file path from the root
 * callback, creates the file when it is missing, reads it and fills the grid. m_wczytane records
 * whether that read succeeded and gates the grid, sorting, accepting and every write. zSiatki
 * rebuilds the definitions from the grid's current text plus the hidden last entry kept by
 * doSiatki, so saving, sorting and searching all see unsaved edits.
 */
#include "lokatio/okna/definicje.h"

#include "common/okna/aplikacja.h"
#include "common/okna/dialogi.h"
#include "common/okna/blad_pliku.h"
#include "common/okna/kontrolki.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace koszty;

namespace {
// Gives each button an accessible name apart from its caption, so "&Akceptuj" is shown while
// "Akceptuj" is read out.
QPushButton *przycisk(const QString &nazwa, const QString &napis, const QString &opis, QWidget *rodzic)
{
    QPushButton *b = kontrolki::przycisk(rodzic, nazwa, napis);
    b->setAccessibleName(opis);
    return b;
}
} // namespace

Tdefinicje_f::Tdefinicje_f(std::function<QString()> korzen, QWidget *parent)
    : OknoPomocnicze(parent, Qt::WindowStaysOnTopHint),
      m_korzen(std::move(korzen))
{
    setObjectName(QStringLiteral("definicje_f"));
    setWindowTitle(QStringLiteral("Definiowanie konsumpcji"));
    setFixedSize(506, 560);

    auto *l1 = new QLabel(QStringLiteral("Szukaj"), this);
    l1->setObjectName(QStringLiteral("Label1"));
    m_szukaj = new QLineEdit(this);
    m_szukaj->setObjectName(QStringLiteral("szukaj"));
    m_szukaj->setAccessibleName(QStringLiteral("Szukaj"));
    l1->setBuddy(m_szukaj);
    auto *szukajBtn = przycisk(QStringLiteral("SpeedButton3"), QStringLiteral("?"), QStringLiteral("Szukaj"), this);
    szukajBtn->setFixedWidth(28);
    auto *l2 = new QLabel(QStringLiteral("( naciśnik Enter lub przycisk ? )"), this);
    l2->setObjectName(QStringLiteral("Label2"));

    m_lista = new QTableWidget(0, 3, this);
    m_lista->setRowCount(WidoczneWiersze); // rows added at once cost half of rows made with the grid
    m_lista->setObjectName(QStringLiteral("lista"));
    m_lista->setAccessibleName(QStringLiteral("Definicje konsumpcji"));
    m_lista->setTabKeyNavigation(true);
    m_lista->setSelectionMode(QAbstractItemView::SingleSelection);
    // Any edit trigger, including simply typing over a selected cell, starts editing.
    m_lista->setEditTriggers(QAbstractItemView::AllEditTriggers);
    m_lista->setColumnWidth(0, 314);
    m_lista->setColumnWidth(1, 64);
    m_lista->setColumnWidth(2, 88);
    m_lista->horizontalHeader()->setStretchLastSection(false);
    QFont naglowek = m_lista->horizontalHeader()->font(); // the headers fit their fixed column widths
    naglowek.setPointSizeF(naglowek.pointSizeF() * 0.85);
    m_lista->horizontalHeader()->setFont(naglowek);
    m_lista->horizontalHeader()->setTextElideMode(Qt::ElideNone);
    // The grid is exactly as wide as its three columns plus the scroll bar and both frames (314 +
    // 64 + 88 = 466 pixels plus those), so no horizontal scrolling is needed.
    m_lista->setFixedWidth(314 + 64 + 88 + m_lista->verticalScrollBar()->sizeHint().width() + 2 * m_lista->frameWidth());
    m_lista->verticalHeader()->setVisible(false);
    m_lista->verticalHeader()->setDefaultSectionSize(20);

    m_sortuj = przycisk(QStringLiteral("SpeedButton4"), QStringLiteral("Sortuj"), QStringLiteral("Sortuj"), this);
    m_akceptuj = przycisk(QStringLiteral("SpeedButton1"), QStringLiteral("&Akceptuj"), QStringLiteral("Akceptuj"), this);
    auto *rezygnuj = przycisk(QStringLiteral("SpeedButton2"), QStringLiteral("&Rezygnuj"), QStringLiteral("Rezygnuj"), this);

    auto *gora = new QHBoxLayout;
    gora->addWidget(l1);
    gora->addWidget(m_szukaj, 1);
    gora->addWidget(szukajBtn);
    gora->addWidget(l2);
    auto *dol = new QHBoxLayout;
    dol->addWidget(m_sortuj);
    dol->addStretch(1);
    dol->addWidget(m_akceptuj);
    dol->addWidget(rezygnuj);
    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(10, 10, 10, 10);
    uklad->addLayout(gora);
    uklad->addWidget(m_lista, 1);
    uklad->addLayout(dol);

    connect(m_szukaj, &QLineEdit::returnPressed, this, &Tdefinicje_f::SpeedButton3Click);
    // Editing the search text resets the search state kept between searches, so the new text is
    // not searched from where the old one stopped.
    connect(m_szukaj, &QLineEdit::textChanged, this, [this] { m_szukanie.odNowa(); });
    connect(szukajBtn, &QPushButton::clicked, this, &Tdefinicje_f::SpeedButton3Click);
    connect(m_sortuj, &QPushButton::clicked, this, &Tdefinicje_f::SpeedButton4Click);
    connect(m_akceptuj, &QPushButton::clicked, this, &Tdefinicje_f::SpeedButton1Click);
    connect(rezygnuj, &QPushButton::clicked, this, &Tdefinicje_f::SpeedButton2Click);
}

// Always returns true, even on a read failure: the window then opens with an empty, disabled grid
// and the error is shown. The path is computed anew on each call from m_korzen, so a changed root
// is followed.
bool Tdefinicje_f::FormCreate()
{
    m_szukaj->clear();
    m_szukanie.odNowa();
    m_lista->setHorizontalHeaderLabels(
        {QStringLiteral("Nazwa"), QStringLiteral("Cena brutto"), QStringLiteral("Podatek Vat [%]")});
    setWindowTitle(QStringLiteral("Definiowanie konsumpcji"));
    m_wczytane = false;
    m_sciezka = sciezkaDefinicji(m_korzen());
    DefinicjeKonsumpcji d;
    // The file is read only when creating it (if missing) succeeded, so w carries the first
    // failure.
    Wynik w = utworzDefinicjeGdyBrak(m_sciezka);
    if (w)
        w = czytajDefinicje(m_sciezka, d);
    // A file that could not be read is shown empty and is not written over.
    m_wczytane = w.ok;
    // On failure the grid is filled with default definitions, so neither rows nor the hidden entry
    // from an earlier opening remain.
    doSiatki(w ? d : DefinicjeKonsumpcji{});
    m_lista->setEnabled(m_wczytane);
    m_sortuj->setEnabled(m_wczytane);
    m_akceptuj->setEnabled(m_wczytane);
    if (!w)
        pokazBladPliku(w);
    return true;
}

void Tdefinicje_f::otworzKonsumpcje() { otworz(); }

DefinicjeKonsumpcji Tdefinicje_f::zSiatki() const
{
    // A cell that has no item yet counts as empty text.
    auto tekst = [this](int r, int c) {
        const QTableWidgetItem *i = m_lista->item(r, c);
        return i ? i->text() : QString();
    };
    DefinicjeKonsumpcji d;
    for (int r = 0; r < WidoczneWiersze; ++r)
        d.pozycje[r] = {tekst(r, 0), tekst(r, 1), tekst(r, 2)};
    // The last entry is not in the grid: it goes back exactly as doSiatki stored it.
    d.pozycje[LiczbaPozycji - 1] = m_ukryta;
    return d;
}

void Tdefinicje_f::doSiatki(const DefinicjeKonsumpcji &d)
{
    // Existing items are reused and only missing ones are created, so repeated set-ups do not pile
    // up items.
    for (int r = 0; r < WidoczneWiersze; ++r) {
        const PozycjaKonsumpcji &p = d.pozycje.at(r);
        const QString teksty[3] = {p.nazwa, p.cena, p.stawka};
        for (int c = 0; c < 3; ++c) {
            if (QTableWidgetItem *i = m_lista->item(r, c))
                i->setText(teksty[c]);
            else
                m_lista->setItem(r, c, new QTableWidgetItem(teksty[c]));
        }
    }
    m_ukryta = d.pozycje.at(LiczbaPozycji - 1);
}

bool Tdefinicje_f::zapisz()
{
    // Nothing is written unless the file was read into the grid, so a file that failed to read is
    // never overwritten with an empty grid.
    if (!m_wczytane)
        return false;
    if (Wynik w = zapiszDefinicje(m_sciezka, zSiatki()); !w) {
        pokazBladPliku(w);
        return false;
    }
    return true;
}

void Tdefinicje_f::SpeedButton1Click()
{
    if (zapisz())
        zamknij();
}

void Tdefinicje_f::SpeedButton2Click() { zamknij(); }

void Tdefinicje_f::SpeedButton4Click()
{
    if (!m_wczytane)
        return;
    // Sorts the grid as it stands, unsaved edits included, shows the result and saves at once. A
    // failed save is shown by zapisz and leaves the sorted grid in place.
    DefinicjeKonsumpcji d = zSiatki();
    sortujDefinicje(d);
    doSiatki(d);
    zapisz();
}

void Tdefinicje_f::SpeedButton3Click()
{
    // Searches the grid's current text. The hit's row is counted from one, so wiersz 1 selects
    // grid row 0.
    const std::optional<Trafienie> t = m_szukanie.szukaj(zSiatki(), m_szukaj->text());
    if (!t) {
        dialogi().informacja(QStringLiteral("Na liście nie występuje poszukiwany ciąg znaków."));
        return;
    }
    m_lista->setCurrentCell(t->wiersz - 1, t->kolumna);
    // Scrolls to the hit, so a match below the visible rows is brought into view.
    m_lista->scrollToItem(m_lista->item(t->wiersz - 1, t->kolumna));
}
