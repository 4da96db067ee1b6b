// The main window's controls, their places and the menus.
#include "browser/okna/przegladarka.h"
#include "browser/okna/wybor_wojewodztwa.h"
#include "common/okna/kontrolki.h"
#include "common/sesja.h"
#include "lokatio/okna/baza.h"
#include "lokatio/okna/formy_platnosci.h"
#include "lokatio/okna/panel_kosztow.h"
#include "lokatio/okna/wymiana_gosci.h"
#include "common/okna/pole_kwoty.h"
#include "lokatio/parametry_rejestru.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTimer>

using kontrolki::akcja;
using kontrolki::przycisk;

namespace {

// Size of the central area. All panels and controls below use absolute geometry inside it, with no
// layouts.
const int SzerokoscOkna = 994;
const int WysokoscOkna = 648;

// The object name is set only when one is given. Labels made with an empty name, such as the field
// captions in dodajPole, can't be found by name.
QLabel *etykieta(QWidget *rodzic, const QString &nazwa, const QString &tekst, const QRect &miejsce)
{
    auto *l = new QLabel(tekst, rodzic);
    if (!nazwa.isEmpty())
        l->setObjectName(nazwa);
    l->setGeometry(miejsce);
    return l;
}

// Each entry becomes one line of Memo1 after the join in zbudujFormularz. The empty QString
// entries give blank lines, and long sentences are split over several entries so they break at
// fixed points.
QStringList tekstPomocy()
{
    return {
        QStringLiteral("Aktualnie apartament jest wolny."),
        QString(),
        QStringLiteral("Aby zameldować w nim gościa należy:"),
        QStringLiteral("1. Podać dane personalne gościa."),
        QStringLiteral("2. Podać adres zamieszkania."),
        QStringLiteral("3. Województwo można pobrać z listy podpowiedzi która pojawi sie po naciśnięciu przycisku ?"),
        QStringLiteral("4. Wpisać adres poczty elektronicznej oraz telefon. "),
        QStringLiteral("5. Wpisać zakres dat pobytu gościa , pamietając o formacie RRRR-MM-DD"),
        QStringLiteral("6. Podać jednostkową cenę za nocleg."),
        QStringLiteral("7. Na podstawie dat nastąpi obliczenie ilości noclegów i wyliczenie sumarycznej ceny za te "),
        QStringLiteral("noclegi."),
        QStringLiteral("8. W polu uwag można wpisać dodatkowe informacje o zameldowanym gościu."),
        QString(),
        QStringLiteral("9. W momencie wpisania nazwiska natąpi uaktywnienie dodatkowych przycisków oraz obszaru "),
        QStringLiteral("wpisu "),
        QStringLiteral("kosztów."),
        QStringLiteral("10.Po zakończeniu pobytu gościa w apartamencie należy go wymeldować uruchamiając przycisk "),
        QStringLiteral("Wymeldowania co "),
        QStringLiteral("spowoduje przeniesienie wszystkich danych do archiwum i pozostawienie czystej formatki "),
        QStringLiteral("apartamentu. "),
    };
}

} // namespace

// `m_rejestr` is built in the initializer list from the session root and ZestawBazy::biezaca(), so
// it exists before EdytorWpisu receives it below.
Tbaza_f::Tbaza_f(Sesja &sesja, QWidget *parent)
    : QMainWindow(parent), m_sesja(sesja), m_rejestr(sesja.korzen(), ZestawBazy::biezaca())
{
    setObjectName(QStringLiteral("baza_f"));
    // Because of CustomizeWindowHint, only the listed hints are shown: a title and a minimize
    // button, with no close or maximize button. The window is left through "&Koniec" or "&Wyjście
    // z programu".
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
    auto *srodek = new QWidget(this);
    srodek->setObjectName(QStringLiteral("obszar"));
    srodek->setFixedSize(SzerokoscOkna, WysokoscOkna);
    srodek->setAutoFillBackground(true);
    QPalette paleta = srodek->palette();
    paleta.setColor(QPalette::Window, Qt::white);
    srodek->setPalette(paleta);
    setCentralWidget(srodek);

    // dodajPole stores each edit at its field index, so the vector must have LiczbaPol slots
    // before zbudujFormularz runs.
    m_pola.resize(RekordPobytu::LiczbaPol);
    m_przegladarka = new Przegladarka(parametryRejestru(), srodek);
    // The lambda uses `m_panel1` and `m_panel2`, which are made only by the builders below, so
    // this signal must not arrive before they run.
    connect(m_przegladarka, &Przegladarka::ustawPanele, this, [this](bool wl) {
        m_panel1->setEnabled(wl);
        m_panel2->setEnabled(wl);
    });

    // Order matters. zbudujPanelListy fills `m_dodaj` and `m_kategorie`, which the editor and cost
    // panel read. zbudujFormularz makes `m_panel2`, `m_panel3` and `m_pola`, which the exchange,
    // cost panel and picker use. zbudujMenu must come before setFixedSize reads the menu bar
    // height.
    zbudujPanelListy();
    zbudujFormularz();
    zbudujMenu();
    // The filter panel is raised after the panels are built so that none of them covers it.
    m_przegladarka->panelFiltru()->raise();

    // The record editor works on this form and on the store of the open base.
    m_edytor = new EdytorWpisu(*m_przegladarka, *this, m_rejestr, m_dodaj, this);
    // When adding changes, the Timer1 handler runs once at once, outside its 100 ms timer.
    connect(m_edytor, &EdytorWpisu::dodawanieZmienione, this, [this] { Timer1Timer(); });
    // The cost panel in Panel3, driven by the category buttons and "Podsumowanie"; unsaved cost lines
    // are never left without a question.
    PrzyciskiKosztow przyciski;
    // The bound is both the category count and the number of buttons built, so a mismatch leaves
    // the extra slots unset instead of reading past the list. Button i is mapped to category i in
    // the order of the list in zbudujPanelListy.
    for (int i = 0; i < koszty::LiczbaKategorii && i < m_kategorie.size(); ++i)
        przyciski.kategorie[i] = m_kategorie[i];
    przyciski.podsumowanie = m_podsumowanie;
    // Both lambdas are read on each call, so the panel always works on the stay held now in
    // `m_pobyt` and on the current root.
    m_panelKosztow = new PanelKosztow(
        m_panel3, przyciski, [this] { return m_pobyt.identyfikator(); }, [this] { return m_korzen; });
    // The browser calls this guard when it needs to know whether the current record may be left;
    // the answer comes from the cost panel's state at that moment.
    m_przegladarka->ustawStraz([this] { return m_panelKosztow->mozeOpuscic(); });
    // The guest exchange over the form and the voivodeship picker.
    m_wymiana = new WymianaGosci(m_panel2, m_sesja);
    // A guest chosen in the exchange is copied into the stay, which is then marked as changed and
    // redrawn on the form; nothing is saved here.
    connect(m_wymiana, &WymianaGosci::wybrano, this, [this](const Gosc &g) {
        m_pobyt.ustawGoscia(g);
        m_zmieniony = true;
        pokazPobyt();
    });
    // The picker writes into the voivodeship edit, which exists only once zbudujFormularz has run.
    m_wybor = new WyborWojewodztwa(centralWidget(), m_pola[RekordPobytu::Wojewodztwo]);

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    // Both timers are only set up here, at 100 ms each; nothing in this constructor starts them.
    m_timer1->setInterval(100);
    connect(m_timer1, &QTimer::timeout, this, &Tbaza_f::Timer1Timer);
    m_timer2 = new QTimer(this);
    m_timer2->setObjectName(QStringLiteral("Timer2"));
    m_timer2->setInterval(100);
    connect(m_timer2, &QTimer::timeout, this, &Tbaza_f::Timer2Timer);

    // The window height adds the menu bar's height to the 648 px central area, so the fixed-size
    // central widget is not squeezed.
    setFixedSize(SzerokoscOkna, WysokoscOkna + menuBar()->sizeHint().height());

    // When no system tray is available, no tray icon is made.
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        m_tray = new QSystemTrayIcon(style()->standardIcon(QStyle::SP_ComputerIcon), this);
        m_tray->setToolTip(QStringLiteral("Lokatio"));
        m_tray->show();
    }
}

Tbaza_f::~Tbaza_f() = default;

// Places the caption in [x, x + szerokoscEtykiety - 6] and the edit from x + szerokoscEtykiety.
// For "Imię" (x 6, caption width 104), the caption spans 6..104 and the edit starts at 110 and is
// 220 wide. With empty text no caption is made, which keeps the extra Uwagi rows aligned under the
// first.
QLineEdit *Tbaza_f::dodajPole(QWidget *rodzic, RekordPobytu::Pole p, const QString &tekst, int x, int y,
                              int szerokoscEtykiety, int szerokosc)
{
    auto *e = new QLineEdit(rodzic);
    e->setObjectName(QString::fromLatin1(RekordPobytu::nazwa(p)));
    e->setAccessibleName(tekst);
    e->setGeometry(x + szerokoscEtykiety, y, szerokosc, 24);
    if (!tekst.isEmpty()) {
        QLabel *l = etykieta(rodzic, QString(), tekst, QRect(x, y, szerokoscEtykiety - 6, 24));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setBuddy(e);
    }
    m_pola[p] = e;
    // `p` is captured by value, so each edit reports its own field to poleZmienione on every text
    // change, including changes made in code.
    connect(e, &QLineEdit::textChanged, this, [this, p](const QString &t) { poleZmienione(p, t); });
    return e;
}

// Builds the 330 px left panel. It moves the browser's own list, search and sort widgets into it
// at fixed places, then adds the record buttons, six cost category buttons, Label6 and "&Koniec".
void Tbaza_f::zbudujPanelListy()
{
    auto *panel = new QFrame(centralWidget());
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setGeometry(0, 0, 330, WysokoscOkna);
    m_panel1 = panel;
    Przegladarka *p = m_przegladarka;

    // show() is needed because a widget moved to a new parent with setParent is hidden until shown
    // again.
    auto umiesc = [panel](QWidget *w, const QRect &miejsce) {
        w->setParent(panel);
        w->setGeometry(miejsce);
        w->show();
    };
    umiesc(p->label8(), QRect(8, 6, 200, 18));
    umiesc(p->label9(), QRect(212, 6, 110, 18));
    p->label9()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    umiesc(p->lista(), QRect(8, 26, 314, 296));
    umiesc(p->etykietaSzukania(), QRect(8, 326, 314, 18));
    umiesc(p->coszukac(), QRect(8, 346, 236, 24));
    umiesc(p->przyciskEnter(), QRect(248, 346, 74, 24));
    const QList<QPushButton *> nawigacja = p->nawigacja();
    for (int i = 0; i < nawigacja.size(); ++i)
        umiesc(nawigacja[i], QRect(8 + i * 44, 376, 40, 24));
    umiesc(p->przyciskSzukaj(), QRect(186, 376, 136, 24));
    umiesc(p->przyciskRosnaco(), QRect(8, 404, 155, 24));
    umiesc(p->przyciskMalejaco(), QRect(167, 404, 155, 24));

    auto *linia = new QFrame(panel);
    linia->setFrameShape(QFrame::HLine);
    linia->setGeometry(8, 434, 314, 4);

    // These four buttons are kept in members; `m_dodaj` is later handed to EdytorWpisu.
    m_dodaj = przycisk(panel, QStringLiteral("SpeedButton7"), QStringLiteral("Dodaj wpis"), QRect(8, 442, 100, 26));
    m_zapisz = przycisk(panel, QStringLiteral("SpeedButton5"), QStringLiteral("Zapisz"), QRect(112, 442, 100, 26));
    m_usun = przycisk(panel, QStringLiteral("SpeedButton4"), QStringLiteral("Usuń z listy"), QRect(216, 442, 106, 26));
    m_wymeldowanie =
        przycisk(panel, QStringLiteral("SpeedButton22"), QStringLiteral("Wymeldowanie"), QRect(8, 472, 155, 26));
    connect(przycisk(panel, QStringLiteral("SpeedButton9"), QStringLiteral("Szczegóły"), QRect(167, 472, 155, 26)),
            &QPushButton::clicked, this, &Tbaza_f::szczegoly);
    connect(m_dodaj, &QPushButton::clicked, this, &Tbaza_f::SpeedButton7Click);
    connect(m_zapisz, &QPushButton::clicked, this, &Tbaza_f::SpeedButton5Click);
    connect(m_usun, &QPushButton::clicked, this, &Tbaza_f::SpeedButton4Click);
    connect(m_wymeldowanie, &QPushButton::clicked, this, &Tbaza_f::SpeedButton22Click);

    auto *linia2 = new QFrame(panel);
    linia2->setFrameShape(QFrame::HLine);
    linia2->setGeometry(8, 502, 314, 4);
    const QList<QPair<QString, QString>> kategorie = {
        {QStringLiteral("SpeedButton12"), QStringLiteral("Konsumpcja")},
        {QStringLiteral("SpeedButton11"), QStringLiteral("Transport")},
        {QStringLiteral("SpeedButton14"), QStringLiteral("Konferencje")},
        {QStringLiteral("SpeedButton10"), QStringLiteral("Internet")},
        {QStringLiteral("SpeedButton15"), QStringLiteral("Serwis kawowy")},
        {QStringLiteral("SpeedButton16"), QStringLiteral("Inne")},
    };
    // Two rows of three, 104 px apart across and 30 px down. For i = 4 ("Serwis kawowy"), x = 8 +
    // 1*104 = 112 and y = 510 + 1*30 = 540. The list order fixes the order of `m_kategorie`.
    for (int i = 0; i < kategorie.size(); ++i)
        m_kategorie << przycisk(panel, kategorie[i].first, kategorie[i].second,
                                QRect(8 + (i % 3) * 104, 510 + (i / 3) * 30, 102, 26));
    m_podsumowanie =
        przycisk(panel, QStringLiteral("SpeedButton13"), QStringLiteral("Podsumowanie"), QRect(8, 570, 314, 26));

    // Starts as "00:00:00", drawn 3 points larger and bold.
    m_label6 = kontrolki::etykietaWartosci(panel, QStringLiteral("Label6"), QStringLiteral("00:00:00"), QRect(8, 612, 150, 28));
    QFont f = m_label6->font();
    f.setPointSize(f.pointSize() + 3);
    f.setBold(true);
    m_label6->setFont(f);
    m_koniec = przycisk(panel, QStringLiteral("BitBtn6"), QStringLiteral("&Koniec"), QRect(222, 612, 100, 28));
    connect(m_koniec, &QPushButton::clicked, this, &Tbaza_f::BitBtn6Click);
}

// Builds the right panel (x 330, width 664) with the header labels, the stay form in two columns,
// the action buttons, Panel3 for costs and the Memo1 help text at the same place.
void Tbaza_f::zbudujFormularz()
{
    using R = RekordPobytu;
    auto *panel = new QFrame(centralWidget());
    panel->setObjectName(QStringLiteral("Panel2"));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setGeometry(330, 0, SzerokoscOkna - 330, WysokoscOkna);
    m_panel2 = panel;

    m_label1 = kontrolki::etykietaWartosci(panel, QStringLiteral("Label1"), QString(), QRect(10, 6, 260, 22));
    QFont pogrubiona = m_label1->font();
    pogrubiona.setBold(true);
    pogrubiona.setPointSize(pogrubiona.pointSize() + 2);
    m_label1->setFont(pogrubiona);
    etykieta(panel, QStringLiteral("Label25"), QStringLiteral("ID meldunku"), QRect(300, 6, 90, 22))
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_label12 = kontrolki::etykietaWartosci(panel, QStringLiteral("Label12"), QString(), QRect(396, 6, 110, 22));
    m_label12->setFont(pogrubiona);
    m_label28 = kontrolki::etykietaWartosci(panel, QStringLiteral("Label28"), QString(), QRect(540, 6, 114, 22));
    m_label28->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // Left and right column starts and their caption widths. A right-column edit such as
    // "Nazwisko" starts at 330 + 116 = 446 and, being 210 wide, ends at 656, inside the 664 px
    // panel.
    const int xa = 6, xb = 330, le = 104, lb = 116;
    dodajPole(panel, R::Apartament, QStringLiteral("Nr apartamentu"), xa, 34, le, 100);
    dodajPole(panel, R::Imie, QStringLiteral("Imię"), xa, 62, le, 220);
    dodajPole(panel, R::Nazwisko, QStringLiteral("Nazwisko"), xb, 62, lb, 210);
    dodajPole(panel, R::Adres, QStringLiteral("Adres"), xa, 90, le, 220);
    dodajPole(panel, R::Miejscowosc, QStringLiteral("Miejscowość"), xb, 90, lb, 210);
    dodajPole(panel, R::Wojewodztwo, QStringLiteral("Województwo"), xa, 118, le, 188);
    // x = 6 + 104 + 192 = 302, just after the voivodeship edit, which ends at 110 + 188 = 298.
    QPushButton *b3 = przycisk(panel, QStringLiteral("Button3"), QStringLiteral("?"), QRect(xa + le + 192, 118, 28, 24));
    b3->setAccessibleName(QStringLiteral("Wybierz województwo"));
    connect(b3, &QPushButton::clicked, this, [this] { m_wybor->pokaz(QRect(16, 16, 321, 593)); });
    dodajPole(panel, R::Telefon, QStringLiteral("Telefon"), xb, 118, lb, 210);
    dodajPole(panel, R::Poczta, QStringLiteral("E-mail"), xa, 146, le, 220);

    // The combo box is editable, but NoInsert keeps typed text out of its list. It is not made by
    // dodajPole, so it gets no entry in `m_pola`; its text reaches poleZmienione under
    // Formaplatnosci through editTextChanged.
    m_formaplatnosci = new QComboBox(panel);
    m_formaplatnosci->setObjectName(QStringLiteral("formaplatnosci"));
    m_formaplatnosci->setEditable(true);
    m_formaplatnosci->setInsertPolicy(QComboBox::NoInsert);
    m_formaplatnosci->setAccessibleName(QStringLiteral("Forma płatności"));
    m_formaplatnosci->setGeometry(xb + lb, 146, 210, 24);
    // The root is read through the lambda at each use, not fixed now.
    podlaczFormyPlatnosci(m_formaplatnosci, [this] { return m_korzen; });
    connect(m_formaplatnosci, &QComboBox::editTextChanged, this,
            [this](const QString &t) { poleZmienione(RekordPobytu::Formaplatnosci, t); });
    QLabel *lf = etykieta(panel, QString(), QStringLiteral("Forma płatności"), QRect(xb, 146, lb - 6, 24));
    lf->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lf->setBuddy(m_formaplatnosci);

    dodajPole(panel, R::Oddaty, QStringLiteral("Od daty"), xa, 174, le, 110);
    // The "?" buttons sit right after their date edits. For "Od daty", x = 6 + 104 + 114 = 224
    // after the edit at 110..220; for "Do daty", x = 330 + 116 + 114 = 560 after 446..556.
    auto *b1 = przycisk(panel, QStringLiteral("Button1"), QStringLiteral("?"), QRect(xa + le + 114, 174, 28, 24));
    b1->setAccessibleName(QStringLiteral("Dzisiejsza data od"));
    dodajPole(panel, R::Dodaty, QStringLiteral("Do daty"), xb, 174, lb, 110);
    auto *b2 = przycisk(panel, QStringLiteral("Button2"), QStringLiteral("?"), QRect(xb + lb + 114, 174, 28, 24));
    b2->setAccessibleName(QStringLiteral("Dzisiejsza data do"));
    connect(b1, &QPushButton::clicked, this, &Tbaza_f::Button1Click);
    connect(b2, &QPushButton::clicked, this, &Tbaza_f::Button2Click);

    // The number of nights is read-only here; it is filled from outside and not typed by the user.
    dodajPole(panel, R::Ilenocy, QStringLiteral("Ile nocy"), xa, 202, le, 60)->setReadOnly(true);
    ograniczDoKwoty(dodajPole(panel, R::Cena, QStringLiteral("Cena"), xb, 202, lb, 80));
    // "Razem" shares the Cena row. Its caption starts at 446 + 80 = 526 with width 56, so the edit
    // spans 582..656.
    QLineEdit *razem = dodajPole(panel, R::Razem, QStringLiteral("Razem"), xb + lb + 80, 202, 56, 74);
    razem->setReadOnly(true);
    // Events for Cena and Razem pass through this window's eventFilter before the edits get them.
    m_pola[R::Cena]->installEventFilter(this);
    razem->installEventFilter(this);

    dodajPole(panel, R::Uwaga1, QStringLiteral("Uwagi"), xa, 232, le, 544);
    // Uwaga1 + i assumes the four note fields are consecutive in RekordPobytu::Pole. Rows fall at
    // y = 259, 286 and 313, and the last ends at 337, above the buttons at 344. With no caption,
    // the accessible name and row number are set by hand.
    for (int i = 1; i < 4; ++i) {
        QLineEdit *e = dodajPole(panel, RekordPobytu::Pole(R::Uwaga1 + i), QString(), xa, 232 + i * 27, le, 544);
        e->setAccessibleName(QStringLiteral("Uwagi"));
        e->setAccessibleDescription(QStringLiteral("wiersz %1").arg(i + 1));
    }

    const QList<QPair<QString, QString>> przyciski = {
        {QStringLiteral("SpeedButton23"), QStringLiteral("Wstaw dane")},
        {QStringLiteral("SpeedButton24"), QStringLiteral("Dopisz dane")},
        {QStringLiteral("SpeedButton18"), QStringLiteral("E-mail")},
        {QStringLiteral("SpeedButton20"), QStringLiteral("O apartamencie")},
        {QStringLiteral("SpeedButton19"), QStringLiteral("Koperta")},
    };
    // b[0]..b[4] follow the order of `przyciski`, so reordering that list changes which handler
    // each button gets. For i = 4, x = 10 + 4*129 = 526 and the button ends at 651.
    QList<QPushButton *> b;
    for (int i = 0; i < przyciski.size(); ++i)
        b << przycisk(panel, przyciski[i].first, przyciski[i].second, QRect(10 + i * 129, 344, 125, 26));
    b[4]->setToolTip(QStringLiteral("Wydruk koperty"));
    connect(b[0], &QPushButton::clicked, this, &Tbaza_f::SpeedButton23Click);
    connect(b[1], &QPushButton::clicked, this, &Tbaza_f::SpeedButton24Click);
    connect(b[2], &QPushButton::clicked, this, &Tbaza_f::email);
    connect(b[3], &QPushButton::clicked, this, &Tbaza_f::oApartamencie);
    connect(b[4], &QPushButton::clicked, this, &Tbaza_f::koperta);

    // Panel3 and Memo1 share the rectangle 10, 378, 644x262. Memo1 is created later as a sibling,
    // so it stacks above Panel3 while both are visible.
    m_panel3 = new QFrame(panel);
    m_panel3->setObjectName(QStringLiteral("Panel3"));
    m_panel3->setFrameShape(QFrame::StyledPanel);
    m_panel3->setGeometry(10, 378, 644, 262);

    m_memo1 = new QPlainTextEdit(panel);
    m_memo1->setObjectName(QStringLiteral("Memo1"));
    m_memo1->setAccessibleName(QStringLiteral("Pomoc"));
    m_memo1->setReadOnly(true);
    m_memo1->setGeometry(10, 378, 644, 262);
    m_memo1->setPlainText(tekstPomocy().join(QLatin1Char('\n')));
    m_memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

// A linear search by object name over the top-level menus built by `nowe` only. It returns nullptr
// for any other name, including the "Opcjedruku1" submenu.
QMenu *Tbaza_f::menu(const QString &nazwa) const
{
    for (QMenu *m : m_menu)
        if (m->objectName() == nazwa)
            return m;
    return nullptr;
}

void Tbaza_f::zbudujMenu()
{
    // Adds a menu to the bar, names the menu and its bar action (with the suffix "_akcja"), and
    // records it in `m_menu`, which is what menu() searches.
    auto nowe = [this](const QString &nazwa, const QString &napis) {
        QMenu *m = menuBar()->addMenu(napis);
        m->setObjectName(nazwa);
        m->menuAction()->setObjectName(nazwa + QStringLiteral("_akcja"));
        m_menu << m;
        return m;
    };
    Przegladarka *p = m_przegladarka;

    QMenu *baza = nowe(QStringLiteral("Baza1"), QStringLiteral("&Baza"));
    connect(akcja(baza, QStringLiteral("Danefirmy1"), QStringLiteral("Dane firmy")), &QAction::triggered, this,
            &Tbaza_f::daneFirmy);
    connect(akcja(baza, QStringLiteral("Terminarzzaj1"), QStringLiteral("Terminarz - Rezerwacje")), &QAction::triggered, this,
            &Tbaza_f::terminarz);
    connect(akcja(baza, QStringLiteral("Papeteria1"), QStringLiteral("Papeteria")), &QAction::triggered, this,
            &Tbaza_f::papeteria);
    connect(akcja(baza, QStringLiteral("Ochronadanych1"), QStringLiteral("Ochrona danych")), &QAction::triggered, this,
            &Tbaza_f::ochronaDanych);
    baza->addSeparator();
    connect(akcja(baza, QStringLiteral("Bazaapartamentw1"), QStringLiteral("Baza apartamentów")),
            &QAction::triggered, this, &Tbaza_f::Bazaapartamentw1Click);
    connect(akcja(baza, QStringLiteral("Archiwa1"), QStringLiteral("Archiwa")), &QAction::triggered, this,
            &Tbaza_f::Archiwa1Click);
    connect(akcja(baza, QStringLiteral("Bazagoci1"), QStringLiteral("Baza gości")), &QAction::triggered, this,
            [this] { m_wymiana->Bazagoci1Click(); });
    connect(akcja(baza, QStringLiteral("Daneosobowe1"), QStringLiteral("Dane osobowe gościa")), &QAction::triggered,
            this, &Tbaza_f::daneOsobowe);
    baza->addSeparator();
    // The sort submenu belongs to the browser and is only inserted here.
    baza->addMenu(p->menuSortowania());
    connect(akcja(baza, QStringLiteral("Narzdziaadministratora1"), QStringLiteral("Narzędzia administratora")), &QAction::triggered, this,
            &Tbaza_f::narzedziaAdministratora);
    baza->addSeparator();
    connect(akcja(baza, QStringLiteral("Wyjciezprogramu1"), QStringLiteral("&Wyjście z programu")),
            &QAction::triggered, this, &Tbaza_f::Wyjciezprogramu1Click);

    QMenu *edycja = nowe(QStringLiteral("Edycja1"), QStringLiteral("&Edycja"));
    connect(akcja(edycja, QStringLiteral("e1"), QStringLiteral("Zapamiętaj wpis")), &QAction::triggered, this,
            &Tbaza_f::e1Click);
    connect(akcja(edycja, QStringLiteral("e2"), QStringLiteral("Wstaw wpis")), &QAction::triggered, this,
            &Tbaza_f::e2Click);
    edycja->addSeparator();
    connect(akcja(edycja, QStringLiteral("Edytorformpatnoci1"), QStringLiteral("Edytor form płatności")), &QAction::triggered, this,
            &Tbaza_f::edytorFormPlatnosci);
    connect(akcja(edycja, QStringLiteral("Definiowaniekonsumcji1"), QStringLiteral("Definiowanie konsumpcji")), &QAction::triggered, this,
            &Tbaza_f::definiowanieKonsumpcji);
    edycja->addSeparator();
    connect(akcja(edycja, QStringLiteral("StawkaVatnoclegw1"), QStringLiteral("Stawka Vat noclegów")),
            &QAction::triggered, this, &Tbaza_f::StawkaVatnoclegw1Click);
    connect(akcja(edycja, QStringLiteral("Dugostrony1"), QStringLiteral("Długość strony")), &QAction::triggered,
            this, &Tbaza_f::Dugostrony1Click);
    // Built with addMenu instead of `nowe`, so this submenu is not in `m_menu`.
    QMenu *opcje = edycja->addMenu(QStringLiteral("Opcje druku"));
    opcje->setObjectName(QStringLiteral("Opcjedruku1"));
    m_dr1 = akcja(opcje, QStringLiteral("dr1"), QStringLiteral("Drukuj polskie znaki"));
    m_dr2 = akcja(opcje, QStringLiteral("dr2"), QStringLiteral("Drukuj bez polskich znaków"));
    // Both print options are checkable but not in an exclusive action group, so checking one does
    // not uncheck the other by itself.
    m_dr1->setCheckable(true);
    m_dr2->setCheckable(true);
    connect(m_dr1, &QAction::triggered, this, &Tbaza_f::dr1Click);
    connect(m_dr2, &QAction::triggered, this, &Tbaza_f::dr2Click);
    connect(akcja(edycja, QStringLiteral("Czcionkadruku1"), QStringLiteral("Czcionka druku")), &QAction::triggered,
            this, &Tbaza_f::Czcionkadruku1Click);

    QMenu *dokumenty = nowe(QStringLiteral("Dokumenty1"), QStringLiteral("Dokumenty"));
    connect(akcja(dokumenty, QStringLiteral("Kp1"), QStringLiteral("Kp")), &QAction::triggered, this,
            &Tbaza_f::kp);
    connect(akcja(dokumenty, QStringLiteral("Kw1"), QStringLiteral("Kw")), &QAction::triggered, this,
            &Tbaza_f::kw);
    dokumenty->addSeparator();
    connect(akcja(dokumenty, QStringLiteral("Rejestrzada1"), QStringLiteral("Rejestr zadań")), &QAction::triggered, this,
            &Tbaza_f::rejestrZadan);
    connect(akcja(dokumenty, QStringLiteral("Vzytnikzada1"), QStringLiteral("Czytnik zadań")), &QAction::triggered, this,
            &Tbaza_f::czytnikZadan);
    connect(akcja(dokumenty, QStringLiteral("Komentarze1"), QStringLiteral("Komentarze")), &QAction::triggered, this,
            &Tbaza_f::komentarze);
    connect(akcja(dokumenty, QStringLiteral("Zestawdokumentw1"), QStringLiteral("Zestaw dokumentów")), &QAction::triggered, this,
            &Tbaza_f::zestawDokumentow);

    QMenu *widok = nowe(QStringLiteral("Widok1"), QStringLiteral("&Widok"));
    // The view and list-font actions come from the browser; this menu only shows them.
    widok->addActions(p->akcjeWidokow());
    widok->addSeparator();
    widok->addAction(p->akcjaCzcionkiListy());
    widok->addSeparator();
    m_d1 = akcja(widok, QStringLiteral("d1"), QStringLiteral("Pokaż &datę"));
    m_d2 = akcja(widok, QStringLiteral("d2"), QStringLiteral("Pokaż &czas"));
    // Date and time are checkable on their own, so both may be on at once.
    m_d1->setCheckable(true);
    m_d2->setCheckable(true);
    connect(m_d1, &QAction::triggered, this, &Tbaza_f::d1Click);
    connect(m_d2, &QAction::triggered, this, &Tbaza_f::d2Click);

    QMenu *dodatki = nowe(QStringLiteral("Dodatki1"), QStringLiteral("&Dodatki"));
    connect(akcja(dodatki, QStringLiteral("Notatnik1"), QStringLiteral("&Notatnik")), &QAction::triggered, this,
            &Tbaza_f::notatnik);
    connect(akcja(dodatki, QStringLiteral("Historiauruchomie1"), QStringLiteral("Historia uruchomień")), &QAction::triggered, this,
            &Tbaza_f::historiaUruchomienWybrana);
    connect(akcja(dodatki, QStringLiteral("Wizytwka1"), QStringLiteral("Wizytówka")), &QAction::triggered, this,
            &Tbaza_f::wizytowka);
    connect(akcja(dodatki, QStringLiteral("Opis1"), QStringLiteral("Opis")), &QAction::triggered, this,
            &Tbaza_f::opis);
}
