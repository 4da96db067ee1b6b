#pragma once
// Making a copy: what the backup configuration names, saved into one dated zip archive.
#include "common/wynik.h"

#include <QObject>
#include <QString>

namespace skrzyniak {

class TworzenieKopii : public QObject {
    Q_OBJECT
public:
    // Saves what skrzyniak_config.dat in `katalogDanych` names into a new archive in `folder`, named by
    // the clock (kopia_lokatio_RRRR-MM-DD_GGMMSS.zip); `archiwum` gets its path. Each file is read under
    // the lock the programs take to write it, so no copy holds a half-written file. The archive is
    // written under a temporary name, read back and checked entry by entry against what was read, and
    // only then given its name: a failure (a full disk too) leaves nothing behind in the folder.
    [[nodiscard]] Wynik utworz(const QString &katalogDanych, const QString &folder, QString &archiwum);

signals:
    // Bytes read and written so far out of all (files are counted twice: saved, then checked).
    void postep(qint64 zrobione, qint64 razem);
};

} // namespace skrzyniak
