#pragma once
// The copies in a target folder, listed newest first, and the removal of all but the newest few.
// A copy is known by its content: its description entry (opis_kopii.h) names the data root it was taken
// of and when. A file only named like a copy (kopia_lokatio_RRRR-MM-DD_GGMMSS.zip) without one, such as
// a copy from before descriptions, is listed by the date in its name and never removed.
#include "common/wynik.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace skrzyniak {

struct KopiaWFolderze {
    QString sciezka;
    QString nazwa;
    QDateTime data; // when the copy was taken (its description; without one, the date in its name)
    qint64 rozmiar = 0;
    bool opisana = false;   // carries its description
    QString korzenId;       // the data root it was taken of (described copies only)
    bool szyfrowana = false;
};

QString nazwaKopii(const QDateTime &chwila); // kopia_lokatio_2008-03-05_120000.zip
QDateTime dataZNazwy(const QString &nazwa);   // invalid unless the name is one of a copy
// A copy or a copy still being written (kopia_lokatio_*.tmp): never saved into another copy.
bool jestPlikiemKopii(const QString &nazwa);
// Template of the temporary file a copy is written to before it is complete and verified.
QString wzorPlikuTymczasowego();

// The copies in the folder, newest first.
[[nodiscard]] Wynik listaKopii(const QString &folder, QList<KopiaWFolderze> &kopie);
// The copies of the data root `korzenId` that keeping the newest `zostaw` (at least 1) removes, newest
// first. `chroniona`, the copy just made, is never among them and counts as one of those kept. Copies
// of other data roots, files without a description and other files are never among them.
QList<KopiaWFolderze> starszeNiz(const QList<KopiaWFolderze> &kopie, int zostaw, const QString &korzenId,
                                 const QString &chroniona = {});
// Removes them; `usuniete` gets their names.
[[nodiscard]] Wynik usunStarsze(const QString &folder, int zostaw, const QString &korzenId, const QString &chroniona,
                                QStringList &usuniete);

// A size as the window shows it: "812 B", "74,7 kB", "1,2 MB" (decimal comma, units of 1024).
QString opisRozmiaru(qint64 bajty);

} // namespace skrzyniak
