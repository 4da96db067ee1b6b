/*
 * Implements the root lock with flock(2) on two kinds of file beside each other under \Admini. wez
 * opens the common lock file and takes it shared or exclusive without waiting. It then writes a
 * holder file with program, user, computer, process and start time, and keeps that file under a
 * shared flock for its own lifetime. The destructor removes that file and closes both handles.
 * ktoUzywa and the refusal messages read the holder files that are still locked, and an exclusive
 * taker first clears those whose process has gone.
 */
#include "common/uzycie_korzenia.h"

#include "common/sciezki.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSysInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

const QString PlikBlokady = QStringLiteral("\\Admini\\uzycie.lck");
const QString PrzedrostekWlasciciela = QStringLiteral("uzycie_");

// Created with mode 0664 when missing; O_CLOEXEC keeps the descriptor, and with it the lock, out
// of programs this process starts.
int otworz(const QString &sciezka)
{
    const QByteArray s = QFile::encodeName(sciezka);
    const int fd = ::open(s.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0664);
    // Made by another user (root's scheduled copy) without the right to write for this one: a lock
    // needs only a reading handle, and without it the program would hold nothing at all.
    return fd < 0 && errno == EACCES ? ::open(s.constData(), O_RDONLY | O_CLOEXEC) : fd;
}

// Any character other than a letter, digit, dot or hyphen becomes a hyphen, so the host "biuro 1"
// gives "biuro-1"; an empty host name gives "komputer".
QString komputer()
{
    QString k = QSysInfo::machineHostName();
    k.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9.-]")), QStringLiteral("-"));
    return k.isEmpty() ? QStringLiteral("komputer") : k;
}

// USER first, LOGNAME when USER is not set, and the numeric user id when the result is empty.
QString uzytkownik()
{
    const QString u = qEnvironmentVariable("USER", qEnvironmentVariable("LOGNAME"));
    return u.isEmpty() ? QString::number(::getuid()) : u;
}

// The files of the holders beside the lock, by path.
QStringList plikiWlascicieli(const QString &blokada)
{
    const QDir d = QFileInfo(blokada).absoluteDir();
    QStringList p;
    for (const QString &n : d.entryList({PrzedrostekWlasciciela + QStringLiteral("*.lck")}, QDir::Files))
        p.append(d.absoluteFilePath(n));
    return p;
}

// Whoever still holds the holder's file: what it says of itself. Empty for one left by a holder that is
// gone (removed when `usunPozostale`).
QString wlascicielZPliku(const QString &sciezka, bool usunPozostale)
{
    const QByteArray s = QFile::encodeName(sciezka);
    int fd = ::open(s.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0) // another user's file: a local lock is tested through a reading handle as well
        fd = ::open(s.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    QString opis;
    // Getting the exclusive lock at once means no living holder keeps its shared lock on the file,
    // so it is left over. Failing means a holder lives, and its lines are read.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        if (usunPozostale)
            ::unlink(s.constData());
    } else {
        // At most the first 1024 bytes are read; a failed read counts as nothing read, and each of
        // the five lines that is missing shows as "?".
        QByteArray b(1024, '\0');
        const ssize_t n = ::pread(fd, b.data(), b.size(), 0);
        const QStringList l = QString::fromUtf8(b.left(std::max<ssize_t>(n, 0))).split('\n');
        opis = QStringLiteral("%1 – użytkownik %2, komputer %3, proces %4, od %5")
                   .arg(l.value(0, QStringLiteral("?")), l.value(1, QStringLiteral("?")), l.value(2, QStringLiteral("?")),
                        l.value(3, QStringLiteral("?")), l.value(4, QStringLiteral("?")));
    }
    ::close(fd);
    return opis;
}

// When no holder file names anyone, the message still says the root is held, by a program on
// another desk.
QString lista(const QStringList &kto)
{
    return kto.isEmpty() ? QStringLiteral("program na innym stanowisku") : kto.join(QStringLiteral("; "));
}

} // namespace

// The holder file is unlinked before its handle closes; the common lock file itself stays for the
// next taker.
UzycieKorzenia::~UzycieKorzenia()
{
    if (m_wlasciciel >= 0) {
        ::unlink(QFile::encodeName(m_plikWlasciciela).constData());
        ::close(m_wlasciciel);
    }
    if (m_blokada >= 0)
        ::close(m_blokada);
}

std::unique_ptr<UzycieKorzenia> UzycieKorzenia::wez(const QString &korzen, const QString &program, int tryb,
                                                    bool &zajeta)
{
    zajeta = false;
    const QString sciezkaBlokady = sciezka(korzen, PlikBlokady);
    std::unique_ptr<UzycieKorzenia> u(new UzycieKorzenia);
    u->m_blokada = otworz(sciezkaBlokady);
    if (u->m_blokada < 0)
        return {};
    // LOCK_NB turns a held lock into a refusal instead of a wait. Only EWOULDBLOCK counts as held;
    // any other failure leaves zajeta false, and the caller works without a lock.
    if (::flock(u->m_blokada, tryb | LOCK_NB) != 0) {
        zajeta = errno == EWOULDBLOCK;
        return {};
    }
    if (tryb == LOCK_EX) // nobody else holds the root: files of holders that are gone go
        for (const QString &p : plikiWlascicieli(sciezkaBlokady))
            wlascicielZPliku(p, true);
    // Named by computer and process id, so programs on different computers, or different processes
    // on one, get different files.
    u->m_plikWlasciciela = QFileInfo(sciezkaBlokady).absoluteDir().absoluteFilePath(
        PrzedrostekWlasciciela + komputer() + '_' + QString::number(::getpid()) + QStringLiteral(".lck"));
    const QByteArray opis = QStringLiteral("%1\n%2\n%3\n%4\n%5\n")
                                .arg(program, uzytkownik(), QSysInfo::machineHostName())
                                .arg(::getpid())
                                .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")))
                                .toUtf8();
    const QByteArray plik = QFile::encodeName(u->m_plikWlasciciela);
    // O_TRUNC clears a file left by an earlier process of the same name before the five lines are
    // written.
    u->m_wlasciciel = ::open(plik.constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0664);
    if (u->m_wlasciciel >= 0
        && (::write(u->m_wlasciciel, opis.constData(), size_t(opis.size())) != opis.size()
            || ::flock(u->m_wlasciciel, LOCK_SH | LOCK_NB) != 0)) {
        // The root is held all the same; only who holds it cannot be told.
        ::unlink(plik.constData());
        ::close(u->m_wlasciciel);
        u->m_wlasciciel = -1;
    }
    return u;
}

Wynik UzycieKorzenia::wspolnie(const QString &korzen, const QString &program, std::unique_ptr<UzycieKorzenia> &uzycie)
{
    bool zajeta = false;
    // A failed Wynik comes only when another holder stands in the way; a null lock for any other
    // reason still gives success.
    uzycie = wez(korzen, program, LOCK_SH, zajeta);
    if (!zajeta)
        return Wynik::sukces();
    return Wynik::blad(sciezka(korzen, PlikBlokady),
                       QStringLiteral("W folderze danych %1 trwa przywracanie kopii (%2). Uruchom program ponownie, "
                                      "gdy się zakończy.")
                           .arg(QDir::toNativeSeparators(korzen), lista(ktoUzywa(korzen))));
}

Wynik UzycieKorzenia::wylacznie(const QString &korzen, const QString &program, std::unique_ptr<UzycieKorzenia> &uzycie)
{
    bool zajeta = false;
    uzycie = wez(korzen, program, LOCK_EX, zajeta);
    if (!zajeta)
        return Wynik::sukces();
    return Wynik::blad(sciezka(korzen, PlikBlokady),
                       QStringLiteral("Folder danych %1 jest w tej chwili używany: %2. Zamknij programy pracujące na "
                                      "tym folderze i spróbuj ponownie.")
                           .arg(QDir::toNativeSeparators(korzen), lista(ktoUzywa(korzen))));
}

QStringList UzycieKorzenia::ktoUzywa(const QString &korzen)
{
    QStringList kto;
    for (const QString &p : plikiWlascicieli(sciezka(korzen, PlikBlokady)))
        if (const QString o = wlascicielZPliku(p, false); !o.isEmpty())
            kto.append(o);
    return kto;
}
