/*
 * Declares DialogiQt, the concrete Dialogi that dialogi() returns when no script is installed. It
 * overrides every method, including the ones that have defaults in Dialogi. So the fallbacks there
 * (a question without Cancel, a plain notice for long text, a plain input box for the passphrase,
 * no preview at all) are replaced by real Qt dialogs.
 */
#pragma once
#include "common/okna/dialogi.h"

// The real dialogs on Qt's standard widgets, with Polish captions.
class DialogiQt : public Dialogi {
public:
    bool pytanie(const QString &tekst) override;
    bool pytanieZTytulem(const QString &tytul, const QString &tekst) override;
    // Unlike the base default, which falls back to pytanie, this box really offers Cancel.
    std::optional<bool> pytanieZAnulowaniem(const QString &tekst) override;
    void informacja(const QString &tekst) override;
    void informacjaDluga(const QString &tekst) override;
    void blad(const QString &tekst) override;
    std::optional<QString> wprowadz(const QString &tytul, const QString &pytanie, const QString &wartosc) override;
    std::optional<QString> haslo(const QString &tytul, const QString &pytanie) override;
    std::optional<WyborCzcionki> czcionka(const WyborCzcionki &poczatkowa) override;
    bool drukarka(QPrinter &printer) override;
    KrokDruku drukarkaZPodgladem(QPrinter &printer) override;
    bool podglad(QPrinter &printer, const RysowanieWydruku &rysuj) override;
    std::optional<QString> otworzPlik(const QString &tytul, const QString &katalog, const QString &filtr) override;
    std::optional<QString> zapiszPlik(const QString &tytul, const QString &katalog, const QString &filtr) override;
    std::optional<QString> wybierzFolder(const QString &tytul, const QString &katalog) override;
};
