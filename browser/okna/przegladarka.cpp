/*
 * Builds the record browser's widgets and drives them over the engine m_silnik. Each build fills
 * the spare LinieListy m_zapas, which the model takes in exchange for the lines it showed. Showing
 * a line reads its record by position, remembers it as m_indeks and m_rekord, and emits
 * podstawDoFormatki. A watcher of the base file leads to odswiezZPliku, which rebuilds with the
 * last patterns and looks the remembered record up again, reporting it as changed or gone. While
 * any Zajecie is alive such a refresh is only flagged, and it runs from the event loop once the
 * last one ends.
 */
#include "browser/okna/przegladarka.h"

#include "browser/model_listy.h"
#include "browser/okna/lista_linii.h"
#include "common/czcionki.h"
#include "common/obserwator_pliku.h"
#include "common/okna/dialogi.h"
#include "common/plik.h"
#include "common/sciezki.h"
#include "common/okna/blad_pliku.h"
#include "common/okna/kontrolki.h"
#include "common/okna/postep_okna.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <functional>

namespace {
// Makes the button through kontrolki::przycisk and sets a tooltip only when one is given; the
// navigation buttons reuse that tooltip as their accessible name.
QPushButton *przycisk(QWidget *rodzic, const QString &nazwa, const QString &podpis, const QString &podpowiedz = {})
{
    QPushButton *b = kontrolki::przycisk(rodzic, nazwa, podpis);
    if (!podpowiedz.isEmpty())
        b->setToolTip(podpowiedz);
    return b;
}

// The checkable actions made here are the view and sort-key entries, which the constructor puts
// into exclusive action groups.
QAction *akcja(QObject *rodzic, const QString &nazwa, const QString &podpis, bool zaznaczalna)
{
    auto *a = new QAction(podpis, rodzic);
    a->setObjectName(nazwa);
    a->setCheckable(zaznaczalna);
    return a;
}

// Enter in the list shows its record, as a click does.
class EnterWLiscie : public QObject {
public:
    EnterWLiscie(QObject *rodzic, std::function<void()> f) : QObject(rodzic), m_f(std::move(f)) {}
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent *>(e)->key();
            // Both the main Return key and the keypad Enter are consumed, so the view's own
            // handling of them never runs.
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                m_f();
                return true;
            }
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_f;
};

// A mouse button going down over the list forgets the line a change of the current line loaded.
class NacisniecieWLiscie : public QObject {
public:
    NacisniecieWLiscie(QObject *rodzic, int &wiersz) : QObject(rodzic), m_wiersz(wiersz) {}
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // Only the shared row is reset and the press is passed on. The view then moves the current
        // line, and currentChanged sets the row again when the line changes. A press on the line
        // already current leaves it at -1, so the click that follows loads the record again.
        if (e->type() == QEvent::MouseButtonPress)
            m_wiersz = -1;
        return QObject::eventFilter(o, e);
    }

private:
    // Refers to Przegladarka::m_wczytanaZmiana; the filter is a child of the browser, so it cannot
    // outlive that field.
    int &m_wiersz;
};
} // namespace

// Widgets are made as children of `okno`, while the model, filters, watcher and actions belong to
// this object. Only the filter panel's contents are put into a layout here.
Przegladarka::Przegladarka(const ParametryPrzegladarki &parametry, QWidget *okno)
    : QObject(okno), m_p(parametry), m_silnik(parametry)
{
    m_lista = new ListaLinii(okno);
    m_lista->setObjectName(QStringLiteral("lista"));
    m_model = new ModelListy(this);
    m_lista->setModel(m_model);
    m_lista->installEventFilter(new EnterWLiscie(this, [this] {
        if (const int w = zaznaczona(); w >= 0)
            wybranaLinia(w);
    }));
    // Every change of the current line, by mouse or keyboard (arrows, Page Up/Down, Home/End, a typed
    // letter), shows that line's record; a click on the line already current shows it again. Lines
    // the program selects itself are shown only where the program says so.
    connect(m_lista->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &biezacy) {
        // m_zaznaczanie is set while zaznacz moves the current line, so the program's own
        // selections load nothing. An invalid index comes from clearing the current index.
        if (m_zaznaczanie || !biezacy.isValid())
            return;
        // Remembered so that the clicked signal of the same mouse action does not load the record
        // a second time.
        m_wczytanaZmiana = biezacy.row();
        wybranaLinia(biezacy.row());
    });
    m_lista->viewport()->installEventFilter(new NacisniecieWLiscie(this, m_wczytanaZmiana));
    connect(m_lista, &QAbstractItemView::clicked, this, [this](const QModelIndex &i) {
        // The click that moved the current line has loaded it already.
        const bool wczytana = i.row() == m_wczytanaZmiana;
        // Cleared on every click, so a later click on this line with no move loads it again.
        m_wczytanaZmiana = -1;
        if (!wczytana)
            wybranaLinia(i.row());
    });
    // Follows the base file named in otworz; each change it reports goes to odswiezZPliku.
    m_obserwator = new ObserwatorPliku(this);
    connect(m_obserwator, &ObserwatorPliku::zmieniony, this, &Przegladarka::odswiezZPliku);

    // Label8 carries the caption of the whole or the filtered list (set in odswiez), and the
    // list's accessible name follows it. Label9 gets the line count after each build.
    m_label8 = kontrolki::etykietaWartosci(okno, QStringLiteral("Label8"), m_p.podpisWszystkie);
    m_lista->setAccessibleName(m_p.podpisWszystkie);
    m_label9 = kontrolki::etykietaWartosci(okno, QStringLiteral("Label9"));

    m_etykietaSzukania = new QLabel(QStringLiteral("Wpisz szukane słowo i naciśnij Enter"), okno);
    m_coszukac = new QLineEdit(okno);
    m_coszukac->setObjectName(QStringLiteral("coszukac"));
    m_coszukac->setAccessibleName(m_etykietaSzukania->text());
    m_etykietaSzukania->setBuddy(m_coszukac);
    // Enter in the box and the Enter button both search from the line after the selected one.
    connect(m_coszukac, &QLineEdit::returnPressed, this, &Przegladarka::szukajTekstu);
    m_enter = przycisk(okno, QStringLiteral("SpeedButton1"), QStringLiteral("Enter"));
    connect(m_enter, &QPushButton::clicked, this, &Przegladarka::szukajTekstu);

    m_rosnaco = przycisk(okno, QStringLiteral("SpeedButton3"), QStringLiteral("Sortuj rosnąco"));
    m_malejaco = przycisk(okno, QStringLiteral("SpeedButton2"), QStringLiteral("Sortuj malejąco"));
    connect(m_rosnaco, &QPushButton::clicked, this, [this] { sortuj(false); });
    connect(m_malejaco, &QPushButton::clicked, this, [this] { sortuj(true); });
    m_szukaj = przycisk(okno, QStringLiteral("SpeedButton6"), QStringLiteral("Szukaj"));
    connect(m_szukaj, &QPushButton::clicked, this, &Przegladarka::otworzFiltr);

    // In order: start, back, forward, end. wlaczNawigacje enables or disables all four together.
    m_nawigacja = {przycisk(okno, QStringLiteral("Button5"), QStringLiteral("<<"), QStringLiteral("Skok na początek bazy")),
                   przycisk(okno, QStringLiteral("Button6"), QStringLiteral("<"), QStringLiteral("Wertowanie do tyłu")),
                   przycisk(okno, QStringLiteral("Button7"), QStringLiteral(">"), QStringLiteral("Wertowanie do przodu")),
                   przycisk(okno, QStringLiteral("Button8"), QStringLiteral(">>"), QStringLiteral("Skok na koniec bazy"))};
    for (QPushButton *b : m_nawigacja)
        b->setAccessibleName(b->toolTip());
    connect(m_nawigacja[0], &QPushButton::clicked, this, &Przegladarka::naPoczatek);
    connect(m_nawigacja[1], &QPushButton::clicked, this, &Przegladarka::wstecz);
    connect(m_nawigacja[2], &QPushButton::clicked, this, &Przegladarka::dalej);
    connect(m_nawigacja[3], &QPushButton::clicked, this, &Przegladarka::naKoniec);

    // The filter panel, shown over the window by "Szukaj".
    m_panel12 = new QFrame(okno);
    m_panel12->setObjectName(QStringLiteral("Panel12"));
    m_panel12->setFrameShape(QFrame::Panel);
    m_panel12->setFrameShadow(QFrame::Raised);
    m_panel12->setAutoFillBackground(true);
    m_panel12->setAccessibleName(QStringLiteral("Filtr informacji"));
    auto *siatka = new QGridLayout(m_panel12);
    auto *tytul = new QLabel(QStringLiteral("Filtr informacji"), m_panel12);
    QFont pogrubiona = tytul->font();
    pogrubiona.setBold(true);
    tytul->setFont(pogrubiona);
    siatka->addWidget(tytul, 0, 0, 1, 2);
    QString ostatniaEtykieta;
    // Each filter gets one edit on grid row i + 1 below the title. An edit with no label of its
    // own is named by the last label above it: a first filter labelled A and a second with none
    // both get the accessible name A.
    for (int i = 0; i < m_p.filtry.size(); ++i) {
        const FiltrListy &f = m_p.filtry[i];
        auto *edycja = new QLineEdit(m_panel12);
        edycja->setObjectName(f.nazwaEdycji);
        if (!f.etykieta.isEmpty()) {
            ostatniaEtykieta = f.etykieta;
            auto *etykieta = new QLabel(f.etykieta, m_panel12);
            etykieta->setBuddy(edycja);
            siatka->addWidget(etykieta, i + 1, 0);
        }
        edycja->setAccessibleName(ostatniaEtykieta);
        siatka->addWidget(edycja, i + 1, 1);
        // Kept in filter order; budujListe reads their texts as the patterns in that order.
        m_filtry.append(edycja);
    }
    auto *b10 = przycisk(m_panel12, QStringLiteral("BitBtn10"), QStringLiteral("Buduj listę przefiltrowaną"));
    auto *b11 = przycisk(m_panel12, QStringLiteral("BitBtn11"), QStringLiteral("Buduj listę bez filtrów"));
    auto *przyciski = new QHBoxLayout;
    przyciski->addWidget(b10);
    przyciski->addWidget(b11);
    // The buttons sit on the row after the last filter, and a stretching row below them keeps the
    // rows packed at the top.
    siatka->addLayout(przyciski, m_p.filtry.size() + 1, 0, 1, 2);
    siatka->setColumnStretch(1, 1);
    siatka->setRowStretch(m_p.filtry.size() + 2, 1);
    connect(b10, &QPushButton::clicked, this, &Przegladarka::budujPrzefiltrowana);
    connect(b11, &QPushButton::clicked, this, &Przegladarka::budujBezFiltrow);
    // Placed at the configured rectangle over the window and hidden until otworzFiltr shows it.
    m_panel12->setGeometry(m_p.miejscePanelu);
    m_panel12->hide();

    // Menu pieces.
    auto *grupaWidokow = new QActionGroup(this);
    // Action i selects view i + 1, so views are numbered from 1.
    for (int i = 0; i < m_p.widoki.size(); ++i) {
        QAction *a = akcja(this, m_p.widoki[i].nazwaMenu, m_p.widoki[i].podpis, true);
        grupaWidokow->addAction(a);
        connect(a, &QAction::triggered, this, [this, i] { wybierzWidok(i + 1); });
        m_akcjeWidokow.append(a);
    }
    m_menuSortowania = new QMenu(QStringLiteral("Sortowanie wpisów"), okno);
    m_menuSortowania->setObjectName(QStringLiteral("Sortowaniewpisw1"));
    QMenu *pola = m_menuSortowania->addMenu(QStringLiteral("W/g jakiego pola sortować"));
    auto *grupaKluczy = new QActionGroup(this);
    // Action i, in the submenu, selects key i + 1; choosing a key only records it and checks it.
    for (int i = 0; i < m_p.klucze.size(); ++i) {
        QAction *a = akcja(this, m_p.klucze[i].nazwaMenu, m_p.klucze[i].podpis, true);
        grupaKluczy->addAction(a);
        pola->addAction(a);
        connect(a, &QAction::triggered, this, [this, i] { wybierzKlucz(i + 1); });
        m_akcjeKluczy.append(a);
    }
    m_sort1 = akcja(this, QStringLiteral("sort1"), QStringLiteral("Sortowanie rosnące"), false);
    m_sort2 = akcja(this, QStringLiteral("sort2"), QStringLiteral("Sortowanie malejące"), false);
    m_menuSortowania->addAction(m_sort1);
    m_menuSortowania->addAction(m_sort2);
    connect(m_sort1, &QAction::triggered, this, [this] { sortuj(false); });
    connect(m_sort2, &QAction::triggered, this, [this] { sortuj(true); });
    m_czcionka = akcja(this, QStringLiteral("Dopasujczionklisty1"), QStringLiteral("Dopasuj c&zcionkę listy"), false);
    connect(m_czcionka, &QAction::triggered, this, &Przegladarka::dopasujCzcionke);
}

// The remembered position and record are dropped first, so a refresh before anything is shown only
// keeps the selected row.
void Przegladarka::otworz(const QString &korzen, const PlikiListy &pliki, int widok, int klucz)
{
    m_korzen = korzen;
    m_pliki = pliki;
    m_indeks = 0;
    m_rekord.clear(); // nothing of this base has been read yet
    // A data root that cannot be written still lists its records; only the list file is left alone.
    PlikiListy plikiSilnika = pliki;
    if (m_tylkoDoOdczytu)
        plikiSilnika.lista.clear();
    m_silnik.otworz(korzen, plikiSilnika);
    // Patterns of the previous base no longer apply; refreshes build unfiltered until a filtered
    // build remembers new ones.
    m_wzorce.reset();
    // The first build afterwards tells the watcher which state of this file is already known.
    m_obserwator->obserwuj(sciezka(korzen, pliki.baza));
    for (QLineEdit *e : m_filtry)
        e->clear();
    m_coszukac->clear();
    m_przefiltrowana = false;
    m_zadanieFiltru = false;
    m_widok = widok;
    // A view number out of range is still kept in m_widok but checks no action.
    if (widok >= 1 && widok <= m_akcjeWidokow.size())
        m_akcjeWidokow[widok - 1]->setChecked(true);
    wybierzKlucz(klucz);
    // The list font is applied and the captions and enabled states are updated; the list itself is
    // not built here.
    pokazCzcionkeZPliku();
    odswiez();
}

// A missing font file returns the list to the default font and palette. A file that cannot be read
// is reported and leaves the current font.
void Przegladarka::pokazCzcionkeZPliku()
{
    const QString s = sciezka(m_korzen, m_pliki.fontListy);
    if (!istnieje(s)) {
        m_lista->setFont(QFont());
        m_lista->setPalette(QPalette());
        return;
    }
    RekordCzcionki r;
    if (Wynik w = czytajRekordCzcionki(s, r); !w) {
        pokazBladPliku(w);
        return;
    }
    const WyborCzcionki wybor = wyborZRekordu(r);
    m_lista->setFont(wybor.font);
    // Only the text colour of the current palette is replaced.
    QPalette paleta = m_lista->palette();
    paleta.setColor(QPalette::Text, wybor.kolor);
    m_lista->setPalette(paleta);
}

// The result of writing the engine's pending list file is passed to pokazBladPliku.
void Przegladarka::zapiszZaleglaListe() { pokazBladPliku(m_silnik.zapiszZaleglaListe()); }

// Builds into m_zapas inside a progress window that closes at the end of the inner block, before
// the model is touched. Even a failed build is shown: whatever lines the engine produced replace
// the list. The patterns are remembered for later refreshes, or dropped when null.
Wynik Przegladarka::zbudujLinie(const QStringList *wzorce)
{
    Wynik w;
    {
        PostepOkna postep(m_lista->window(), opisPostepu(QStringLiteral("Wczytywanie pliku"), sciezka(m_korzen, m_pliki.baza)));
        w = m_silnik.budujListe(m_widok, wzorce, m_zapas, postep.funkcja());
    }
    if (wzorce)
        m_wzorce = *wzorce;
    else
        m_wzorce.reset();
    // The model takes the new lines and gives the old ones back in m_zapas, whose memory the next
    // build reuses. The reset leaves no current line.
    m_model->ustaw(m_zapas);
    // For example, 1234 lines give " 1234 poz".
    m_label9->setText(QStringLiteral(" %1 poz").arg(liczbaLinii()));
    // The base as this build read it (the program's own writes included) raises no refresh.
    m_obserwator->znany(m_silnik.znacznikBazy());
    return w;
}

// Patterns are passed only when a filtered build was asked for through m_zadanieFiltru; otherwise
// the texts are read but not used. The error is shown and also returned to the caller.
Wynik Przegladarka::budujListe()
{
    QStringList wzorce;
    for (QLineEdit *e : m_filtry)
        wzorce.append(e->text());
    const Wynik w = zbudujLinie(m_zadanieFiltru ? &wzorce : nullptr);
    // This selection goes through zaznacz, so it loads nothing into the form; callers call
    // listaClick when the first line should be shown.
    zaznacz(liczbaLinii() == 0 ? -1 : 0);
    if (!w)
        pokazBladPliku(w);
    return w;
}

void Przegladarka::odswiezZPliku()
{
    // The destructor of the last Zajecie schedules this refresh again.
    if (m_zajety > 0) {
        m_odswiezPozniej = true;
        return;
    }
    m_odswiezPozniej = false;
    // No base has been opened yet.
    if (m_korzen.isEmpty())
        return;
    // Nothing to do when the base is still as the list was built from it.
    if (m_silnik.bazaBezZmian())
        return;
    const int poprzednia = zaznaczona();
    // A copy of the last patterns, so the rebuild filters as the shown list was filtered; with
    // none remembered the build is unfiltered.
    const QStringList wzorce = m_wzorce.value_or(QStringList());
    if (Wynik w = zbudujLinie(m_wzorce ? &wzorce : nullptr); !w)
        pokazBladPlikuRaz(w);
    if (m_rekord.isEmpty()) { // nothing of this base shown yet
        // The previous row is kept within the new count: row 7 of a list now 5 lines long becomes
        // 4, and -1 becomes 0.
        zaznacz(liczbaLinii() == 0 ? -1 : std::min(std::max(poprzednia, 0), liczbaLinii() - 1));
        return;
    }
    QByteArray teraz;
    // The engine searches for the remembered record starting from its last known position. A
    // negative result means it was not found; wpisZniknal tells the kinds of miss apart.
    const qint64 gdzie = m_silnik.odszukaj(m_indeks, m_rekord, &teraz);
    if (gdzie < 0) {
        zaznacz(-1);
        emit wpisZniknal(gdzie);
        return;
    }
    // The next lookup starts from the new position. The selection moves silently to its line, and
    // is cleared when the filtered list does not show it.
    m_indeks = gdzie;
    zaznacz(liniaPozycji(gdzie));
    // Only a record that differs is reported; the editor decides whether the form takes it.
    if (teraz != m_rekord)
        emit wpisZmienionyGdzieIndziej(teraz);
}

Przegladarka::Zajecie::~Zajecie()
{
    // When the last nested Zajecie ends and a refresh was postponed, the refresh runs from the
    // event loop, after the caller's work has unwound, rather than inside this destructor.
    if (--m_p.m_zajety == 0 && m_p.m_odswiezPozniej)
        QTimer::singleShot(0, &m_p, &Przegladarka::odswiezZPliku);
}

Wynik Przegladarka::zapiszZmiane(qint64 k, const QByteArray &przeczytany, const QByteArray &nowy, ZmianaWpisu &z)
{
    return m_silnik.zapiszZmiane(k, przeczytany, nowy, z);
}

Wynik Przegladarka::dopisz(const QByteArray &rekord) { return m_silnik.dopisz(rekord); }

void Przegladarka::wybranaLinia(int wiersz)
{
    // On a refusal the selection goes back to the shown record's line instead of loading the
    // chosen one.
    if (!mozeOpuscic()) {
        przywrocZaznaczenie();
        return;
    }
    pokazLinie(wiersz);
}

void Przegladarka::przywrocZaznaczenie()
{
    // The line of the record shown, selected again without loading it.
    zaznacz(m_rekord.isEmpty() ? -1 : liniaPozycji(m_indeks));
}

void Przegladarka::zaznacz(int wiersz)
{
    // A row out of range, -1 included, clears both the selection and the current index. The
    // currentChanged this emits carries an invalid index, which the handler ignores.
    if (wiersz < 0 || wiersz >= m_model->rowCount()) {
        m_lista->selectionModel()->clearSelection();
        m_lista->setCurrentIndex(QModelIndex());
        return;
    }
    const QModelIndex i = m_model->index(wiersz);
    // Only setCurrentIndex is guarded, because its currentChanged would load the record; select
    // changes no current index.
    m_zaznaczanie = true;
    m_lista->setCurrentIndex(i);
    m_lista->selectionModel()->select(i, QItemSelectionModel::ClearAndSelect);
    m_zaznaczanie = false;
    m_lista->scrollTo(i);
}

// Line positions count from 1, so record k is on the line whose position is k + 1. In an
// unfiltered list the direct check hits at once; otherwise the lines are scanned. The result is -1
// when the list does not show the record or k is negative.
int Przegladarka::liniaPozycji(qint64 k) const
{
    const LinieListy &l = m_model->linie();
    // Unfiltered, line i shows record i: look there first.
    if (k >= 0 && k < l.size() && l.pozycja(int(k)) == k + 1)
        return int(k);
    for (int i = 0; i < l.size(); ++i)
        if (l.pozycja(i) == k + 1)
            return i;
    return -1;
}

int Przegladarka::zaznaczona() const
{
    // With whole-row selection, single selection and one column, the one selected index gives the
    // row; -1 when none.
    const QModelIndexList wybrane = m_lista->selectionModel()->selectedIndexes();
    return wybrane.isEmpty() ? -1 : wybrane.first().row();
}

int Przegladarka::liczbaLinii() const { return m_model->rowCount(); }

QStringList Przegladarka::linie() const { return m_model->linie().wszystkie(); }

// Tells the user when no line is selected, so callers only return on false.
bool Przegladarka::wybranoWpis() const
{
    if (zaznaczona() >= 0)
        return true;
    dialogi().informacja(QStringLiteral("Na liście nie zaznaczono żadnego wpisu."));
    return false;
}

void Przegladarka::listaClick()
{
    // With nothing selected nothing is loaded and the form keeps what it shows.
    const int w = zaznaczona();
    if (w >= 0)
        pokazLinie(w);
}

void Przegladarka::pokazLinie(int w)
{
    // Line positions count from 1 and the engine's record index from 0, hence n - 1. On a read
    // error m_indeks and m_rekord keep the previous record.
    const qint64 n = m_model->linie().pozycja(w);
    QByteArray rekord;
    if (Wynik wynik = m_silnik.czytajRekord(n - 1, rekord); !wynik) {
        pokazBladPliku(wynik);
        return;
    }
    m_indeks = n - 1;
    m_rekord = rekord;
    emit podstawDoFormatki(rekord);
}

void Przegladarka::wybierzWidok(int widok)
{
    // On a refusal the check mark returns to the current view's action, undoing the check the
    // exclusive group already moved.
    if (!mozeOpuscic()) {
        if (m_widok >= 1 && m_widok <= m_akcjeWidokow.size())
            m_akcjeWidokow[m_widok - 1]->setChecked(true);
        return;
    }
    m_widok = widok;
    static_cast<void>(budujListe()); // an error is shown; whatever was read is listed
    if (widok >= 1 && widok <= m_akcjeWidokow.size())
        m_akcjeWidokow[widok - 1]->setChecked(true);
    // Loads the first line, which budujListe selected without loading it.
    listaClick();
}

void Przegladarka::wybierzKlucz(int klucz)
{
    // Only records the key; nothing is sorted until sortuj.
    m_klucz = klucz;
    if (klucz >= 1 && klucz <= m_akcjeKluczy.size())
        m_akcjeKluczy[klucz - 1]->setChecked(true);
}

void Przegladarka::sortuj(bool malejaco)
{
    // Nothing is done without a valid key or on a read-only root.
    if (m_klucz < 1 || m_klucz > m_p.klucze.size() || m_tylkoDoOdczytu)
        return;
    if (!mozeOpuscic())
        return;
    // Held across the question and the sort, so a change of the file during them refreshes only
    // when this function ends.
    const Zajecie zajecie(*this);
    if (!dialogi().pytanie(QStringLiteral("Sortować dane w/g pola ") + m_p.klucze[m_klucz - 1].nazwaKlucza +
                           QStringLiteral(" ?")))
        return;
    Wynik w;
    {
        PostepOkna postep(m_lista->window(), opisPostepu(QStringLiteral("Sortowanie pliku"), sciezka(m_korzen, m_pliki.baza)));
        w = m_silnik.sortuj(m_klucz, malejaco, postep.funkcja());
    }
    // Adding ends whether or not the sort succeeded.
    emit zakonczDodawanie();
    if (!w) {
        pokazBladPliku(w);
        return;
    }
    static_cast<void>(budujListe()); // an error is shown; whatever was read is listed
    listaClick();
}

void Przegladarka::szukajTekstu()
{
    if (!mozeOpuscic())
        return;
    // Searches from the line after the selected one, or from the top when none is selected,
    // without wrapping. A miss or an empty text tells the user and empties the box.
    const int znaleziona = m_model->linie().szukaj(zaznaczona(), m_coszukac->text());
    if (znaleziona < 0) {
        dialogi().informacja(QStringLiteral("Na liście nie ma wpisu zawierającego podany ciąg znaków."));
        m_coszukac->clear();
        return;
    }
    zaznacz(znaleziona);
    listaClick();
}

namespace {
// Keeps a row within 0 to n - 1. Callers return before this when n is 0, since std::clamp needs
// the upper bound to be at least the lower.
int ograniczDo(int w, int n) { return std::clamp(w, 0, n - 1); }
} // namespace

void Przegladarka::naPoczatek()
{
    if (!mozeOpuscic())
        return;
    // Every navigation action ends adding, even when the list is empty and nothing moves.
    emit zakonczDodawanie();
    if (liczbaLinii() == 0)
        return;
    zaznacz(0);
    listaClick();
}

void Przegladarka::wstecz()
{
    if (!mozeOpuscic())
        return;
    emit zakonczDodawanie();
    if (liczbaLinii() == 0)
        return;
    const int w = zaznaczona();
    zaznacz(w < 0 ? 0 : ograniczDo(w - 1, liczbaLinii()));
    listaClick();
}

void Przegladarka::dalej()
{
    if (!mozeOpuscic())
        return;
    emit zakonczDodawanie();
    if (liczbaLinii() == 0)
        return;
    zaznacz(ograniczDo(zaznaczona() + 1, liczbaLinii()));
    listaClick();
}

void Przegladarka::naKoniec()
{
    if (!mozeOpuscic())
        return;
    emit zakonczDodawanie();
    if (liczbaLinii() == 0)
        return;
    zaznacz(liczbaLinii() - 1);
    listaClick();
}

void Przegladarka::usunWpis()
{
    // A list of one line or none refuses deletion before the form is asked to let go.
    if (liczbaLinii() <= 1) {
        dialogi().informacja(QStringLiteral("Nie można skasować ostatniego wpisu."));
        return;
    }
    if (!mozeOpuscic())
        return;
    // Refreshes wait until the deletion and the rebuild after it are done.
    const Zajecie zajecie(*this);
    emit zakonczDodawanie();
    // When the user declines, the form is still cleared and the list rebuilt below.
    if (dialogi().pytanie(QStringLiteral("Usunąć wpis ?"))) {
        // The entry shown is removed wherever it stands now; the list position alone may name another.
        qint64 gdzie = plik::Nieodnaleziony;
        Wynik w;
        {
            PostepOkna postep(m_lista->window(),
                              opisPostepu(QStringLiteral("Usuwanie wpisu z pliku"), sciezka(m_korzen, m_pliki.baza)));
            // The engine finds the record from m_indeks by its content and reports in `gdzie`
            // where it removed it; a negative value means it was not found.
            w = m_silnik.usun(m_indeks, m_rekord, gdzie, postep.funkcja());
        }
        if (!w) {
            pokazBladPliku(w);
            return;
        }
        // odswiezPoNieodnalezieniu rebuilds the list and names the kind of miss.
        if (gdzie < 0) {
            odswiezPoNieodnalezieniu(gdzie);
            return;
        }
        dialogi().informacja(QStringLiteral("Wpis został usunięty."));
    }
    emit czyscPola();
    if (budujListe())
        listaClick();
}

void Przegladarka::wlaczNawigacje(bool wl)
{
    // The navigation buttons and, through ustawPanele, the window's panels are switched together;
    // the filter panel switches them off while it is shown.
    for (QPushButton *b : m_nawigacja)
        b->setEnabled(wl);
    emit ustawPanele(wl);
}

void Przegladarka::odswiezPoNieodnalezieniu(qint64 gdzie)
{
    // The form is cleared and adding ended first. The first line is loaded only when the rebuild
    // works, but the message about the miss is always shown.
    emit czyscPola();
    emit zakonczDodawanie();
    if (budujListe())
        listaClick();
    dialogi().informacja(silnik::komunikatNieodnalezionego(gdzie));
}

void Przegladarka::ustawTylkoDoOdczytu(bool tak)
{
    // Reopens the engine on the same base, with or without its list file, then updates which sort
    // controls are enabled; the list is not rebuilt.
    m_tylkoDoOdczytu = tak;
    PlikiListy plikiSilnika = m_pliki;
    if (tak)
        plikiSilnika.lista.clear();
    m_silnik.otworz(m_korzen, plikiSilnika);
    odswiez();
}

void Przegladarka::otworzFiltr()
{
    if (!mozeOpuscic())
        return;
    // The list stays as it was while the panel is shown.
    wlaczNawigacje(false);
    emit czyscPola();
    emit zakonczDodawanie();
    m_panel12->setGeometry(m_p.miejscePanelu);
    m_panel12->raise();
    m_panel12->show();
    // Set before odswiez, so the caption turns to the filtered one and sorting from the menu is
    // disabled.
    m_przefiltrowana = true;
    odswiez();
    if (!m_filtry.isEmpty())
        m_filtry.first()->setFocus();
}

void Przegladarka::budujPrzefiltrowana()
{
    wlaczNawigacje(true);
    m_panel12->hide();
    // True only around this budujListe, so only this build reads the filter edits as patterns.
    // Later refreshes reuse the patterns zbudujLinie remembered.
    m_zadanieFiltru = true;
    static_cast<void>(budujListe()); // an error is shown; whatever was read is listed
    listaClick();
    m_przefiltrowana = true;
    m_zadanieFiltru = false;
    odswiez();
}

void Przegladarka::budujBezFiltrow()
{
    wlaczNawigacje(true);
    m_panel12->hide();
    // With both flags off budujListe builds unfiltered, which also forgets the patterns for later
    // refreshes.
    m_zadanieFiltru = false;
    m_przefiltrowana = false;
    static_cast<void>(budujListe()); // an error is shown; whatever was read is listed
    listaClick();
    odswiez();
}

void Przegladarka::dopasujCzcionke()
{
    const QPalette paleta = m_lista->palette();
    const std::optional<WyborCzcionki> wybor =
        dialogi().czcionka(WyborCzcionki{m_lista->font(), paleta.color(QPalette::Text)});
    if (!wybor)
        return;
    // The chosen font is saved to the base's font file first; when saving fails the list keeps its
    // font and colour.
    if (Wynik w = zapiszRekordCzcionki(sciezka(m_korzen, m_pliki.fontListy), rekordZWyboru(*wybor)); !w) {
        pokazBladPliku(w);
        return;
    }
    m_lista->setFont(wybor->font);
    QPalette nowa = paleta;
    nowa.setColor(QPalette::Text, wybor->kolor);
    m_lista->setPalette(nowa);
}

void Przegladarka::odswiez()
{
    // The filtered caption follows m_przefiltrowana, which otworzFiltr and budujPrzefiltrowana set
    // and budujBezFiltrow clears.
    const QString podpis = m_przefiltrowana ? m_p.podpisKlucz : m_p.podpisWszystkie;
    if (m_label8->text() != podpis) {
        m_label8->setText(podpis);
        m_lista->setAccessibleName(podpis);
    }
    // The menu sorting needs an unfiltered list on a writable root; the two sort buttons need only
    // a writable root.
    m_menuSortowania->setEnabled(!m_przefiltrowana && !m_tylkoDoOdczytu);
    m_sort1->setEnabled(!m_przefiltrowana && !m_tylkoDoOdczytu);
    m_sort2->setEnabled(!m_przefiltrowana && !m_tylkoDoOdczytu);
    m_rosnaco->setEnabled(!m_tylkoDoOdczytu);
    m_malejaco->setEnabled(!m_tylkoDoOdczytu);
}
