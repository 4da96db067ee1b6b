#pragma once
// The guest's settlement "Rozliczenie": one main page (issuer and client, stay period, lodging and the
// six cost categories with gross, VAT and net, the totals, the VAT breakdown (8 %, 23 %, then each
// other rate that occurs), the amount due in figures and in words, the signature and the credit
// footer), then on request a second print job listing every cost line of every category.
#include "common/czcionki.h"
#include "common/firma.h"
#include "common/podsumowanie.h"
#include "common/wynik.h"

#include <array>

class Drukarka;

// The credit footer of this build (empty unless the build sets one).
QString stopkaRozliczenia();

// What the stay form shows when the settlement is printed (not the stored record).
struct FormularzRozliczenia {
    QString nazwisko, imie, adres, miejscowosc;
    QString oddaty, dodaty, ilenocy, cena, razem, formaplatnosci;
};

struct DaneRozliczenia {
    FormularzRozliczenia formularz;
    koszty::Podsumowanie podsumowanie; // the summary run just before
    DaneFirmy firma;
    QString stawkaNoclegu = QStringLiteral("22.00"); // noclegi_vat.dat as stored
    QString dlugoscStrony = QStringLiteral("35");    // wiersze.dat as stored
    int trybDruku = 1;                                // 1 with Polish letters, 0 without
    CzcionkaDruku czcionka;                           // the print font
    QString dataRozliczenia;                          // today's date in the short date format
    QString stopka = stopkaRozliczenia();             // the credit footer

    koszty::RozbicieVat rozbicie() const; // lodging line and the split by rate
    int liczbaWierszyStrony() const;      // page length of the detail list
};

// Text sets of the two print modes.
struct TekstyRozliczenia {
    QString tytul, formaZaplaty, nazwaTowaru, doZaplaty, zl, slownie, podpis;
    bool polskieZnaki;
};
TekstyRozliczenia tekstyRozliczenia(int trybDruku);

// Main page: orientation, the job begun, the scale measured, the page drawn, the job ended.
void rysujRozliczenie(Drukarka &drukarka, const DaneRozliczenia &d);

// Detail list as a job of its own: every described line of the six ledgers (ledger order), with page
// breaks by the page length; every page in the print font's colour and style, the first title bold.
void rysujSzczegoly(Drukarka &drukarka, const DaneRozliczenia &d,
                    const std::array<koszty::RejestrKosztow, koszty::LiczbaKategorii> &rejestry);

// Whether a page length read from wiersze.dat fits a page at all (a damaged file can hold "-1e300").
bool dlugoscStronyWZakresie(double wiersze);
// Reads the company file (under korzenFirmy), the lodging rate and the page length (under korzenDanych)
// into d; a page length out of range is a file error.
[[nodiscard]] Wynik przygotujRozliczenie(DaneRozliczenia &d, const QString &korzenDanych, const QString &korzenFirmy);
