/*
 * Reads the notepad's lines, first creating the file empty when it is missing, and writes them
 * back through the plik text-file routines.
 */
#include "common/plik_notatnika.h"

#include "common/plik.h"

Wynik czytajNotatnik(const QString &sciezka, QStringList &linie)
{
    if (Wynik w = plik::utworzGdyBrak(sciezka, {}); !w)
        return w;
    // Read into a local list, so that a failed read leaves the caller's linie as it was.
    QStringList przeczytane;
    if (Wynik w = plik::czytajLinie(sciezka, przeczytane); !w)
        return w;
    linie = przeczytane;
    return Wynik::sukces();
}

Wynik zapiszNotatnik(const QString &sciezka, const QStringList &linie) { return plik::zapiszLinie(sciezka, linie); }
