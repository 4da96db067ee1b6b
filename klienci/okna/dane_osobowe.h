#pragma once
// Tdane_osobowe_f of klienci, "Dane osobowe gości": what the data root holds about a person (every place,
// with what erasing does there), the information for the person printed and exported, erasing it after
// one question; and the retention of guests' data, the list past it, erased after one question.
// The window holds what it last found (the plan and its places); printing, exporting and erasing look
// at the files again as they are then.
#include "common/okna/okno_pomocnicze.h"
#include "klienci/dane_osobowe.h"
#include "klienci/dane_osobowe_informacja.h"

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class Sesja;

namespace klienci {

class Tdane_osobowe_f : public OknoPomocnicze {
    Q_OBJECT
public:
    explicit Tdane_osobowe_f(Sesja &sesja, QWidget *parent = nullptr);

    // Reads the retention setting; the list stays as it was found.
    bool FormCreate() override;
    // Opens on a person (the guest base's guest, a stay of lokatio) and looks for them at once.
    void otworzDla(const dane_osobowe::Osoba &osoba);
    // Opens on the guests and stays past the retention.
    void otworzPrzechowywanie();

    void SzukajClick();             // "Szukaj": the person of the four edits, in every file
    void DrukujInformacjeClick();   // "Drukuj informację…": the information for the person, printed
    void EksportujClick();          // "Eksport CSV i JSON": the same into \Dokumenty
    void UsunDaneClick();           // "Usuń dane osoby…": erasing, after the question
    void ZapiszLataClick();         // "Zapisz": the years of retention
    void PokazPoTerminieClick();    // "Pokaż dane po terminie": the list past the retention
    void UsunPoTerminieClick();     // "Usuń dane po terminie…": erasing it, after the question
    void KoniecClick();             // "Koniec"

    const dane_osobowe::Przeszukanie &przeszukanie() const { return m_przeszukanie; }

private:
    enum class Widok { Brak, Osoba, PoTerminie };
    // Looks again with the plan shown; false (the error shown, the list emptied) on a failure.
    bool szukajPonownie();
    void pokaz(const dane_osobowe::Przeszukanie &p, Widok w);
    // The information for the person shown, from the files as they are now (the list follows them);
    // nothing when there is nothing to give or the files cannot be read (the error shown).
    std::optional<dane_osobowe::Informacja> informacjaTeraz();
    // The years typed, 1 to 99; otherwise the user is told and 0 comes back.
    int lata();
    // The question, the erasure and what it did, told; true when it ran.
    bool usun(const dane_osobowe::Plan &plan, const QString &czego, const QString &powod);
    void ustawPrzyciski();

    Sesja &m_sesja;
    dane_osobowe::Przeszukanie m_przeszukanie;
    Widok m_widok = Widok::Brak;
    int m_lataWidoku = 0;

    QLineEdit *m_nazwisko, *m_imie, *m_telefon, *m_poczta, *m_lata;
    QLabel *m_opis;
    QTreeWidget *m_lista;
    QPushButton *m_szukaj, *m_drukuj, *m_eksport, *m_usun, *m_zapiszLata, *m_pokazPoTerminie, *m_usunPoTerminie,
        *m_koniec;
};

} // namespace klienci
