#pragma once
// Restoring a copy into a folder the user chose.
#include "common/wynik.h"
#include "skrzyniak/archiwum_zip.h"

#include <QObject>
#include <QString>

namespace skrzyniak {

// Why an archive entry may not be restored ("" when it may): a name with "..", an absolute name or a
// drive, a link of any kind, or anything that is neither a file nor a folder.
QString powodOdrzucenia(const NaglowekWpisu &n);

// True when the folder holds anything at all.
bool folderNiepusty(const QString &folder);

class PrzywracanieKopii : public QObject {
    Q_OBJECT
public:
    // Restores the archive into `folder` (made when missing). The whole archive is read first: one
    // refused entry (see powodOdrzucenia) or damaged data refuses the archive before anything is
    // written. A folder that is not empty is written into only with `nadpisz` (files of the copy replace
    // the files of the same name, others stay), and never while a program of the suite holds one of the
    // base locks there. Nothing is written outside the folder, not even through a link inside it; every
    // file is replaced whole, under the lock the programs take to write it.
    [[nodiscard]] Wynik przywroc(const QString &archiwum, const QString &folder, bool nadpisz);

signals:
    void postep(qint64 zrobione, qint64 razem);
};

} // namespace skrzyniak
