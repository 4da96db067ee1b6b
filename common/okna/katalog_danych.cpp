/*
 * Clears leftover temporary files from the data root, then shows any file-system warning once as a
 * plain notice.
 */
#include "common/okna/katalog_danych.h"

#include "common/okna/dialogi.h"
#include "common/plik.h"
#include "common/system_plikow.h"

void przygotujKatalogDanych(const QString &korzen)
{
    plik::usunPozostalosci(korzen);
    if (const QString ostrzezenie = ostrzezenieSystemuPlikow(korzen); !ostrzezenie.isEmpty())
        dialogi().informacja(ostrzezenie);
}
