/*
 * A framed panel with a title, the sorted voivodeship names and a cancel button, laid over the
 * parent widget. pokaz sets the picker mode, positions and refills the list, then shows it. A
 * double-click on a selected name copies it into the given field in mode 1; that and the cancel
 * button both hide the panel.
 */
#include "browser/okna/wybor_wojewodztwa.h"

#include <QCollator>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

QStringList wojewodztwaPosortowane()
{
    QStringList nazwy{QStringLiteral("pomorskie"),      QStringLiteral("dolnośląskie"),
                      QStringLiteral("kujawsko-pomorskie"), QStringLiteral("lubelskie"),
                      QStringLiteral("lubuskie"),       QStringLiteral("łódzkie"),
                      QStringLiteral("małopolskie"),    QStringLiteral("mazowieckie"),
                      QStringLiteral("opolskie"),       QStringLiteral("podkarpackie"),
                      QStringLiteral("podlaskie"),      QStringLiteral("śląskie"),
                      QStringLiteral("świętokrzyskie"), QStringLiteral("warmińsko-mazurskie"),
                      QStringLiteral("wielkopolskie"),  QStringLiteral("zachodniopomorskie")};
    // Polish collation puts letters with diacritics beside their base letters, so "łódzkie"
    // follows "lubuskie" instead of landing after every name as raw code units would place it.
    QCollator c{QLocale(QLocale::Polish, QLocale::Poland)};
    c.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(nazwy.begin(), nazwy.end(), [&c](const QString &a, const QString &b) {
        const int r = c.compare(a, b);
        // When the collator calls two names equal, plain code-unit order breaks the tie so the
        // comparison stays a strict ordering for std::sort.
        return r != 0 ? r < 0 : a < b;
    });
    return nazwy;
}

WyborWojewodztwa::WyborWojewodztwa(QWidget *rodzic, QLineEdit *wojewodztwo)
    : QObject(rodzic), m_pole(wojewodztwo), m_panel(new QFrame(rodzic)),
      m_tytul(new QLabel(QStringLiteral("Lista województw"), m_panel)), m_lista(new QListWidget(m_panel)),
      m_zaniechaj(new QPushButton(QStringLiteral("Zaniechaj wyboru"), m_panel))
{
    m_panel->setObjectName(QStringLiteral("Panel17"));
    m_panel->setAccessibleName(QStringLiteral("Lista województw"));
    m_panel->setFrameShape(QFrame::Panel);
    m_panel->setFrameShadow(QFrame::Raised);
    // A filled background lets the raised panel hide the widgets beneath it rather than showing
    // them through.
    m_panel->setAutoFillBackground(true);
    m_tytul->setAlignment(Qt::AlignCenter);
    QFont f = m_tytul->font();
    f.setBold(true);
    m_tytul->setFont(f);
    m_lista->setObjectName(QStringLiteral("listaw"));
    m_lista->setAccessibleName(QStringLiteral("Lista województw"));
    m_tytul->setBuddy(m_lista);
    m_zaniechaj->setObjectName(QStringLiteral("SpeedButton8"));
    m_zaniechaj->setAccessibleName(m_zaniechaj->text());

    auto *uklad = new QVBoxLayout(m_panel);
    uklad->addWidget(m_tytul);
    uklad->addWidget(m_lista, 1);
    uklad->addWidget(m_zaniechaj);
    // The panel stays hidden until pokaz shows it.
    m_panel->hide();

    connect(m_lista, &QListWidget::itemDoubleClicked, this, [this] { listawDblClick(); });
    connect(m_zaniechaj, &QPushButton::clicked, this, [this] { SpeedButton8Click(); });
}

void WyborWojewodztwa::pokaz(const QRect &miejsce)
{
    m_tryb = 1;
    m_panel->setGeometry(miejsce);
    // Clearing first keeps repeated showings from adding the sixteen names again.
    m_lista->clear();
    m_lista->addItems(wojewodztwaPosortowane());
    // Raising puts the panel above its sibling widgets on the parent.
    m_panel->raise();
    m_panel->show();
    m_lista->setFocus();
}

void WyborWojewodztwa::listawDblClick()
{
    const QList<QListWidgetItem *> wybrane = m_lista->selectedItems();
    if (wybrane.isEmpty())
        return;
    // m_tryb starts at 0 and only pokaz sets it to 1, so a double-click before any pokaz hides the
    // panel without writing to the field.
    if (m_tryb == 1)
        m_pole->setText(wybrane.first()->text());
    m_panel->hide();
}

void WyborWojewodztwa::SpeedButton8Click() { m_panel->hide(); }
