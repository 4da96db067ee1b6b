/*
 * Runs the administrator tools window. It offers two one-shot maintenance operations, chosen by
 * radio button and run after a confirmation, and an update check. Clearing the start history goes
 * through the shared HistoriaUruchomien, while erasing the archiving log deletes four files under
 * the data root. The update check is asynchronous: SpeedButton3Click starts m_pobieranie, whose
 * zakonczone signal arrives in poPobraniu. m_sprawdzanie and the disabled button together allow
 * only one check at a time, and zakonczSprawdzanie releases them. FormCreate must run first, since
 * it sets m_korzen from the session.
 */
#include "lokatio/okna/narzedzia.h"

#include "common/okna/blad_pliku.h"
#include "common/okna/dialogi.h"
#include "common/okna/kontrolki.h"
#include "common/sciezki.h"
#include "common/sesja.h"
#include "common/zegar.h"
#include "lokatio/historia_uruchomien.h"
#include "ustawienia_budowy.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QShortcut>
#include <QTextEdit>

namespace {
const QString Uwaga = QStringLiteral(
    "Wszystkie operacje są możliwe do wykonania przez użytkownika zalogowane na prawach administratora. Przed "
    "wykonaniem wskazanej operacji zapoznaj się z opinią wsparcia technicznego aby uniknąć ewentualnych problemów.");

// The archiving log: written by no part of this system, only erased here.
void wykasujRejestrArchiwizacji(const QString &korzen)
{
    // The result of each remove is not checked, so an absent file, or one that cannot be deleted,
    // passes without a message.
    for (const char *plik : {"ADMINI\\data_ar.dat", "ADMINI\\data_adr.dat", "ADMINI\\data_or.dat", "ADMINI\\data_odr.dat"})
        QFile::remove(sciezka(korzen, QString::fromLatin1(plik)));
}
} // namespace

// adresAktualizacji comes from the build settings, and every check downloads from it.
Tnarzedzia_f::Tnarzedzia_f(const Sesja &sesja, HistoriaUruchomien &historia, QWidget *parent)
    : OknoPomocnicze(parent), adresAktualizacji(budowa::adresAktualizacji()), m_sesja(sesja), m_historia(historia)
{
    using namespace kontrolki;
    setObjectName(QStringLiteral("narzedzia_f"));
    setWindowTitle(QStringLiteral("Narzędzia administratora"));
    setFixedSize(385, 400);

    auto *obrazek = new QLabel(this);
    obrazek->setObjectName(QStringLiteral("Image1"));
    obrazek->setPixmap(QPixmap(QStringLiteral(":/wizytowka/obrazek.png")));
    obrazek->setScaledContents(true);
    obrazek->setGeometry(16, 14, 60, 73);
    auto *memo = new QTextEdit(this);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setAccessibleName(QStringLiteral("Uwaga"));
    memo->setReadOnly(true);
    memo->setFrameShape(QFrame::NoFrame);
    memo->setPlainText(Uwaga);
    // Selecting everything lets setAlignment centre every paragraph. Setting a fresh cursor at the
    // document start then drops the selection.
    memo->selectAll();
    memo->setAlignment(Qt::AlignCenter);
    memo->setTextCursor(QTextCursor(memo->document()));
    memo->setGeometry(84, 10, 285, 100);
    // The text box takes the window colour as its base colour, so the note reads as plain text
    // rather than as an edit field.
    QPalette tlo = memo->palette();
    tlo.setColor(QPalette::Base, palette().color(QPalette::Window));
    memo->setPalette(tlo);

    auto *grupa = new QGroupBox(QStringLiteral("Operacja"), this);
    grupa->setObjectName(QStringLiteral("GroupBox1"));
    grupa->setGeometry(16, 116, 353, 84);
    m_op3 = opcja(grupa, QStringLiteral("op3"), QStringLiteral("wykasowanie historii uruchomień"), QRect(14, 24, 330, 22));
    m_op4 = opcja(grupa, QStringLiteral("op4"), QStringLiteral("wykasowanie rejestru archiwizacji"), QRect(14, 50, 330, 22));

    m_wykonaj = przycisk(this, QStringLiteral("SpeedButton2"), QStringLiteral("Wykonaj operację"), QRect(16, 210, 353, 30));
    m_sprawdz = przycisk(this, QStringLiteral("SpeedButton3"), QStringLiteral("Sprawdź aktualizację"), QRect(16, 250, 353, 30));
    auto *powrot = przycisk(this, QStringLiteral("SpeedButton1"), QStringLiteral("Powrót"), QRect(269, 360, 100, 28));

    connect(m_op3, &QRadioButton::clicked, this, &Tnarzedzia_f::op3Click);
    connect(m_op4, &QRadioButton::clicked, this, &Tnarzedzia_f::op4Click);
    connect(m_wykonaj, &QPushButton::clicked, this, &Tnarzedzia_f::SpeedButton2Click);
    connect(m_sprawdz, &QPushButton::clicked, this, &Tnarzedzia_f::SpeedButton3Click);
    connect(powrot, &QPushButton::clicked, this, &Tnarzedzia_f::SpeedButton1Click);
    // Escape does the same as "Powrót".
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &Tnarzedzia_f::SpeedButton1Click);
    // Every finished download, successful or not, is handled in poPobraniu, which ends the check.
    connect(&m_pobieranie, &PobieranieAktualizacji::zakonczone, this, &Tnarzedzia_f::poPobraniu);
}

bool Tnarzedzia_f::FormCreate()
{
    // The data root is read from the session each time the window is initialised, not once in the
    // constructor.
    m_korzen = m_sesja.korzen();
    // Neither operation is chosen: both radio buttons off at once needs the group's exclusivity lifted.
    m_op3->setAutoExclusive(false);
    m_op4->setAutoExclusive(false);
    m_op3->setChecked(false);
    m_op4->setChecked(false);
    m_op3->setAutoExclusive(true);
    m_op4->setAutoExclusive(true);
    // The tooltip stays empty until an operation is clicked; op3Click and op4Click set the warning
    // text.
    m_wykonaj->setToolTip(QString());
    return true;
}

void Tnarzedzia_f::op3Click()
{
    m_wykonaj->setToolTip(QStringLiteral(
        "Operacja wyzeruje dane dotyczące historii uruchomień programu\nPoprzednie informacje ulegną skasowaniu"));
}

void Tnarzedzia_f::op4Click()
{
    m_wykonaj->setToolTip(
        QStringLiteral("Operacja wyzeruje dane dotyczące archiwizacji programu\nPoprzednie informacje ulegną skasowaniu"));
}

void Tnarzedzia_f::SpeedButton2Click()
{
    if (!dialogi().pytanie(QStringLiteral("Wykonać wskazaną operację ?")))
        return;
    // A failure while clearing the history shows the error and returns before the completion
    // message, and the archiving log is then left alone.
    if (m_op3->isChecked()) {
        if (Wynik w = m_historia.wyzeruj(m_korzen, zegar().teraz()); !w) {
            pokazBladPliku(w);
            return;
        }
    }
    if (m_op4->isChecked())
        wykasujRejestrArchiwizacji(m_korzen);
    dialogi().informacja(QStringLiteral("Wybrana operacja została zakończona"));
}

aktualizacja::Polaczenie Tnarzedzia_f::stanPolaczenia() { return m_pobieranie.stanPolaczenia(); }

// The user pressed "Sprawdź aktualizację": one check at a time, from the download to its last message
// (the button stays off, and a press that still reaches the handler is passed over).
void Tnarzedzia_f::SpeedButton3Click()
{
    if (m_sprawdzanie || m_pobieranie.trwa())
        return;
    // With no connection the check ends silently: nothing is shown and the button stays enabled.
    if (stanPolaczenia() == aktualizacja::Polaczenie::Brak)
        return;
    m_sprawdzanie = true;
    m_sprawdz->setEnabled(false);
    // The busy cursor is restored at the start of poPobraniu.
    QApplication::setOverrideCursor(Qt::BusyCursor);
    // When the download cannot start, the check ends at once and the button comes back.
    if (!m_pobieranie.pobierz(adresAktualizacji, limitCzasuMs))
        zakonczSprawdzanie();
}

void Tnarzedzia_f::zakonczSprawdzanie()
{
    m_sprawdzanie = false;
    m_sprawdz->setEnabled(true);
    // Emitted on every end of a check, whether it failed to start or finished.
    emit sprawdzenieZakonczone();
}

void Tnarzedzia_f::poPobraniu(bool udane, const QByteArray &tresc)
{
    // The cursor is restored before any dialog appears, so the messages below show the normal
    // cursor.
    QApplication::restoreOverrideCursor();
    // The button comes back only once the message below is closed.
    auto koniec = qScopeGuard([this] { zakonczSprawdzanie(); });
    if (!udane) {
        dialogi().informacja(QStringLiteral("Brak informacji o nowych wersjach tego programu."));
        return;
    }
    // The steps run in order: save the downloaded text, read the installed version, then read the
    // saved information back. The first failure shows its error and stops.
    if (Wynik w = aktualizacja::zapisz(m_korzen, tresc); !w) {
        pokazBladPliku(w);
        return;
    }
    QString zainstalowana;
    if (Wynik w = wersja::czytaj(m_korzen, zainstalowana); !w) {
        pokazBladPliku(w);
        return;
    }
    aktualizacja::Informacja informacja;
    if (Wynik w = aktualizacja::czytaj(m_korzen, informacja); !w) {
        pokazBladPliku(w);
        return;
    }
    // Line 3 comes from the server and may be of any length: a box that scrolls, never one taller than
    // the screen.
    const QString tekst = aktualizacja::komunikat(zainstalowana, informacja, budowa::www());
    // An empty message means nothing to report, and no box is shown.
    if (!tekst.isEmpty())
        dialogi().informacjaDluga(tekst);
}

void Tnarzedzia_f::SpeedButton1Click()
{
    setEnabled(false);
    zamknij();
}
