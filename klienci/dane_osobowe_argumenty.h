#pragma once
// The command line on which lokatio starts klienci on the guest of a stay: "--dane-osobowe", the stay
// identifier, and "--archiwum" for a stay of the archive base. Only the identifier goes through it: a
// command line can be read by every user of the computer, so no personal data is put on it. Header only:
// lokatio builds the arguments, klienci reads them.
#include <QRegularExpression>
#include <QStringList>

#include <optional>

namespace dane_osobowe {

inline const QString ArgumentDanych = QStringLiteral("--dane-osobowe");
inline const QString ArgumentArchiwum = QStringLiteral("--archiwum");

struct PobytZArgumentow {
    QString id;
    bool archiwum = false;
};

inline QStringList argumentyPobytu(const QString &id, bool archiwum)
{
    QStringList a{ArgumentDanych, id};
    if (archiwum)
        a.append(ArgumentArchiwum);
    return a;
}

// The stay named on the command line (the program's name first); nothing when there is none or its
// identifier is not one (1 to 10 digits).
inline std::optional<PobytZArgumentow> pobytZArgumentow(const QStringList &argumenty)
{
    const qsizetype i = argumenty.indexOf(ArgumentDanych);
    if (i < 0 || i + 1 >= argumenty.size())
        return std::nullopt;
    static const QRegularExpression identyfikator(QStringLiteral("^\\d{1,10}$"));
    if (!identyfikator.match(argumenty[i + 1]).hasMatch())
        return std::nullopt;
    return PobytZArgumentow{argumenty[i + 1], argumenty.contains(ArgumentArchiwum)};
}

} // namespace dane_osobowe
