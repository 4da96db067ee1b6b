#pragma once
// The print font as the menus and printouts handle it: read from its file with the error shown, chosen
// in the font dialog and stored.
#include "common/czcionki.h"

#include <QString>

class Sesja;

// The session's print font as its file holds it now. A file that cannot be read shows the standard
// file-error message, leaves czcionka as it was and gives false; no file is the plain state.
bool CzytajFonty(const Sesja &sesja, CzcionkaDruku &czcionka);
// The font dialog, preset from the session's font file when it exists; on OK the file is rewritten with
// the choice. Cancel, or a file error (shown), changes nothing; true when a font was stored.
bool ZapiszFonty(const Sesja &sesja);

// The same on the program-wide print font state and "FONT\" + name under the current directory, for the
// windows that have no session yet.
bool CzytajFonty(const QString &nazwaPliku);
bool ZapiszFonty(const QString &nazwaPliku);
