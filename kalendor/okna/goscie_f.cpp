/*
 * A modal picker of guests from the guest base under korzen. FormCreate reads the base once into
 * m_goscie. filtruj rebuilds the visible rows from that copy on every change of the search text.
 * WybierzClick closes the window and emits the chosen guest's record. Enter in the search box,
 * activating a row and the button all lead to WybierzClick.
 */
#include "kalendor/okna/goscie_f.h"

#include "common/okna/blad_pliku.h"
#include "common/okna/kontrolki.h"
#include "common/sciezki.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kalendor {

Tgoscie_f::Tgoscie_f(QString korzen, QWidget *rodzic) : OknoPomocnicze(rodzic), m_korzen(std::move(korzen))
{
    setObjectName(QStringLiteral("goscie_f"));
    setWindowTitle(QStringLiteral("Baza gości"));
    setWindowModality(Qt::ApplicationModal);
    m_szukaj = kontrolki::pole(this, QStringLiteral("szukaj"), QStringLiteral("Szukaj gościa"));
    m_lista = kontrolki::tabela(this, QStringLiteral("goscie"), QStringLiteral("Goście"),
                                {QStringLiteral("Nazwisko"), QStringLiteral("Imię"), QStringLiteral("Miejscowość"),
                                 QStringLiteral("Telefon")});
    auto *wybierz = kontrolki::przycisk(this, QStringLiteral("Wybierz"), QStringLiteral("&Wybierz"));
    auto *powrot = kontrolki::przycisk(this, QStringLiteral("Powrot"), QStringLiteral("&Powrót"));
    wybierz->setDefault(true);
    auto *etykieta = new QLabel(QStringLiteral("&Szukaj:"), this);
    etykieta->setBuddy(m_szukaj);
    auto *gora = new QHBoxLayout;
    gora->addWidget(etykieta);
    gora->addWidget(m_szukaj, 1);
    auto *dol = new QHBoxLayout;
    dol->addStretch(1);
    dol->addWidget(wybierz);
    dol->addWidget(powrot);
    auto *uklad = new QVBoxLayout(this);
    uklad->addLayout(gora);
    uklad->addWidget(m_lista, 1);
    uklad->addLayout(dol);
    connect(m_szukaj, &QLineEdit::textChanged, this, &Tgoscie_f::filtruj);
    connect(m_szukaj, &QLineEdit::returnPressed, this, &Tgoscie_f::WybierzClick);
    connect(m_lista, &QTreeWidget::itemActivated, this, &Tgoscie_f::WybierzClick);
    connect(wybierz, &QPushButton::clicked, this, &Tgoscie_f::WybierzClick);
    connect(powrot, &QPushButton::clicked, this, &OknoPomocnicze::zamknij);
    resize(620, 420);
}

bool Tgoscie_f::FormCreate()
{
    m_goscie.clear();
    QList<QByteArray> rekordy;
    // A read error is shown only when the base file exists; a missing base just gives an empty
    // list.
    if (Wynik w = goscie::czytajWszystkie(m_korzen, rekordy); !w && istnieje(goscie::sciezkaBazy(m_korzen))) {
        pokazBladPliku(w);
        return false;
    }
    for (const QByteArray &r : rekordy) {
        const RekordGoscia g(r);
        // Records whose surname and first name are both blank are left out.
        if (!g.tekst(RekordGoscia::Nazwisko).trimmed().isEmpty() || !g.tekst(RekordGoscia::Imie).trimmed().isEmpty())
            m_goscie.append(g);
    }
    m_szukaj->clear();
    filtruj();
    m_szukaj->setFocus();
    return true;
}

void Tgoscie_f::filtruj()
{
    // The four columns are joined with spaces and searched case-insensitively, so "kow" finds
    // Kowalski, and a text spanning two columns, such as "Jan Kra" for first name Jan and town
    // Kraków, also matches.
    const QString t = m_szukaj->text().trimmed();
    m_lista->clear();
    for (qsizetype i = 0; i < m_goscie.size(); ++i) {
        const RekordGoscia &g = m_goscie[i];
        const QStringList kolumny = {g.tekst(RekordGoscia::Nazwisko), g.tekst(RekordGoscia::Imie),
                                     g.tekst(RekordGoscia::Miejscowosc), g.tekst(RekordGoscia::Telefon)};
        if (!t.isEmpty() && !kolumny.join(QLatin1Char(' ')).contains(t, Qt::CaseInsensitive))
            continue;
        auto *w = new QTreeWidgetItem(m_lista, kolumny);
        // The index into m_goscie is stored rather than the row position, because filtering skips
        // guests.
        w->setData(0, Qt::UserRole, qlonglong(i));
    }
    // The first visible row becomes current, so Enter in the search box picks it.
    if (m_lista->topLevelItemCount() > 0)
        m_lista->setCurrentItem(m_lista->topLevelItem(0));
}

void Tgoscie_f::WybierzClick()
{
    const QTreeWidgetItem *w = m_lista->currentItem();
    if (!w)
        return;
    // value() gives an empty record if the index were out of range.
    const RekordGoscia g = m_goscie.value(w->data(0, Qt::UserRole).toLongLong());
    zamknij();
    emit wybrano(g);
}

} // namespace kalendor
