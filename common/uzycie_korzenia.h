#pragma once
// The data root's "in use" lock. Every program that works on a data root holds it shared for as long as
// it runs; restoring a copy over a data root holds it exclusively, so a copy is never restored under an
// open program and no program starts while a restore runs. Each holder also keeps a file saying who it
// is (program, user, computer, process, since when), itself locked while the holder lives: a refusal
// names who holds the root, and the file of a program that is gone is known as such.
//
// Files: \Admini\uzycie.lck, and \Admini\uzycie_<computer>_<process>.lck for each holder (lock files,
// never copied). The locks are flock(2) locks, released by the system when a process ends however it
// ends. On a local disk they hold between the programs of one computer; on NFS the client turns them
// into NFS byte-range locks and on SMB/CIFS (mounted without "nobrl") into SMB byte-range locks, which
// every desk sees. Where no lock can be made at all (no \Admini, a read-only root, a file system
// without locks) there is nothing to hold and the program works on.
#include "common/wynik.h"

#include <QString>
#include <QStringList>
#include <memory>

class UzycieKorzenia {
public:
    ~UzycieKorzenia();
    UzycieKorzenia(const UzycieKorzenia &) = delete;
    UzycieKorzenia &operator=(const UzycieKorzenia &) = delete;

    // Takes the lock shared for `program`. Fails when a copy is being restored over the root (the
    // message names who restores it). Succeeds with no lock (nullptr) where none can be made.
    [[nodiscard]] static Wynik wspolnie(const QString &korzen, const QString &program,
                                        std::unique_ptr<UzycieKorzenia> &uzycie);
    // Takes the lock exclusively (restoring a copy). Fails while programs hold it: the message names them.
    // Succeeds with no lock (nullptr) where none can be made.
    [[nodiscard]] static Wynik wylacznie(const QString &korzen, const QString &program,
                                         std::unique_ptr<UzycieKorzenia> &uzycie);
    // Who holds the root now, one line each: "lokatio – użytkownik recepcja, komputer biuro, proces 4711,
    // od 2026-12-17 08:12".
    static QStringList ktoUzywa(const QString &korzen);

private:
    UzycieKorzenia() = default;
    // Takes the lock in the flock mode given, then writes and locks the holder's own file. nullptr: not
    // taken; `zajeta` tells that another holder stands in the way (otherwise no lock can be made there).
    static std::unique_ptr<UzycieKorzenia> wez(const QString &korzen, const QString &program, int tryb, bool &zajeta);
    int m_blokada = -1;
    int m_wlasciciel = -1;
    QString m_plikWlasciciela;
};
