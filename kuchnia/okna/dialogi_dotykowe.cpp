/*
 * Touch-screen forms of the dialog service. Each question, notice and error is a modal box built
 * by wybierzDotykiem, which returns the index of the button pressed, and each caller turns that
 * index into its own answer. The two print questions let the operator print at once, open a
 * preview (in one of them), or fall back to the DialogiQt dialog for further options. celDruku
 * supplies the text that says where printing would go.
 */
#include "kuchnia/okna/dialogi_dotykowe.h"

#include "common/okna/kontrolki.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

int wybierzDotykiem(const QString &tytul, const QString &tekst, const QStringList &przyciski)
{
    // The dialog's parent is the active window, so it opens over that window. With no active
    // window it is a top-level window with no parent.
    QDialog okno(QApplication::activeWindow());
    okno.setObjectName(QStringLiteral("pytanieDotykowe"));
    okno.setWindowTitle(tytul);
    auto *uklad = new QVBoxLayout(&okno);
    uklad->setContentsMargins(24, 24, 24, 20);
    uklad->setSpacing(20);

    auto *napis = kontrolki::etykietaWartosci(&okno, QStringLiteral("tresc"), tekst);
    QFont f = napis->font();
    f.setPointSize(14);
    napis->setFont(f);
    napis->setWordWrap(true);
    napis->setMinimumWidth(440);
    napis->setMaximumWidth(700);
    // Selection is enabled for the keyboard only, so a finger dragging across the text does not
    // start a selection.
    napis->setTextInteractionFlags(Qt::TextSelectableByKeyboard);
    uklad->addWidget(napis);

    auto *rzad = new QHBoxLayout;
    rzad->setSpacing(12);
    rzad->addStretch();
    // The result starts as the last index, so closing the box with Esc or by rejecting it returns
    // the last answer. For {Tak, Nie} that is 1. With an empty list it stays -1.
    int wybrany = int(przyciski.size()) - 1; // Esc: the last answer
    for (qsizetype i = 0; i < przyciski.size(); ++i) {
        const QString nazwa = kontrolki::bezMnemonika(przyciski.at(i));
        QPushButton *b = kontrolki::przyciskDotykowy(&okno, nazwa, przyciski.at(i), {}, 16);
        b->setMinimumSize(150, DialogiDotykowe::WysokoscPrzycisku);
        b->setFocusPolicy(Qt::StrongFocus);
        // The first button is the default and takes the focus, so Enter answers with index 0.
        if (i == 0) {
            b->setDefault(true);
            b->setFocus();
        }
        // The lambda captures `wybrany` and `okno` by reference. This works because exec() below
        // blocks until the box is closed, and both objects live until this function returns.
        QObject::connect(b, &QPushButton::clicked, &okno, [&okno, &wybrany, i] {
            wybrany = int(i);
            okno.accept();
        });
        rzad->addWidget(b);
    }
    uklad->addLayout(rzad);
    okno.exec();
    return wybrany;
}

bool DialogiDotykowe::pytanieZTytulem(const QString &tytul, const QString &tekst)
{
    // Index 0 is "Tak". "Nie", Esc and closing the box all give 1, which returns false.
    return wybierzDotykiem(tytul, tekst, {QStringLiteral("&Tak"), QStringLiteral("&Nie")}) == 0;
}

void DialogiDotykowe::informacja(const QString &tekst)
{
    wybierzDotykiem(QStringLiteral("Informacja"), tekst, {QStringLiteral("&OK")});
}

void DialogiDotykowe::blad(const QString &tekst) { wybierzDotykiem(QStringLiteral("Błąd"), tekst, {QStringLiteral("&OK")}); }

namespace {
// Where "Drukuj" prints without asking more: the printer as set, or the PDF file when none is installed.
QString celDruku(const QPrinter &printer)
{
    // A file name set on the printer takes precedence over the printer's name: the job goes to
    // that file.
    if (!printer.outputFileName().isEmpty())
        return QStringLiteral("Wydruk do pliku: %1").arg(printer.outputFileName());
    const QString nazwa = printer.printerName();
    return nazwa.isEmpty() ? QStringLiteral("Wydruk na drukarce domyślnej.") : QStringLiteral("Drukarka: %1").arg(nazwa);
}
} // namespace

bool DialogiDotykowe::drukarka(QPrinter &printer)
{
    // Answer 0 prints with the printer as it is. Answer 1 returns whatever the base-class dialog
    // decides. "Anuluj" (2) and Esc (also 2) return false.
    switch (wybierzDotykiem(QStringLiteral("Drukowanie"), celDruku(printer),
                            {QStringLiteral("&Drukuj"), QStringLiteral("&Więcej…"), QStringLiteral("&Anuluj")})) {
    case 0:
        return true;
    case 1:
        return DialogiQt::drukarka(printer);
    default:
        return false;
    }
}

KrokDruku DialogiDotykowe::drukarkaZPodgladem(QPrinter &printer)
{
    // The same mapping with four answers. Esc returns 3 and becomes Anuluj. Only "Więcej…" hands
    // the decision to the base-class dialog.
    switch (wybierzDotykiem(QStringLiteral("Drukowanie"), celDruku(printer),
                            {QStringLiteral("&Drukuj"), QStringLiteral("&Podgląd"), QStringLiteral("&Więcej…"),
                             QStringLiteral("&Anuluj")})) {
    case 0:
        return KrokDruku::Drukuj;
    case 1:
        return KrokDruku::Podglad;
    case 2:
        return DialogiQt::drukarkaZPodgladem(printer);
    default:
        return KrokDruku::Anuluj;
    }
}
