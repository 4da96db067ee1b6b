#pragma once
// The file system the data root lies on, as far as it matters to several desks sharing it: one that
// keeps file sizes in a cache of its own (sshfs and other FUSE mounts by default; CIFS with
// cache=loose; NFS without close-to-open checks) can make a desk append over another desk's newest
// record, and one that keeps locks on this computer only (CIFS with nobrl, NFS with local_lock) shows
// nothing of other desks' locks to programs that rely on them.
#include <QString>

struct SystemPlikow {
    QString typ;   // as the system names it ("ext4", "fuse.sshfs", "cifs", "nfs4")
    QString opcje; // its mount options, comma-separated
};

// The file system of the directory, from /proc/self/mountinfo (empty type when it cannot be told).
SystemPlikow systemPlikow(const QString &katalog);

// What to tell the user once at start about a data root on such a file system; empty when it is not.
QString ostrzezenieSystemuPlikow(const SystemPlikow &s, const QString &korzen);
QString ostrzezenieSystemuPlikow(const QString &korzen);
