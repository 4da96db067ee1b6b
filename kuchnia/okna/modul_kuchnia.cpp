#include "kuchnia/okna/modul_kuchnia.h"

#include "common/czcionki.h"
#include "common/korzen.h"
#include "common/kwoty.h"
#include "common/plik.h"
#include "common/sciezki.h"
#include "common/zegar.h"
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

#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScroller>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>

using namespace koszty;
using namespace kuchnia;

namespace {

const QString NajpierwGosc =
    QStringLiteral("Najpierw wybierz gościa: przycisk „Wybór gości”, gość z listy i „Wybierz dane”.");

// The operator's instructions on the guest panel, line by line.
QString instrukcja()
{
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

QFont czcionka(const QWidget *w, int punkty, bool gruba = false)
{
    QFont f = w->font();
    f.setPointSize(punkty);
    f.setBold(gruba);
    return f;
}

// A list a finger can use: large rows, no horizontal scrolling (a guest line keeps its position out of
// sight beyond the names).
QListWidget *lista(QWidget *rodzic, const QString &nazwa, const QString &opis, const QRect &miejsce)
{
    auto *l = new QListWidget(rodzic);
    l->setObjectName(nazwa);
    l->setAccessibleName(opis);
    l->setGeometry(miejsce);
    l->setFont(czcionka(l, 14));
    l->setUniformItemSizes(true);
    l->setTextElideMode(Qt::ElideNone);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l->setStyleSheet(QStringLiteral("QListWidget::item { padding: 6px 4px; }"));
    QScroller::grabGesture(l->viewport(), QScroller::TouchGesture); // a finger drags the list
    return l;
}

// An arrow button of a list: a large picture, spoken by what it does.
QPushButton *strzalka(QWidget *rodzic, const QString &nazwa, const QString &opis, QStyle::StandardPixmap obraz,
                      const QRect &miejsce)
{
    QPushButton *b = kontrolki::przyciskDotykowy(rodzic, nazwa, QString(), miejsce);
    b->setAccessibleName(opis);
    b->setToolTip(opis);
    b->setIcon(b->style()->standardIcon(obraz));
    b->setIconSize(QSize(48, 48));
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

void wybierz(QListWidget *l, int wiersz)
{
    if (wiersz >= 0 && wiersz < l->count())
        l->setCurrentRow(wiersz);
}

} // namespace

Tkuchnia_f::Tkuchnia_f(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint),
      m_stawki(LiczbaLinii, 0.0)
{
    oglosJakoOkno(*this); // a window to screen readers, not a panel
    setObjectName(QStringLiteral("kuchnia_f"));
    setWindowTitle(QStringLiteral("Konsumpcja - moduł kuchenny"));
    setFixedSize(933, 674);
    zbudujRejestr();
    zbudujKlawiature();
    zbudujPanelGosci();

    const auto czasomierz = [this](const char *nazwa, int ms, void (Tkuchnia_f::*akcja)()) {
        auto *t = new QTimer(this);
        t->setObjectName(QString::fromLatin1(nazwa));
        t->setInterval(ms);
        connect(t, &QTimer::timeout, this, akcja);
        return t;
    };
    m_timer1 = czasomierz("Timer1", 100, &Tkuchnia_f::Timer1Timer);
    m_timer2 = czasomierz("Timer2", 100, &Tkuchnia_f::Timer2Timer);
    m_timer3 = czasomierz("Timer3", 50000, &Tkuchnia_f::Timer3Timer);
}

// ---- Layout ------------------------------------------------------------------------------------

void Tkuchnia_f::zbudujRejestr()
{
    m_goscie = kontrolki::pole(this, QStringLiteral("goscie"), QStringLiteral("Gość"), {10, 10, 600, 44});
    m_goscie->setFont(czcionka(m_goscie, 16, true));
    m_goscie->setReadOnly(true);
    m_goscie->setFocusPolicy(Qt::NoFocus);
    m_label14 = wartosc(this, QStringLiteral("Label14"), {12, 58, 598, 24}, 11);

    napis(this, QStringLiteral("Label8"), QStringLiteral("ID meldunku"), {625, 10, 125, 26}, 12);
    m_label2 = wartosc(this, QStringLiteral("Label2"), {750, 10, 173, 26}, 14, true);
    napis(this, QStringLiteral("Label9"), QStringLiteral("Od daty"), {625, 38, 125, 24}, 12);
    m_label12 = wartosc(this, QStringLiteral("Label12"), {750, 38, 173, 24}, 12);
    napis(this, QStringLiteral("Label10"), QStringLiteral("Do daty"), {625, 62, 125, 24}, 12);
    m_label13 = wartosc(this, QStringLiteral("Label13"), {750, 62, 173, 24}, 12);

    m_tabelka = new QTableWidget(LiczbaLinii, 3, this);
    m_tabelka->setObjectName(QStringLiteral("tabelka"));
    m_tabelka->setAccessibleName(QStringLiteral("Rejestr konsumpcji"));
    QFont courier(QStringLiteral("Courier New"));
    courier.setStyleHint(QFont::TypeWriter);
    courier.setPointSize(11);
    m_tabelka->setFont(courier);
    m_tabelka->setGeometry(10, 92, 480, 462);
    m_tabelka->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tabelka->setTextElideMode(Qt::ElideNone);
    m_tabelka->verticalHeader()->setVisible(false);
    m_tabelka->verticalHeader()->setDefaultSectionSize(30);
    m_tabelka->horizontalHeader()->setStretchLastSection(true);
    m_tabelka->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QScroller::grabGesture(m_tabelka->viewport(), QScroller::TouchGesture);
    // Wider than a desk grid: the amounts and a finger's row need the room.
    m_tabelka->setColumnWidth(0, 50);
    m_tabelka->setColumnWidth(1, 300);
    for (int r = 0; r < LiczbaLinii; ++r) {
        auto *lp = new QTableWidgetItem(QString::number(r + 1));
        lp->setFlags(Qt::ItemIsEnabled);
        lp->setBackground(m_tabelka->palette().button());
        m_tabelka->setItem(r, 0, lp);
        m_tabelka->setItem(r, 1, new QTableWidgetItem);
        auto *cena = new QTableWidgetItem;
        cena->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_tabelka->setItem(r, 2, cena);
    }
    for (int c = 0; c < 3; ++c)
        m_tabelka->setHorizontalHeaderItem(c, new QTableWidgetItem);

    QLabel *razem = napis(this, QStringLiteral("Label1"), QStringLiteral("Razem"), {230, 568, 90, 40}, 16, true);
    razem->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_sumakosztow = kontrolki::pole(this, QStringLiteral("sumakosztow"), QStringLiteral("Razem"), {330, 566, 160, 44});
    razem->setBuddy(m_sumakosztow);
    QFont suma = courier;
    suma.setPointSize(16);
    suma.setBold(true);
    m_sumakosztow->setFont(suma);
    m_sumakosztow->setReadOnly(true);
    m_sumakosztow->setAlignment(Qt::AlignRight);

    m_produkty = lista(this, QStringLiteral("produkty"), QStringLiteral("Konsumpcja do wstawienia"),
                       {500, 92, 340, 330});
    // A double tap (or Enter, in eventFilter) on a product is "Wstaw".
    connect(m_produkty, &QListWidget::itemDoubleClicked, this, &Tkuchnia_f::BitBtn2Click);
    m_produkty->installEventFilter(this);
    connect(strzalka(this, QStringLiteral("BitBtn12"), QStringLiteral("Poprzednia pozycja"), QStyle::SP_ArrowUp,
                     {850, 92, 73, 160}),
            &QPushButton::clicked, this, &Tkuchnia_f::BitBtn12Click);
    connect(strzalka(this, QStringLiteral("BitBtn13"), QStringLiteral("Następna pozycja"), QStyle::SP_ArrowDown,
                     {850, 262, 73, 160}),
            &QPushButton::clicked, this, &Tkuchnia_f::BitBtn13Click);

    const auto duzy = [this](const char *nazwa, const QString &tekst, int x, int y, void (Tkuchnia_f::*akcja)()) {
        QPushButton *b = kontrolki::przyciskDotykowy(this, QString::fromLatin1(nazwa), tekst, {x, y, 135, 64}, 14);
        connect(b, &QPushButton::clicked, this, akcja);
        return b;
    };
    duzy("BitBtn2", QStringLiteral("Wstaw"), 500, 436, &Tkuchnia_f::BitBtn2Click);
    duzy("BitBtn3", QStringLiteral("Wycofaj"), 644, 436, &Tkuchnia_f::BitBtn3Click);
    duzy("BitBtn8", QStringLiteral("Zapisz"), 788, 436, &Tkuchnia_f::BitBtn8Click);
    m_drukuj = duzy("BitBtn30", QStringLiteral("Drukuj"), 500, 510, &Tkuchnia_f::BitBtn30Click);
    m_rozliczony = duzy("BitBtn4", QStringLiteral("Rozliczony"), 644, 510, &Tkuchnia_f::BitBtn4Click);
    duzy("BitBtn5", QStringLiteral("Wybór gości"), 788, 510, &Tkuchnia_f::BitBtn5Click);
    duzy("BitBtn1", QStringLiteral("Koniec"), 788, 596, &Tkuchnia_f::BitBtn1Click);
}

void Tkuchnia_f::zbudujKlawiature()
{
    m_panel2 = new QFrame(this);
    m_panel2->setObjectName(QStringLiteral("Panel2"));
    m_panel2->setFrameShape(QFrame::Panel);
    m_panel2->setFrameShadow(QFrame::Raised);
    m_panel2->setAutoFillBackground(true);
    m_panel2->setGeometry(495, 86, 432, 484);

    napis(m_panel2, QStringLiteral("Label3"), QStringLiteral("Nazwa"), {12, 6, 200, 24}, 12);
    m_nazwakonsumcji = kontrolki::pole(m_panel2, QStringLiteral("nazwakonsumcji"), QStringLiteral("Nazwa"),
                                       {12, 30, 408, 40});
    m_nazwakonsumcji->setFont(czcionka(m_nazwakonsumcji, 14));
    napis(m_panel2, QStringLiteral("Label4"), QStringLiteral("Cena"), {12, 74, 150, 24}, 12);
    m_cenakonsumcji = kontrolki::pole(m_panel2, QStringLiteral("cenakonsumcji"), QStringLiteral("Cena"),
                                      {12, 98, 150, 44});
    m_cenakonsumcji->setFont(czcionka(m_cenakonsumcji, 14));
    napis(m_panel2, QStringLiteral("Label6"), QStringLiteral("Ilość"), {180, 74, 150, 24}, 12);
    m_ile = kontrolki::pole(m_panel2, QStringLiteral("ile"), QStringLiteral("Ilość"), {180, 98, 240, 44});
    m_ile->setFont(czcionka(m_ile, 20, true));
    m_ile->setReadOnly(true);
    m_ile->setAlignment(Qt::AlignRight);

    // The digits as on a telephone keypad's bottom-up cousin, the calculator: 7 8 9 on top.
    struct Klawisz {
        const char *nazwa;
        QChar znak;
        int kolumna, wiersz;
    };
    const Klawisz klawisze[] = {{"BitBtn26", u'7', 0, 0}, {"BitBtn25", u'8', 1, 0}, {"BitBtn24", u'9', 2, 0},
                                {"BitBtn23", u'4', 0, 1}, {"BitBtn22", u'5', 1, 1}, {"BitBtn21", u'6', 2, 1},
                                {"BitBtn18", u'1', 0, 2}, {"BitBtn19", u'2', 1, 2}, {"BitBtn20", u'3', 2, 2},
                                {"BitBtn17", u'0', 0, 3}, {"BitBtn27", u'.', 1, 3}};
    const auto miejsce = [](int kolumna, int wiersz) { return QRect(12 + 96 * kolumna, 154 + 80 * wiersz, 90, 72); };
    for (const Klawisz &k : klawisze) {
        QPushButton *b = kontrolki::przyciskDotykowy(m_panel2, QString::fromLatin1(k.nazwa), QString(k.znak),
                                                     miejsce(k.kolumna, k.wiersz), 22);
        connect(b, &QPushButton::clicked, this, [this, z = k.znak] { klawisz(z); });
        if (k.znak == u'.')
            b->setAccessibleName(QStringLiteral("Kropka"));
    }
    connect(kontrolki::przyciskDotykowy(m_panel2, QStringLiteral("BitBtn28"), QStringLiteral("C"), miejsce(2, 3), 22),
            &QPushButton::clicked, this, &Tkuchnia_f::BitBtn28Click);
    connect(kontrolki::przyciskDotykowy(m_panel2, QStringLiteral("BitBtn29"), QStringLiteral("Kasuj ilość"),
                                        {300, 154, 120, 72}, 12),
            &QPushButton::clicked, this, &Tkuchnia_f::BitBtn29Click);
    m_ok = kontrolki::przyciskDotykowy(m_panel2, QStringLiteral("BitBtn15"), QStringLiteral("Ok"), {300, 234, 120, 152},
                                       22);
    connect(m_ok, &QPushButton::clicked, this, &Tkuchnia_f::BitBtn15Click);
    connect(kontrolki::przyciskDotykowy(m_panel2, QStringLiteral("BitBtn16"), QStringLiteral("Anuluj"),
                                        {300, 394, 120, 72}, 14),
            &QPushButton::clicked, this, &Tkuchnia_f::BitBtn16Click);
    m_panel2->hide();
}

void Tkuchnia_f::zbudujPanelGosci()
{
    m_panel1 = new QFrame(this);
    m_panel1->setObjectName(QStringLiteral("Panel1"));
    m_panel1->setFrameShape(QFrame::Panel);
    m_panel1->setFrameShadow(QFrame::Raised);
    m_panel1->setAutoFillBackground(true);
    m_panel1->setGeometry(20, 8, 905, 653);

    napis(m_panel1, QStringLiteral("Label11"), QStringLiteral("Lista gości pensjonatu"), {20, 10, 440, 30}, 14, true);
    m_listagosci = lista(m_panel1, QStringLiteral("listagosci"), QStringLiteral("Lista gości pensjonatu"),
                         {20, 44, 440, 500});
    // A double tap (or Enter, in eventFilter) on a guest is "Wybierz dane".
    connect(m_listagosci, &QListWidget::itemDoubleClicked, this, &Tkuchnia_f::BitBtn7Click);
    m_listagosci->installEventFilter(this);
    connect(strzalka(m_panel1, QStringLiteral("BitBtn10"), QStringLiteral("Poprzedni gość"), QStyle::SP_ArrowUp,
                     {470, 44, 70, 160}),
            &QPushButton::clicked, this, &Tkuchnia_f::BitBtn10Click);
    connect(strzalka(m_panel1, QStringLiteral("BitBtn11"), QStringLiteral("Następny gość"), QStyle::SP_ArrowDown,
                     {470, 384, 70, 160}),
            &QPushButton::clicked, this, &Tkuchnia_f::BitBtn11Click);

    m_memo1 = new QPlainTextEdit(instrukcja(), m_panel1);
    m_memo1->setObjectName(QStringLiteral("Memo1"));
    m_memo1->setAccessibleName(QStringLiteral("Instrukcja"));
    m_memo1->setGeometry(555, 44, 330, 500);
    m_memo1->setFont(czcionka(m_memo1, 9));
    m_memo1->setEnabled(false);
    QPalette czytelna = m_memo1->palette(); // disabled, yet to be read
    czytelna.setColor(QPalette::Disabled, QPalette::Text, czytelna.color(QPalette::Active, QPalette::Text));
    m_memo1->setPalette(czytelna);

    connect(kontrolki::przyciskDotykowy(m_panel1, QStringLiteral("BitBtn7"), QStringLiteral("Wybierz dane"),
                                        {20, 556, 250, 70}, 16),
            &QPushButton::clicked, this, &Tkuchnia_f::BitBtn7Click);
    connect(kontrolki::przyciskDotykowy(m_panel1, QStringLiteral("BitBtn9"), QStringLiteral("Zaniechaj wyboru"),
                                        {280, 556, 260, 70}, 16),
            &QPushButton::clicked, this, &Tkuchnia_f::BitBtn9Click);
    connect(kontrolki::przyciskDotykowy(m_panel1, QStringLiteral("BitBtn6"), QStringLiteral("Koniec"),
                                        {745, 556, 140, 70}, 16),
            &QPushButton::clicked, this, &Tkuchnia_f::BitBtn1Click);
    m_label5 = wartosc(m_panel1, QStringLiteral("Label5"), {555, 556, 180, 34}, 16, true);
    m_label5->setAlignment(Qt::AlignCenter);

    // The maker's credit opens the contact card, by a tap or from the keyboard (Tab, Enter).
    const QString autor = QStringLiteral("Autor programu: ") + budowa::autor();
    m_label7 = kontrolki::etykieta(m_panel1, QStringLiteral("Label7"), autor, {20, 628, 520, 22});
    m_label7->setText(QStringLiteral("<a href=\"#\" style=\"color: navy; text-decoration: none;\">%1</a>")
                          .arg(autor.toHtmlEscaped()));
    m_label7->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    m_label7->setCursor(Qt::PointingHandCursor);
    m_label7->installEventFilter(this);
    connect(m_label7, &QLabel::linkActivated, this, [this] { Label7Click(); });
}

// ---- Start and the lists -------------------------------------------------------------------------

void Tkuchnia_f::FormCreate()
{
    m_label12->clear();
    m_label13->clear();
    m_label14->clear();
    m_panel1->setGeometry(20, 8, 905, 653);
    m_panel1->show();
    m_panel1->raise();
    m_korzen = korzenLokalny();
    m_goscie->clear();
    wypelnijListeGosci();
    m_sumakosztow->clear();
    m_label2->clear();
    const QString naglowki[] = {QStringLiteral("Lp"), QStringLiteral("Co podano"), QStringLiteral("Cena")};
    for (int c = 0; c < 3; ++c)
        m_tabelka->horizontalHeaderItem(c)->setText(naglowki[c]);
    for (int r = 0; r < LiczbaLinii; ++r)
        m_tabelka->item(r, 0)->setText(QString::number(r + 1));
    Timer1Timer();
    Timer2Timer();
    m_timer1->start();
    m_timer2->start();
    m_timer3->start();
}

void Tkuchnia_f::zglosBladListy(const Wynik &w, QString &poprzedni, bool odswiezanie)
{
    // The refresh runs unattended every 50 seconds: a file that keeps failing is reported once.
    const QString blad = w ? QString() : trescBleduPliku(w);
    if (!w && (!odswiezanie || blad != poprzedni))
        pokazBladPliku(w);
    poprzedni = blad;
}

bool Tkuchnia_f::wypelnijListeGosci(bool odswiezanie)
{
    QList<RekordPobytu> pobyty;
    const Wynik w = czytajBiezacaBaze(m_korzen, pobyty);
    zglosBladListy(w, m_bladBazy, odswiezanie);
    // The outside guests are listed also when the base cannot be read.
    const QStringList linie = listaGosci(w ? pobyty : QList<RekordPobytu>());
    m_listagosci->clear();
    m_listagosci->addItems(linie);
    for (int i = 0; i < m_listagosci->count(); ++i)
        m_listagosci->item(i)->setData(Qt::AccessibleTextRole, widocznaCzesc(linie.at(i)));
    wybierz(m_listagosci, 0);
    m_pozycjaGosci = 0;
    return w.ok;
}

bool Tkuchnia_f::wypelnijListeProduktow(bool odswiezanie)
{
    m_produkty->clear();
    DefinicjeKonsumpcji d;
    const Wynik w = czytajDefinicjeKuchni(m_korzen, d);
    zglosBladListy(w, m_bladDefinicji, odswiezanie);
    if (!w) {
        m_definicje = {};
        return false;
    }
    m_definicje = d;
    m_produkty->addItems(listaProduktow(m_definicje));
    wybierz(m_produkty, 0);
    return true;
}

// ---- The register ------------------------------------------------------------------------------

QString Tkuchnia_f::komorka(int c, int wiersz) const
{
    const QTableWidgetItem *i = m_tabelka->item(wiersz - 1, c);
    return i ? i->text() : QString();
}

QStringList Tkuchnia_f::kolumna(int c) const
{
    QStringList k;
    k.reserve(LiczbaLinii);
    for (int n = 1; n <= LiczbaLinii; ++n)
        k.append(komorka(c, n));
    return k;
}

int Tkuchnia_f::biezacyWiersz() const { return m_tabelka->currentRow() + 1; }

void Tkuchnia_f::pokazRejestr(const RejestrKosztow &r)
{
    m_wczytany = r;
    m_stawki = stawkiLinii(r);
    for (int n = 1; n <= LiczbaLinii; ++n) {
        const LiniaKosztu &l = r.linie.at(n - 1);
        m_tabelka->item(n - 1, 1)->setText(l.opis);
        m_tabelka->item(n - 1, 2)->setText(l.kwota);
    }
    m_sumakosztow->setText(tekstSumy(kolumna(2)));
}

bool Tkuchnia_f::wczytajRejestr()
{
    RejestrKosztow r;
    if (Wynik w = m_plik.czytaj(r); !w) {
        pokazBladPliku(w);
        return false;
    }
    pokazRejestr(r);
    return true;
}

void Tkuchnia_f::konfliktZapisu(const RejestrKosztow &naDysku)
{
    pokazRejestr(naDysku);
    dialogi().informacja(trescZmianyRejestru());
}

bool Tkuchnia_f::wybranoGoscia()
{
    if (m_plik.wybrany())
        return true;
    dialogi().informacja(NajpierwGosc);
    return false;
}

// ---- Guest panel -------------------------------------------------------------------------------

void Tkuchnia_f::BitBtn7Click()
{
    const QListWidgetItem *wybrany = m_listagosci->currentItem();
    if (!wybrany)
        return;
    const QString linia = wybrany->text();
    m_label12->clear();
    m_label13->clear();
    m_label14->clear();
    if (!wypelnijListeProduktow())
        return;

    // The guest is taken only when everything it needs could be read; until then the previous
    // register stays as it was.
    QString klucz = kluczGosciaZZewnatrz(linia);
    RekordPobytu pobyt;
    if (klucz.isEmpty()) {
        const QString baza = sciezka(m_korzen, ZestawBazy::biezaca().baza);
        const int n = pozycjaPobytu(linia);
        QByteArray bajty;
        if (Wynik w = plik::czytaj(baza, RekordPobytu::Rozmiar, n - 1, bajty); !w) {
            pokazBladPliku(w);
            return;
        }
        pobyt = RekordPobytu(bajty);
        // lokatio may have changed the base since the list was built: never book onto another stay.
        if (liniaPobytu(pobyt, n) != linia) {
            wypelnijListeGosci();
            dialogi().informacja(QStringLiteral(
                "Lista gości zmieniła się w programie Lokatio i została odświeżona. Wybierz gościa jeszcze raz."));
            return;
        }
        klucz = pobyt.tekst(RekordPobytu::Id);
    }
    const PlikRejestru plikGoscia(m_korzen, klucz, Konsumpcja);
    RejestrKosztow r;
    Wynik w = plikGoscia.utworzGdyBrak();
    if (w)
        w = plikGoscia.czytaj(r);
    if (!w) {
        pokazBladPliku(w);
        return;
    }

    m_panel1->hide();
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
    m_plik = plikGoscia;
    pokazRejestr(r);
    m_tabelka->setCurrentCell(0, 1);
    m_tabelka->scrollToTop();
    Timer1Timer();
}

void Tkuchnia_f::BitBtn9Click()
{
    m_panel1->hide();
    wypelnijListeProduktow();
    m_tabelka->setCurrentCell(0, 1);
}

void Tkuchnia_f::BitBtn10Click()
{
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
        Label7Click();
        return true;
    }
    // Enter on a list acts and is used up here: passed on, it would reach the keypad just opened as "Ok".
    if ((obiekt == m_listagosci || obiekt == m_produkty) && zdarzenie->type() == QEvent::KeyPress) {
        const int klawisz = static_cast<QKeyEvent *>(zdarzenie)->key();
        if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) {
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
    if (!wybranoGoscia())
        return;
    const int k = m_produkty->currentRow();
    if (k < 0 || k >= m_definicje.pozycje.size())
        return;
    const PozycjaKonsumpcji &p = m_definicje.pozycje.at(k);
    m_nazwakonsumcji->setText(p.nazwa);
    m_cenakonsumcji->setText(p.cena);
    m_stawkaProduktu = czytajKwote(p.stawka);
    m_klawiatura.zacznij();
    m_ile->setText(m_klawiatura.ile());
    m_panel2->show();
    m_panel2->raise();
    m_ile->setFocus();
    Timer1Timer();
}

void Tkuchnia_f::BitBtn8Click()
{
    if (!wybranoGoscia())
        return;
    const RejestrKosztow nowy = rejestrZWierszy(kolumna(1), kolumna(2), m_stawki);
    bool zapisany = false;
    RejestrKosztow teraz;
    if (Wynik w = m_plik.zastapJesliBezZmian(m_wczytany, nowy, zapisany, teraz); !w) {
        pokazBladPliku(w);
        return;
    }
    if (zapisany)
        pokazRejestr(teraz);
    else
        konfliktZapisu(teraz);
}

void Tkuchnia_f::BitBtn3Click()
{
    const int wiersz = biezacyWiersz();
    if (wiersz < 1 || komorka(1, wiersz).isEmpty() || !wybranoGoscia())
        return;
    if (!dialogi().pytanie(QStringLiteral("Chcesz wycofać wskazaną konsumpcję ?")))
        return;
    const LiniaKosztu widziana{komorka(1, wiersz), komorka(2, wiersz),
                               kwotaTekst(m_stawki.value(wiersz - 1), SzerokoscStawki)};
    bool wycofana = false;
    RejestrKosztow teraz;
    if (Wynik w = m_plik.wycofaj(wiersz, widziana, wycofana, teraz); !w) {
        pokazBladPliku(w);
        return;
    }
    if (wycofana)
        pokazRejestr(teraz);
    else
        konfliktZapisu(teraz);
}

void Tkuchnia_f::BitBtn30Click()
{
    if (!goscZZewnatrz(m_gosc))
        drukuj(false);
}

void Tkuchnia_f::BitBtn5Click()
{
    m_panel1->show();
    m_panel1->raise();
}

Tkuchnia_f::Druk Tkuchnia_f::DrukujRozliczenieGoscia()
{
    DaneWydrukuKonsumpcji d;
    if (Wynik w = przygotujWydrukKonsumpcji(m_korzen, d); !w) {
        pokazBladPliku(w);
        return Druk::Blad;
    }
    return drukuj(true) ? Druk::Wydrukowano : Druk::Anulowano;
}

bool Tkuchnia_f::drukuj(bool zZewnatrz)
{
    DaneWydrukuKonsumpcji d;
    if (Wynik w = przygotujWydrukKonsumpcji(m_korzen, d); !w) {
        pokazBladPliku(w);
        return false;
    }
    d.goscZZewnatrz = zZewnatrz;
    d.nazwisko = m_nazwisko;
    d.imie = m_imie;
    d.adres = m_adres;
    d.miejscowosc = m_miejscowosc;
    d.opisy = kolumna(1);
    d.kwoty = kolumna(2);
    d.rejestr = m_wczytany;
    d.suma = m_sumakosztow->text();
    d.stopka = stopkaKuchni();
    return ::drukuj([&](Drukarka &drukarka) {
        CzytajFonty(QStringLiteral("font_biuro_2007.dat"));
        d.czcionka = czcionkaDruku();
        rysujRozliczenieKonsumpcji(drukarka, d);
    });
}

void Tkuchnia_f::BitBtn4Click()
{
    if (!goscZZewnatrz(m_gosc))
        return;
    if (!dialogi().pytanie(QStringLiteral("Chcesz rozliczyć konsumpcję gościa z zewnątrz ?")))
        return;
    if (DrukujRozliczenieGoscia() == Druk::Blad)
        return; // the ledger keeps its lines
    // Emptied whether or not the page was printed, but only while it holds what the register showed: a
    // line booked meanwhile at another desk is not thrown away unsettled.
    m_plik = PlikRejestru(m_korzen, m_klucz, Konsumpcja);
    bool oproznony = false;
    RejestrKosztow teraz;
    if (Wynik w = m_plik.zastapJesliBezZmian(m_wczytany, RejestrKosztow{}, oproznony, teraz); !w) {
        pokazBladPliku(w);
        return;
    }
    if (oproznony)
        pokazRejestr(teraz);
    else
        konfliktZapisu(teraz);
}

void Tkuchnia_f::BitBtn1Click() { koniec(); }

bool Tkuchnia_f::koniec()
{
    if (!dialogi().pytanie(QStringLiteral("Koniec pracy ?")))
        return false;
    wygasOkno(*this);
    setEnabled(false);
    hide();
    close();
    emit koniecPracy();
    return true;
}

// ---- Keypad ------------------------------------------------------------------------------------

void Tkuchnia_f::klawisz(QChar znak)
{
    m_klawiatura.znak(znak);
    m_ile->setText(m_klawiatura.ile());
    Timer1Timer();
}

void Tkuchnia_f::BitBtn28Click()
{
    m_klawiatura.C();
    m_ile->setText(m_klawiatura.ile());
    Timer1Timer();
}

void Tkuchnia_f::BitBtn29Click()
{
    m_klawiatura.kasuj();
    m_ile->setText(m_klawiatura.ile());
    Timer1Timer();
}

void Tkuchnia_f::BitBtn15Click()
{
    if (m_ile->text().isEmpty() || !wybranoGoscia())
        return;
    const LiniaKosztu linia =
        liniaKonsumpcji(m_nazwakonsumcji->text(), m_cenakonsumcji->text(), m_ile->text(), m_stawkaProduktu);
    int numer = 0;
    RejestrKosztow teraz;
    if (Wynik w = m_plik.zaksieguj(linia, numer, teraz); !w) {
        pokazBladPliku(w); // the keypad stays open: "Ok" can be tried again
        return;
    }
    pokazRejestr(teraz);
    m_panel2->hide();
    if (numer == 0) {
        dialogi().informacja(QStringLiteral("Rejestr konsumpcji jest pełny (%1 pozycji): nie dopisano „%2”.")
                                 .arg(LiczbaLinii)
                                 .arg(linia.opis));
        return;
    }
    m_tabelka->setCurrentCell(numer - 1, 1);
}

void Tkuchnia_f::BitBtn16Click() { m_panel2->hide(); }

void Tkuchnia_f::keyPressEvent(QKeyEvent *e)
{
    // The keypad from a keyboard too: digits and point, Backspace clears, Enter books, Esc cancels.
    if (m_panel2->isVisible()) {
        const QString t = e->text();
        if (t.size() == 1 && (t[0].isDigit() || t[0] == u'.' || t[0] == u',')) {
            klawisz(t[0] == u',' ? u'.' : t[0]);
            return;
        }
        switch (e->key()) {
        case Qt::Key_Backspace:
            BitBtn29Click();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (m_ok->isEnabled())
                BitBtn15Click();
            return;
        case Qt::Key_Escape:
            BitBtn16Click();
            return;
        default:
            break;
        }
    }
    QWidget::keyPressEvent(e);
}

// ---- Timers ------------------------------------------------------------------------------------

void Tkuchnia_f::Timer1Timer()
{
    const bool zZewnatrz = goscZZewnatrz(m_gosc);
    m_rozliczony->setEnabled(zZewnatrz);
    m_drukuj->setEnabled(!zZewnatrz);
    m_ok->setEnabled(!m_ile->text().isEmpty());
}

void Tkuchnia_f::Timer2Timer() { m_label5->setText(zegar().teraz().time().toString(QStringLiteral("HH:mm:ss"))); }

void Tkuchnia_f::Timer3Timer()
{
    // Both lists from their files again; the chosen guest and the register are left as they are.
    wypelnijListeProduktow(true);
    wypelnijListeGosci(true);
}
