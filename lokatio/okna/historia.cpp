/*
 * Shows the run history window with the last run's date, time and count, the data root, the
 * installed version and a clock refreshed by a 100 ms timer. FormCreate first resets the labels to
 * their defaults and reads the version under the session's local root. It then resolves the data
 * root through m_regula into m_korzen and fills the labels from the history file there.
 */
#include "lokatio/okna/historia.h"

#include "common/sesja.h"
#include "common/okna/blad_pliku.h"
#include "common/okna/kontrolki.h"
#include "common/zegar.h"
#include "lokatio/historia_uruchomien.h"

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

namespace {
const int NajdluzszaSciezka = 30; // characters of the data root that fit on the label
}

Thisto_f::Thisto_f(const Sesja &sesja, RegulaKorzenia regula, QWidget *parent)
    : OknoPomocnicze(parent), m_sesja(sesja), m_regula(std::move(regula))
{
    using namespace kontrolki;
    setObjectName(QStringLiteral("histo_f"));
    setWindowTitle(QStringLiteral("Historia"));
    setFixedSize(347, 231);

    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel2"));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setGeometry(8, 8, 331, 178);

    // The values start right after the longest caption.
    const int xe = 10, we = fontMetrics().horizontalAdvance(QStringLiteral("Ostatnio program uruchomiono dnia")) + 6;
    // The value column starts 4 pixels after the caption column and takes the rest of the panel
    // less a 6-pixel margin.
    const int xw = xe + we + 4, ww = panel->width() - xw - 6;
    auto wiersz = [&](const char *etykietaNazwa, const QString &napis, const char *wartoscNazwa, int y) {
        QLabel *e = etykieta(panel, QString::fromLatin1(etykietaNazwa), napis, QRect(xe, y, we, 20));
        QLabel *w = etykietaWartosci(panel, QString::fromLatin1(wartoscNazwa), QString(), QRect(xw, y, ww, 20));
        QFont f = w->font();
        f.setBold(true);
        w->setFont(f);
        e->setBuddy(w);
        return w;
    };
    m_data = wiersz("Label1", QStringLiteral("Ostatnio program uruchomiono dnia"), "Label4", 10);
    m_czas = wiersz("Label2", QStringLiteral("o godzinie"), "Label5", 36);
    m_liczba = wiersz("Label3", QStringLiteral("Program uruchomiono"), "Label6", 62);
    m_katalog = wiersz("Label7", QStringLiteral("Zainstalowany w..."), "Label8", 88);
    // The directory value is moved under its caption and given the full panel width, because a
    // path does not fit the value column.
    m_katalog->setGeometry(xe, 110, 311, 20);
    m_wersja = wiersz("Label9", QStringLiteral("Wersja"), "Label10", 140);

    m_zegar = etykietaWartosci(this, QStringLiteral("Label13"), QString(), QRect(16, 196, 120, 26));
    QFont f = m_zegar->font();
    f.setBold(true);
    m_zegar->setFont(f);
    auto *powrot = przycisk(this, QStringLiteral("SpeedButton1"), QStringLiteral("Powrót"), QRect(239, 196, 100, 26));
    connect(powrot, &QPushButton::clicked, this, &Thisto_f::SpeedButton1Click);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &Thisto_f::SpeedButton1Click);

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    // With 100 ms ticks the shown time trails the real time by at most about a tenth of a second.
    m_timer->setInterval(100);
    connect(m_timer, &QTimer::timeout, this, &Thisto_f::Timer1Timer);
    m_timer->start();
}

bool Thisto_f::FormCreate()
{
    m_data->setText(QStringLiteral("nieznana"));
    m_czas->setText(QStringLiteral("nieznany"));
    m_liczba->setText(QStringLiteral("0"));
    m_katalog->clear();
    m_wersja->clear();
    // The clock is filled at once, so it is not blank until the first tick.
    Timer1Timer();

    const QString &lokalny = m_sesja.korzen();
    // The version is read only when its file exists. A missing version leaves the label empty
    // without any error.
    if (wersja::istnieje(lokalny)) {
        QString tekst;
        if (Wynik w = wersja::czytaj(lokalny, tekst); !w)
            pokazBladPliku(w);
        else
            m_wersja->setText(tekst);
    }
    // When the rule fails, set-up stops with false and the labels keep their defaults.
    if (!m_regula(m_korzen))
        return false;
    historia::Zapis zapis;
    // A history file that cannot be read is reported, but the window still opens, showing
    // "nieznana", "nieznany" and "0".
    if (Wynik w = historia::czytaj(m_korzen, zapis); !w) {
        pokazBladPliku(w);
        return true;
    }
    m_data->setText(zapis.data);
    m_czas->setText(zapis.czas);
    m_liczba->setText(zapis.numer + QStringLiteral(" razy"));
    m_katalog->setToolTip(m_korzen);
    // Only the last 30 characters of the root are shown, with the full path in the tooltip: a
    // 45-character path loses its first 15.
    m_katalog->setText(m_korzen.right(NajdluzszaSciezka));
    return true;
}

void Thisto_f::SpeedButton1Click()
{
    setEnabled(false);
    zamknij();
}

void Thisto_f::Timer1Timer() { m_zegar->setText(tekstCzasu(zegar().teraz().time())); }
