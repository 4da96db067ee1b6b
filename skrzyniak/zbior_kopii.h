#pragma once
// The copies in a target folder: dated archives kopia_lokatio_RRRR-MM-DD_GGMMSS.zip, listed newest
// first, and the removal of all but the newest few.
#include "common/wynik.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace skrzyniak {

struct KopiaWFolderze {
    QString sciezka;
    QString nazwa;
    QDateTime data; // from the name
    qint64 rozmiar = 0;
};

QString nazwaKopii(const QDateTime &chwila); // kopia_lokatio_2008-03-05_120000.zip
QDateTime dataZNazwy(const QString &nazwa);   // invalid unless the name is one of a copy
// A copy or a copy still being written (kopia_lokatio_*.tmp): never saved into another copy.
bool jestPlikiemKopii(const QString &nazwa);
// Template of the temporary file a copy is written to before it is complete and verified.
QString wzorPlikuTymczasowego();

// The copies in the folder, newest first (by the date in the name).
[[nodiscard]] Wynik listaKopii(const QString &folder, QList<KopiaWFolderze> &kopie);
// Removes every copy but the newest `zostaw` (at least 1); `usuniete` gets their names.
[[nodiscard]] Wynik usunStarsze(const QString &folder, int zostaw, QStringList &usuniete);
// The copies usunStarsze would remove, newest first.
QList<KopiaWFolderze> starszeNiz(const QList<KopiaWFolderze> &kopie, int zostaw);

// A size as the window shows it: "812 B", "74,7 kB", "1,2 MB" (decimal comma, units of 1024).
QString opisRozmiaru(qint64 bajty);

} // namespace skrzyniak
