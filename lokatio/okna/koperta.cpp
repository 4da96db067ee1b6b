/*
 * Builds and runs the envelope printing window: it moves values between its edits and the koperta
 * records (Ustalenia, Logo, Profil, Domyslne), stores the house defaults and named profiles, and
 * prints through rysujKoperte. The constructor builds every widget in zbuduj and a 100 ms clock
 * timer that runs only while the window is shown. FormCreate must run before the buttons are used,
 * since it sets m_korzen, which every file action reads, and loads the defaults without touching
 * the sender lines. ustalenia()/logo() read the edits into records and
 * pokazUstalenia/pokazLogoZRekordu write them back. pokazLogo keeps m_obrazDruku and m_plikObrazu
 * in step with the name field, and daneKoperty relies on that pairing when it decides whether the
 * logo prints.
 */
#include "lokatio/okna/koperta.h"

#include "common/obraz.h"
#include "common/okna/blad_pliku.h"
#include "common/okna/czcionka_druku.h"
#include "common/okna/dialogi.h"
#include "common/okna/kontrolki.h"
#include "common/okna/korzen_okna.h"
#include "common/sesja.h"
#include "common/okna/wydruk.h"
#include "common/sciezki.h"
#include "common/zegar.h"
#include "lokatio/historia_uruchomien.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <tuple>

namespace {

// Used by both the save and the read profile dialogs; the save also appends ".pro" itself when the
// chosen name has no suffix.
const QString FiltrProfili = QStringLiteral("Pliki profilów (*.pro)");
const QString FiltrObrazkow = QStringLiteral("Pliki graficzne (*.jpg *.jpeg *.png)");

// Joined with '\n' into the help memo, so each entry is one line. Some sentences run across two
// entries, and the empty QString gives a blank line.
const QStringList TekstPomocy = {
    QStringLiteral("1.Określ położenie napisów odbiorcy od lewej i górnej krawędzi koperty."),
    QStringLiteral("2.Wpisz swoje dane jako nadawca korespondencji."),
    QStringLiteral("3.Przyciskiem Zapisz ustalenia zapamiętaj dane."),
    QStringLiteral("4.Wybierz czcionkę druku."),
    QStringLiteral("5.Wpisz formę Pan/Pani oraz dane odbiorcy."),
    QStringLiteral("6.Jeżeli na kopercia chcesz wydrukować logo, odszukaj właściwy obrazek."),
    QStringLiteral("7.Podaj położenie obrazka na kopercie ( w pixelach)."),
    QStringLiteral("8.Zaznacz opcję drukowania obrazka."),
    QStringLiteral("9.W zależności od typu podajnika włącz lub wyłącz opcję drukowania poziomego."),
    QStringLiteral("10.Po ustaleniu nadawcy, jego parametrów oraz parametrów odbiorcy i definicji dotyczących logo, "
                   "możesz "),
    QStringLiteral("stworzyć włąsny profil podając jego przyjazną nazwę."),
    QStringLiteral("11.Możesz przygotować dowolną ilość profili."),
    QStringLiteral("12.W każdej chwili możesz wczytać profil i drukować koperty na jego podstawie."),
    QString(),
    QStringLiteral("Pamiętaj! Dla różnych czcionek może zachodzić potrzeba zmiany odstępów między "),
    QStringLiteral("wierszami."),
};

// Joined with '\n' and word-wrapped in the note label beside the receiver group.
const QStringList TekstUwagi = {
    QStringLiteral("Po zdefiniowanu parametrów nadawcy, odbiorcy oraz logo zapisz definicje "),
    QStringLiteral("w postaci profilu któremu nadaj przyjazną nazwę. W każdej chwili możesz "),
    QStringLiteral("taki profil wczytać i drukować koperty na jego podstawie."),
};

// Takes the font by value and returns the changed copy, so the widget it came from keeps its own
// font until setFont is called. Used for Label7 and the print button.
QFont pogrubiona(QFont f)
{
    f.setBold(true);
    return f;
}

} // namespace

// The timer is created here but started only in showEvent, so the clock does not tick while the
// window is hidden.
Tkoperta_f::Tkoperta_f(Sesja &sesja, QWidget *parent) : OknoPomocnicze(parent), m_sesja(sesja)
{
    setObjectName(QStringLiteral("koperta_f"));
    setWindowTitle(QStringLiteral("Wydruk kopert"));
    setFixedSize(820, 532);
    zbuduj();
    m_timer = new QTimer(this);
    m_timer->setInterval(100);
    connect(m_timer, &QTimer::timeout, this, &Tkoperta_f::Timer1Timer);
}

// Lays out every child at fixed coordinates inside the fixed 820x532 window. The object names
// given here ("n1", "SpeedButton4", ...) are what findChild later looks up.
void Tkoperta_f::zbuduj()
{
    using namespace kontrolki;

    // Sender: four lines, its position and the line spacing.
    QGroupBox *nadawca = grupa(this, QStringLiteral("GroupBox1"), QStringLiteral("Nadawca"), {10, 6, 395, 214});
    // Four sender rows, 28 px apart: y = 22, 50, 78, 106.
    for (int i = 0; i < 4; ++i)
        m_n[i] = pole(nadawca, QStringLiteral("n%1").arg(i + 1), QStringLiteral("Nadawca, wiersz %1").arg(i + 1),
                      {10, 22 + i * 28, 375, 24});
    const QString naglowkiNadawcy[] = {QStringLiteral("od lewej (mm)"), QStringLiteral("od góry (mm)"),
                                       QStringLiteral("odstęp (mm)")};
    const QString nazwyNadawcy[] = {QStringLiteral("l_n"), QStringLiteral("g_n"), QStringLiteral("od")};
    // Pointers to the member pointers, so one loop can both create the three fields and store them
    // into m_lN, m_gN and m_od. The columns sit at x = 10, 120 and 230.
    QLineEdit **polaNadawcy[] = {&m_lN, &m_gN, &m_od};
    for (int i = 0; i < 3; ++i) {
        QLabel *e = etykieta(nadawca, QStringLiteral("Label_n%1").arg(i + 1), naglowkiNadawcy[i],
                             {10 + i * 110, 140, 105, 20});
        *polaNadawcy[i] = pole(nadawca, nazwyNadawcy[i], QStringLiteral("Nadawca, %1").arg(naglowkiNadawcy[i]),
                               {10 + i * 110, 162, 70, 24});
        e->setBuddy(*polaNadawcy[i]);
    }
    // After the loop, the spacing field's accessible name is set to the bare header, replacing the
    // "Nadawca, ..." text that was passed to pole.
    m_od->setAccessibleName(naglowkiNadawcy[2]);

    // Receiver: the form of address and four lines.
    QGroupBox *odbiorca = grupa(this, QStringLiteral("GroupBox2"), QStringLiteral("Odbiorca"), {415, 6, 395, 214});
    // m_o[0] holds the form of address. The receiver lines are m_o[1]..m_o[4], which is why
    // ustawOdbiorce writes at index i + 1.
    QLabel *panPani = etykieta(odbiorca, QStringLiteral("Label_o1"), QStringLiteral("Pan/Pani"), {10, 24, 70, 20});
    m_o[0] = pole(odbiorca, QStringLiteral("o1"), QStringLiteral("Pan/Pani"), {85, 22, 150, 24});
    panPani->setBuddy(m_o[0]);
    // Receiver rows at y = 52, 82, 112, 142.
    for (int i = 1; i < 5; ++i)
        m_o[i] = pole(odbiorca, QStringLiteral("o%1").arg(i + 1), QStringLiteral("Odbiorca, wiersz %1").arg(i),
                      {10, 22 + i * 30, 375, 24});

    // The receiver's position for each envelope size.
    QGroupBox *rozmiary =
        grupa(this, QStringLiteral("GroupBox3"), QStringLiteral("Odbiorca - rozmiar koperty"), {415, 226, 240, 214});
    // Column headers placed at the same x as the l and g fields below (100 and 170). The caption
    // contains "ó", so it is decoded with fromUtf8, while the ASCII object name uses fromLatin1.
    for (const auto &[nazwa, napis, x] : {std::tuple{"Label_l", "od lewej (mm)", 100}, {"Label_g", "od góry (mm)", 170}}) {
        QLabel *e = etykieta(rozmiary, QString::fromLatin1(nazwa), QString::fromUtf8(napis), {x, 18, 62, 34});
        e->setWordWrap(true);
    }
    // Button ids run from 1 to LiczbaRozmiarow, so every size is 1-based from here through
    // RadioButtonClick, wybierzRozmiar and wybranyRozmiar.
    auto *wybor = new QButtonGroup(this);
    for (int i = 0; i < koperta::LiczbaRozmiarow; ++i) {
        const int y = 54 + i * 28;
        const QString rozmiar = QStringLiteral("rozmiar %1").arg(i + 1);
        m_rozmiar[i] = opcja(rozmiary, QStringLiteral("RadioButton%1").arg(i + 1), rozmiar, {10, y, 85, 24});
        wybor->addButton(m_rozmiar[i], i + 1);
        m_l[i] = pole(rozmiary, QStringLiteral("l%1").arg(i + 1), rozmiar + QStringLiteral(", od lewej (mm)"),
                      {100, y, 60, 24});
        m_g[i] = pole(rozmiary, QStringLiteral("g%1").arg(i + 1), rozmiar + QStringLiteral(", od góry (mm)"),
                      {170, y, 60, 24});
    }
    // idToggled fires for the button that loses its check as well as for the one that gains it,
    // and also on a programmatic setChecked. Filtering on wybrany updates Label7 once, for the
    // newly chosen size only.
    connect(wybor, &QButtonGroup::idToggled, this, [this](int rozmiar, bool wybrany) {
        if (wybrany)
            RadioButtonClick(rozmiar);
    });
    // Shows the chosen size's receiver position, written by RadioButtonClick.
    m_label7 = etykietaWartosci(rozmiary, QStringLiteral("Label7"), {}, {10, 172, 220, 28});
    m_label7->setFont(pogrubiona(m_label7->font()));

    // The note beside the receiver.
    QLabel *uwaga = etykieta(this, QStringLiteral("Memo2"), TekstUwagi.join('\n'), {665, 232, 145, 208});
    // Centred, wrapped and framed, so the three joined lines read as one paragraph in the narrow
    // column.
    uwaga->setAlignment(Qt::AlignCenter);
    uwaga->setWordWrap(true);
    uwaga->setFrameShape(QFrame::StyledPanel);
    uwaga->setMargin(4);

    // The logo.
    QGroupBox *logo = grupa(this, QStringLiteral("GroupBox4"), QStringLiteral("Parametry Logo"), {10, 226, 395, 214});
    QLabel *lokalizacja = etykieta(logo, QStringLiteral("Label_nazwa"), QStringLiteral("lokalizacja obrazka"),
                                   {10, 20, 200, 20});
    m_nazwa = pole(logo, QStringLiteral("nazwa"), QStringLiteral("lokalizacja obrazka"), {10, 40, 375, 24});
    // Read-only: the name changes only through "Dołącz obrazek", "Odłącz obrazek" or a loaded
    // defaults or profile record.
    m_nazwa->setReadOnly(true);
    lokalizacja->setBuddy(m_nazwa);
    QLabel *lLog = etykieta(logo, QStringLiteral("Label_llog"), QStringLiteral("od lewej (pix)"), {10, 72, 95, 20});
    m_lLog = pole(logo, QStringLiteral("l_log"), QStringLiteral("Logo, od lewej (pix)"), {10, 92, 70, 24});
    lLog->setBuddy(m_lLog);
    QLabel *gLog = etykieta(logo, QStringLiteral("Label_glog"), QStringLiteral("od góry (pix)"), {110, 72, 95, 20});
    m_gLog = pole(logo, QStringLiteral("g_log"), QStringLiteral("Logo, od góry (pix)"), {110, 92, 70, 24});
    gLog->setBuddy(m_gLog);
    // Whether this box is enabled is managed by wlaczLogo. It is unticked whenever no usable
    // picture is loaded.
    m_logo = pole_wyboru(logo, QStringLiteral("logo"), QStringLiteral("drukuj obrazek"), {10, 124, 190, 24});
    connect(przycisk(logo, QStringLiteral("SpeedButton6"), QStringLiteral("Dołącz obrazek"), {10, 170, 105, 30}),
            &QPushButton::clicked, this, &Tkoperta_f::SpeedButton6Click);
    connect(przycisk(logo, QStringLiteral("SpeedButton7"), QStringLiteral("Odłącz obrazek"), {119, 170, 105, 30}),
            &QPushButton::clicked, this, &Tkoperta_f::SpeedButton7Click);
    // The preview is given an image already scaled to its contents rectangle. The full-size
    // picture is kept separately in m_obrazDruku.
    m_image2 = etykietaWartosci(logo, QStringLiteral("Image2"), {}, {234, 72, 151, 128});
    m_image2->setAccessibleName(QStringLiteral("Podgląd obrazka"));
    m_image2->setFrameShape(QFrame::Box);
    m_image2->setScaledContents(true);

    // Settings, profiles, font, help, print and leave.
    const struct {
        const char *nazwa;
        const char *napis;
        QRect miejsce;
        void (Tkoperta_f::*handler)();
    } przyciski[] = {
        {"SpeedButton2", "Zapisz ustalenia domyślne", {10, 452, 195, 30}, &Tkoperta_f::SpeedButton2Click},
        {"SpeedButton12", "Czytaj ustalenia domyślne", {210, 452, 195, 30}, &Tkoperta_f::SpeedButton12Click},
        {"SpeedButton11", "Zapisz profil", {415, 452, 118, 30}, &Tkoperta_f::SpeedButton11Click},
        {"SpeedButton10", "Czytaj profil", {537, 452, 118, 30}, &Tkoperta_f::SpeedButton10Click},
        {"SpeedButton3", "Czcionka druku", {665, 452, 145, 30}, &Tkoperta_f::SpeedButton3Click},
        {"SpeedButton9", "Pomoc", {210, 492, 95, 30}, &Tkoperta_f::SpeedButton9Click},
        {"SpeedButton4", "Drukuj kopertę", {415, 492, 240, 30}, &Tkoperta_f::SpeedButton4Click},
        {"SpeedButton1", "Koniec", {665, 492, 145, 30}, &Tkoperta_f::SpeedButton1Click},
    };
    for (const auto &p : przyciski) {
        QPushButton *b = przycisk(this, QString::fromLatin1(p.nazwa), QString::fromUtf8(p.napis), p.miejsce);
        connect(b, &QPushButton::clicked, this, p.handler);
    }
    // Finds the print button by the object name given in the loop above and makes its caption
    // bold.
    findChild<QPushButton *>(QStringLiteral("SpeedButton4"))->setFont(pogrubiona(font()));
    m_poziomo = pole_wyboru(this, QStringLiteral("poziomo"), QStringLiteral("drukuj poziomo"), {12, 495, 190, 24});
    // The clock label that Timer1Timer rewrites every 100 ms.
    m_label5 = etykietaWartosci(this, QStringLiteral("Label5"), {}, {315, 492, 90, 30});
    m_label5->setAlignment(Qt::AlignCenter);

    // The help panel, shown over the window.
    m_pomoc = new QFrame(this);
    m_pomoc->setObjectName(QStringLiteral("Panel1"));
    m_pomoc->setAccessibleName(QStringLiteral("Pomoc"));
    m_pomoc->setFrameShape(QFrame::Panel);
    m_pomoc->setFrameShadow(QFrame::Raised);
    // With its background filled, the panel hides the widgets beneath it instead of letting them
    // show through.
    m_pomoc->setAutoFillBackground(true);
    // The same geometry is set again each time in SpeedButton9Click.
    m_pomoc->setGeometry(93, 62, 636, 390);
    auto *memo = new QPlainTextEdit(m_pomoc);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setAccessibleName(QStringLiteral("Pomoc"));
    memo->setReadOnly(true);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setPlainText(TekstPomocy.join('\n'));
    memo->setGeometry(10, 10, 616, 326);
    connect(przycisk(m_pomoc, QStringLiteral("SpeedButton8"), QStringLiteral("Powrót"), {526, 346, 100, 32}),
            &QPushButton::clicked, this, &Tkoperta_f::SpeedButton8Click);
    // Hidden until "Pomoc" is pressed, and hidden again by FormCreate.
    m_pomoc->hide();
}

void Tkoperta_f::ustawNadawce(const std::array<QString, 4> &linie)
{
    for (int i = 0; i < 4; ++i)
        m_n[i]->setText(linie[i]);
}

// Only the four receiver lines are written; the form of address in m_o[0] keeps its current text.
void Tkoperta_f::ustawOdbiorce(const std::array<QString, 4> &linie)
{
    for (int i = 0; i < 4; ++i)
        m_o[i + 1]->setText(linie[i]);
}

// Order matters: m_korzen is set first because the file calls below use it, then the fields are
// reset, the files are created if missing, and the defaults are loaded. Both paths return true, so
// a file error is shown and the fields are left empty.
bool Tkoperta_f::FormCreate()
{
    m_korzen = korzenCichy(m_sesja);
    wybierzRozmiar(1);
    m_poziomo->setChecked(false);
    m_logo->setChecked(false);
    m_pomoc->hide();
    // o1 is cleared, but the receiver lines o2..o5 and the sender lines are left as the caller set
    // them.
    for (QLineEdit *e : {m_lN, m_gN, m_o[0], m_od, m_nazwa, m_lLog, m_gLog})
        e->clear();
    for (int i = 0; i < koperta::LiczbaRozmiarow; ++i) {
        m_l[i]->clear();
        m_g[i]->clear();
    }
    // When the files cannot be created, the error is shown and no defaults are read.
    if (Wynik w = koperta::utworzGdyBrak(m_korzen); !w) {
        pokazBladPliku(w);
        return true;
    }
    wczytajDomyslne(false); // the sender lines stay the caller's
    return true;
}

// Fills only the three edits. It does not load the picture, so the callers that show a picture
// follow it with pokazLogo.
void Tkoperta_f::pokazLogoZRekordu(const koperta::Logo &l)
{
    m_nazwa->setText(l.nazwa);
    m_lLog->setText(l.lewy);
    m_gLog->setText(l.gorny);
}

// zNadawca decides whether n1..n4 are overwritten. FormCreate passes false so that it keeps the
// sender lines set by ustawNadawce.
void Tkoperta_f::pokazUstalenia(const koperta::Ustalenia &u, bool zNadawca)
{
    if (zNadawca)
        ustawNadawce(u.nadawca);
    for (int i = 0; i < koperta::LiczbaRozmiarow; ++i) {
        m_l[i]->setText(u.lewe[i]);
        m_g[i]->setText(u.gorne[i]);
    }
    m_od->setText(u.odstep);
    m_lN->setText(u.lewyNadawcy);
    m_gN->setText(u.gornyNadawcy);
}

// The inverse of pokazUstalenia: the record is read from whatever the edits hold now, unvalidated
// text.
koperta::Ustalenia Tkoperta_f::ustalenia() const
{
    koperta::Ustalenia u;
    for (int i = 0; i < 4; ++i)
        u.nadawca[i] = m_n[i]->text();
    for (int i = 0; i < koperta::LiczbaRozmiarow; ++i) {
        u.lewe[i] = m_l[i]->text();
        u.gorne[i] = m_g[i]->text();
    }
    u.odstep = m_od->text();
    u.lewyNadawcy = m_lN->text();
    u.gornyNadawcy = m_gN->text();
    return u;
}

koperta::Logo Tkoperta_f::logo() const { return {m_nazwa->text(), m_lLog->text(), m_gLog->text()}; }

// Returns the first checked size, 1-based. It falls back to 1 when no button is checked.
int Tkoperta_f::wybranyRozmiar() const
{
    for (int i = 0; i < koperta::LiczbaRozmiarow; ++i)
        if (m_rozmiar[i]->isChecked())
            return i + 1;
    return 1;
}

// Precondition: rozmiar is between 1 and LiczbaRozmiarow. The profile reader checks that range
// before calling. Checking the button triggers RadioButtonClick through idToggled.
void Tkoperta_f::wybierzRozmiar(int rozmiar) { m_rozmiar[rozmiar - 1]->setChecked(true); }

// Built from the current edits, not from stored values. For example, l = "30" and g = "50" give
// "Rozmiar 30X50".
void Tkoperta_f::RadioButtonClick(int rozmiar)
{
    m_label7->setText(QStringLiteral("Rozmiar ") + m_l[rozmiar - 1]->text() + QStringLiteral("X")
                      + m_g[rozmiar - 1]->text());
}

// The picture named in `nazwa` becomes the preview (stretched into its frame) and the print picture (at
// its own size). "drukuj obrazek" can be ticked only while that picture is loaded; a file that cannot
// be read as a picture is reported and leaves the box off, and a missing file just switches it off.
void Tkoperta_f::pokazLogo()
{
    const QString s = m_nazwa->text();
    // An empty name or a missing file skips loading. The earlier picture and preview then stay,
    // and only wlaczLogo(false) unticks the box.
    bool jest = !s.isEmpty() && istnieje(s);
    if (jest) {
        QImage obraz;
        // On a read failure both the picture and its file name are cleared, so the m_plikObrazu ==
        // name test in daneKoperty fails and no logo prints.
        if (Wynik w = czytajObraz(s, obraz); !w) {
            jest = false;
            m_obrazDruku = QImage();
            m_plikObrazu.clear();
            m_image2->clear();
            // The error message shows the path in native separators and the reason, and adds the
            // details only when they are non-empty.
            dialogi().blad(QStringLiteral("Nie można wczytać obrazka %1:\n%2").arg(QDir::toNativeSeparators(s), w.powod)
                           + (w.szczegoly.isEmpty() ? QString() : QStringLiteral("\n\nSzczegóły: ") + w.szczegoly));
        } else {
            m_obrazDruku = obraz;
            m_plikObrazu = s;
            // Only the preview is stretched to the frame's contents size, with aspect ratio
            // ignored. m_obrazDruku keeps the picture's own size for printing.
            m_image2->setPixmap(
                QPixmap::fromImage(obraz.scaled(m_image2->contentsRect().size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
        }
    }
    wlaczLogo(jest);
}

// Disabling also unticks the box, so a disabled "drukuj obrazek" can never stay ticked.
void Tkoperta_f::wlaczLogo(bool jest)
{
    m_logo->setEnabled(jest);
    if (!jest)
        m_logo->setChecked(false);
}

void Tkoperta_f::wczytajDomyslne(bool zNadawca)
{
    wybierzRozmiar(1);
    m_poziomo->setChecked(false);
    m_logo->setChecked(false);
    // m_wczytane is taken from d before the error check, so the save's comparison uses whatever
    // the read produced, even after a failure.
    koperta::Domyslne d;
    const Wynik w = koperta::czytajDomyslne(m_korzen, d);
    m_wczytane = d;
    // The logo record is shown whenever it was read, even if the rest of the defaults then failed.
    if (d.wczytaneLogo)
        pokazLogoZRekordu(d.logo);
    if (!w) {
        pokazBladPliku(w);
        return;
    }
    pokazUstalenia(d.ustalenia, zNadawca);
    // Size 1 was chosen at the start, so the label is refreshed for size 1 now that its fields
    // hold the loaded values.
    RadioButtonClick(1);
    pokazLogo();
}

void Tkoperta_f::SpeedButton2Click()
{
    const koperta::Ustalenia u = ustalenia();
    const koperta::Logo l = logo();
    bool zmienione = false;
    // zapiszDomyslne compares the files against m_wczytane and sets zmienione when they differ
    // from what was last read. That case is handled below instead of overwriting.
    if (Wynik w = koperta::zapiszDomyslne(m_korzen, u, l, m_wczytane, zmienione); !w) {
        pokazBladPliku(w);
        return;
    }
    if (zmienione) {
        // The files are reloaded including the sender lines, and the user's unsaved edits are
        // discarded, as the message tells them.
        wczytajDomyslne(true);
        dialogi().informacja(QStringLiteral("Ustalenia domyślne zapisano w międzyczasie na innym stanowisku. "
                                            "Wczytano je ponownie: wprowadź swoje zmiany jeszcze raz i zapisz."));
        return;
    }
    // As the files hold them now (texts cut to their fields).
    m_wczytane = {koperta::Ustalenia::zBajtow(u.doBajtow()), koperta::Logo::zBajtow(l.doBajtow()), true, true};
    // The box is re-enabled only while the picture actually loaded matches the saved name. It is
    // not ticked here.
    wlaczLogo(!l.nazwa.isEmpty() && istnieje(l.nazwa) && m_plikObrazu == l.nazwa);
}

void Tkoperta_f::SpeedButton12Click()
{
    // Nothing is reloaded unless the user confirms, because loading overwrites the sender lines
    // too.
    if (!dialogi().pytanie(QStringLiteral("Wczytać ustawienia domyślne ?")))
        return;
    wczytajDomyslne(true);
}

// The chosen font is stored through the session and read back with CzytajFonty at print time.
void Tkoperta_f::SpeedButton3Click() { ZapiszFonty(m_sesja); }

void Tkoperta_f::SpeedButton11Click()
{
    // The dialog opens in the profile folder under m_korzen. No choice means nothing is saved.
    const auto wybrany = dialogi().zapiszPlik(QStringLiteral("Zapisz profil"), koperta::katalogProfili(m_korzen), FiltrProfili);
    if (!wybrany)
        return;
    QString s = *wybrany;
    // The dialog asked about overwriting the name it returned; a name given the extension here is asked
    // about again.
    if (QFileInfo(s).suffix().isEmpty()) {
        s += QStringLiteral(".pro");
        if (istnieje(s)
            && !dialogi().pytanie(QStringLiteral("Plik %1 już istnieje.\nCzy zastąpić go ?").arg(QDir::toNativeSeparators(s)))) {
            return;
        }
    }
    koperta::Profil p;
    p.ustalenia = ustalenia();
    p.logo = logo();
    // Size is stored 1-based as a byte, and the two options as 0 or 1.
    p.rozmiar = quint8(wybranyRozmiar());
    p.drukujObrazek = m_logo->isChecked() ? 1 : 0;
    p.poziomo = m_poziomo->isChecked() ? 1 : 0;
    if (Wynik w = koperta::plikProfilu(s).zapisz(p); !w)
        pokazBladPliku(w);
}

void Tkoperta_f::SpeedButton10Click()
{
    const auto wybrany = dialogi().otworzPlik(QStringLiteral("Czytaj profil"), koperta::katalogProfili(m_korzen), FiltrProfili);
    if (!wybrany)
        return;
    const WynikZ<koperta::Profil> wczytany = koperta::plikProfilu(*wybrany).czytaj();
    if (!wczytany) {
        pokazBladPliku(wczytany);
        return;
    }
    const koperta::Profil &p = *wczytany;
    pokazUstalenia(p.ustalenia, true);
    pokazLogoZRekordu(p.logo);
    // A size outside 1..LiczbaRozmiarow is ignored and the current choice stays. In the same way,
    // each flag is applied only when it is 0 or 1.
    if (p.rozmiar >= 1 && p.rozmiar <= koperta::LiczbaRozmiarow)
        wybierzRozmiar(p.rozmiar);
    if (p.drukujObrazek <= 1)
        m_logo->setChecked(p.drukujObrazek == 1);
    if (p.poziomo <= 1)
        m_poziomo->setChecked(p.poziomo == 1);
    // Refreshed from the size now checked, since wybierzRozmiar may have been skipped or the size
    // may already have been the same.
    RadioButtonClick(wybranyRozmiar());
    pokazLogo();
}

void Tkoperta_f::SpeedButton9Click()
{
    // The panel is reset to its place each time and raised above its siblings, so it covers the
    // window.
    m_pomoc->setGeometry(93, 62, 636, 390);
    m_pomoc->show();
    m_pomoc->raise();
}

void Tkoperta_f::SpeedButton8Click() { m_pomoc->hide(); }

// Numeric fields go through liczbaZPola. The receiver position is taken only from the row of the
// currently checked size.
Koperta Tkoperta_f::daneKoperty() const
{
    Koperta k;
    k.nadawca = ustalenia().nadawca;
    // All five receiver entries are copied, the form of address included.
    for (int i = 0; i < 5; ++i)
        k.odbiorca[i] = m_o[i]->text();
    k.lewyNadawcy = liczbaZPola(m_lN->text());
    k.gornyNadawcy = liczbaZPola(m_gN->text());
    k.odstep = liczbaZPola(m_od->text());
    // Zero-based row of the chosen size; for example, size 3 reads m_l[2] and m_g[2].
    const int r = wybranyRozmiar() - 1;
    k.lewyOdbiorcy = liczbaZPola(m_l[r]->text());
    k.gornyOdbiorcy = liczbaZPola(m_g[r]->text());
    k.poziomo = m_poziomo->isChecked();
    // Only the picture of the attached file prints: none after "Odłącz obrazek" or when it could not be read.
    if (m_logo->isChecked() && !m_nazwa->text().isEmpty() && m_plikObrazu == m_nazwa->text())
        k.logo = m_obrazDruku;
    k.lewyLogo = liczbaZPola(m_lLog->text());
    k.gornyLogo = liczbaZPola(m_gLog->text());
    return k;
}

void Tkoperta_f::SpeedButton4Click()
{
    const Koperta k = daneKoperty();
    // A PDF of it is proposed as Dokumenty/koperta_<the receiver's first line after the form of address>.pdf.
    QString odbiorca;
    // Takes the first non-blank line among o2..o5. For example, o2 empty and o3 " ABC " give
    // "koperta_ABC"; if all are blank the name is "koperta".
    for (std::size_t i = 1; i < k.odbiorca.size() && odbiorca.isEmpty(); ++i)
        odbiorca = k.odbiorca[i].trimmed();
    drukuj([this, &k](Drukarka &drukarka) {
        CzcionkaDruku czcionka;
        // The font is read when the page is drawn, so the last font saved with "Czcionka druku" is
        // used.
        CzytajFonty(m_sesja, czcionka);
        rysujKoperte(drukarka, k, czcionka);
    }, odbiorca.isEmpty() ? QStringLiteral("koperta") : QStringLiteral("koperta_") + odbiorca);
}

void Tkoperta_f::SpeedButton6Click()
{
    // The dialog starts in the data root when no picture is named, otherwise in the folder of the
    // current picture.
    const QString katalog = m_nazwa->text().isEmpty() ? m_korzen : QFileInfo(m_nazwa->text()).absolutePath();
    const auto wybrany = dialogi().otworzPlik(QStringLiteral("Dołącz obrazek"), katalog, FiltrObrazkow);
    if (!wybrany)
        return;
    m_nazwa->setText(*wybrany);
    // The new name is loaded at once. If it cannot be read, the picture is cleared and the box
    // disabled.
    pokazLogo();
}

void Tkoperta_f::SpeedButton7Click()
{
    // Only the name is cleared. daneKoperty then prints no logo because the name is empty, even
    // though m_obrazDruku and the preview keep the old picture.
    m_nazwa->clear();
    wlaczLogo(false);
}

void Tkoperta_f::SpeedButton1Click()
{
    // The window closes only after the user confirms.
    if (!dialogi().pytanie(QStringLiteral("Koniec pracy ?")))
        return;
    zamknij();
}

void Tkoperta_f::showEvent(QShowEvent *e)
{
    // The label is filled at once, so it is not blank during the first 100 ms before the timer
    // fires.
    Timer1Timer();
    m_timer->start();
    OknoPomocnicze::showEvent(e);
}

void Tkoperta_f::hideEvent(QHideEvent *e)
{
    m_timer->stop();
    OknoPomocnicze::hideEvent(e);
}

// Writes the current time of day, formatted by historia::tekstCzasu, into Label5.
void Tkoperta_f::Timer1Timer() { m_label5->setText(historia::tekstCzasu(zegar().teraz().time())); }
