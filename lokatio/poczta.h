#pragma once
// E-mail to a guest: the stay form hands the guest's address to the mail companion program `listonek`,
// which composes the message. The program gets the address as an argument, never through a shell.
#include <QString>
#include <QStringList>

inline const QString ProgramPoczty = QStringLiteral("listonek");

// The arguments the companion gets: the address alone, or, when it begins with "-", after "--" so the
// companion never takes it for an option. The command line "listonek " + arguments is kept to 200
// characters, so of a longer address only the beginning goes.
QStringList argumentyPoczty(const QString &poczta);
