#pragma once
// Cash slips from the settlement: "Kp" and "Kw" of the cost panel (and "Dokumenty" -> "Kp" / "Kw")
// open the cash document window filled with the issuer, the guest and one line per cost group.
#include "common/firma.h"
#include "common/podsumowanie.h"
#include "lokatio/dokument_kasowy.h"

#include <array>

class Tkp_f;

// The stay form fields the slip takes.
struct GoscSlipu {
    QString imie, nazwisko, adres, miejscowosc;
    QString razem; // lodging total as the form shows it
};

struct WypelnienieKasowe {
    kasa::Rodzaj rodzaj = kasa::KP;
    std::array<QString, 4> wystawca;   // company fields 1 to 4
    std::array<QString, 4> kontrahent; // imie + " " + nazwisko, adres, miejscowosc, empty
    std::array<QString, 7> tytuly;     // "Noclegi", then the six summary rows
    std::array<QString, 7> kwoty;      // razem, then S(1) to S(6) as the summary shows them
};

// The summary's amount of each cost group as the slip's rows 1 to 6 show it.
std::array<QString, koszty::LiczbaKategorii> kwotyKosztow(const koszty::Podsumowanie &podsumowanie);

WypelnienieKasowe wypelnienieKasowe(kasa::Rodzaj rodzaj, const DaneFirmy &firma, const GoscSlipu &gosc,
                                    const koszty::Podsumowanie &podsumowanie);

// The opening protocol: kind, blocks, grid rows 0 to 6 (rows 7 to 9 emptied), enable, FormCreate, show.
void otworzDokumentKasowy(Tkp_f &okno, const WypelnienieKasowe &w);

// The whole "Kp" / "Kw" action after the summary has run: reads the company file under korzenFirmy
// (a file error is shown and the window stays closed), then opens the window. True when it opened.
bool kasoweZRozliczenia(Tkp_f &okno, kasa::Rodzaj rodzaj, const QString &korzenFirmy, const GoscSlipu &gosc,
                        const koszty::Podsumowanie &podsumowanie);
