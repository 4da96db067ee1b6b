#pragma once
// Restoring a copy into a folder the user chose.
#include "common/wynik.h"
#include "skrzyniak/archiwum_zip.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace skrzyniak {

// Why an archive entry may not be restored ("" when it may): a name with "..", an absolute name or a
// drive, a link of any kind, or anything that is neither a file nor a folder.
QString powodOdrzucenia(const NaglowekWpisu &n);

// True when the folder holds anything at all.
bool folderNiepusty(const QString &folder);

// The working folder a restore writes into before it is done (inside the target): never copied.
bool jestFolderemRoboczym(const QString &nazwa);

struct OpcjePrzywracania {
    bool nadpisz = false; // a folder that is not empty is written into (files of the copy replace theirs)
    QString haslo;        // the passphrase of an encrypted copy
};

// What a restore did besides restoring: files set aside.
struct RaportPrzywracania {
    QString folderOdlozonych; // relative to the target ("" when nothing was set aside)
    QStringList odlozone;     // relative to the target
};

class PrzywracanieKopii : public QObject {
    Q_OBJECT
public:
    // Restores the archive into `folder` (made when missing), all or nothing: a failure at any step, a
    // full disk too, leaves the folder exactly as it was.
    //
    // Before anything is written the archive is refused whole for a refused entry (powodOdrzucenia), two
    // entries of one name (also in another letter case, one file in a data root), sizes no data root
    // has (katalog_zip.h), more than the disk has free, or a missing passphrase. A folder that is not
    // empty is written into only with `nadpisz`, and never while a program holds it (the data root's
    // "in use" lock, and the base locks), which is held until the end so that no program starts
    // meanwhile. Every entry is written into a working folder inside the target and checked against
    // the archive; only then are the files moved into place one by one, each replaced whole, the ones
    // replaced kept until the last is in place so that a failure puts them all back. Nothing is
    // written outside the folder, not even through a link inside it.
    //
    // Restoring over a data root rolls its identifier counter back to the copy's: the ledgers and
    // detail notes of later stays (named by an identifier the counter would hand out again) that the
    // copy does not hold are set aside into a dated folder, so that no new stay inherits them.
    [[nodiscard]] Wynik przywroc(const QString &archiwum, const QString &folder, const OpcjePrzywracania &opcje);
    [[nodiscard]] Wynik przywroc(const QString &archiwum, const QString &folder, bool nadpisz)
    {
        return przywroc(archiwum, folder, OpcjePrzywracania{nadpisz, {}});
    }
    const RaportPrzywracania &raport() const { return m_raport; }

    // Whether the copy's entries are encrypted (a passphrase is needed to restore it).
    static bool zaszyfrowana(const QString &archiwum);

signals:
    void postep(qint64 zrobione, qint64 razem);

private:
    RaportPrzywracania m_raport;
};

} // namespace skrzyniak
