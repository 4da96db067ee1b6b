#pragma once
// Scripted answers for the dialog seam. Every dialog shown is recorded; answers are taken in order,
// and a dialog with no scripted answer fails the test and gets the safe answer (No / Cancel).
#include "common/okna/dialogi.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <variant>

class SkryptDialogow : public Dialogi {
public:
    SkryptDialogow();  // installs itself
    ~SkryptDialogow() override; // restores Qt's dialogs

    // Answers, in the order the dialogs will come.
    SkryptDialogow &tak() { return dodaj(true); }
    SkryptDialogow &nie() { return dodaj(false); }
    SkryptDialogow &tekst(const QString &t) { return dodaj(std::optional<QString>(t)); }
    SkryptDialogow &anuluj() { return dodaj(std::optional<QString>()); }
    SkryptDialogow &wybierzCzcionke(const WyborCzcionki &w) { return dodaj(std::optional<WyborCzcionki>(w)); }
    SkryptDialogow &anulujCzcionke() { return dodaj(std::optional<WyborCzcionki>()); }
    SkryptDialogow &plik(const QString &sciezka) { return dodaj(std::optional<QString>(sciezka)); }
    SkryptDialogow &folder(const QString &sciezka) { return dodaj(std::optional<QString>(sciezka)); }
    // Print dialog: the printer is set to write a PDF to this file; empty path cancels.
    SkryptDialogow &pdf(const QString &sciezka) { m_pdf.push_back({false, sciezka}); return *this; }
    // Print dialog answered "Podgląd wydruku", then the preview: it is drawn on a recording canvas (its
    // entries go to podglady) and printed from to a PDF at this path, or closed when the path is empty.
    SkryptDialogow &podglad(const QString &sciezka = {})
    {
        m_pdf.push_back({true, QString()});
        return kolejnyPodglad(sciezka);
    }
    // The preview of a further job of the same printout (a settlement's detail pages).
    SkryptDialogow &kolejnyPodglad(const QString &sciezka = {}) { m_podglady.push_back(sciezka); return *this; }

    // Every dialog shown, as "kind: text" ("pytanie: Koniec pracy ?", "informacja: ...", "blad: ...",
    // "wprowadz: caption|prompt|value", "czcionka", "drukarka", "podglad", "otworz: title", "zapisz: title",
    // "folder: title").
    QStringList pokazane;
    // The document name of every print dialog's printer, in order.
    QStringList dokumenty;
    // What each preview drew (PlotnoZapis::opis() at 25 dpi, one grid unit a pixel).
    QList<QStringList> podglady;
    // Run while a print dialog is open: what another desk does while the user chooses the printer.
    std::function<void()> wTrakcieDruku;
    bool wszystkieZuzyte() const { return m_odpowiedzi.empty() && m_pdf.empty() && m_podglady.empty(); }

    bool pytanie(const QString &tekst) override;
    bool pytanieZTytulem(const QString &tytul, const QString &tekst) override;
    // Answered with tak(), nie(), or anuluj() for Cancel.
    std::optional<bool> pytanieZAnulowaniem(const QString &tekst) override;
    void informacja(const QString &tekst) override;
    void blad(const QString &tekst) override;
    std::optional<QString> wprowadz(const QString &tytul, const QString &pytanie, const QString &wartosc) override;
    std::optional<WyborCzcionki> czcionka(const WyborCzcionki &poczatkowa) override;
    bool drukarka(QPrinter &printer) override;
    KrokDruku drukarkaZPodgladem(QPrinter &printer) override;
    bool podglad(QPrinter &printer, const RysowanieWydruku &rysuj) override;
    std::optional<QString> otworzPlik(const QString &tytul, const QString &katalog, const QString &filtr) override;
    std::optional<QString> zapiszPlik(const QString &tytul, const QString &katalog, const QString &filtr) override;
    std::optional<QString> wybierzFolder(const QString &tytul, const QString &katalog) override;

private:
    using Odpowiedz = std::variant<bool, std::optional<QString>, std::optional<WyborCzcionki>>;
    SkryptDialogow &dodaj(Odpowiedz o) { m_odpowiedzi.push_back(std::move(o)); return *this; }
    template <class T> T wez(const QString &opis, T bezpieczna);
    std::deque<Odpowiedz> m_odpowiedzi;
    struct OdpowiedzDruku {
        bool podglad = false;
        QString sciezka;
    };
    std::optional<OdpowiedzDruku> wezDruk();
    std::deque<OdpowiedzDruku> m_pdf;
    std::deque<QString> m_podglady;
};
