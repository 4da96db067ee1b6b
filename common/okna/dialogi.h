#pragma once
// Standard dialogs seam: every message box, input box and file/font/print dialog goes through here,
// so tests can answer them from a script.
#include "common/czcionki.h"

#include <QString>
#include <optional>

class QPrinter;
class QWidget;


class Dialogi {
public:
    virtual ~Dialogi() = default;
    // Yes/No question titled "Pytanie"; true for Yes.
    virtual bool pytanie(const QString &tekst) = 0;
    // Yes/No question with its own title (e.g. "Informacja" for the server question).
    virtual bool pytanieZTytulem(const QString &tytul, const QString &tekst) = 0;
    // Notice with an OK button titled "Informacja".
    virtual void informacja(const QString &tekst) = 0;
    // Error notice (the standard file-error message uses it).
    virtual void blad(const QString &tekst) = 0;
    // One-line input box; empty optional on Cancel.
    virtual std::optional<QString> wprowadz(const QString &tytul, const QString &pytanie, const QString &wartosc) = 0;
    // Font dialog preset with a font and colour; empty optional on Cancel.
    virtual std::optional<WyborCzcionki> czcionka(const WyborCzcionki &poczatkowa) = 0;
    // Print dialog for the given printer; false on Cancel.
    virtual bool drukarka(QPrinter &printer) = 0;
    // Open/save file dialogs; empty optional on Cancel. Filter in Qt form ("Pliki (*.kpw)").
    virtual std::optional<QString> otworzPlik(const QString &tytul, const QString &katalog, const QString &filtr) = 0;
    virtual std::optional<QString> zapiszPlik(const QString &tytul, const QString &katalog, const QString &filtr) = 0;
    // Folder choice starting in `katalog`; empty optional on Cancel.
    virtual std::optional<QString> wybierzFolder(const QString &tytul, const QString &katalog) = 0;
};

// The dialogs in use: Qt's own unless a test installed a script.
Dialogi &dialogi();
void ustawDialogi(Dialogi *d); // nullptr restores Qt's dialogs
