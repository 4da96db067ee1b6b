/*
 * Fills a cash document window from a settlement. kasoweZRozliczenia reads the company file and,
 * only if that read succeeds, hands wypelnienieKasowe's result to otworzDokumentKasowy.
 * wypelnienieKasowe builds the issuer from the company data, the counterparty from the guest, and
 * a lodging row followed by one row per cost category. otworzDokumentKasowy writes that result
 * into the window's type, parties and table, then opens the window.
 */
#include "lokatio/okna/kasowe_z_rozliczenia.h"

#include "common/okna/aplikacja.h"
#include "lokatio/okna/wkp.h"
#include "common/okna/blad_pliku.h"

#include <QTableWidget>

// Entry i takes the sum of summary row i. A category with no matching row gets empty text, so the
// array always has LiczbaKategorii entries.
std::array<QString, koszty::LiczbaKategorii> kwotyKosztow(const koszty::Podsumowanie &podsumowanie)
{
    std::array<QString, koszty::LiczbaKategorii> k;
    const QList<koszty::WierszPodsumowania> wiersze = koszty::wierszePodsumowania(podsumowanie);
    for (int i = 0; i < koszty::LiczbaKategorii; ++i)
        k[i] = i < wiersze.size() ? wiersze[i].suma : QString();
    return k;
}

WypelnienieKasowe wypelnienieKasowe(kasa::Rodzaj rodzaj, const DaneFirmy &firma, const GoscSlipu &gosc,
                                    const koszty::Podsumowanie &podsumowanie)
{
    WypelnienieKasowe w;
    w.rodzaj = rodzaj;
    w.wystawca = {firma.nazwa1(), firma.nazwa2(), firma.nazwa3(), firma.nip()};
    w.kontrahent = {gosc.imie + u' ' + gosc.nazwisko, gosc.adres, gosc.miejscowosc, QString()};
    // Row 0 always holds lodging with the guest's total. Category k+1 goes to row k+1 because
    // categories are numbered from 1: with k = 0 the first category fills row 1.
    w.tytuly[0] = QStringLiteral("Noclegi");
    w.kwoty[0] = gosc.razem;
    // The summary rows, named and formatted as the summary view shows them.
    const std::array<QString, koszty::LiczbaKategorii> kwoty = kwotyKosztow(podsumowanie);
    for (int k = 0; k < koszty::LiczbaKategorii; ++k) {
        w.tytuly[k + 1] = koszty::kategoria(k + 1).wierszPodsumowania;
        w.kwoty[k + 1] = kwoty[k];
    }
    return w;
}

void otworzDokumentKasowy(Tkp_f &okno, const WypelnienieKasowe &w)
{
    okno.ustawRodzaj(w.rodzaj);
    okno.ustawWystawce(w.wystawca);
    okno.ustawKontrahenta(w.kontrahent);
    // Rows 7 to 9 are emptied, so nothing of an earlier document is carried into this one.
    QTableWidget *t = okno.tabela();
    for (int i = 0; i < kasa::LiczbaWierszy; ++i) {
        for (int c = 0; c < 2; ++c) {
            // Column 0 takes the title and column 1 the amount. Existing items are rewritten, and
            // an item is created only where the cell has none.
            const QString tekst = i >= 7 ? QString() : c == 0 ? w.tytuly[i] : w.kwoty[i];
            if (QTableWidgetItem *komorka = t->item(i, c))
                komorka->setText(tekst);
            else
                t->setItem(i, c, new QTableWidgetItem(tekst));
        }
    }
    okno.otworz();
}

bool kasoweZRozliczenia(Tkp_f &okno, kasa::Rodzaj rodzaj, const QString &korzenFirmy, const GoscSlipu &gosc,
                        const koszty::Podsumowanie &podsumowanie)
{
    const WynikZ<DaneFirmy> firma = plikFirmy(korzenFirmy).czytaj();
    // When the company file cannot be read, the error is shown, the window is not opened and the
    // result is false.
    if (!firma) {
        pokazBladPliku(firma);
        return false;
    }
    otworzDokumentKasowy(okno, wypelnienieKasowe(rodzaj, *firma, gosc, podsumowanie));
    return true;
}
