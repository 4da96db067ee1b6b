#pragma once
// The user manual lokatio.pdf, which "Opis" opens from the data root. The installed copy lies beside the
// programs, in <their directory>/../share/doc/lokatio (the build tree keeps it there too); a data root
// gets its own copy from the tree tool, or at lokatio's first start where it has none.
#include "common/wynik.h"

#include <QString>

// The manual as installed with the programs (it may be missing, in a build without it); the environment's
// LOKATIO_PODRECZNIK, when set, names another one (empty: none).
QString zainstalowanyPodrecznik();

// The data root's manual, "lokatio.pdf" in whatever letter case it is there.
QString podrecznikWKorzeniu(const QString &korzen);

// Puts a copy of `zrodlo` into the data root when the root has no manual; a manual that is there is
// never replaced, also when another desk puts one there at the same moment. Nothing to copy is no
// failure.
[[nodiscard]] Wynik polozPodrecznik(const QString &korzen, const QString &zrodlo = zainstalowanyPodrecznik());

// The manual "Opis" opens: the data root's, given a copy first when it has none; the installed one when
// the root cannot take a copy (a read-only share); empty when there is no manual at all.
QString podrecznikDoOtwarcia(const QString &korzen, const QString &zrodlo = zainstalowanyPodrecznik());
