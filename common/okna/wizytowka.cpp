#include "common/okna/wizytowka.h"

#include "common/uruchamianie.h"
#include "common/zegar.h"
#include "common/okna/kontrolki.h"
#include "ustawienia_budowy.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

Tform3::Tform3(const QString &napisZamkniecia, int szerokosc, QWidget *parent)
    : OknoPomocnicze(parent, Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("form3"));
    setWindowTitle(QStringLiteral("Wizytówka"));
    setFixedSize(szerokosc, 175);

    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel2"));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setAutoFillBackground(true);
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, QColor(0, 0, 128));
    panel->setPalette(p);
    panel->setGeometry(6, 6, szerokosc - 12, 112);

    const QString linie[] = {budowa::autor(), budowa::ulica(), budowa::miejscowosc(),
                             QStringLiteral("tel ") + budowa::telefon(), budowa::www(), budowa::email()};
    for (int i = 0; i < 6; ++i) {
        QLabel *l = kontrolki::etykieta(panel, QStringLiteral("Label%1").arg(i + 1), linie[i],
                                        {8, 4 + 17 * i, szerokosc - 110, 17});
        if (i == 0) {
            QFont f = l->font();
            f.setBold(true);
            l->setFont(f);
        }
    }
    auto *ramka = new QFrame(panel);
    ramka->setObjectName(QStringLiteral("Bevel1"));
    ramka->setFrameShape(QFrame::Box);
    ramka->setGeometry(szerokosc - 100, 14, 82, 82);
    QLabel *obraz = kontrolki::etykieta(ramka, QStringLiteral("Image1"), QString(), {1, 1, 80, 80});
    obraz->setAccessibleName(budowa::autor());
    obraz->setAlignment(Qt::AlignCenter);
    obraz->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(64, 64));

    const int szer = (szerokosc - 24) / 2;
    connect(kontrolki::przycisk(this, QStringLiteral("SpeedButton1"), QStringLiteral("Odwiedź witrynę www autora"),
                                {6, 122, szer, 22}),
            &QPushButton::clicked, this, &Tform3::SpeedButton1Click);
    connect(kontrolki::przycisk(this, QStringLiteral("SpeedButton2"), QStringLiteral("Wyślij pocztę"),
                                {12 + szer, 122, szer, 22}),
            &QPushButton::clicked, this, &Tform3::SpeedButton2Click);
    connect(kontrolki::przycisk(this, QStringLiteral("SpeedButton3"), napisZamkniecia, {6, 148, szer, 22}),
            &QPushButton::clicked, this, &Tform3::SpeedButton3Click);
    m_zegar = kontrolki::etykietaWartosci(this, QStringLiteral("Label7"), QString(), {12 + szer, 148, szer, 22});
    m_zegar->setAlignment(Qt::AlignCenter);

    // The clock runs also while the card is hidden.
    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(100);
    connect(m_timer1, &QTimer::timeout, this, &Tform3::Timer1Timer);
    m_timer1->start();
    Timer1Timer();
}

bool Tform3::FormCreate() { return true; }

void Tform3::SpeedButton1Click() { uruchamianie().otworz(budowa::www()); }

void Tform3::SpeedButton2Click() { uruchamianie().otworz(QStringLiteral("mailto:") + budowa::email()); }

void Tform3::SpeedButton3Click() { zamknij(); }

void Tform3::Timer1Timer() { m_zegar->setText(zegar().teraz().time().toString(QStringLiteral("HH:mm:ss"))); }
