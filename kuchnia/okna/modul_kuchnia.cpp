/*
 * The kitchen window where consumption is booked against a guest's register. A guest panel lists
 * the guests from the current base. Choosing one loads that guest's register file into a model,
 * shown in a fixed grid beside a product list read from the definitions file. "Wstaw" opens a
 * numeric keypad over the products, and "Ok" books a line through the register file, which reports
 * conflicts with changes made elsewhere. File watchers and a slow timer rebuild both lists while
 * keeping the chosen rows; fast timers keep the button states and the clock current. Data is
 * loaded and the timers started only in FormCreate, not in the constructor.
 */
#include "kuchnia/okna/modul_kuchnia.h"

#include "common/czcionki.h"
#include "common/korzen.h"
#include "common/kwoty.h"
#include "common/sciezki.h"
#include "common/sesja.h"
#include "common/zegar.h"
#include "common/okna/tylko_do_odczytu.h"
#include "common/okna/aplikacja.h"
#include "common/okna/blad_pliku.h"
#include "common/okna/czcionka_druku.h"
#include "common/okna/dialogi.h"
#include "common/okna/kontrolki.h"
#include "common/okna/okno_pomocnicze.h"
#include "common/okna/wydruk.h"
#include "kuchnia/lista_gosci.h"
#include "kuchnia/wydruk_konsumpcji.h"
#include "ustawienia_budowy.h"

#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QPainter>
#include <QScrollBar>
#include <QScroller>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>

using namespace koszty;
using namespace kuchnia;

namespace {

// Shown by wybranoGoscia whenever an action needs a guest's register file and none is chosen yet.
const QString NajpierwGosc =
    QStringLiteral("Najpierw wybierz gościa: przycisk „Wybór gości”, gość z listy i „Wybierz dane”.");

// The operator's instructions on the guest panel, line by line.
QString instrukcja()
{
    // The lines are joined with newlines; each empty QString becomes a blank line between
    // paragraphs.
    return QStringList{
        QStringLiteral("1. Wybierz z listy dane gościa pensjonatu"),
        QStringLiteral("2. W przypadku gościa z zewnątrz, odszukaj stosowny wpis na liście."),
        QStringLiteral("3. Po wybraniu danych gościa nacisnij przycisk Wybierz dane. Możesz też zaniechać wyboru i "),
        QStringLiteral("powrócić do danych poprzedniego gościa wybierając przycisk Zaniechaj wyboru. W obu "),
        QStringLiteral("przypadkach przejdziesz do modułu wpisu konsumcji."),
        QString(),
        QStringLiteral("4.Przejdziesz do modułu rejestracji konsumcji."),
        QStringLiteral("5. Dla wybranego gościa zobaczysz rejestr jego konsumcji."),
        QStringLiteral("6. Dopisanie kolejnej konsumcji może się odbywac \"ręcznie\". Wówczas nie zapomnij zapisać "),
        QStringLiteral("kosztów."),
        QStringLiteral("7. W przypadku dopisania konsumcji z listy, zapis dokonuje się automatycznie."),
        QString(),
        QStringLiteral("8. Aby wycofać konsumcję która została wstawiona omyłkowo, należy ją wskazać na liście "),
        QStringLiteral("konsumcji i uruchomić przycisk Wycofaj. Wskazana pozycja zostanie usunięta, skorygowana też "),
        QStringLiteral("bedzie sumaryczna cena."),
        QString(),
        QStringLiteral("9. W przypadku gości z zewnątrz należy pamiętać aby po wyjściu gościa uruchomić przycisk "),
        QStringLiteral("Rozliczony. Powoduje on wykasowanie rejestru konsumcji dla tego gościa."),
    }
        .join(u'\n');
}

// Returns a copy of the widget's font with the size set. Passing `gruba` false actively clears
// bold rather than keeping the widget's weight.
QFont czcionka(const QWidget *w, int punkty, bool gruba = false)
{
    QFont f = w->font();
    f.setPointSize(punkty);
    f.setBold(gruba);
    return f;
}

constexpr int WierszDotykowy = 48; // a row a finger hits: list lines and grid rows

// A list line a finger hits; a product line shows its price at the right, whatever the name's length.
class WierszListy : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The width comes from the base delegate; the height is fixed at 48 px, so every row has the
    // same height, as setUniformItemSizes in `lista` expects.
    QSize sizeHint(const QStyleOptionViewItem &o, const QModelIndex &i) const override
    {
        return {QStyledItemDelegate::sizeHint(o, i).width(), WierszDotykowy};
    }
    void paint(QPainter *p, const QStyleOptionViewItem &o, const QModelIndex &i) const override
    {
        // Guest lines carry no RolaCeny. An invalid QVariant converts to a null string, so those
        // lines are painted the default way.
        const QString cena = i.data(RolaCeny).toString();
        if (cena.isNull()) {
            QStyledItemDelegate::paint(p, o, i);
            return;
        }
        // The option is copied and filled from the item, and its text is cleared. The style then
        // draws only the background, selection and focus, and both texts are drawn by hand below.
        QStyleOptionViewItem opcja = o;
        initStyleOption(&opcja, i);
        opcja.text.clear();
        const QWidget *w = opcja.widget;
        QStyle *styl = w ? w->style() : QApplication::style();
        styl->drawControl(QStyle::CE_ItemViewItem, &opcja, p, w);
        // The text area is inset 4 px on the left and 6 px on the right.
        const QRect r = styl->subElementRect(QStyle::SE_ItemViewItemText, &opcja, w).adjusted(4, 0, -6, 0);
        const QFontMetrics fm(opcja.font);
        const int szerokoscCeny = fm.horizontalAdvance(cena);
        // The name gets what the price leaves, minus a 12 px gap. Example: a 300 px area and a 60
        // px price leave 228 px before the name is elided. The max keeps the width non-negative
        // when the price is wider than the area.
        const QString nazwa = fm.elidedText(i.data(RolaNazwy).toString(), Qt::ElideRight,
                                            std::max(0, r.width() - szerokoscCeny - 12));
        p->save();
        // The pen follows the selection state, so both texts use the highlighted-text colour on a
        // selected row.
        p->setPen(opcja.palette.color(QPalette::Normal, opcja.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                             : QPalette::Text));
        p->drawText(r, Qt::AlignLeft | Qt::AlignVCenter, nazwa);
        p->drawText(r, Qt::AlignRight | Qt::AlignVCenter, cena);
        p->restore();
    }
    // These roles lie above Qt::UserRole, which the guest list uses for each guest's key.
    static constexpr int RolaNazwy = Qt::UserRole + 1;
    static constexpr int RolaCeny = Qt::UserRole + 2;
};

// A list a finger can use: rows of 48 px, no horizontal scrolling (a guest line keeps its position out
// of sight beyond the names).
QListWidget *lista(QWidget *rodzic, const QString &nazwa, const QString &opis, const QRect &miejsce)
{
    auto *l = new QListWidget(rodzic);
    l->setObjectName(nazwa);
    l->setAccessibleName(opis);
    l->setGeometry(miejsce);
    l->setFont(czcionka(l, 14));
    // All rows share one height, so the view need not measure each item.
    l->setUniformItemSizes(true);
    l->setTextElideMode(Qt::ElideNone);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The delegate is parented to the list, which owns and deletes it.
    l->setItemDelegate(new WierszListy(l));
    QScroller::grabGesture(l->viewport(), QScroller::TouchGesture); // a finger drags the list
    return l;
}

// A large button of the touch screen that Tab reaches (a tap leaves the focus where it was).
QPushButton *przycisk(QWidget *rodzic, const QString &nazwa, const QString &napis, const QRect &miejsce, int punkty)
{
    QPushButton *b = kontrolki::przyciskDotykowy(rodzic, nazwa, napis, miejsce, punkty);
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

// An arrow button of a list: a large picture, spoken by what it does, Alt+arrow on the keyboard.
QPushButton *strzalka(QWidget *rodzic, const QString &nazwa, const QString &opis, const QIcon &obraz,
                      Qt::Key klawisz, const QRect &miejsce)
{
    // The button has no caption: the icon, accessible name and tooltip carry its meaning.
    QPushButton *b = przycisk(rodzic, nazwa, QString(), miejsce, 16);
    b->setAccessibleName(opis);
    b->setToolTip(opis);
    b->setIcon(obraz);
    b->setIconSize(QSize(48, 48));
    // Both lists' arrows use the same Alt+Up and Alt+Down. Only the buttons on the visible panel
    // respond, and the guest panel and the register are shown in turn.
    b->setShortcut(QKeySequence(Qt::ALT | klawisz));
    return b;
}

QLabel *wartosc(QWidget *rodzic, const QString &nazwa, const QRect &miejsce, int punkty, bool gruba = false)
{
    QLabel *l = kontrolki::etykietaWartosci(rodzic, nazwa, QString(), miejsce);
    l->setFont(czcionka(l, punkty, gruba));
    return l;
}

QLabel *napis(QWidget *rodzic, const QString &nazwa, const QString &tekst, const QRect &miejsce, int punkty,
              bool gruba = false)
{
    QLabel *l = kontrolki::etykieta(rodzic, nazwa, tekst, miejsce);
    l->setFont(czcionka(l, punkty, gruba));
    return l;
}

// A notice in the window itself, for what a timer found (no box pops up under a finger).
QLabel *uwaga(QWidget *rodzic, const QString &nazwa, const QRect &miejsce)
{
    // Bold 12-point dark red text that wraps. Used for the notices the list refreshes leave in the
    // window.
    QLabel *l = wartosc(rodzic, nazwa, miejsce, 12, true);
    l->setWordWrap(true);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(0xa0, 0x10, 0x10));
    l->setPalette(p);
    return l;
}

void wybierz(QListWidget *l, int wiersz)
{
    // Rows outside the list, including -1 and any row of an empty list, are ignored, and the
    // current row stays as it was.
    if (wiersz >= 0 && wiersz < l->count())
        l->setCurrentRow(wiersz);
}

// The row to choose again after a list was built anew: the one whose `rola` holds `co`, the row it
// was on first; -1 when none does.
int odszukaj(const QListWidget *l, int rola, const QVariant &co, int poprzedni)
{
    // The previous row is checked first, so when several rows hold the same value the chosen one
    // is kept. Example: keys [A, B, A] with previous row 2 holding A give 2, not 0.
    if (poprzedni >= 0 && poprzedni < l->count() && l->item(poprzedni)->data(rola) == co)
        return poprzedni;
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->data(rola) == co)
            return i;
    return -1;
}

// A file that another program is still writing may be caught half written: read again this much later
// before a failure is reported.
constexpr int PonowienieMs = 500;

// A list built anew stays where the operator had scrolled it, unless its chosen line moved out of sight.
void zostawPrzewiniecie(QListWidget *l, int przewiniecie)
{
    // The old scroll position is restored first. EnsureVisible then scrolls only as far as needed,
    // and only when the chosen line lies outside the view.
    l->verticalScrollBar()->setValue(przewiniecie);
    if (l->currentItem())
        l->scrollToItem(l->currentItem(), QAbstractItemView::EnsureVisible);
}

// Set by the list refreshes when the line the operator had chosen is gone. Each list's
// currentRowChanged clears its notice once the operator picks another row.
const QString ZnikniecieGoscia =
    QStringLiteral("Wybrany gość zniknął z listy (zmiana w programie Lokatio). Wybierz gościa jeszcze raz.");
const QString ZnikniecieProduktu =
    QStringLiteral("Wybrana pozycja zniknęła z listy konsumpcji lub zmieniła cenę. Wybierz ją jeszcze raz.");

} // namespace

// The hints request a title bar and minimise/maximise buttons but no close button. The window is
// meant to be left through the "Koniec" buttons.
Tkuchnia_f::Tkuchnia_f(Sesja &sesja, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint),
      m_sesja(sesja)
{
    oglosJakoOkno(*this); // a window to screen readers, not a panel
    setObjectName(QStringLiteral("kuchnia_f"));
    setWindowTitle(QStringLiteral("Konsumpcja - moduł kuchenny"));
    // Every control is placed at fixed coordinates, so the window keeps a fixed size.
    setFixedSize(933, 674);
    // Tab follows the order the controls are made in: the guest panel, the products and the buttons,
    // the grid, the keypad; hidden parts are passed over, so Tab stays on what is seen.
    // The style's arrow pictures, each read once (three picture files) for the two lists' four buttons.
    m_strzalkaWGore = style()->standardIcon(QStyle::SP_ArrowUp);
    m_strzalkaWDol = style()->standardIcon(QStyle::SP_ArrowDown);
    // The keypad is created as a child of m_rejestr, so it must be built after zbudujRejestr.
    zbudujPanelGosci();
    zbudujRejestr();
    zbudujKlawiature();

    // Each timer is owned by the window and named. It is connected to its slot, but none is
    // started until FormCreate.
    const auto czasomierz = [this](const char *nazwa, int ms, void (Tkuchnia_f::*akcja)()) {
        auto *t = new QTimer(this);
        t->setObjectName(QString::fromLatin1(nazwa));
        t->setInterval(ms);
        connect(t, &QTimer::timeout, this, akcja);
        return t;
    };
    // Timer1 (button states) and Timer2 (clock) tick every 100 ms. Timer3 refreshes both lists
    // every 50 s.
    m_timer1 = czasomierz("Timer1", 100, &Tkuchnia_f::Timer1Timer);
    m_timer2 = czasomierz("Timer2", 100, &Tkuchnia_f::Timer2Timer);
    m_timer3 = czasomierz("Timer3", 50000, &Tkuchnia_f::Timer3Timer);

    // A change to the watched register reloads it. A change to the base or the definitions
    // rebuilds the list with poZmianie set, so a failed read is retried after PonowienieMs instead
    // of being reported at once.
    connect(&m_obserwatorRejestru, &ObserwatorPliku::zmieniony, this, &Tkuchnia_f::rejestrZmienionyGdzieIndziej);
    connect(&m_obserwatorBazy, &ObserwatorPliku::zmieniony, this, [this] { wypelnijListeGosci(true, true); });
    connect(&m_obserwatorDefinicji, &ObserwatorPliku::zmieniony, this, [this] { wypelnijListeProduktow(true, true); });
}

// ---- Layout ------------------------------------------------------------------------------------

void Tkuchnia_f::zbudujRejestr()
{
    // Every register control is a child of this widget, covering the whole window, so
    // pokazPanelGosci shows or hides them all together.
    m_rejestr = new QWidget(this);
    m_rejestr->setObjectName(QStringLiteral("rejestr"));
    m_rejestr->setGeometry(rect());
    QWidget *r = m_rejestr;
    QFont courier(QStringLiteral("Courier New"));
    courier.setStyleHint(QFont::TypeWriter);
    courier.setPointSize(12);

    // The chosen guest's line is shown read-only and is skipped by the focus chain.
    m_goscie = kontrolki::pole(r, QStringLiteral("goscie"), QStringLiteral("Gość"), {10, 10, 600, 44});
    m_goscie->setFont(czcionka(m_goscie, 16, true));
    m_goscie->setReadOnly(true);
    m_goscie->setFocusPolicy(Qt::NoFocus);
    m_label14 = wartosc(r, QStringLiteral("Label14"), {12, 58, 598, 24}, 11);

    napis(r, QStringLiteral("Label8"), QStringLiteral("ID meldunku"), {625, 10, 125, 26}, 12);
    m_label2 = wartosc(r, QStringLiteral("Label2"), {750, 10, 173, 26}, 14, true);
    napis(r, QStringLiteral("Label9"), QStringLiteral("Od daty"), {625, 38, 125, 24}, 12);
    m_label12 = wartosc(r, QStringLiteral("Label12"), {750, 38, 173, 24}, 12);
    napis(r, QStringLiteral("Label10"), QStringLiteral("Do daty"), {625, 62, 125, 24}, 12);
    m_label13 = wartosc(r, QStringLiteral("Label13"), {750, 62, 173, 24}, 12);

    QLabel *razem = napis(r, QStringLiteral("Label1"), QStringLiteral("Razem"), {230, 568, 90, 40}, 16, true);
    razem->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The sum is output only: pokazRejestr fills it from the amount column.
    m_sumakosztow = kontrolki::pole(r, QStringLiteral("sumakosztow"), QStringLiteral("Razem"), {330, 566, 160, 44});
    razem->setBuddy(m_sumakosztow);
    QFont suma = courier;
    suma.setPointSize(16);
    suma.setBold(true);
    m_sumakosztow->setFont(suma);
    m_sumakosztow->setReadOnly(true);
    m_sumakosztow->setFocusPolicy(Qt::NoFocus);
    m_sumakosztow->setAlignment(Qt::AlignRight);
    m_uwagaProduktu = uwaga(r, QStringLiteral("uwagaProduktu"), {12, 614, 760, 52});

    // The products and the buttons: in a frame of their own, hidden while the keypad lies over them.
    m_wybor = new QWidget(r);
    m_wybor->setObjectName(QStringLiteral("wyborKonsumpcji"));
    // tu turns window coordinates into coordinates inside m_wybor by subtracting its origin.
    // Example: tu(500, 92, 340, 330) gives a 340x330 rectangle at (5, 6).
    const QPoint poczatek(495, 86);
    m_wybor->setGeometry(QRect(poczatek, QSize(432, 490)));
    const auto tu = [&](int x, int y, int w, int h) { return QRect(QPoint(x, y) - poczatek, QSize(w, h)); };
    m_produkty = lista(m_wybor, QStringLiteral("produkty"), QStringLiteral("Konsumpcja do wstawienia"),
                       tu(500, 92, 340, 330));
    // A double tap (or Enter, in eventFilter) on a product is "Wstaw".
    connect(m_produkty, &QListWidget::itemDoubleClicked, this, &Tkuchnia_f::BitBtn2Click);
    // Moving to another product clears the notice left by a refresh.
    connect(m_produkty, &QListWidget::currentRowChanged, m_uwagaProduktu, &QLabel::clear);
    // The filter catches Enter on the product list.
    m_produkty->installEventFilter(this);
    connect(strzalka(m_wybor, QStringLiteral("BitBtn12"), QStringLiteral("Poprzednia pozycja"), m_strzalkaWGore,
                     Qt::Key_Up, tu(850, 92, 73, 160)),
            &QPushButton::clicked, this, &Tkuchnia_f::BitBtn12Click);
    connect(strzalka(m_wybor, QStringLiteral("BitBtn13"), QStringLiteral("Następna pozycja"), m_strzalkaWDol,
                     Qt::Key_Down, tu(850, 262, 73, 160)),
            &QPushButton::clicked, this, &Tkuchnia_f::BitBtn13Click);

    // Each of the six buttons is 135x64 and placed by window coordinates inside m_wybor, so they
    // hide with it when the keypad opens.
    const auto duzy = [&](const char *nazwa, const QString &tekst, int x, int y, void (Tkuchnia_f::*akcja)()) {
        QPushButton *b = przycisk(m_wybor, QString::fromLatin1(nazwa), tekst, tu(x, y, 135, 64), 13);
        connect(b, &QPushButton::clicked, this, akcja);
        return b;
    };
    duzy("BitBtn2", QStringLiteral("&Wstaw"), 500, 436, &Tkuchnia_f::BitBtn2Click);
    duzy("BitBtn3", QStringLiteral("W&ycofaj"), 644, 436, &Tkuchnia_f::BitBtn3Click);
    duzy("BitBtn8", QStringLiteral("&Zapisz"), 788, 436, &Tkuchnia_f::BitBtn8Click);
    m_drukuj = duzy("BitBtn30", QStringLiteral("&Drukuj"), 500, 510, &Tkuchnia_f::BitBtn30Click);
    m_rozliczony = duzy("BitBtn4", QStringLiteral("&Rozliczony"), 644, 510, &Tkuchnia_f::BitBtn4Click);
    duzy("BitBtn5", QStringLiteral("Wybór &gości"), 788, 510, &Tkuchnia_f::BitBtn5Click);
    // "Koniec" lies on the register itself, not in m_wybor, so it stays reachable while the keypad
    // is open.
    connect(przycisk(r, QStringLiteral("BitBtn1"), QStringLiteral("&Koniec"), {788, 596, 135, 64}, 13),
            &QPushButton::clicked, this, &Tkuchnia_f::BitBtn1Click);

    // One row per register line; columns are the line number, the description and the amount.
    m_tabelka = new QTableWidget(LiczbaLinii, 3, r);
    m_tabelka->setObjectName(QStringLiteral("tabelka"));
    m_tabelka->setAccessibleName(QStringLiteral("Rejestr konsumpcji"));
    m_tabelka->setFont(courier);
    m_tabelka->setGeometry(10, 92, 480, 452); // the header and nine whole rows
    m_tabelka->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tabelka->setTextElideMode(Qt::ElideNone);
    m_tabelka->setTabKeyNavigation(false); // Tab leaves the grid; the arrows move between its cells
    m_tabelka->verticalHeader()->setVisible(false);
    m_tabelka->verticalHeader()->setMinimumSectionSize(WierszDotykowy);
    m_tabelka->verticalHeader()->setDefaultSectionSize(WierszDotykowy);
    m_tabelka->horizontalHeader()->setStretchLastSection(true);
    // The scroll bar is kept even when all rows fit, so the viewport's width never changes.
    m_tabelka->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QScroller::grabGesture(m_tabelka->viewport(), QScroller::TouchGesture);
    // Wider than a desk grid: the amounts and a finger's row need the room.
    m_tabelka->setColumnWidth(0, 50);
    m_tabelka->setColumnWidth(1, 300);
    for (int w = 0; w < LiczbaLinii; ++w) {
        // The line-number cell is enabled but neither selectable nor editable, and it is painted
        // in the button colour. The description and amount cells keep the default flags, so they
        // can be edited.
        auto *lp = new QTableWidgetItem(QString::number(w + 1));
        lp->setFlags(Qt::ItemIsEnabled);
        lp->setBackground(m_tabelka->palette().button());
        m_tabelka->setItem(w, 0, lp);
        m_tabelka->setItem(w, 1, new QTableWidgetItem);
        auto *cena = new QTableWidgetItem;
        cena->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_tabelka->setItem(w, 2, cena);
    }
    // The header items start empty; FormCreate sets their texts.
    for (int c = 0; c < 3; ++c)
        m_tabelka->setHorizontalHeaderItem(c, new QTableWidgetItem);
    // pokazRejestr fills the cells with this signal blocked, so only the operator's edits reach
    // komorkaZmieniona.
    connect(m_tabelka, &QTableWidget::itemChanged, this, &Tkuchnia_f::komorkaZmieniona);
}

void Tkuchnia_f::zbudujKlawiature()
{
    // The keypad frame is a child of m_rejestr at the same origin as m_wybor, so it takes the
    // product area's place when shown.
    m_panel2 = new QFrame(m_rejestr);
    m_panel2->setObjectName(QStringLiteral("Panel2"));
    m_panel2->setFrameShape(QFrame::Panel);
    m_panel2->setFrameShadow(QFrame::Raised);
    m_panel2->setAutoFillBackground(true);
    m_panel2->setGeometry(495, 86, 432, 484);

    napis(m_panel2, QStringLiteral("Label3"), QStringLiteral("Nazwa"), {12, 6, 200, 24}, 12);
    m_nazwakonsumcji = kontrolki::pole(m_panel2, QStringLiteral("nazwakonsumcji"), QStringLiteral("Nazwa"),
                                       {12, 30, 408, 48});
    m_nazwakonsumcji->setFont(czcionka(m_nazwakonsumcji, 14));
    napis(m_panel2, QStringLiteral("Label4"), QStringLiteral("Cena"), {12, 80, 150, 24}, 12);
    m_cenakonsumcji = kontrolki::pole(m_panel2, QStringLiteral("cenakonsumcji"), QStringLiteral("Cena"),
                                      {12, 104, 150, 48});
    m_cenakonsumcji->setFont(czcionka(m_cenakonsumcji, 14));
    napis(m_panel2, QStringLiteral("Label6"), QStringLiteral("Ilość"), {180, 80, 150, 24}, 12);
    m_ile = kontrolki::pole(m_panel2, QStringLiteral("ile"), QStringLiteral("Ilość"), {180, 104, 240, 48});
    m_ile->setFont(czcionka(m_ile, 20, true));
    // The quantity cannot be typed into directly. It changes only through the keypad buttons and
    // through the keys the event filter passes to klawiszKlawiatury.
    m_ile->setReadOnly(true);
    m_ile->setAlignment(Qt::AlignRight);
    m_ile->installEventFilter(this);

    // The digits as on a calculator: 7 8 9 on top. Each key also answers to Alt and its character.
    struct Klawisz {
        const char *nazwa;
        QChar znak;
        int kolumna, wiersz;
    };
    // The layout is 7 8 9 on top, then 4 5 6, then 1 2 3, with 0 and the point at the bottom. The
    // bottom row's third place is left for C.
    const Klawisz klawisze[] = {{"BitBtn26", u'7', 0, 0}, {"BitBtn25", u'8', 1, 0}, {"BitBtn24", u'9', 2, 0},
                                {"BitBtn23", u'4', 0, 1}, {"BitBtn22", u'5', 1, 1}, {"BitBtn21", u'6', 2, 1},
                                {"BitBtn18", u'1', 0, 2}, {"BitBtn19", u'2', 1, 2}, {"BitBtn20", u'3', 2, 2},
                                {"BitBtn17", u'0', 0, 3}, {"BitBtn27", u'.', 1, 3}};
    // Each key is 90x70, with steps of 96 px across and 78 px down. Example: (2, 3) gives x = 12 +
    // 192 = 204 and y = 162 + 234 = 396, the place of C.
    const auto miejsce = [](int kolumna, int wiersz) { return QRect(12 + 96 * kolumna, 162 + 78 * wiersz, 90, 70); };
    for (const Klawisz &k : klawisze) {
        QPushButton *b = przycisk(m_panel2, QString::fromLatin1(k.nazwa), QString(k.znak), miejsce(k.kolumna, k.wiersz), 22);
        // Alt with the character presses the key. Plain digits typed on a keyboard go through
        // klawiszKlawiatury instead.
        b->setShortcut(QKeySequence(QStringLiteral("Alt+") + k.znak));
        // The character is captured by value, so each button sends its own key.
        connect(b, &QPushButton::clicked, this, [this, z = k.znak] { klawisz(z); });
        if (k.znak == u'.')
            b->setAccessibleName(QStringLiteral("Kropka"));
    }
    QPushButton *c = przycisk(m_panel2, QStringLiteral("BitBtn28"), QStringLiteral("&C"), miejsce(2, 3), 22);
    connect(c, &QPushButton::clicked, this, &Tkuchnia_f::BitBtn28Click);
    connect(przycisk(m_panel2, QStringLiteral("BitBtn29"), QStringLiteral("Kasuj &ilość"), {300, 162, 120, 70}, 12),
            &QPushButton::clicked, this, &Tkuchnia_f::BitBtn29Click);
    // Ok spans the height of two keys, from 240 to 388.
    m_ok = przycisk(m_panel2, QStringLiteral("BitBtn15"), QStringLiteral("&Ok"), {300, 240, 120, 148}, 22);
    connect(m_ok, &QPushButton::clicked, this, &Tkuchnia_f::BitBtn15Click);
    connect(przycisk(m_panel2, QStringLiteral("BitBtn16"), QStringLiteral("&Anuluj"), {300, 396, 120, 70}, 14),
            &QPushButton::clicked, this, &Tkuchnia_f::BitBtn16Click);
    // The keypad starts hidden; pokazKlawiature shows it.
    m_panel2->hide();
}

void Tkuchnia_f::zbudujPanelGosci()
{
    // The guest panel is a child of the window, not of m_rejestr. pokazPanelGosci shows it and the
    // register in turn.
    m_panel1 = new QFrame(this);
    m_panel1->setObjectName(QStringLiteral("Panel1"));
    m_panel1->setFrameShape(QFrame::Panel);
    m_panel1->setFrameShadow(QFrame::Raised);
    m_panel1->setAutoFillBackground(true);
    m_panel1->setGeometry(20, 8, 905, 653);

    napis(m_panel1, QStringLiteral("Label11"), QStringLiteral("Lista gości pensjonatu"), {20, 10, 440, 30}, 14, true);
    m_listagosci = lista(m_panel1, QStringLiteral("listagosci"), QStringLiteral("Lista gości pensjonatu"),
                         {20, 44, 440, 482});
    // A double tap (or Enter, in eventFilter) on a guest is "Wybierz dane".
    connect(m_listagosci, &QListWidget::itemDoubleClicked, this, &Tkuchnia_f::BitBtn7Click);
    m_listagosci->installEventFilter(this);
    connect(strzalka(m_panel1, QStringLiteral("BitBtn10"), QStringLiteral("Poprzedni gość"), m_strzalkaWGore,
                     Qt::Key_Up, {470, 44, 70, 160}),
            &QPushButton::clicked, this, &Tkuchnia_f::BitBtn10Click);
    connect(strzalka(m_panel1, QStringLiteral("BitBtn11"), QStringLiteral("Następny gość"), m_strzalkaWDol,
                     Qt::Key_Down, {470, 366, 70, 160}),
            &QPushButton::clicked, this, &Tkuchnia_f::BitBtn11Click);

    // m_memo1 holds the operator's instructions shown beside the guest list.
    m_memo1 = new QPlainTextEdit(instrukcja(), m_panel1);
    m_memo1->setObjectName(QStringLiteral("Memo1"));
    m_memo1->setAccessibleName(QStringLiteral("Instrukcja"));
    m_memo1->setGeometry(555, 44, 330, 482);
    m_memo1->setFont(czcionka(m_memo1, 9));
    // Disabled, the instructions cannot take the focus or be edited. The active text colour is
    // copied into the disabled group so the text stays as dark as normal text.
    m_memo1->setEnabled(false);
    QPalette czytelna = m_memo1->palette(); // disabled, yet to be read
    czytelna.setColor(QPalette::Disabled, QPalette::Text, czytelna.color(QPalette::Active, QPalette::Text));
    m_memo1->setPalette(czytelna);

    connect(przycisk(m_panel1, QStringLiteral("BitBtn7"), QStringLiteral("&Wybierz dane"), {20, 536, 250, 64}, 16),
            &QPushButton::clicked, this, &Tkuchnia_f::BitBtn7Click);
    connect(przycisk(m_panel1, QStringLiteral("BitBtn9"), QStringLiteral("Za&niechaj wyboru"), {280, 536, 260, 64}, 16),
            &QPushButton::clicked, this, &Tkuchnia_f::BitBtn9Click);
    connect(przycisk(m_panel1, QStringLiteral("BitBtn6"), QStringLiteral("&Koniec"), {745, 536, 140, 64}, 16),
            &QPushButton::clicked, this, &Tkuchnia_f::BitBtn1Click);
    m_label5 = wartosc(m_panel1, QStringLiteral("Label5"), {555, 536, 180, 64}, 16, true);
    m_label5->setAlignment(Qt::AlignCenter);
    m_uwagaGosci = uwaga(m_panel1, QStringLiteral("uwagaGosci"), {555, 600, 330, 50});
    // Picking another guest clears the notice left by a refresh.
    connect(m_listagosci, &QListWidget::currentRowChanged, m_uwagaGosci, &QLabel::clear);

    // The maker's credit opens the contact card, by a tap or from the keyboard (Tab, Enter).
    const QString autor = QStringLiteral("Autor programu: ") + budowa::autor();
    m_label7 = kontrolki::etykieta(m_panel1, QStringLiteral("Label7"), autor, {20, 602, 520, 48});
    // The credit is escaped, so any HTML characters in it show literally. The "#" target only
    // gives linkActivated something to report.
    m_label7->setText(QStringLiteral("<a href=\"#\" style=\"color: navy; text-decoration: none;\">%1</a>")
                          .arg(autor.toHtmlEscaped()));
    // Tab reaches it as one stop; Enter or Space opens the card (eventFilter).
    m_label7->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    m_label7->setFocusPolicy(Qt::TabFocus);
    m_label7->setStyleSheet(QStringLiteral("QLabel:focus { border: 2px solid palette(highlight); }"));
    m_label7->setCursor(Qt::PointingHandCursor);
    m_label7->installEventFilter(this);
    connect(m_label7, &QLabel::linkActivated, this, [this] { Label7Click(); });
}

void Tkuchnia_f::pokazKlawiature(bool widoczna)
{
    // The keypad and the product frame are shown in turn. The focus moves to the quantity, so
    // typed keys reach the filter, or back to the products when the keypad closes.
    m_panel2->setVisible(widoczna);
    m_wybor->setVisible(!widoczna);
    if (widoczna) {
        m_panel2->raise();
        m_ile->setFocus();
    } else {
        m_produkty->setFocus();
    }
}

void Tkuchnia_f::pokazPanelGosci(bool widoczny)
{
    // Showing the guest panel gives the list the focus; returning to the register puts the focus
    // on the products.
    m_panel1->setVisible(widoczny);
    m_rejestr->setVisible(!widoczny);
    if (widoczny) {
        m_panel1->raise();
        m_listagosci->setFocus();
    } else {
        m_produkty->setFocus();
    }
}

void Tkuchnia_f::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // When the guest panel is visible but the focus is outside it, or nowhere, the guest list
    // takes the focus.
    if (m_panel1->isVisible() && !m_panel1->isAncestorOf(focusWidget()))
        m_listagosci->setFocus();
}

// ---- Start and the lists -------------------------------------------------------------------------

void Tkuchnia_f::FormCreate()
{
    m_label12->clear();
    m_label13->clear();
    m_label14->clear();
    // The panel's geometry and visibility are set again each time the window is started.
    m_panel1->setGeometry(20, 8, 905, 653);
    pokazPanelGosci(true);
    // Every file read below, and later, is made from this data root.
    m_korzen = m_sesja.korzen();
    // A data root that cannot be written opens read-only: said once, in the title and a notice.
    m_tylkoDoOdczytu = oznaczTylkoDoOdczytu(*this, m_korzen);
    m_goscie->clear();
    // The first fill (odswiezanie false) selects row 0, and any read error is shown.
    wypelnijListeGosci();
    // Watching starts after the fill, so m_znacznikBazy already holds the marker of the version
    // just read.
    m_obserwatorBazy.obserwuj(sciezkaBiezacejBazy(m_korzen), m_znacznikBazy);
    m_sumakosztow->clear();
    m_label2->clear();
    const QString naglowki[] = {QStringLiteral("Lp"), QStringLiteral("Co podano"), QStringLiteral("Cena")};
    for (int c = 0; c < 3; ++c)
        m_tabelka->horizontalHeaderItem(c)->setText(naglowki[c]);
    for (int r = 0; r < LiczbaLinii; ++r)
        m_tabelka->item(r, 0)->setText(QString::number(r + 1));
    // Both timer slots run once at once, so the buttons and the clock are right before the first
    // 100 ms tick. The product list is filled only later, when a guest is chosen or by Timer3.
    Timer1Timer();
    Timer2Timer();
    m_timer1->start();
    m_timer2->start();
    m_timer3->start();
}

void Tkuchnia_f::zglosBladListy(const Wynik &w, QString &poprzedni, bool odswiezanie)
{
    // The refresh runs unattended: a file that keeps failing is reported once.
    const QString blad = w ? QString() : trescBleduPliku(w);
    // A direct call shows every failure. A refresh shows a failure only when its text differs from
    // the last one. Example: refreshes failing with the same message show it once; a success
    // resets `poprzedni` to empty, so the next failure shows again.
    if (!w && (!odswiezanie || blad != poprzedni))
        pokazBladPliku(w);
    poprzedni = blad;
}

bool Tkuchnia_f::wypelnijListeGosci(bool odswiezanie, bool poZmianie)
{
    // The chosen guest's key, row and scroll position are saved before the list is cleared.
    const QListWidgetItem *byl = m_listagosci->currentItem();
    const QVariant wybrany = byl ? byl->data(Qt::UserRole) : QVariant();
    const int wiersz = m_listagosci->currentRow();
    const int przewiniecie = m_listagosci->verticalScrollBar()->value();

    QList<RekordPobytu> pobyty;
    const Wynik w = czytajBiezacaBaze(m_korzen, pobyty, &m_znacznikBazy);
    // Right after a change on disk, a failed read is retried once after PonowienieMs. The retry
    // runs with poZmianie false, so a second failure goes to zglosBladListy. Until then the list
    // stays as it was.
    if (!w && poZmianie) {
        QTimer::singleShot(PonowienieMs, this, [this] { wypelnijListeGosci(true); });
        return false;
    }
    zglosBladListy(w, m_bladBazy, odswiezanie);
    // The base watcher is given the marker of the version just read.
    m_obserwatorBazy.znany(m_znacznikBazy);
    // The outside guests are listed also when the base cannot be read.
    if (!w)
        pobyty.clear();
    const QStringList linie = listaGosci(pobyty);
    const QStringList klucze = kluczeGosci(pobyty);
    // Signals stay blocked until the function returns, so rebuilding and setCurrentRow do not
    // clear the notice set below.
    const QSignalBlocker cisza(m_listagosci);
    m_listagosci->clear();
    m_listagosci->addItems(linie);
    for (int i = 0; i < m_listagosci->count(); ++i) {
        // Screen readers hear only the part that widocznaCzesc returns for each line.
        m_listagosci->item(i)->setData(Qt::AccessibleTextRole, widocznaCzesc(linie.at(i)));
        // The keys are indexed in step with the lines, one key per row.
        m_listagosci->item(i)->setData(Qt::UserRole, klucze.at(i));
    }
    if (!odswiezanie) {
        // On the first fill the first guest is chosen and the arrow position is reset.
        wybierz(m_listagosci, 0);
        m_pozycjaGosci = 0;
        return w.ok;
    }
    // The guest the operator pointed at stays chosen, wherever the base moved it; when it is gone nothing
    // is chosen, so "Wybierz dane" never opens another guest's register.
    const int teraz = wybrany.isValid() ? odszukaj(m_listagosci, Qt::UserRole, wybrany, wiersz) : -1;
    m_listagosci->setCurrentRow(teraz);
    zostawPrzewiniecie(m_listagosci, przewiniecie);
    // The arrow position never goes below 0, even when nothing is chosen.
    m_pozycjaGosci = std::max(teraz, 0);
    // The notice is shown only when a guest had been chosen and can no longer be found.
    if (wybrany.isValid() && teraz < 0)
        m_uwagaGosci->setText(ZnikniecieGoscia);
    return w.ok;
}

bool Tkuchnia_f::wypelnijListeProduktow(bool odswiezanie, bool poZmianie)
{
    const QListWidgetItem *byl = m_produkty->currentItem();
    // A product is found again by its line's whole displayed text, not by its row.
    const QVariant wybrany = byl ? QVariant(byl->text()) : QVariant();
    const int wiersz = m_produkty->currentRow();
    const int przewiniecie = m_produkty->verticalScrollBar()->value();

    DefinicjeKonsumpcji d;
    const QString plik = sciezkaDefinicji(m_korzen);
    // `z` receives the marker of the definitions file as read, even when the read fails.
    plik::Znacznik z;
    const Wynik w = czytajDefinicjeKuchni(m_korzen, d, &z);
    if (!w && poZmianie) {
        QTimer::singleShot(PonowienieMs, this, [this] { wypelnijListeProduktow(true); });
        return false;
    }
    zglosBladListy(w, m_bladDefinicji, odswiezanie);
    // The first read starts the watch, whether or not it succeeded, so a later change to the file
    // triggers a refresh. Later reads only update the marker.
    if (!m_obserwatorDefinicji.obserwuje())
        m_obserwatorDefinicji.obserwuj(plik, z);
    else
        m_obserwatorDefinicji.znany(z);
    const QSignalBlocker cisza(m_produkty);
    m_produkty->clear();
    // After a failure the list stays empty and the definitions are cleared. BitBtn2Click's bounds
    // check then refuses any row.
    if (!w) {
        m_definicje = {};
        return false;
    }
    m_definicje = d;
    m_produkty->addItems(listaProduktow(m_definicje));
    for (int i = 0; i < m_produkty->count(); ++i) {
        // pozycje is indexed in step with the lines listaProduktow returned.
        const PozycjaKonsumpcji &p = m_definicje.pozycje.at(i);
        m_produkty->item(i)->setData(WierszListy::RolaNazwy, p.nazwa);
        m_produkty->item(i)->setData(WierszListy::RolaCeny, p.cena);
    }
    if (!odswiezanie) {
        // On the first fill the first product is chosen.
        wybierz(m_produkty, 0);
        return true;
    }
    const int teraz = wybrany.isValid() ? odszukaj(m_produkty, Qt::DisplayRole, wybrany, wiersz) : -1;
    m_produkty->setCurrentRow(teraz);
    zostawPrzewiniecie(m_produkty, przewiniecie);
    if (wybrany.isValid() && teraz < 0)
        m_uwagaProduktu->setText(ZnikniecieProduktu);
    return true;
}

// ---- The register ------------------------------------------------------------------------------

QString Tkuchnia_f::komorka(int c, int wiersz) const
{
    // `wiersz` counts from 1. A cell with no item gives an empty string.
    const QTableWidgetItem *i = m_tabelka->item(wiersz - 1, c);
    return i ? i->text() : QString();
}

// Returns 0 when the grid has no current cell.
int Tkuchnia_f::biezacyWiersz() const { return m_tabelka->currentRow() + 1; }

void Tkuchnia_f::pokazRejestr()
{
    // The cells are rewritten with signals blocked, so this fill does not reach komorkaZmieniona
    // or change the model.
    const QSignalBlocker cisza(m_tabelka);
    QStringList kwoty;
    kwoty.reserve(LiczbaLinii);
    for (int n = 1; n <= LiczbaLinii; ++n) {
        const LiniaKosztu &l = m_model.linia(n);
        m_tabelka->item(n - 1, 1)->setText(l.opis);
        m_tabelka->item(n - 1, 2)->setText(l.kwota);
        kwoty.append(l.kwota);
    }
    // The total is computed from the amount texts of all LiczbaLinii lines.
    m_sumakosztow->setText(tekstSumy(kwoty));
    // The register watcher is given the marker of the model now shown.
    m_obserwatorRejestru.znany(m_model.znacznik());
}

void Tkuchnia_f::komorkaZmieniona(QTableWidgetItem *komorka)
{
    const int n = komorka->row() + 1;
    // The line-number column is not part of the model.
    if (komorka->column() < 1)
        return;
    // A typed line keeps the rate its row had when the ledger was loaded.
    LiniaKosztu l = m_model.linia(n);
    (komorka->column() == 1 ? l.opis : l.kwota) = komorka->text();
    // Only the edited field changes: the rest of the line is copied from the model's line n.
    m_model.ustaw(n, l);
}

void Tkuchnia_f::zatwierdzEdycje()
{
    // An editor open in the current cell is committed and closed through the view's commitData and
    // closeEditor slots, which are reached by invokeMethod. Its text then reaches the model
    // through itemChanged before any save, reload or booking. With no open editor nothing happens.
    QWidget *edytor = m_tabelka->indexWidget(m_tabelka->currentIndex());
    if (!edytor)
        return;
    QMetaObject::invokeMethod(m_tabelka, "commitData", Q_ARG(QWidget *, edytor));
    QMetaObject::invokeMethod(m_tabelka, "closeEditor", Q_ARG(QWidget *, edytor),
                              Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
}

void Tkuchnia_f::pokazKonflikty(const QList<KonfliktLinii> &konflikty)
{
    // No box is shown when there are no conflicts.
    if (!konflikty.isEmpty())
        dialogi().informacja(trescKonfliktow(konflikty));
}

void Tkuchnia_f::rejestrZmienionyGdzieIndziej()
{
    // Nothing is reloaded until a guest's register file has been chosen.
    if (!m_plik.wybrany())
        return;
    // An unfinished edit is first committed into the model, so the reload sees it.
    zatwierdzEdycje();
    const int wiersz = biezacyWiersz();
    const LiniaKosztu biezaca = m_model.linia(wiersz);
    QList<KonfliktLinii> konflikty;
    const Wynik w = m_plik.przeladuj(m_model, konflikty);
    // Errors here come from a background change, so a repeated failure is reported only once.
    zglosBladListy(w, m_bladRejestru, true);
    if (!w)
        return;
    pokazRejestr();
    // The grid stays on the line it was on, wherever the change moved it.
    if (biezaca.uzywana() && !taSamaLinia(m_model.linia(wiersz), biezaca))
        for (int n = 1; n <= LiczbaLinii; ++n)
            if (taSamaLinia(m_model.linia(n), biezaca)) {
                // The column is at least 1, so the cursor never lands on the line-number column.
                // Example: the line under the cursor in row 3 is now in row 5, and the cursor
                // follows it there.
                m_tabelka->setCurrentCell(n - 1, std::max(m_tabelka->currentColumn(), 1));
                break;
            }
    pokazKonflikty(konflikty);
}

bool Tkuchnia_f::wybranoGoscia()
{
    if (m_plik.wybrany())
        return true;
    dialogi().informacja(NajpierwGosc);
    return false;
}

bool Tkuchnia_f::zapiszRejestr()
{
    // With a read-only data root the save is refused and reported, and the register stays unsaved.
    if (m_tylkoDoOdczytu) {
        odmowZapisu(m_korzen);
        return false;
    }
    zatwierdzEdycje();
    QList<KonfliktLinii> konflikty;
    // Every save failure is shown, and the model keeps its unsaved state.
    if (Wynik w = m_plik.zapisz(m_model, liniaKuchni, konflikty); !w) {
        pokazBladPliku(w);
        return false;
    }
    pokazRejestr();
    pokazKonflikty(konflikty);
    return true;
}

// Returns true when the caller may carry on. If the operator agrees to save, the result is that of
// zapiszRejestr. If they decline and `porzuc` is set, the edits are dropped and the grid is
// redrawn; without `porzuc` the edits stay unsaved in the model.
bool Tkuchnia_f::zmianyPrzedRachunkiem(bool porzuc)
{
    zatwierdzEdycje();
    if (!m_model.zmieniony())
        return true;
    if (dialogi().pytanie(QStringLiteral("Zapisać zmiany kosztów ?")))
        return zapiszRejestr();
    if (porzuc) {
        m_model.odrzucZmiany();
        pokazRejestr();
    }
    return true;
}

// ---- Guest panel -------------------------------------------------------------------------------

void Tkuchnia_f::BitBtn7Click()
{
    const QListWidgetItem *wybrany = m_listagosci->currentItem();
    // With no guest pointed at, nothing changes.
    if (!wybrany) {
        dialogi().informacja(QStringLiteral("Wskaż gościa na liście."));
        return;
    }
    const QString linia = wybrany->text();
    m_label12->clear();
    m_label13->clear();
    m_label14->clear();
    // Without readable definitions the guest panel stays open and no guest is taken.
    if (!wypelnijListeProduktow())
        return;

    // The guest is taken only when everything it needs could be read; until then the previous
    // register stays as it was.
    QString klucz = kluczGosciaZZewnatrz(linia);
    RekordPobytu pobyt;
    if (klucz.isEmpty()) {
        QList<RekordPobytu> pobyty;
        // The base is read again now rather than trusting the list.
        if (Wynik w = czytajBiezacaBaze(m_korzen, pobyty); !w) {
            pokazBladPliku(w);
            return;
        }
        // lokatio may have changed the base since the list was built (a stay checked out, a record
        // removed): never book onto another stay.
        const int n = pozycjaPobytu(linia);
        // The 1-based position held in the line must still exist, and the stay there must still
        // produce exactly this line. Example: a line for position 5 while the base now holds 4
        // stays refreshes the list and asks the operator to choose again.
        if (n < 1 || n > pobyty.size() || liniaPobytu(pobyty.at(n - 1), n) != linia) {
            wypelnijListeGosci(true);
            dialogi().informacja(QStringLiteral(
                "Lista gości zmieniła się w programie Lokatio i została odświeżona. Wybierz gościa jeszcze raz."));
            return;
        }
        pobyt = pobyty.at(n - 1);
        klucz = pobyt.tekst(RekordPobytu::Id);
    }
    const PlikRejestru plikGoscia(m_korzen, klucz, Konsumpcja);
    ModelRejestru model;
    // With a read-only data root the file is not created, and only the read must succeed.
    Wynik w = m_tylkoDoOdczytu ? Wynik::sukces() : plikGoscia.utworzGdyBrak();
    if (w)
        w = plikGoscia.wczytaj(model);
    if (!w) {
        pokazBladPliku(w);
        return;
    }

    // Only from here does the window's state change. For an outside guest `pobyt` is a default
    // record, so the date, note and name fields come from an empty record.
    pokazPanelGosci(false);
    m_gosc = linia;
    m_goscie->setText(linia);
    m_goscie->setCursorPosition(0);
    m_klucz = klucz;
    m_label2->setText(klucz);
    m_label12->setText(pobyt.tekst(RekordPobytu::Oddaty));
    m_label13->setText(pobyt.tekst(RekordPobytu::Dodaty));
    m_label14->setText(pobyt.tekst(RekordPobytu::Uwaga1));
    m_nazwisko = pobyt.tekst(RekordPobytu::Nazwisko);
    m_imie = pobyt.tekst(RekordPobytu::Imie);
    m_adres = pobyt.tekst(RekordPobytu::Adres);
    m_miejscowosc = pobyt.tekst(RekordPobytu::Miejscowosc);
    // The file and the model are replaced together. The register error is cleared, so the first
    // failure of the new file is reported.
    m_plik = plikGoscia;
    m_model = model;
    m_bladRejestru.clear();
    m_obserwatorRejestru.obserwuj(m_plik.sciezka(), m_model.znacznik());
    pokazRejestr();
    m_tabelka->setCurrentCell(0, 1);
    m_tabelka->scrollToTop();
    // Timer1Timer runs at once, so "Rozliczony" and "Drukuj" match the new guest immediately.
    Timer1Timer();
}

void Tkuchnia_f::BitBtn9Click()
{
    // Returns to the register with the guest left as it was, only reloading the products.
    pokazPanelGosci(false);
    wypelnijListeProduktow();
    m_tabelka->setCurrentCell(0, 1);
}

void Tkuchnia_f::BitBtn10Click()
{
    // The guest arrows keep their position between 0 and the last row before choosing it.
    if (m_pozycjaGosci > 0)
        --m_pozycjaGosci;
    wybierz(m_listagosci, m_pozycjaGosci);
}

void Tkuchnia_f::BitBtn11Click()
{
    if (m_pozycjaGosci < m_listagosci->count() - 1)
        ++m_pozycjaGosci;
    wybierz(m_listagosci, m_pozycjaGosci);
}

void Tkuchnia_f::Label7Click() { emit wizytowka(); }

bool Tkuchnia_f::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    // A tap anywhere on the credit, not only on its text.
    if (obiekt == m_label7 && zdarzenie->type() == QEvent::MouseButtonRelease) {
        // The filter consumes the release, so the tap goes no further.
        Label7Click();
        return true;
    }
    if (obiekt == m_label7 && zdarzenie->type() == QEvent::KeyPress) {
        const int klawisz = static_cast<QKeyEvent *>(zdarzenie)->key();
        if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter || klawisz == Qt::Key_Space) {
            Label7Click();
            return true;
        }
    }
    // The quantity shown takes the keypad's keys (a read-only edit would swallow Backspace).
    if (obiekt == m_ile && zdarzenie->type() == QEvent::KeyPress && klawiszKlawiatury(static_cast<QKeyEvent *>(zdarzenie)))
        return true;
    // Enter on a list acts and is used up here: passed on, it would reach the keypad just opened as "Ok".
    if ((obiekt == m_listagosci || obiekt == m_produkty) && zdarzenie->type() == QEvent::KeyPress) {
        const int klawisz = static_cast<QKeyEvent *>(zdarzenie)->key();
        if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) {
            // The Enter key on the products acts as "Wstaw", and on the guests as "Wybierz dane".
            if (obiekt == m_produkty)
                BitBtn2Click();
            else
                BitBtn7Click();
            return true;
        }
    }
    return QWidget::eventFilter(obiekt, zdarzenie);
}

// ---- Register ----------------------------------------------------------------------------------

void Tkuchnia_f::BitBtn12Click()
{
    // The product arrows keep their own position, between 0 and the last row.
    if (m_pozycjaProduktu > 0)
        --m_pozycjaProduktu;
    wybierz(m_produkty, m_pozycjaProduktu);
}

void Tkuchnia_f::BitBtn13Click()
{
    if (m_pozycjaProduktu < m_produkty->count() - 1)
        ++m_pozycjaProduktu;
    wybierz(m_produkty, m_pozycjaProduktu);
}

void Tkuchnia_f::BitBtn2Click()
{
    // The checks run in order: a chosen guest, a writable data root, then a product row that
    // exists in the definitions.
    if (!wybranoGoscia())
        return;
    if (m_tylkoDoOdczytu)
        return odmowZapisu(m_korzen);
    const int k = m_produkty->currentRow();
    if (k < 0 || k >= m_definicje.pozycje.size()) {
        dialogi().informacja(QStringLiteral("Wskaż pozycję na liście konsumpcji."));
        return;
    }
    const PozycjaKonsumpcji &p = m_definicje.pozycje.at(k);
    m_nazwakonsumcji->setText(p.nazwa);
    m_cenakonsumcji->setText(p.cena);
    // The product's rate is read once here and kept for the line that "Ok" books.
    m_stawkaProduktu = czytajKwote(p.stawka);
    // The keypad starts a new quantity before it is shown.
    m_klawiatura.zacznij();
    pokazKlawiature(true);
    pokazIlosc();
}

void Tkuchnia_f::BitBtn8Click()
{
    if (wybranoGoscia())
        zapiszRejestr();
}

void Tkuchnia_f::BitBtn3Click()
{
    // An open edit is committed first, so the line is judged as typed.
    zatwierdzEdycje();
    const int wiersz = biezacyWiersz();
    // Nothing happens when no cell is current (row 0) or the line is unused.
    if (wiersz < 1 || !m_model.linia(wiersz).uzywana() || !wybranoGoscia())
        return;
    if (m_tylkoDoOdczytu)
        return odmowZapisu(m_korzen);
    if (!dialogi().pytanie(QStringLiteral("Chcesz wycofać wskazaną konsumpcję ?")))
        return;
    bool wycofana = false;
    QList<KonfliktLinii> konflikty;
    // The withdrawal is made on the file through m_plik, with pending edits saved in the same
    // step.
    if (Wynik w = m_plik.wycofaj(wiersz, m_model, PlikRejestru::Edycje::Zapisz, liniaKuchni, wycofana, konflikty); !w) {
        pokazBladPliku(w);
        return;
    }
    pokazRejestr();
    // A line another program changed or withdrew meanwhile is not withdrawn: the register shows the file.
    if (!wycofana || !konflikty.isEmpty())
        dialogi().informacja(trescKonfliktow(konflikty));
}

void Tkuchnia_f::BitBtn30Click()
{
    // "Drukuj" serves guests of the base only. Unsaved edits are offered for saving first; if that
    // save fails, nothing is printed.
    if (!goscZZewnatrz(m_gosc) && wybranoGoscia() && zmianyPrzedRachunkiem(false))
        drukuj(false);
}

void Tkuchnia_f::BitBtn5Click() { pokazPanelGosci(true); }

// The outside-guest form of the printout; the bill's lines are handed back through `rachunek`.
Tkuchnia_f::Druk Tkuchnia_f::DrukujRozliczenieGoscia(QList<LiniaKosztu> *rachunek) { return drukuj(true, rachunek); }

Tkuchnia_f::Druk Tkuchnia_f::drukuj(bool zZewnatrz, QList<LiniaKosztu> *rachunek)
{
    DaneWydrukuKonsumpcji d;
    // A failure to prepare the print data ends with Druk::Blad before any dialog is shown.
    if (Wynik w = przygotujWydrukKonsumpcji(m_korzen, d); !w) {
        pokazBladPliku(w);
        return Druk::Blad;
    }
    d.goscZZewnatrz = zZewnatrz;
    d.nazwisko = m_nazwisko;
    d.imie = m_imie;
    d.adres = m_adres;
    d.miejscowosc = m_miejscowosc;
    d.stopka = stopkaKuchni();
    // A PDF of it is proposed as Dokumenty/konsumpcja_<guest>_<date>.pdf.
    Drukowanie drukowanie(QStringLiteral("konsumpcja_%1_%2")
                              .arg(m_nazwisko.isEmpty() ? m_klucz : m_nazwisko,
                                   zegar().teraz().toString(QStringLiteral("yyyy-MM-dd"))));
    // The print choice is made before the register is read, so the bill holds the file as it is
    // once the dialog has closed.
    const bool drukowac = drukowanie.wybierz();
    // The bill is what the file holds once the print step is over, read under the ledger's lock (on a
    // data root this desk cannot write, where no lock can be made, as it is).
    RejestrKosztow r;
    if (Wynik w = m_tylkoDoOdczytu ? m_plik.czytaj(r) : m_plik.czytajPodBlokada(r); !w) {
        pokazBladPliku(w);
        return Druk::Blad;
    }
    d.ustawRejestr(r);
    // The bill's lines are handed back even when printing is then cancelled.
    if (rachunek)
        *rachunek = d.linieRachunku();
    if (!drukowac)
        return Druk::Anulowano;
    const bool wydrukowano = drukowanie.wykonaj([&](Drukarka &drukarka) {
        // The fonts are read inside the print step, only when the page is actually drawn.
        CzytajFonty(m_sesja, d.czcionka);
        rysujRozliczenieKonsumpcji(drukarka, d);
    });
    // A print step that does not complete counts as cancelled, not as an error.
    return wydrukowano ? Druk::Wydrukowano : Druk::Anulowano;
}

void Tkuchnia_f::BitBtn4Click()
{
    // "Rozliczony" acts only for outside guests.
    if (!goscZZewnatrz(m_gosc))
        return;
    if (m_tylkoDoOdczytu)
        return odmowZapisu(m_korzen);
    if (!dialogi().pytanie(QStringLiteral("Chcesz rozliczyć konsumpcję gościa z zewnątrz ?")))
        return;
    // Here declined edits are dropped, so the bill is drawn from the file alone.
    if (!zmianyPrzedRachunkiem(true))
        return;
    QList<LiniaKosztu> rachunek;
    if (DrukujRozliczenieGoscia(&rachunek) == Druk::Blad)
        return; // the ledger keeps its lines
    // Emptied whether or not the page was printed: exactly the lines billed go, as one locked operation on
    // the file as it is now; a line another terminal booked after the bill was drawn stays for the next one.
    m_plik = PlikRejestru(m_korzen, m_klucz, Konsumpcja);
    int usuniete = 0;
    QList<KonfliktLinii> konflikty;
    // Only the lines in `rachunek` are removed; `usuniete` counts them.
    if (Wynik w = m_plik.usun(rachunek, m_model, usuniete, konflikty); !w) {
        pokazBladPliku(w);
        return;
    }
    pokazRejestr();
    pokazKonflikty(konflikty);
}

void Tkuchnia_f::BitBtn1Click() { koniec(); }

bool Tkuchnia_f::koniec()
{
    // Declining leaves the window as it is and returns false.
    if (!dialogi().pytanie(QStringLiteral("Koniec pracy ?")))
        return false;
    // The window is disabled and hidden before it closes, and koniecPracy is emitted last.
    wygasOkno(*this);
    setEnabled(false);
    hide();
    close();
    emit koniecPracy();
    return true;
}

// ---- Keypad ------------------------------------------------------------------------------------

void Tkuchnia_f::pokazIlosc()
{
    m_ile->setText(m_klawiatura.ile());
    // Timer1Timer runs at once, so Ok is enabled or disabled as soon as the quantity changes.
    Timer1Timer();
}

void Tkuchnia_f::klawisz(QChar znak)
{
    m_klawiatura.znak(znak);
    pokazIlosc();
}

void Tkuchnia_f::BitBtn28Click()
{
    m_klawiatura.C();
    pokazIlosc();
}

void Tkuchnia_f::BitBtn29Click()
{
    m_klawiatura.kasuj();
    pokazIlosc();
}

void Tkuchnia_f::cofnijZnak()
{
    m_klawiatura.cofnij();
    pokazIlosc();
}

void Tkuchnia_f::BitBtn15Click()
{
    // Ok does nothing until the keypad holds a ready quantity and a guest is chosen.
    if (!m_klawiatura.gotowa() || !wybranoGoscia())
        return;
    if (m_tylkoDoOdczytu)
        return odmowZapisu(m_korzen);
    const LiniaKosztu linia =
        liniaKonsumpcji(m_nazwakonsumcji->text(), m_cenakonsumcji->text(), m_klawiatura.ile(), m_stawkaProduktu);
    // Large amounts need confirming; declining leaves the keypad open for another quantity.
    if (wymagaPotwierdzenia(linia) && !dialogi().pytanie(pytanieOKwote(linia)))
        return; // the keypad stays open for another quantity
    zatwierdzEdycje();
    int numer = 0;
    QList<KonfliktLinii> konflikty;
    // `numer` receives the line booked; 0 means the register had no free line.
    if (Wynik w = m_plik.zaksieguj(linia, m_model, PlikRejestru::Edycje::Zapisz, liniaKuchni, numer, konflikty); !w) {
        pokazBladPliku(w); // the keypad stays open: "Ok" can be tried again
        return;
    }
    // The grid is redrawn and the keypad closed before any conflict or full-register message.
    pokazRejestr();
    pokazKlawiature(false);
    pokazKonflikty(konflikty);
    if (numer == 0) {
        dialogi().informacja(QStringLiteral("Rejestr konsumpcji jest pełny (%1 pozycji): nie dopisano „%2”.")
                                 .arg(LiczbaLinii)
                                 .arg(linia.opis));
        return;
    }
    // The cursor moves to the newly booked line's description.
    m_tabelka->setCurrentCell(numer - 1, 1);
}

void Tkuchnia_f::BitBtn16Click() { pokazKlawiature(false); }

bool Tkuchnia_f::klawiszKlawiatury(QKeyEvent *e)
{
    // The keypad from a keyboard too: digits and point, Backspace takes back a key, Enter books (or
    // presses the keypad button that has the focus), Esc cancels.
    if (!m_panel2->isVisible() || (e->modifiers() & (Qt::AltModifier | Qt::ControlModifier)))
        return false;
    const QString t = e->text();
    if (t.size() == 1 && (t[0].isDigit() || t[0] == u'.' || t[0] == u',')) {
        // A comma is taken as the point. Example: typing "2,5" sends '2', '.' and '5'.
        klawisz(t[0] == u',' ? u'.' : t[0]);
        return true;
    }
    switch (e->key()) {
    case Qt::Key_Backspace:
        cofnijZnak();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter presses the keypad button that has the focus. Otherwise it acts as Ok, but only
        // while Ok is enabled.
        if (auto *b = qobject_cast<QAbstractButton *>(focusWidget()); b && m_panel2->isAncestorOf(b))
            b->click();
        else if (m_ok->isEnabled())
            BitBtn15Click();
        return true;
    case Qt::Key_Escape:
        BitBtn16Click();
        return true;
    default:
        return false;
    }
}

void Tkuchnia_f::keyPressEvent(QKeyEvent *e)
{
    // Keys that no child used reach the window, and the keypad takes them when it is open.
    if (!klawiszKlawiatury(e))
        QWidget::keyPressEvent(e);
}

// ---- Timers ------------------------------------------------------------------------------------

void Tkuchnia_f::Timer1Timer()
{
    // "Rozliczony" is enabled only for outside guests and "Drukuj" only for the others; Ok follows
    // the keypad's readiness.
    const bool zZewnatrz = goscZZewnatrz(m_gosc);
    m_rozliczony->setEnabled(zZewnatrz);
    m_drukuj->setEnabled(!zZewnatrz);
    m_ok->setEnabled(m_klawiatura.gotowa());
}

// The clock shows hours, minutes and seconds, refreshed every 100 ms.
void Tkuchnia_f::Timer2Timer() { m_label5->setText(zegar().teraz().time().toString(QStringLiteral("HH:mm:ss"))); }

void Tkuchnia_f::Timer3Timer()
{
    // Both lists from their files again, each keeping its chosen line; the chosen guest and the
    // register are left as they are.
    wypelnijListeProduktow(true);
    wypelnijListeGosci(true);
}
