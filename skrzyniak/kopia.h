#pragma once
// Making a copy: what the backup configuration names, saved into one dated zip archive.
#include "common/wynik.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace skrzyniak {

struct OpcjeKopii {
    QString haslo; // not empty: the archive is encrypted (AES-256) under this passphrase
};

class TworzenieKopii : public QObject {
    Q_OBJECT
public:
    // Saves what skrzyniak_config.dat in `katalogDanych` names into a new archive in `folder`, named by
    // the clock (kopia_lokatio_RRRR-MM-DD_GGMMSS.zip); `archiwum` gets its path. The data root is
    // `katalogDanych` itself, whatever folder the configuration names (see konfiguracja.h). The archive
    // begins with its description (opis_kopii.h), the root getting its identity at its first copy.
    //
    // Each file is read under the lock the programs take to write it, so no copy holds a half-written
    // file; the stay bases and their identifier counters, which a check-out changes together, come from
    // one moment: their CRCs are taken while all their locks are held, and each must come into the
    // archive as it was then, or they are read again into memory while all their locks are held (a
    // check-out came in between). The archive is written under a temporary name, read back and checked
    // entry by entry against what was read, and only then given its name, readable by the data root's
    // group: a failure (a full disk too) leaves nothing behind.
    [[nodiscard]] Wynik utworz(const QString &katalogDanych, const QString &folder, QString &archiwum,
                               const OpcjeKopii &opcje = {});
    // What the user should know of the copy just made although it succeeded (the configuration names
    // another folder; the data root could not be given an identity).
    const QStringList &uwagi() const { return m_uwagi; }
    // The identity of the data root the copy was taken of ("" when it has none).
    const QString &korzenId() const { return m_korzenId; }

signals:
    // Bytes read and written so far out of all (files are counted twice: saved, then checked).
    void postep(qint64 zrobione, qint64 razem);

private:
    QStringList m_uwagi;
    QString m_korzenId;
};

} // namespace skrzyniak
