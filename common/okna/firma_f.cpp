/*
 * Builds the "Dane firmy" window: a grid of LICZBA_POL_FIRMY line edits, bold labels on the name,
 * NIP and bank rows, and a Koniec button. FormCreate resolves the data root through the rule given
 * to the constructor and fills the edits from the company file, creating an empty file first when
 * none exists. Button1Click writes the edits back under the same root, so it depends on FormCreate
 * having set m_korzen.
 */
#include "common/okna/firma_f.h"

#include "common/okna/aplikacja.h"
#include "common/okna/blad_pliku.h"
#include "common/sciezki.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// A plain QLabel with the parent's font made bold.
QLabel *etykieta(const QString &tekst, QWidget *rodzic)
{
    auto *l = new QLabel(tekst, rodzic);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}
} // namespace

Tfirma_f::Tfirma_f(std::function<QString()> regulaKorzenia, QWidget *parent)
    : OknoPomocnicze(parent), m_regula(std::move(regulaKorzenia))
{
    setObjectName(QStringLiteral("firma_f"));
    setWindowTitle(QStringLiteral("Dane firmy"));
    setFixedSize(552, 217);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);

    // Accessible names of the edits: the label's text, then what the line holds.
    const QString opisy[LICZBA_POL_FIRMY] = {
        QStringLiteral("Nazwa"), QStringLiteral("Nazwa, linia 2"), QStringLiteral("Nazwa, linia 3"),
        QStringLiteral("NIP"), QStringLiteral("Bank i konto, numer konta"), QStringLiteral("Bank i konto, nazwa banku")};
    auto *siatka = new QGridLayout(this);
    siatka->setContentsMargins(12, 10, 12, 10);
    siatka->setHorizontalSpacing(10);
    siatka->setVerticalSpacing(4);
    for (int i = 0; i < LICZBA_POL_FIRMY; ++i) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QStringLiteral("firma%1").arg(i + 1));
        // Caps what can be typed in each edit at POJEMNOSC_POLA_FIRMY characters.
        e->setMaxLength(POJEMNOSC_POLA_FIRMY);
        e->setAccessibleName(opisy[i]);
        m_pola[i] = e;
        siatka->addWidget(e, i, 1);
    }
    QLabel *nazwa = etykieta(QStringLiteral("Nazwa"), this);
    QLabel *nip = etykieta(QStringLiteral("NIP"), this);
    QLabel *bank = etykieta(QStringLiteral("Bank i konto"), this);
    nazwa->setBuddy(m_pola[0]);
    nip->setBuddy(m_pola[3]);
    bank->setBuddy(m_pola[4]);
    siatka->addWidget(nazwa, 0, 0);
    siatka->addWidget(nip, 3, 0);
    siatka->addWidget(bank, 4, 0);

    m_koniec = new QPushButton(QStringLiteral("&Koniec"), this);
    m_koniec->setObjectName(QStringLiteral("Button1"));
    m_koniec->setAccessibleName(QStringLiteral("Koniec"));
    QFont f = m_koniec->font();
    f.setBold(true);
    m_koniec->setFont(f);
    siatka->addWidget(m_koniec, LICZBA_POL_FIRMY, 1, Qt::AlignRight);
    // The button row takes the spare height, so the edits stay packed at the top of the fixed-size
    // window.
    siatka->setRowStretch(LICZBA_POL_FIRMY, 1);
    connect(m_koniec, &QPushButton::clicked, this, &Tfirma_f::Button1Click);
}

bool Tfirma_f::FormCreate()
{
    // Cleared first, so an error below leaves empty edits instead of data from an earlier root.
    for (QLineEdit *e : m_pola)
        e->clear();
    m_korzen = m_regula();
    // utworzGdyBrak({}) writes an empty file when none exists. Its error is shown only when
    // katalogDoZapisu says the root can be written to.
    if (Wynik w = plikFirmy(m_korzen).utworzGdyBrak({}); !w) {
        if (katalogDoZapisu(m_korzen))
            pokazBladPliku(w);
        return true; // a read-only root: the program says so itself, once, and the lines stay empty
    }
    // Read only after the file is known to exist; a read error is shown and the edits stay empty.
    const WynikZ<DaneFirmy> dane = plikFirmy(m_korzen).czytaj();
    if (!dane) {
        pokazBladPliku(dane);
        return true;
    }
    const DaneFirmy &d = *dane;
    for (int i = 0; i < LICZBA_POL_FIRMY; ++i)
        m_pola[i]->setText(d.linie[i]);
    // Every path returns true: a file error never stops the program here.
    return true;
}

void Tfirma_f::Button1Click()
{
    DaneFirmy d;
    // Takes all the edits, empty ones included, so the saved file always has every line.
    for (int i = 0; i < LICZBA_POL_FIRMY; ++i)
        d.linie[i] = m_pola[i]->text();
    // Saves under m_korzen from the last FormCreate. On failure the error is shown and the window
    // stays open with the typed text.
    if (Wynik w = plikFirmy(m_korzen).zapisz(d); !w) {
        pokazBladPliku(w);
        return;
    }
    zamknij();
}
