/*
 * Implements the dialog seam. dialogi() hands out either a Dialogi installed by ustawDialogi or a
 * DialogiQt kept for the whole run. DialogiQt shows each request on Qt's standard widgets,
 * parented to whichever window is active. Each call blocks until its dialog closes, and Cancel
 * comes back as std::nullopt, false or KrokDruku::Anuluj, depending on the method. Printing has
 * two steps: drukarkaZPodgladem sets up the printer and can report Podglad as its own outcome, and
 * podglad repaints through a RysowanieWydruku on a printer that is already set up.
 */
#include "common/okna/dialogi_qt.h"

#include "common/okna/dluga_informacja.h"
#include "common/okna/plotno_qt.h"
#include "common/okna/wydruk.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPaintEngine>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>

#include <memory>

namespace {
// activeWindow() returns nullptr when no window of the application has focus; the dialogs then
// open as top-level windows.
QWidget *rodzic() { return QApplication::activeWindow(); }
// Set only by ustawDialogi and never deleted here, so an installed object has to outlive its use
// through dialogi().
Dialogi *zainstalowane = nullptr;
} // namespace

Dialogi &dialogi()
{
    // Built on the first call and kept for the run. It is the fallback whenever zainstalowane is
    // null, so ustawDialogi(nullptr) brings it back.
    static DialogiQt qt;
    return zainstalowane ? *zainstalowane : qt;
}

void ustawDialogi(Dialogi *d) { zainstalowane = d; }

bool DialogiQt::pytanie(const QString &tekst) { return pytanieZTytulem(QStringLiteral("Pytanie"), tekst); }

bool DialogiQt::pytanieZTytulem(const QString &tytul, const QString &tekst)
{
    // Yes is the default button, so Enter answers Yes; any other result, including closing the
    // box, counts as No.
    return QMessageBox::question(rodzic(), tytul, tekst, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
        == QMessageBox::Yes;
}

std::optional<bool> DialogiQt::pytanieZAnulowaniem(const QString &tekst)
{
    const QMessageBox::StandardButton b = QMessageBox::question(
        rodzic(), QStringLiteral("Pytanie"), tekst, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
        QMessageBox::Yes);
    // Escape is checked alongside Cancel, so either result gives an empty optional instead of a
    // No.
    if (b == QMessageBox::Cancel || b == QMessageBox::Escape)
        return std::nullopt;
    return b == QMessageBox::Yes;
}

void DialogiQt::informacja(const QString &tekst)
{
    QMessageBox::information(rodzic(), QStringLiteral("Informacja"), tekst);
}

void DialogiQt::informacjaDluga(const QString &tekst)
{
    // The window from oknoDlugiejInformacji belongs to the caller; unique_ptr deletes it, and its
    // child widgets with it, once exec() returns.
    std::unique_ptr<QDialog> okno(oknoDlugiejInformacji(QStringLiteral("Informacja"), tekst, rodzic()));
    okno->exec();
}

void DialogiQt::blad(const QString &tekst) { QMessageBox::critical(rodzic(), QStringLiteral("Błąd"), tekst); }

std::optional<QString> DialogiQt::wprowadz(const QString &tytul, const QString &pytanie, const QString &wartosc)
{
    bool ok = false;
    // ok is false only on Cancel; an accepted empty line still comes back as an empty string, not
    // nullopt.
    const QString t = QInputDialog::getText(rodzic(), tytul, pytanie, QLineEdit::Normal, wartosc, &ok);
    if (!ok)
        return std::nullopt;
    return t;
}

std::optional<QString> DialogiQt::haslo(const QString &tytul, const QString &pytanie)
{
    bool ok = false;
    // Password echo mode hides the typed text, and the box always starts empty.
    const QString t = QInputDialog::getText(rodzic(), tytul, pytanie, QLineEdit::Password, {}, &ok);
    if (!ok)
        return std::nullopt;
    return t;
}

std::optional<WyborCzcionki> DialogiQt::czcionka(const WyborCzcionki &poczatkowa)
{
    bool ok = false;
    // Cancel here returns at once, and the colour dialog is never shown.
    const QFont f = QFontDialog::getFont(&ok, poczatkowa.font, rodzic(), QStringLiteral("Czcionka"));
    if (!ok)
        return std::nullopt;
    // Qt's font dialog has no colour; the colour dialog follows it (Cancel keeps the colour).
    QColor kolor = QColorDialog::getColor(poczatkowa.kolor, rodzic(), QStringLiteral("Kolor czcionki"));
    // Cancel in the colour dialog gives an invalid QColor, and the starting colour is kept. Only
    // the font dialog's Cancel throws the whole choice away.
    if (!kolor.isValid())
        kolor = poczatkowa.kolor;
    return WyborCzcionki{f, kolor};
}

namespace {
// Qt's print dialog proposes a file for "Print to File (PDF)" in the current directory, the data root
// itself: the document's name in \Dokumenty instead (a printer without a file chosen yet stays as it is).
void proponujPlikPdf(QPrintDialog &d, const QPrinter &printer)
{
    // Qt's own file-name edit is found by its object name. When the dialog has no such child,
    // findChild returns null and nothing is proposed.
    auto *plik = d.findChild<QLineEdit *>(QStringLiteral("filename"));
    if (plik && printer.outputFileName().isEmpty())
        plik->setText(plikPdfDokumentu(printer.docName()));
}
} // namespace

bool DialogiQt::drukarka(QPrinter &printer)
{
    QPrintDialog d(&printer, rodzic());
    d.setWindowTitle(QStringLiteral("Drukowanie"));
    proponujPlikPdf(d, printer);
    // On Accepted the dialog has written its settings into printer; the dialog lives only in this
    // function.
    return d.exec() == QDialog::Accepted;
}

KrokDruku DialogiQt::drukarkaZPodgladem(QPrinter &printer)
{
    QPrintDialog d(&printer, rodzic());
    d.setWindowTitle(QStringLiteral("Drukowanie"));
    proponujPlikPdf(d, printer);
    // Only the extra button sets this, so a plain accept leaves it false and gives Drukuj.
    bool podglad = false;
    // Qt's print dialog with one more button beside "Drukuj" and "Anuluj": it accepts the printer's
    // settings like "Drukuj" does and asks for the preview instead.
    if (auto *przyciski = d.findChild<QDialogButtonBox *>()) {
        // With ActionRole the button neither accepts nor rejects by itself; the slot below
        // accepts. The object name and accessible name let a script or screen reader find it.
        QPushButton *p = przyciski->addButton(QStringLiteral("Podgląd wydruku"), QDialogButtonBox::ActionRole);
        p->setObjectName(QStringLiteral("podgladWydruku"));
        p->setAccessibleName(QStringLiteral("Podgląd wydruku"));
        // The lambda captures d and podglad by reference. The connection ends with d, which is
        // destroyed when this function returns.
        QObject::connect(p, &QPushButton::clicked, &d, [&d, &podglad] {
            podglad = true;
            d.accept();
        });
    }
    // When no button box was found, the dialog runs without the preview button, and only Drukuj or
    // Anuluj can come back.
    if (d.exec() != QDialog::Accepted)
        return KrokDruku::Anuluj;
    return podglad ? KrokDruku::Podglad : KrokDruku::Drukuj;
}

bool DialogiQt::podglad(QPrinter &printer, const RysowanieWydruku &rysuj)
{
    QPrintPreviewDialog d(&printer, rodzic());
    d.setWindowTitle(QStringLiteral("Podgląd wydruku"));
    d.resize(1000, 800);
    // The preview paints on the printer through Qt's recording engine (a picture engine); printing from
    // the preview paints on the printer itself.
    QObject::connect(&d, &QPrintPreviewDialog::paintRequested, &d, [&rysuj](QPrinter *p) {
        // The preview draws its pages through a picture engine, so naEkranie is true. Printing
        // from the preview paints on the printer's own engine, so naEkranie is false.
        // paintRequested may fire more than once, and rysuj must redraw everything each time.
        const bool naEkranie = p->paintEngine() && p->paintEngine()->type() == QPaintEngine::Picture;
        PlotnoQt plotno(*p);
        rysuj(plotno, naEkranie);
    });
    // Accepted only when the user printed from the preview; closing it gives false.
    return d.exec() == QDialog::Accepted;
}

std::optional<QString> DialogiQt::otworzPlik(const QString &tytul, const QString &katalog, const QString &filtr)
{
    // Qt returns an empty string on Cancel, so an empty name is the only cancel signal.
    const QString f = QFileDialog::getOpenFileName(rodzic(), tytul, katalog, filtr);
    if (f.isEmpty())
        return std::nullopt;
    return f;
}

std::optional<QString> DialogiQt::zapiszPlik(const QString &tytul, const QString &katalog, const QString &filtr)
{
    const QString f = QFileDialog::getSaveFileName(rodzic(), tytul, katalog, filtr);
    if (f.isEmpty())
        return std::nullopt;
    return f;
}

std::optional<QString> DialogiQt::wybierzFolder(const QString &tytul, const QString &katalog)
{
    // An empty string again means Cancel; Qt does not return an empty folder name for a real
    // choice.
    const QString f = QFileDialog::getExistingDirectory(rodzic(), tytul, katalog);
    if (f.isEmpty())
        return std::nullopt;
    return f;
}
