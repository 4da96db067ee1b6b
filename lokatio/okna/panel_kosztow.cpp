/*
 * Builds the cost panel's grid, totals and buttons inside panel3 and wires them, together with the
 * main window's category and summary buttons, to the ledger logic. m_widok decides what every
 * action does: the category views (Konsumpcja to Inne) edit m_model, WidokPodsumowania shows the
 * summary, and Brak does nothing. Typed cells reach the model through itemChanged and
 * wierszZmieniony. m_ladowanie marks the program's own fills so they are not taken as typing.
 * ObserwatorPliku reports outside changes to the open ledger, and odswiezRejestr merges them under
 * the typed lines; SpeedButton17Click writes and re-arms the watcher with the new stamp.
 */
#include "lokatio/okna/panel_kosztow.h"

#include "common/kwoty.h"
#include "common/obserwator_pliku.h"
#include "common/sciezki.h"
#include "common/plik_rejestru.h"
#include "common/okna/blad_pliku.h"
#include "common/okna/dialogi.h"
#include "common/okna/kontrolki.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace koszty;

namespace {
// Column 0 is the row number "Lp"; columns 1 to 3 hold the description, the gross amount and the
// rate, the same in every view.
constexpr int Kolumny = 4;
// Width the total is padded to by kwotaTekst in przeliczSume.
constexpr int WidthSumy = 12;
constexpr int WidthVat = 7;

// Esc in the pick list closes it.
class EscListy : public QObject {
public:
    EscListy(QObject *rodzic, std::function<void()> akcja) : QObject(rodzic), m_akcja(std::move(akcja)) {}
    // Only Escape is consumed (true), so it never reaches the list; every other event goes on to
    // the list unchanged.
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Escape) {
            m_akcja();
            return true;
        }
        return false;
    }

private:
    std::function<void()> m_akcja;
};

QPushButton *przycisk(const QString &nazwa, const QString &napis, QWidget *rodzic)
{
    return kontrolki::przycisk(rodzic, nazwa, napis);
}

// The accessible name gives the field a spoken label, since its QLabel may be far from it in the
// layout.
QLineEdit *pole(const QString &nazwa, const QString &opis, QWidget *rodzic)
{
    auto *e = new QLineEdit(rodzic);
    e->setObjectName(nazwa);
    e->setAccessibleName(opis);
    return e;
}
} // namespace

// zbuduj must run first: every connect below needs the widgets it creates.
PanelKosztow::PanelKosztow(QWidget *panel3, const PrzyciskiKosztow &przyciski, std::function<QString()> identyfikator,
                           std::function<QString()> korzen)
    : QObject(panel3), m_identyfikator(std::move(identyfikator)), m_korzen(std::move(korzen))
{
    zbuduj(panel3);
    // The user leaves the view by another category or the summary: typed lines are asked about first.
    for (int kod = 1; kod <= LiczbaKategorii; ++kod)
        if (QAbstractButton *b = przyciski.kategorie[kod - 1])
            connect(b, &QAbstractButton::clicked, this, [this, kod] {
                // mozeOpuscic may save or ask first; for Anuluj it returns false and the current
                // view stays.
                if (mozeOpuscic())
                    otworzKategorie(kod);
            });
    if (przyciski.podsumowanie)
        connect(przyciski.podsumowanie, &QAbstractButton::clicked, this, [this] {
            if (mozeOpuscic())
                SpeedButton13Click();
        });
    // Column 0 is read-only and ignored; rows are passed 1-based. While m_ladowanie is set the
    // program is filling cells, which must not count as typed lines.
    connect(m_tabelka, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *i) {
        if (!m_ladowanie && i->column() > 0)
            wierszZmieniony(i->row() + 1);
    });
    m_obserwator = new ObserwatorPliku(this);
    connect(m_obserwator, &ObserwatorPliku::zmieniony, this, &PanelKosztow::odswiezRejestr);
    // Wrapped in a lambda because SpeedButton17Click returns a bool that the click ignores.
    connect(m_zapisz, &QPushButton::clicked, this, [this] { SpeedButton17Click(); });
    connect(m_rozliczenie, &QPushButton::clicked, this, &PanelKosztow::rozliczenie);
    connect(m_kp, &QPushButton::clicked, this, &PanelKosztow::kp);
    connect(m_kw, &QPushButton::clicked, this, &PanelKosztow::kw);
    connect(m_tabelka, &QTableWidget::cellDoubleClicked, this, [this] { tabelkaDblClick(); });
    connect(m_lista, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *i) { lista_konsumcjiDblClick(m_lista->row(i)); });
    // The filter is parented to the panel, so it lives as long as the panel.
    m_lista->installEventFilter(new EscListy(this, [this] { lista_konsumcjiEsc(); }));
    // Sets the edit triggers and hides the multiplier for the start state.
    ustawWidok(Brak);
}

void PanelKosztow::zbuduj(QWidget *panel3)
{
    m_tytul = kontrolki::etykietaWartosci(panel3, QStringLiteral("Label23"), QStringLiteral("Podsumowanie"));
    QFont ft = m_tytul->font();
    ft.setBold(true);
    ft.setPointSize(ft.pointSize() + 1);
    m_tytul->setFont(ft);

    // Rows are added once the font and the row height are set: each would otherwise be measured again.
    m_tabelka = new QTableWidget(0, Kolumny, panel3);
    m_tabelka->setObjectName(QStringLiteral("tabelka"));
    m_tabelka->setAccessibleName(QStringLiteral("Koszty"));
    QFont fm(QStringLiteral("Courier New"));
    fm.setStyleHint(QFont::TypeWriter);
    fm.setPointSize(8);
    m_tabelka->setFont(fm);
    m_tabelka->setTabKeyNavigation(true);
    m_tabelka->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tabelka->verticalHeader()->setVisible(false);
    m_tabelka->verticalHeader()->setDefaultSectionSize(18);
    m_tabelka->horizontalHeader()->setStretchLastSection(false);
    // The four widths sum to 468 px.
    const int szerokosci[Kolumny] = {44, 296, 64, 64};
    int razem = 0;
    for (int c = 0; c < Kolumny; ++c) {
        m_tabelka->setColumnWidth(c, szerokosci[c]);
        razem += szerokosci[c];
    }
    // The grid is fixed at 468 px plus a vertical scroll bar and both frames, so all four columns
    // show without a horizontal scroll bar.
    m_tabelka->setFixedWidth(razem + m_tabelka->verticalScrollBar()->sizeHint().width() + 2 * m_tabelka->frameWidth());
    m_tabelka->setTextElideMode(Qt::ElideNone); // amounts are padded texts: never shortened with dots
    // The row count is fixed at LiczbaLinii; every helper addresses rows 1 to LiczbaLinii.
    m_tabelka->setRowCount(LiczbaLinii);
    m_tabelka->setHorizontalHeaderItem(0, new QTableWidgetItem(QStringLiteral("Lp")));
    for (int c = 1; c < Kolumny; ++c)
        m_tabelka->setHorizontalHeaderItem(c, new QTableWidgetItem);
    {
        // The grid is not shown yet: its cells need not be announced one by one.
        const QSignalBlocker cicho(m_tabelka->model());
        for (int r = 0; r < LiczbaLinii; ++r) {
            auto *lp = new QTableWidgetItem(QString::number(r + 1));
            // The Lp cell is enabled but neither editable nor selectable, and is tinted like a
            // button to read as a header.
            lp->setFlags(Qt::ItemIsEnabled);
            lp->setBackground(m_tabelka->palette().button());
            m_tabelka->setItem(r, 0, lp);
            for (int c = 1; c < Kolumny; ++c)
                m_tabelka->setItem(r, c, new QTableWidgetItem);
        }
    }

    auto *razemEtykieta = new QLabel(QStringLiteral("Razem"), panel3);
    razemEtykieta->setObjectName(QStringLiteral("Label24"));
    m_suma = pole(QStringLiteral("sumakosztow"), QStringLiteral("Razem"), panel3);
    m_sumaVat = pole(QStringLiteral("sumakosztowvat"), QStringLiteral("Razem Vat"), panel3);
    // The totals are read-only and use the grid's fixed-width font, so padded amounts line up on
    // the right.
    for (QLineEdit *e : {m_suma, m_sumaVat}) {
        e->setReadOnly(true);
        e->setFont(fm);
        e->setAlignment(Qt::AlignRight);
    }
    razemEtykieta->setBuddy(m_suma);
    m_mnoznikEtykieta = new QLabel(QStringLiteral("Mnożnik"), panel3);
    m_mnoznikEtykieta->setObjectName(QStringLiteral("Label26"));
    m_mnoznik = pole(QStringLiteral("ilekonsumcji"), QStringLiteral("Mnożnik"), panel3);
    // The multiplier starts at 1; otworzKategorie sets it back to 1 on each opening of the
    // consumption view.
    m_mnoznik->setText(QStringLiteral("1"));
    m_mnoznikEtykieta->setBuddy(m_mnoznik);

    m_zapisz = przycisk(QStringLiteral("SpeedButton17"), QStringLiteral("Zapisz koszty"), panel3);
    m_rozliczenie = przycisk(QStringLiteral("SpeedButton21"), QStringLiteral("Rozliczenie"), panel3);
    m_kp = przycisk(QStringLiteral("SpeedButton26"), QStringLiteral("Kp"), panel3);
    m_kw = przycisk(QStringLiteral("SpeedButton25"), QStringLiteral("Kw"), panel3);

    // A narrow column beside the grid, so that the grid keeps its full width.
    constexpr int SzerokoscKolumny = 118;
    for (QWidget *k : std::initializer_list<QWidget *>{razemEtykieta, m_suma, m_sumaVat, m_mnoznikEtykieta, m_mnoznik,
                                                        m_zapisz, m_rozliczenie})
        k->setFixedWidth(SzerokoscKolumny);
    // (118 − 4) / 2 = 57 px each: with the 4 px spacing, Kp and Kw together fill the column's 118
    // px.
    for (QWidget *k : {m_kp, m_kw})
        k->setFixedWidth((SzerokoscKolumny - 4) / 2);
    auto *prawa = new QVBoxLayout;
    prawa->setSpacing(4);
    prawa->addWidget(razemEtykieta);
    prawa->addWidget(m_suma);
    prawa->addWidget(m_sumaVat);
    prawa->addSpacing(10);
    prawa->addWidget(m_mnoznikEtykieta);
    prawa->addWidget(m_mnoznik);
    prawa->addStretch(1);
    prawa->addWidget(m_zapisz);
    prawa->addSpacing(10);
    prawa->addWidget(m_rozliczenie);
    auto *kasa = new QHBoxLayout;
    kasa->setSpacing(4);
    kasa->addWidget(m_kp);
    kasa->addWidget(m_kw);
    prawa->addLayout(kasa);

    auto *uklad = new QGridLayout(panel3);
    uklad->setContentsMargins(8, 6, 8, 8);
    uklad->addWidget(m_tytul, 0, 0);
    uklad->addWidget(m_tabelka, 1, 0);
    uklad->addLayout(prawa, 1, 1);
    uklad->setColumnStretch(1, 1);
    uklad->setRowStretch(1, 1);

    // The pick list lies over the grid, outside the layout.
    m_lista = new QListWidget(panel3);
    m_lista->setObjectName(QStringLiteral("lista_konsumcji"));
    m_lista->setAccessibleName(QStringLiteral("Lista konsumpcji"));
    m_lista->setFont(fm);
    // The same geometry is set again each time the list opens in tabelkaDblClick.
    m_lista->setGeometry(8, 8, 433, 135);
    m_lista->hide();
}

// Row 0 reads the header item, and row n reads grid row n − 1. A missing item gives an empty
// string.
QString PanelKosztow::komorka(int kolumna, int wiersz) const
{
    const QTableWidgetItem *i = wiersz == 0 ? m_tabelka->horizontalHeaderItem(kolumna) : m_tabelka->item(wiersz - 1, kolumna);
    return i ? i->text() : QString();
}

// Row 0 writes the header, as in komorka; a missing item is skipped silently.
void PanelKosztow::ustawKomorke(int kolumna, int wiersz, const QString &tekst)
{
    QTableWidgetItem *i = wiersz == 0 ? m_tabelka->horizontalHeaderItem(kolumna) : m_tabelka->item(wiersz - 1, kolumna);
    if (i)
        i->setText(tekst);
}

void PanelKosztow::wyczyscWiersze(int odKolumny, int doKolumny)
{
    // The rollback restores m_ladowanie on return, so emptied cells do not reach the model.
    const QScopedValueRollback ladowanie(m_ladowanie, true);
    for (int r = 1; r <= LiczbaLinii; ++r)
        for (int c = odKolumny; c <= doKolumny; ++c)
            ustawKomorke(c, r, QString());
}

void PanelKosztow::ustawWidok(int widok)
{
    m_widok = widok;
    const bool konsumpcja = widok == Konsumpcja;
    m_mnoznikEtykieta->setVisible(konsumpcja);
    m_mnoznik->setVisible(konsumpcja);
    // In the consumption view a double-click opens the pick list instead of editing the cell.
    m_tabelka->setEditTriggers(konsumpcja ? QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed
                                          : QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                                                QAbstractItemView::DoubleClicked);
    if (!konsumpcja)
        m_lista->hide();
}

void PanelKosztow::wyczyscKolumny() { wyczyscWiersze(1, 2); }

void PanelKosztow::czyscKoszty()
{
    // The watcher is stopped and the model emptied, so nothing of the previous stay's ledger stays
    // armed.
    m_obserwator->przestan();
    m_model = ModelRejestru();
    wyczyscKolumny();
    m_suma->clear();
    m_tytul->setText(QStringLiteral("Podsumowanie"));
    m_zapisz->setEnabled(false);
    ustawWidok(Brak);
}

void PanelKosztow::czyscSumeKosztow() { m_suma->clear(); }

void PanelKosztow::pokazModel()
{
    // Every row is rewritten from the model under m_ladowanie, so showing lines never marks them
    // typed.
    const QScopedValueRollback ladowanie(m_ladowanie, true);
    for (int n = 1; n <= LiczbaLinii; ++n) {
        const LiniaKosztu &l = m_model.linia(n);
        ustawKomorke(1, n, l.opis);
        ustawKomorke(2, n, l.kwota);
        ustawKomorke(3, n, l.stawka);
    }
}

void PanelKosztow::wierszZmieniony(int n)
{
    // Only a category view has a ledger to edit; edits in the summary or with no view do not reach
    // the model.
    if (m_widok < Konsumpcja || m_widok > Inne)
        return;
    // The whole row is stored, not just the changed cell. For example, typing only an amount in
    // row 4 stores row 4's description, amount and rate.
    m_model.ustaw(n, {komorka(1, n), komorka(2, n), komorka(3, n)});
}

void PanelKosztow::zatwierdzEdycje()
{
    // The text of a cell still being edited is what the user typed last: it counts.
    const QModelIndex biezaca = m_tabelka->currentIndex();
    // The delegate writes the editor's text into the item. Its itemChanged then reaches
    // wierszZmieniony, because m_ladowanie is false here.
    if (QWidget *edytor = m_tabelka->indexWidget(biezaca))
        m_tabelka->itemDelegate()->setModelData(edytor, m_tabelka->model(), biezaca);
}

bool PanelKosztow::mozeOpuscic()
{
    if (m_widok < Konsumpcja || m_widok > Inne)
        return true;
    // Committed first, so a cell still open counts when asking whether anything changed.
    zatwierdzEdycje();
    if (!m_model.zmieniony())
        return true;
    const std::optional<bool> zapisac = dialogi().pytanieZAnulowaniem(QStringLiteral("Zapisać zmiany kosztów ?"));
    if (!zapisac)
        return false; // Anuluj: the view stays with what was typed
    if (!*zapisac) {
        m_model.odrzucZmiany();
        pokazModel();
        return true;
    }
    // A save that names conflicts returns false; leaving then depends on whether the model still
    // reports changes.
    return SpeedButton17Click() || !m_model.zmieniony();
}

void PanelKosztow::pokazKonflikty(const QList<KonfliktLinii> &konflikty)
{
    if (!konflikty.isEmpty())
        dialogi().informacja(trescKonfliktow(konflikty));
}

void PanelKosztow::odswiezRejestr()
{
    if (m_widok < Konsumpcja || m_widok > Inne)
        return;
    // The open edit goes into the model first, so the reload keeps it among the typed lines.
    zatwierdzEdycje();
    QList<KonfliktLinii> konflikty;
    if (Wynik w = PlikRejestru(m_sciezka).przeladuj(m_model, konflikty); !w) {
        // The error is shown through pokazBladPlikuRaz, and the grid keeps what it showed.
        pokazBladPlikuRaz(w);
        return;
    }
    // The watcher gets the stamp just read, so later changes are measured against it.
    m_obserwator->znany(m_model.znacznik());
    pokazModel();
    przeliczSume();
    pokazKonflikty(konflikty);
}

void PanelKosztow::przeliczSume()
{
    // The total is taken from the grid's column 2 texts as shown, not from the model.
    QList<QString> kwoty;
    kwoty.reserve(LiczbaLinii);
    for (int n = 1; n <= LiczbaLinii; ++n)
        kwoty.append(komorka(2, n));
    m_suma->setText(kwotaTekst(sumaKwot(kwoty), WidthSumy));
}

void PanelKosztow::otworzKategorie(int kod)
{
    const Kategoria &k = kategoria(kod);
    m_tytul->setText(k.tytul);
    m_rozliczenie->setEnabled(false);
    m_zapisz->setEnabled(true);
    // Only the consumption view disables Kp and Kw and resets the multiplier; the other categories
    // leave Kp and Kw as they are.
    if (k.kod == Konsumpcja) {
        m_kp->setEnabled(false);
        m_kw->setEnabled(false);
        m_mnoznik->setText(QStringLiteral("1"));
    }
    m_sumaVat->clear();
    ustawWidok(k.kod);
    ustawKomorke(1, 0, k.naglowekOpisu);
    ustawKomorke(2, 0, naglowekBrutto());
    ustawKomorke(3, 0, naglowekStawki());
    // The path is built from the stay identifier and root as they are now, not as they were when
    // the panel was made.
    m_sciezka = sciezkaRejestru(m_korzen(), m_identyfikator(), k.kod);
    m_obserwator->przestan();
    m_model = ModelRejestru();
    const PlikRejestru plik(m_sciezka);
    // On a create or read error the function returns with an empty model and no watch, so nothing
    // can be written from it.
    if (Wynik w = plik.utworzGdyBrak(); !w) {
        pokazBladPliku(w);
        return;
    }
    if (Wynik w = plik.wczytaj(m_model); !w) {
        pokazBladPliku(w);
        return;
    }
    // The watch starts only after a successful read, with the loaded stamp.
    m_obserwator->obserwuj(m_sciezka, m_model.znacznik());
    pokazModel();
    przeliczSume();
}

bool PanelKosztow::SpeedButton17Click()
{
    // Outside a category view there is no ledger to write: false.
    if (m_widok < Konsumpcja || m_widok > Inne)
        return false;
    zatwierdzEdycje();
    // The typed lines as they will be stored, shown so; a failed write keeps them on the grid.
    for (const EdycjaLinii &e : QList<EdycjaLinii>(m_model.edycje()))
        m_model.ustaw(e.wiersz, normalizujLinie(e.po));
    pokazModel();
    // Placed on the file as it is now, under its lock: a line the kitchen booked meanwhile stays, and
    // only a line changed here and there too is not written.
    QList<KonfliktLinii> konflikty;
    if (Wynik w = PlikRejestru(m_sciezka).zapisz(m_model, normalizujLinie, konflikty); !w) {
        pokazBladPliku(w);
        return false;
    }
    m_obserwator->znany(m_model.znacznik());
    pokazModel();
    przeliczSume();
    pokazKonflikty(konflikty);
    // True only when every typed line was written; a named conflict gives false.
    return konflikty.isEmpty();
}

bool PanelKosztow::SpeedButton13Click()
{
    m_obserwator->przestan();
    m_model = ModelRejestru();
    m_tytul->setText(QStringLiteral("Podsumowanie"));
    m_rozliczenie->setEnabled(true);
    m_kp->setEnabled(true);
    m_kw->setEnabled(true);
    m_zapisz->setEnabled(false);
    // The model is emptied and the watcher stopped first, so the summary cannot be taken for an
    // editable ledger.
    ustawWidok(WidokPodsumowania);
    m_suma->clear();
    m_sumaVat->clear();
    wyczyscWiersze(1, 3);
    const QList<QString> naglowki = naglowkiPodsumowania();
    for (int c = 1; c <= 3; ++c)
        ustawKomorke(c, 0, naglowki.at(c - 1));

    const QString korzen = m_korzen();
    const QString klucz = m_identyfikator();
    const Wynik w = podsumuj(korzen, klucz, m_podsumowanie);
    // Points at the ledger after the last one read, capped at LiczbaKategorii. For example, 3 read
    // gives category 4, and all 6 read give 6.
    m_sciezka = sciezkaRejestru(korzen, klucz, std::min(m_podsumowanie.przeczytane + 1, int(LiczbaKategorii)));
    const QList<WierszPodsumowania> wiersze = wierszePodsumowania(m_podsumowanie);
    const QScopedValueRollback ladowanie(m_ladowanie, true);
    for (int k = 0; k < wiersze.size(); ++k) {
        ustawKomorke(1, k + 1, wiersze.at(k).nazwa);
        ustawKomorke(2, k + 1, wiersze.at(k).suma);
        ustawKomorke(3, k + 1, wiersze.at(k).vat);
    }
    // The rows read so far are already shown; the totals are filled only when every ledger was
    // read.
    if (!w) {
        pokazBladPliku(w);
        return false;
    }
    m_suma->setText(tekstSumy(m_podsumowanie));
    m_sumaVat->setText(tekstSumyVat(m_podsumowanie));
    return true;
}

QString PanelKosztow::sumaKategoriiTekst(int kod) const
{
    // Grid row kod is read, and only in the summary view; otherwise the result is empty.
    return m_widok == WidokPodsumowania ? komorka(2, kod) : QString();
}

bool PanelKosztow::PokazKosztyPobytu()
{
    // The missing ledgers are created first, then the summary is run.
    if (Wynik w = utworzRejestryPobytu(m_korzen(), m_identyfikator()); !w) {
        pokazBladPliku(w);
        return false;
    }
    return SpeedButton13Click();
}

void PanelKosztow::pokazKosztyPobytu(bool tylkoDoOdczytu)
{
    if (!tylkoDoOdczytu) {
        PokazKosztyPobytu();
        return;
    }
    const QString klucz = m_identyfikator(), korzen = m_korzen();
    // In read-only mode nothing is created. The summary runs only for a valid key with all six
    // ledgers present; the loop stops at the first missing one.
    bool sa = kluczPoprawny(klucz);
    for (int kod = 1; sa && kod <= LiczbaKategorii; ++kod)
        sa = istnieje(sciezkaRejestru(korzen, klucz, kod));
    if (sa)
        SpeedButton13Click();
    else
        czyscKoszty();
}

void PanelKosztow::tabelkaDblClick()
{
    if (m_widok != Konsumpcja)
        return;
    // The target row is kept 1-based before the list takes focus and the grid's current row can
    // move.
    m_wierszWyboru = m_tabelka->currentRow() + 1;
    m_lista->clear();
    m_lista->setGeometry(8, 8, 433, 135);
    m_lista->raise();
    m_lista->show();
    m_lista->setFocus();
    DefinicjeKonsumpcji d;
    if (Wynik w = czytajDefinicje(sciezkaDefinicji(m_korzen()), d); !w) {
        pokazBladPliku(w);
        return;
    }
    // m_definicje is replaced only after a successful read. Until then the list indexes the
    // definitions read before.
    m_definicje = d;
    QStringList pozycje;
    pozycje.reserve(LiczbaPozycji);
    for (const PozycjaKonsumpcji &p : std::as_const(m_definicje.pozycje))
        pozycje.append(tekstNaLiscie(p));
    m_lista->addItems(pozycje);
}

void PanelKosztow::lista_konsumcjiDblClick(int pozycja)
{
    m_lista->hide();
    // The index is checked against m_definicje, and row 0 is never a target.
    if (pozycja < 0 || pozycja >= m_definicje.pozycje.size() || m_wierszWyboru < 1)
        return;
    const LiniaKosztu l = liniaZDefinicji(m_definicje.pozycje.at(pozycja), m_mnoznik->text());
    ustawKomorke(2, m_wierszWyboru, l.kwota);
    ustawKomorke(3, m_wierszWyboru, l.stawka);
    // Each setText fires itemChanged. The model therefore takes the row three times, and the last
    // time holds all three new texts.
    ustawKomorke(1, m_wierszWyboru, l.opis);
    m_tabelka->setFocus();
}

void PanelKosztow::lista_konsumcjiEsc() { m_lista->hide(); }
