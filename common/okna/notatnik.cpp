/*
 * Implements the notepad window. FormCreate resolves the data root through the caller's rule,
 * loads the named file into the memo in the session's print font and records whether the load
 * worked. "Powrót" writes the memo back only after a good load; "Drukuj" prints the memo's current
 * lines under the window title. otworz sets the file and caption, runs the inherited opening
 * sequence and ends the application when that fails.
 */
#include "common/okna/notatnik.h"

#include "common/okna/aplikacja.h"
#include "common/czcionki.h"
#include "common/sesja.h"
#include "common/plik_notatnika.h"
#include "common/sciezki.h"
#include "common/okna/wydruk.h"
#include "common/wydruk_notatnika.h"
#include "common/okna/blad_pliku.h"
#include "common/okna/czcionka_druku.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The memo shows the print font; an unset face or size (no font file yet) keeps the default.
void ustawCzcionkeMemo(QPlainTextEdit *memo, const CzcionkaDruku &c)
{
    // The memo's current font is passed as the fallback, so an unset face or size keeps what the
    // memo already shows.
    memo->setFont(czcionkaZ(c.nazwa, c.rozmiar, c.styl, memo->font()));
    QPalette p = memo->palette();
    p.setColor(QPalette::Text, c.kolor);
    memo->setPalette(p);
}
} // namespace

Tlogowania_f::Tlogowania_f(const Sesja &sesja, RegulaKorzenia regula, QWidget *parent)
    : OknoPomocnicze(parent), m_sesja(sesja), m_regula(std::move(regula))
{
    setObjectName(QStringLiteral("logowania_f"));
    setFixedSize(536, 476);

    m_etykieta = new QLabel(QStringLiteral("Notatnik"), this);
    m_etykieta->setObjectName(QStringLiteral("Label1"));
    QFont fe = m_etykieta->font();
    fe.setBold(true);
    fe.setPointSize(fe.pointSize() + 2);
    m_etykieta->setFont(fe);

    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(QStringLiteral("Memo1"));
    m_memo->setAccessibleName(QStringLiteral("Notatnik"));
    m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_etykieta->setBuddy(m_memo);

    m_drukuj = new QPushButton(QStringLiteral("Drukuj"), this);
    m_drukuj->setObjectName(QStringLiteral("SpeedButton3"));
    m_drukuj->setAccessibleName(QStringLiteral("Drukuj"));
    m_powrot = new QPushButton(QStringLiteral("Powrót"), this);
    m_powrot->setObjectName(QStringLiteral("SpeedButton4"));
    m_powrot->setAccessibleName(QStringLiteral("Powrót"));

    auto *przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(m_drukuj);
    przyciski->addWidget(m_powrot);
    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(10, 8, 10, 10);
    uklad->addWidget(m_etykieta);
    uklad->addWidget(m_memo, 1);
    uklad->addLayout(przyciski);

    connect(m_drukuj, &QPushButton::clicked, this, &Tlogowania_f::SpeedButton3Click);
    connect(m_powrot, &QPushButton::clicked, this, &Tlogowania_f::SpeedButton4Click);
}

QString Tlogowania_f::sciezkaPliku() const { return sciezka(m_korzen, plik); }

bool Tlogowania_f::FormCreate()
{
    setWindowTitle(tytul);
    // A false rule means the program has to end: the memo and font are left untouched.
    if (!m_regula(m_korzen))
        return false;
    // With no file set, as at program start, only the root is resolved.
    if (plik.isEmpty())
        return true;
    CzcionkaDruku czcionka;
    CzytajFonty(m_sesja, czcionka);
    ustawCzcionkeMemo(m_memo, czcionka);
    m_memo->clear();
    // Reset before reading, so a failed read leaves the memo empty and read-only and marks it not
    // loaded.
    m_wczytany = false;
    m_memo->setReadOnly(true);
    QStringList linie;
    if (Wynik w = czytajNotatnik(sciezkaPliku(), linie); !w) {
        pokazBladPliku(w);
        return true;
    }
    // The lines are joined with '\n', and linieMemo splits the same way, so an unchanged memo
    // writes back the same list.
    m_memo->setPlainText(linie.join('\n'));
    m_wczytany = true;
    m_memo->setReadOnly(false);
    return true;
}

void Tlogowania_f::otworz(const QString &plikWzgledny, const QString &podpis)
{
    plik = plikWzgledny;
    tytul = podpis;
    // A false result from the inherited otworz (FormCreate asked to end) leaves the event loop
    // with exit code 0.
    if (!otworz())
        QCoreApplication::exit(0);
}

QStringList Tlogowania_f::linieMemo() const
{
    const QString t = m_memo->toPlainText();
    // An empty memo gives no lines instead of one empty line, which split would produce for an
    // empty string.
    return t.isEmpty() ? QStringList() : t.split('\n');
}

void Tlogowania_f::SpeedButton3Click()
{
    // The title and lines are copied now; the print callback uses these copies, not the live memo.
    const QString naglowek = windowTitle();
    const QStringList linie = linieMemo();
    drukuj([&](Drukarka &d) {
        CzcionkaDruku czcionka;
        // The font is read again at print time; when CzytajFonty fails, nothing is drawn.
        if (!CzytajFonty(m_sesja, czcionka))
            return;
        wydrukNotatnika(d, czcionka, naglowek, linie);
    }, naglowek);
}

void Tlogowania_f::SpeedButton4Click()
{
    // A file that could not be read is not written over with an empty memo.
    if (!m_wczytany) {
        zamknij();
        return;
    }
    // When the write fails, the error is shown and the window stays open with the text kept.
    if (Wynik w = zapiszNotatnik(sciezkaPliku(), linieMemo()); !w) {
        pokazBladPliku(w);
        return;
    }
    zamknij();
}
