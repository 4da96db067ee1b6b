#pragma once
// The print font as the menus handle it: read from its file with the error shown, chosen in the font
// dialog and stored.
#include <QString>

// Reads "FONT\" + name into the print font. A missing file changes nothing and is no error. A file that
// cannot be read shows the standard file-error message, leaves the state and returns false.
bool CzytajFonty(const QString &nazwaPliku);
// The font dialog, preset from the file when it exists (otherwise from the print font); on OK the file is
// rewritten with the choice and the print font follows it. Cancel, or a file error (shown), changes
// nothing; true when a font was stored.
bool ZapiszFonty(const QString &nazwaPliku);
