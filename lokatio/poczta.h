#pragma once
// E-mail to a guest: the stay form hands the guest's address to the mail companion program `listonek`,
// which composes the message. The program gets the address as its one argument, never through a shell.
#include <QString>

inline const QString ProgramPoczty = QStringLiteral("listonek");

// The address as the companion gets it. The command line "listonek " + address is kept to 200
// characters, so of a longer address only the beginning goes.
QString adresDlaPoczty(const QString &poczta);
