#pragma once
// Standard dialogs seam: every message box, input box and file/font/print dialog goes through here,
// so tests can answer them from a script.
#include "common/czcionki.h"

#include <QString>
#include <functional>
#include <optional>

class Plotno;
class QPrinter;
class QWidget;

// What the user chose in the print dialog.
enum class KrokDruku { Drukuj, Podglad, Anuluj };
// Draws a printout's pages on a canvas; podglad is true while a preview draws them on screen.
using RysowanieWydruku = std::function<void(Plotno &plotno, bool podglad)>;


class Dialogi {
public:
    virtual ~Dialogi() = default;
    // Yes/No question titled "Pytanie"; true for Yes.
    virtual bool pytanie(const QString &tekst) = 0;
    // Yes/No question with its own title (e.g. "Informacja" for the server question).
    virtual bool pytanieZTytulem(const QString &tytul, const QString &tekst) = 0;
    // Yes/No/Cancel question titled "Pytanie": true for Yes, false for No, empty for Cancel (by default
    // the plain question, which offers no Cancel).
    virtual std::optional<bool> pytanieZAnulowaniem(const QString &tekst) { return pytanie(tekst); }
    // Notice with an OK button titled "Informacja".
    virtual void informacja(const QString &tekst) = 0;
    // Notice with an OK button titled "Informacja" for a text of any length (one that came from outside):
    // in a scrollable, word-wrapped box of bounded size. By default the plain notice.
    virtual void informacjaDluga(const QString &tekst) { informacja(tekst); }
    // Error notice (the standard file-error message uses it).
    virtual void blad(const QString &tekst) = 0;
    // One-line input box; empty optional on Cancel.
    virtual std::optional<QString> wprowadz(const QString &tytul, const QString &pytanie, const QString &wartosc) = 0;
    // One-line input box that does not show what is typed (a passphrase); empty optional on Cancel. By
    // default the plain input box.
    virtual std::optional<QString> haslo(const QString &tytul, const QString &pytanie)
    {
        return wprowadz(tytul, pytanie, {});
    }
    // Font dialog preset with a font and colour; empty optional on Cancel.
    virtual std::optional<WyborCzcionki> czcionka(const WyborCzcionki &poczatkowa) = 0;
    // Print dialog for the given printer; false on Cancel.
    virtual bool drukarka(QPrinter &printer) = 0;
    // Print dialog that also offers "Podgląd wydruku" (by default the plain print dialog).
    virtual KrokDruku drukarkaZPodgladem(QPrinter &printer)
    {
        return drukarka(printer) ? KrokDruku::Drukuj : KrokDruku::Anuluj;
    }
    // "Podgląd wydruku" on the chosen printer: rysuj draws the preview's pages and, when the user prints
    // from it, the pages on the printer. True when printed, false when closed (by default nothing shows).
    virtual bool podglad(QPrinter &printer, const RysowanieWydruku &rysuj)
    {
        (void)printer;
        (void)rysuj;
        return false;
    }
    // Open/save file dialogs; empty optional on Cancel. Filter in Qt form ("Pliki (*.kpw)").
    virtual std::optional<QString> otworzPlik(const QString &tytul, const QString &katalog, const QString &filtr) = 0;
    virtual std::optional<QString> zapiszPlik(const QString &tytul, const QString &katalog, const QString &filtr) = 0;
    // Folder choice starting in `katalog`; empty optional on Cancel.
    virtual std::optional<QString> wybierzFolder(const QString &tytul, const QString &katalog) = 0;
};

// The dialogs in use: Qt's own unless a test installed a script.
Dialogi &dialogi();
void ustawDialogi(Dialogi *d); // nullptr restores Qt's dialogs
