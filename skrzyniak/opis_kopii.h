#pragma once
// What a copy says of itself, so that it is known by its content rather than its file name: its first
// entry, ".skrzyniak/kopia_<identity>.txt", names the identity of the data root it was taken of, and
// its time is the moment the copy was taken. Name and time stay readable in an encrypted copy without
// the passphrase; the text inside repeats them with the data root's folder, for a person.
//
// The identity of a data root is a random identifier in \Admini\skrzyniak_id.dat, made at the root's
// first copy; it travels with the root when it is moved or restored.
#include "common/wynik.h"
#include "skrzyniak/archiwum_zip.h"

#include <QDateTime>
#include <QString>

namespace skrzyniak {

struct OpisKopii {
    QString korzenId;
    QDateTime chwila;
    QString korzen; // the folder the copy was taken of (written for a person, never followed)
};

inline const QString PlikTozsamosci = QStringLiteral("\\Admini\\skrzyniak_id.dat");

QString nazwaWpisuOpisu(const QString &korzenId);
// Entries under ".skrzyniak/" describe the copy: they are never restored into a data root.
bool jestWpisemOpisu(const QString &nazwa);
// The description a header carries; false when the entry is not one.
bool opisZNaglowka(const NaglowekWpisu &n, OpisKopii &o);
QByteArray trescOpisu(const OpisKopii &o);

// The description of the copy in the archive (its first entry, read without its data): false for a
// file that is not a copy made with a description (another zip, an older copy, not a zip at all).
// `szyfrowana` tells whether the copy's entries are encrypted.
bool czytajOpis(const QString &archiwum, OpisKopii &o, bool &szyfrowana);

// The identity of the data root; with `utworz` one is made when the root has none yet (exclusively:
// two desks making it at once keep one). Without it, a root with none gives an empty identity.
[[nodiscard]] Wynik tozsamoscKorzenia(const QString &korzen, bool utworz, QString &id);

} // namespace skrzyniak
