/*
 * Runs the guest base window: the record browser fills the left panel, seven line edits of the
 * current guest fill the right one, with a menu bar and a clock under a 100 ms timer. The edits
 * and the Gosc model m_gosc are tied both ways: pokazGoscia copies the model into the edits with
 * m_ladowanie set, and any other text change writes back into the model and sets m_zmieniony.
 * EdytorWpisu does the adding, saving and removing through the FormularzWpisu overrides declared
 * in the header. FormCreate must follow construction; it settles read-only mode and then Inicjacja
 * opens the base and enables the menus.
 */
#include "klienci/okna/baza.h"

#include "browser/okna/przegladarka.h"
#include "browser/silnik_listy.h"
#include "browser/okna/wybor_wojewodztwa.h"
#include "common/okna/aplikacja.h"
#include "common/czcionki.h"
#include "common/okna/dialogi.h"
#include "common/okna/notatnik.h"
#include "common/rekord_goscia.h"
#include "common/sciezki.h"
#include "common/sesja.h"
#include "common/okna/wydruk.h"
#include "common/zegar.h"
#include "klienci/parametry_gosci.h"
#include "klienci/wydruki.h"
#include "common/okna/blad_pliku.h"
#include "common/okna/czcionka_druku.h"
#include "common/okna/kontrolki.h"
#include "common/okna/tylko_do_odczytu.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace klienci {

namespace {
// Rectangle handed to the voivodeship chooser by Button2Click; its numbers lie inside the
// rectangle given to Panel1 (4, 4, 452×496).
const QRect MiejsceWyboru(8, 32, 441, 433);

QPushButton *przycisk(QWidget *rodzic, const QString &nazwa, const QString &podpis)
{
    return kontrolki::przycisk(rodzic, nazwa, podpis);
}

// A styled frame at a fixed place in its parent; the layouts built later sit inside it.
QFrame *panel(QWidget *rodzic, const QString &nazwa, const QRect &miejsce)
{
    auto *p = new QFrame(rodzic);
    p->setObjectName(nazwa);
    p->setFrameShape(QFrame::StyledPanel);
    p->setGeometry(miejsce);
    return p;
}

// Adds a menu item with the given caption and object name; the caller connects its triggered
// signal.
QAction *akcja(QMenu *menu, const QString &nazwa, const QString &podpis)
{
    QAction *a = menu->addAction(podpis);
    a->setObjectName(nazwa);
    return a;
}
} // namespace

// Order matters here: the panels must exist before zbudujPanelListy and zbudujFormatke fill them,
// and zbudujFormatke must run before EdytorWpisu and WyborWojewodztwa, which take m_dodaj and
// m_pola built there.
Tbaza_f::Tbaza_f(Sesja &sesja, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint),
      m_sesja(sesja)
{
    setObjectName(QStringLiteral("baza_f"));
    m_srodek = new QWidget(this);
    m_srodek->setFixedSize(979, 504);
    setCentralWidget(m_srodek);

    m_przegladarka = new Przegladarka(parametryGosci(), m_srodek);
    // The lambda reads m_panel1 and m_panel2, which are assigned only a few lines below, so the
    // browser must not emit ustawPanele before they are.
    connect(m_przegladarka, &Przegladarka::ustawPanele, this, [this](bool wl) {
        m_panel1->setEnabled(wl);
        m_panel2->setEnabled(wl);
    });

    m_panel1 = panel(m_srodek, QStringLiteral("Panel1"), QRect(4, 4, 452, 496));
    m_panel1->setAccessibleName(QStringLiteral("Lista gości"));
    m_panel2 = panel(m_srodek, QStringLiteral("Panel2"), QRect(460, 4, 515, 496));
    m_panel2->setAccessibleName(QStringLiteral("Dane gościa"));
    zbudujPanelListy();
    zbudujFormatke();
    zbudujMenu();
    // Created before m_edytor, which receives it by reference on the next line.
    m_baza = std::make_unique<BazaGosci>(m_sesja.korzen());
    m_edytor = new EdytorWpisu(*m_przegladarka, *this, *m_baza, m_dodaj, this);
    // A change of adding mode refreshes at once, so the list is enabled or disabled without
    // waiting up to 100 ms for the timer.
    connect(m_edytor, &EdytorWpisu::dodawanieZmienione, this, [this] { Timer1Timer(); });
    // m_pola is indexed by field, so the Wojewodztwo edit exists only after zbudujFormatke.
    m_wybor = new WyborWojewodztwa(m_srodek, m_pola[RekordGoscia::Wojewodztwo]);
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    // The timer starts in Inicjacja and is stopped by zapytajIWygas; each tick refreshes the clock
    // and the browser.
    m_timer->setInterval(100);
    connect(m_timer, &QTimer::timeout, this, &Tbaza_f::Timer1Timer);

    // Locks the main window to the size of its content, with m_srodek fixed at 979×504 above.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void Tbaza_f::zbudujPanelListy()
{
    Przegladarka &p = *m_przegladarka;
    // The list caption is bold, and its mnemonic moves focus to the list it labels.
    QFont pogrubiona = p.label8()->font();
    pogrubiona.setBold(true);
    p.label8()->setFont(pogrubiona);
    p.label8()->setBuddy(p.lista());

    auto *uklad = new QVBoxLayout(m_panel1);
    uklad->addWidget(p.label8());
    uklad->addWidget(p.lista(), 1);

    auto *sortowanie = new QHBoxLayout;
    sortowanie->addWidget(p.przyciskSzukaj());
    sortowanie->addWidget(p.przyciskRosnaco());
    sortowanie->addWidget(p.przyciskMalejaco());
    uklad->addLayout(sortowanie);

    uklad->addWidget(p.etykietaSzukania());
    auto *szukanie = new QHBoxLayout;
    szukanie->addWidget(p.coszukac(), 1);
    szukanie->addWidget(p.przyciskEnter());
    uklad->addLayout(szukanie);

    auto *nawigacja = new QHBoxLayout;
    for (QPushButton *b : p.nawigacja())
        nawigacja->addWidget(b);
    uklad->addLayout(nawigacja);
}

void Tbaza_f::zbudujFormatke()
{
    Przegladarka &p = *m_przegladarka;
    m_zegar = kontrolki::etykietaWartosci(m_panel2, QStringLiteral("Label6"));
    m_zegar->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *gora = new QHBoxLayout;
    gora->addWidget(p.label9());
    gora->addStretch(1);
    gora->addWidget(m_zegar);

    auto *grupa = new QGroupBox(QStringLiteral("Dane gościa"), m_panel2);
    auto *siatka = new QGridLayout(grupa);
    // Indexed by the same i as the field, so these seven captions must stay in RekordGoscia's
    // field order.
    const QString etykiety[RekordGoscia::LiczbaPol] = {
        QStringLiteral("Nazwisko"),    QStringLiteral("Imie"),   QStringLiteral("Adres"),
        QStringLiteral("Miejscowość"), QStringLiteral("Województwo"), QStringLiteral("E-mail"),
        QStringLiteral("Telefon")};
    for (int i = 0; i < RekordGoscia::LiczbaPol; ++i) {
        auto *e = new QLineEdit(grupa);
        e->setObjectName(QString::fromLatin1(RekordGoscia::nazwa(RekordGoscia::Pole(i))));
        e->setAccessibleName(etykiety[i]);
        auto *l = new QLabel(etykiety[i], grupa);
        l->setBuddy(e);
        siatka->addWidget(l, i, 0);
        siatka->addWidget(e, i, 1);
        m_pola.append(e);
        // Typing writes the field into m_gosc and marks the form changed; while pokazGoscia fills
        // the edits, m_ladowanie makes this a no-op, so loading a record never counts as a change.
        connect(e, &QLineEdit::textChanged, this, [this, i](const QString &t) {
            if (m_ladowanie)
                return;
            m_gosc.ustaw(RekordGoscia::Pole(i), t);
            m_zmieniony = true;
        });
    }
    m_pytajnik = przycisk(grupa, QStringLiteral("Button2"), QStringLiteral("?"));
    m_pytajnik->setAccessibleName(QStringLiteral("Lista województw"));
    m_pytajnik->setToolTip(QStringLiteral("Lista województw"));
    m_pytajnik->setFixedWidth(28);
    // The "?" button sits in the Wojewodztwo row, in a third column beside that edit.
    siatka->addWidget(m_pytajnik, RekordGoscia::Wojewodztwo, 2);
    siatka->setColumnStretch(1, 1);
    connect(m_pytajnik, &QPushButton::clicked, this, &Tbaza_f::Button2Click);

    m_dodaj = przycisk(m_panel2, QStringLiteral("SpeedButton7"), QStringLiteral("Dodaj wpis"));
    m_zapisz = przycisk(m_panel2, QStringLiteral("SpeedButton5"), QStringLiteral("Zapisz"));
    m_usun = przycisk(m_panel2, QStringLiteral("SpeedButton4"), QStringLiteral("Usuń z listy"));
    m_koniec = przycisk(m_srodek, QStringLiteral("BitBtn6"), QStringLiteral("&Koniec"));
    connect(m_dodaj, &QPushButton::clicked, this, &Tbaza_f::SpeedButton7Click);
    connect(m_zapisz, &QPushButton::clicked, this, &Tbaza_f::SpeedButton5Click);
    connect(m_usun, &QPushButton::clicked, this, &Tbaza_f::SpeedButton4Click);
    connect(m_koniec, &QPushButton::clicked, this, &Tbaza_f::BitBtn6Click);

    auto *przyciski = new QHBoxLayout;
    przyciski->addWidget(m_dodaj);
    przyciski->addWidget(m_zapisz);
    przyciski->addWidget(m_usun);

    auto *uklad = new QVBoxLayout(m_panel2);
    uklad->addLayout(gora);
    uklad->addWidget(grupa);
    uklad->addLayout(przyciski);
    uklad->addStretch(1);
    // "Koniec" stays usable while the filter panel disables both panels.
    m_koniec->setGeometry(m_panel2->geometry().right() - 110, m_panel2->geometry().bottom() - 40, 100, 30);
    // With Panel2 at (460, 4, 515×496), right() is 974 and bottom() is 499, so the button lands at
    // (864, 459), 100×30, over Panel2's lower right corner; raise keeps it drawn above that
    // sibling.
    m_koniec->raise();
}

void Tbaza_f::zbudujMenu()
{
    Przegladarka &p = *m_przegladarka;
    QMenuBar *pasek = menuBar();

    QMenu *baza = pasek->addMenu(QStringLiteral("&Baza"));
    baza->addMenu(p.menuSortowania());
    baza->addSeparator();
    connect(akcja(baza, QStringLiteral("Wyjciezprogramu1"), QStringLiteral("&Wyjście z programu")),
            &QAction::triggered, this, &Tbaza_f::Wyjciezprogramu1Click);

    QMenu *edycja = pasek->addMenu(QStringLiteral("&Edycja"));
    connect(akcja(edycja, QStringLiteral("e1"), QStringLiteral("Zapamiętaj wpis")), &QAction::triggered, this,
            &Tbaza_f::e1Click);
    connect(akcja(edycja, QStringLiteral("e2"), QStringLiteral("Wstaw wpis")), &QAction::triggered, this,
            &Tbaza_f::e2Click);

    QMenu *widok = pasek->addMenu(QStringLiteral("&Widok"));
    widok->addActions(p.akcjeWidokow());
    widok->addSeparator();
    m_d1 = akcja(widok, QStringLiteral("d1"), QStringLiteral("Pokaż &datę"));
    m_d2 = akcja(widok, QStringLiteral("d2"), QStringLiteral("Pokaż &czas"));
    m_d1->setCheckable(true);
    m_d2->setCheckable(true);
    connect(m_d1, &QAction::triggered, this, &Tbaza_f::d1Click);
    connect(m_d2, &QAction::triggered, this, &Tbaza_f::d2Click);
    widok->addSeparator();
    widok->addAction(p.akcjaCzcionkiListy());

    QMenu *wydruki = pasek->addMenu(QStringLiteral("Wyd&ruki"));
    connect(akcja(wydruki, QStringLiteral("Czcionkadruku1"), QStringLiteral("Czcionka druku")), &QAction::triggered,
            this, &Tbaza_f::Czcionkadruku1Click);
    connect(akcja(wydruki, QStringLiteral("Wydrukaktualnejlisty1"), QStringLiteral("Wydruk szczegółowy listy")),
            &QAction::triggered, this, &Tbaza_f::Wydrukaktualnejlisty1Click);
    QMenu *rekord = wydruki->addMenu(QStringLiteral("Wydruk aktualnego rekordu"));
    connect(akcja(rekord, QStringLiteral("Nadrukarce1"), QStringLiteral("Na drukarce")), &QAction::triggered, this,
            &Tbaza_f::Nadrukarce1Click);
    connect(akcja(rekord, QStringLiteral("Dopliku1"), QStringLiteral("Do pliku")), &QAction::triggered, this,
            &Tbaza_f::Dopliku1Click);

    QMenu *dane = pasek->addMenu(QStringLiteral("Dane &osobowe"));
    dane->setObjectName(QStringLiteral("DaneOsobowe1"));
    // Sends the texts of the edits as they stand, in field order, so unsaved typing is included.
    connect(akcja(dane, QStringLiteral("DaneGoscia1"), QStringLiteral("Dane osobowe &gościa…")), &QAction::triggered,
            this, [this] {
                QStringList t;
                for (const QLineEdit *e : m_pola)
                    t.append(e->text());
                emit daneOsobowe(t);
            });
    connect(akcja(dane, QStringLiteral("Przechowywanie1"), QStringLiteral("&Przechowywanie danych…")),
            &QAction::triggered, this, &Tbaza_f::przechowywanieDanych);

    QMenu *dodatki = pasek->addMenu(QStringLiteral("&Dodatki"));
    connect(akcja(dodatki, QStringLiteral("Notatnik1"), QStringLiteral("&Notatnik")), &QAction::triggered, this,
            &Tbaza_f::Notatnik1Click);

    // FormCreate disables these menus and Inicjacja enables them only once the base is open.
    m_menu = {baza, edycja, widok, wydruki, dane, dodatki};
}

// Called after construction.
void Tbaza_f::FormCreate()
{
    setWindowTitle(QStringLiteral("Baza gości"));
    m_korzen = m_sesja.korzen();
    // A data root that cannot be written opens read-only: said once, in the title and a notice.
    m_tylkoDoOdczytu = oznaczTylkoDoOdczytu(*this, m_korzen);
    m_edytor->ustawTylkoDoOdczytu(m_tylkoDoOdczytu);
    m_przegladarka->ustawTylkoDoOdczytu(m_tylkoDoOdczytu);
    // Only these three buttons are disabled; e1Click and Czcionkadruku1Click check the flag
    // themselves, and e2Click does not check it here.
    for (QPushButton *b : {m_dodaj, m_zapisz, m_usun})
        b->setEnabled(!m_tylkoDoOdczytu);
    m_przegladarka->coszukac()->clear();
    m_przegladarka->label9()->clear();
    for (QMenu *m : m_menu)
        m->menuAction()->setEnabled(false);
    CzyscPola();
    Inicjacja();
}

void Tbaza_f::Inicjacja()
{
    // Filter edits, search text, sort key 1, view 1, filtered flag off and the list font.
    m_przegladarka->otworz(m_korzen, plikiGosci(), 1, 1);
    // The clock shows the time by default.
    d2Click();
    m_timer->start();
    m_edytor->zakonczDodawanie();
    // If the guest base cannot be created, the error is shown and the method stops here, leaving
    // the menus disabled and the list unbuilt.
    if (Wynik w = goscie::utworzBazeGdyBrak(m_korzen); !w) {
        pokazBladPliku(w);
        return;
    }
    m_przegladarka->ustawBiezacyIndeks(0);
    // A last record cut short is reported; the whole records are listed and the tail stays in the file.
    pokazBladPliku(goscie::sprawdzCalosc(m_korzen));
    CzyscPola();
    static_cast<void>(BudujListe()); // an error is shown; whatever was read is listed
    m_przegladarka->listaClick();
    m_przegladarka->wlaczNawigacje(true);
    for (QMenu *m : m_menu)
        m->menuAction()->setEnabled(true);
    // Fills the clock at once instead of after the first tick.
    Timer1Timer();
}

void Tbaza_f::CzyscPola()
{
    // The model is reset before being shown; pokazGoscia does not touch m_zmieniony, so it is
    // cleared afterwards.
    m_gosc = Gosc();
    pokazGoscia();
    m_zmieniony = false;
}

void Tbaza_f::pokazGoscia()
{
    // The flag keeps the textChanged handlers from writing back into m_gosc while the edits are
    // filled.
    m_ladowanie = true;
    // Only edits whose text differs are set, so unchanged fields raise no textChanged; edit i
    // shows field i of Gosc::Pole.
    for (int i = 0; i < m_pola.size(); ++i)
        if (m_pola[i]->text() != m_gosc.tekst(Gosc::Pole(i)))
            m_pola[i]->setText(m_gosc.tekst(Gosc::Pole(i)));
    m_ladowanie = false;
}

void Tbaza_f::PodstawDoFormatki(const QByteArray &rekord)
{
    m_gosc = Gosc::zRekordu(rekord);
    pokazGoscia();
    m_zmieniony = false;
}

QByteArray Tbaza_f::PodstawDoPliku(const QByteArray &podstawa) { return m_gosc.doRekordu(podstawa); }

Wynik Tbaza_f::BudujListe() { return m_przegladarka->budujListe(); }

bool Tbaza_f::trybDodawania() const { return m_edytor->dodawanie(); }

void Tbaza_f::SpeedButton7Click() { m_edytor->SpeedButton7Click(); }

void Tbaza_f::SpeedButton5Click() { m_edytor->SpeedButton5Click(); }

void Tbaza_f::SpeedButton4Click() { m_edytor->SpeedButton4Click(); }

// A remembered entry is refused in read-only mode with the program's notice.
void Tbaza_f::e1Click()
{
    if (m_tylkoDoOdczytu)
        return odmowZapisu(m_korzen);
    m_edytor->e1Click();
}

void Tbaza_f::e2Click() { m_edytor->e2Click(); }

void Tbaza_f::Button2Click() { m_wybor->pokaz(MiejsceWyboru); }

// The two view actions are kept mutually exclusive by hand, and the clock is redrawn immediately.
void Tbaza_f::d1Click()
{
    m_pokazDate = true;
    m_d1->setChecked(true);
    m_d2->setChecked(false);
    Timer1Timer();
}

void Tbaza_f::d2Click()
{
    m_pokazDate = false;
    m_d1->setChecked(false);
    m_d2->setChecked(true);
    Timer1Timer();
}

// The list stays disabled for as long as a new entry is being added.
void Tbaza_f::Timer1Timer()
{
    m_przegladarka->lista()->setEnabled(!m_edytor->dodawanie());
    const QDateTime teraz = zegar().teraz();
    const QLocale l;
    // Date in the locale's short format, or the time as e.g. "14:05:09".
    m_zegar->setText(m_pokazDate ? l.toString(teraz.date(), QLocale::ShortFormat)
                                 : l.toString(teraz.time(), QStringLiteral("HH:mm:ss")));
    m_przegladarka->odswiez();
}

void Tbaza_f::Notatnik1Click()
{
    emit notatnik(QString::fromLatin1(goscie::Notatki), QStringLiteral("Moje notatki"));
}

void Tbaza_f::Czcionkadruku1Click()
{
    if (m_tylkoDoOdczytu)
        return odmowZapisu(m_korzen);
    ZapiszFonty(m_sesja);
}

// Nothing is printed for an empty list; the records are read from the guest base itself, and a
// read error is shown in place of printing.
void Tbaza_f::Wydrukaktualnejlisty1Click()
{
    if (m_przegladarka->liczbaLinii() == 0)
        return;
    const WynikZ<QList<QByteArray>> lista = m_baza->lista();
    if (!lista) {
        pokazBladPliku(lista);
        return;
    }
    const QList<QByteArray> &rekordy = *lista;
    // rekordy is captured by reference, so the callback is valid only while this method runs;
    // printing happens only when the print font could be read.
    drukuj([this, &rekordy](Drukarka &d) {
        if (CzcionkaDruku czcionka; CzytajFonty(m_sesja, czcionka))
            drukujListe(d, rekordy, czcionka);
    }, QStringLiteral("lista_gosci"));
}

// Prints the model on the form, which includes edits not yet saved.
void Tbaza_f::Nadrukarce1Click()
{
    const QStringList teksty = m_gosc.teksty();
    drukuj([this, &teksty](Drukarka &d) {
        if (CzcionkaDruku czcionka; CzytajFonty(m_sesja, czcionka))
            drukujKarte(d, teksty, czcionka);
    }, QStringLiteral("karta_goscia"));
}

void Tbaza_f::Dopliku1Click()
{
    std::optional<QString> wybrany =
        dialogi().zapiszPlik(QStringLiteral("Zapisz kartę gościa"), m_korzen, QStringLiteral("Pliki tekstowe (*.txt)"));
    // A cancelled dialog or an empty name writes nothing.
    if (!wybrany || wybrany->isEmpty())
        return;
    QString s = *wybrany;
    // A name without an extension gets ".txt": "karta" becomes "karta.txt", while "karta.csv" is
    // kept.
    if (QFileInfo(s).suffix().isEmpty())
        s += QStringLiteral(".txt");
    if (Wynik w = zapiszKarte(s, m_gosc.teksty()); !w)
        pokazBladPliku(w);
}

void Tbaza_f::BitBtn6Click()
{
    // Setting m_zakonczony in zapytajIWygas lets the closeEvent that close() raises accept without
    // asking a second time.
    if (zapytajIWygas())
        close();
}

void Tbaza_f::Wyjciezprogramu1Click() { BitBtn6Click(); }

void Tbaza_f::Wygaszaj() { wygasOkno(*this); }

bool Tbaza_f::zapytajIWygas()
{
    // On No, nothing changes and false is returned; on Yes the window fades, stops taking input,
    // stops the clock and records that work has ended.
    if (!dialogi().pytanie(QStringLiteral("Koniec pracy ?")))
        return false;
    Wygaszaj();
    setEnabled(false);
    m_timer->stop();
    m_zakonczony = true;
    return true;
}

// Closing the window any other way asks the same question; nothing is written at exit.
void Tbaza_f::closeEvent(QCloseEvent *e)
{
    // A window already ended by Koniec or the menu closes without the question; otherwise the same
    // question decides, and a No leaves the window open.
    if (m_zakonczony || zapytajIWygas()) {
        e->accept();
        zakonczProgram();
    } else {
        e->ignore();
    }
}

} // namespace klienci
