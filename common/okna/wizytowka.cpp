/*
 * Builds the contact card with fixed geometry: a white panel holding six text lines and a framed
 * picture, two rows of buttons below it, and a clock label. The constructor lays everything out,
 * wires the buttons and Escape to their handlers, starts a 100 ms clock timer and calls FormCreate
 * to fill the lines. pokaz shows the card centred without running FormCreate again, unlike the
 * base class's otworz.
 */
#include "common/okna/wizytowka.h"

#include "common/okna/aplikacja.h"
#include "common/okna/kontrolki.h"
#include "common/uruchamianie.h"
#include "common/zegar.h"
#include "ustawienia_budowy.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

namespace {
const int Wysokosc = 175; // with buttons of WysokoscPrzycisku
const int Margines = 6;
const int WysokoscPanelu = 106;
const int WysokoscLinii = 16;
const int WysokoscPrzycisku = 24;
const int SzerokoscObrazka = 80; // the picture keeps about the proportions it was drawn in
} // namespace

Tform3::Tform3(const QString &napisZamkniecia, int szerokosc, const QColor &kolorTekstu, QWidget *parent,
               int wysokoscPrzycisku)
    : OknoPomocnicze(parent, Qt::FramelessWindowHint)
{
    using namespace kontrolki;
    setObjectName(QStringLiteral("form3"));
    setWindowTitle(QStringLiteral("Wizytówka"));
    // Two button rows stack under the panel; with 48 px buttons, for example, the height is 175 +
    // 2*(48-24) = 223.
    setFixedSize(szerokosc, Wysokosc + 2 * (wysokoscPrzycisku - WysokoscPrzycisku));

    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel2"));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setAutoFillBackground(true);
    QPalette biala = panel->palette();
    biala.setColor(QPalette::Window, Qt::white);
    biala.setColor(QPalette::WindowText, kolorTekstu);
    panel->setPalette(biala);
    const int szerokoscPanelu = szerokosc - 2 * Margines;
    panel->setGeometry(Margines, Margines, szerokoscPanelu, WysokoscPanelu);

    const int szerokoscLinii = szerokoscPanelu - SzerokoscObrazka - 3 * Margines;
    // The six lines sit 16 px apart from y 4, so the last ends at 100, inside the 106 px panel.
    for (int i = 0; i < 6; ++i)
        m_linie[i] = etykieta(panel, QStringLiteral("Label%1").arg(i + 1), QString(),
                              QRect(Margines + 2, 4 + i * WysokoscLinii, szerokoscLinii, WysokoscLinii));
    // The first line, which FormCreate fills with the author, is bold.
    QFont nazwa = m_linie[0]->font();
    nazwa.setBold(true);
    m_linie[0]->setFont(nazwa);

    auto *ramka = new QFrame(panel);
    ramka->setObjectName(QStringLiteral("Bevel1"));
    ramka->setFrameShape(QFrame::Box);
    ramka->setFrameShadow(QFrame::Sunken);
    // The frame sits one margin in from the panel's right edge and 4 px from its top and bottom;
    // the picture goes 2 px inside the frame.
    const QRect miejsceRamki(szerokoscPanelu - SzerokoscObrazka - Margines, 4, SzerokoscObrazka, WysokoscPanelu - 8);
    ramka->setGeometry(miejsceRamki);
    auto *obrazek = new QLabel(panel);
    obrazek->setObjectName(QStringLiteral("Image1"));
    obrazek->setAccessibleName(QStringLiteral("Obrazek autora"));
    obrazek->setScaledContents(true);
    obrazek->setPixmap(QPixmap(QStringLiteral(":/wizytowka/obrazek.png")));
    obrazek->setGeometry(miejsceRamki.adjusted(2, 2, -2, -2));

    // The first button row starts 4 px below the panel, at y 116. The second row starts a button
    // height plus 5 below that, at y 145 with 24 px buttons.
    const int y1 = Margines + WysokoscPanelu + 4;
    const int y2 = y1 + wysokoscPrzycisku + 5;
    // The web button takes three fifths of the panel width less the 4 px gap, and the mail button
    // takes the rest. With panel 337 that gives 199 and 134.
    const int szerokoscWww = (szerokoscPanelu - 4) * 3 / 5;
    auto *www = przycisk(this, QStringLiteral("SpeedButton1"), QStringLiteral("Odwiedź witrynę www autora"),
                         QRect(Margines, y1, szerokoscWww, wysokoscPrzycisku));
    auto *poczta = przycisk(this, QStringLiteral("SpeedButton2"), QStringLiteral("Wyślij pocztę"),
                            QRect(Margines + szerokoscWww + 4, y1, szerokoscPanelu - szerokoscWww - 4, wysokoscPrzycisku));
    const int szerokoscZamkniecia = 120;
    auto *zamknij = przycisk(this, QStringLiteral("SpeedButton3"), napisZamkniecia,
                             QRect(szerokosc - Margines - szerokoscZamkniecia, y2, szerokoscZamkniecia, wysokoscPrzycisku));
    m_zegar = etykietaWartosci(this, QStringLiteral("Label7"), QString(), QRect(Margines + 2, y2, 120, wysokoscPrzycisku));
    QFont pogrubiona = m_zegar->font();
    pogrubiona.setBold(true);
    m_zegar->setFont(pogrubiona);

    connect(www, &QPushButton::clicked, this, &Tform3::SpeedButton1Click);
    connect(poczta, &QPushButton::clicked, this, &Tform3::SpeedButton2Click);
    connect(zamknij, &QPushButton::clicked, this, &Tform3::SpeedButton3Click);
    // Escape closes the card just as the close button does.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &Tform3::SpeedButton3Click);

    // The clock runs from creation on, also while the card is hidden.
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(100);
    connect(m_timer, &QTimer::timeout, this, &Tform3::Timer1Timer);
    m_timer->start();
    // The lines and the clock are filled here, so the card is complete before it is first shown.
    FormCreate();
}

bool Tform3::FormCreate()
{
    const QString linie[6] = {budowa::autor(), budowa::ulica(),  budowa::miejscowosc(),
                              QStringLiteral("tel ") + budowa::telefon(), budowa::www(), budowa::email()};
    for (int i = 0; i < 6; ++i) {
        m_linie[i]->setText(linie[i]);
        m_linie[i]->setAccessibleName(linie[i]);
    }
    // Sets the clock now instead of waiting for the first timer tick.
    Timer1Timer();
    return true;
}

// Leaves the lines as the constructor filled them.
void Tform3::pokaz()
{
    setEnabled(true);
    pokazNaSrodku(*this);
}

// The user pressed "Odwiedź witrynę www autora": the build's web address, only ever as an https: address.
void Tform3::SpeedButton1Click() { uruchamianie().otworzAdres(adresWitryny(budowa::www())); }

// The user pressed "Wyślij pocztę": a new mail to the build's e-mail address, only ever as a mailto: address
// (a file of that name in the current directory is never opened).
void Tform3::SpeedButton2Click() { uruchamianie().otworzAdres(adresPoczty(budowa::email())); }

// The card is only disabled and hidden, and its clock timer keeps running.
void Tform3::SpeedButton3Click() { zamknij(); }

void Tform3::Timer1Timer() { m_zegar->setText(tekstCzasu(zegar().teraz().time())); }
