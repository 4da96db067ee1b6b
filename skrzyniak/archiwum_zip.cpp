/*
 * Wraps libarchive's zip writer and reader and turns their failures into Wynik errors with a
 * Polish cause. ZapisZip::otworz sets the format and options and then opens on the given
 * descriptor. Each entry is a header from naglowek, then its data, then
 * archive_write_finish_entry. zamknij writes the archive out, then syncs and closes the descriptor
 * itself, keeping any errno in m_kod. OdczytZip takes its passphrase before otworz, then loops
 * nastepny and czytaj per entry. Both blad methods go through bladBiblioteki, which picks the
 * cause from a system code, the library's errno or the passphrase wording.
 */
#include "skrzyniak/archiwum_zip.h"

#include <QFile>
#include <QFileInfo>
#include <archive.h>
#include <archive_entry.h>
#include <cerrno>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace skrzyniak {

namespace przyczynyArchiwum {
QString nieznanyFormat() { return QStringLiteral("Plik nie jest archiwum kopii (nieznany format) albo jest uszkodzony."); }
QString uszkodzone() { return QStringLiteral("Archiwum kopii jest uszkodzone."); }
QString potrzebneHaslo() { return QStringLiteral("Kopia jest zaszyfrowana; potrzebne jest hasło."); }
QString zleHaslo() { return QStringLiteral("Nieprawidłowe hasło kopii."); }
} // namespace przyczynyArchiwum

namespace {
// The library's own codes beside errno (not in its public headers).
constexpr int KodFormatu = EILSEQ;
// The errno libarchive reports for faults that carry no system code; bladHasla needs it to tell a
// passphrase fault from the others.
constexpr int KodInny = -1;

// Frees the entry built in naglowek on every return path.
struct UsunWpis {
    void operator()(archive_entry *e) const { archive_entry_free(e); }
};
using NowyWpis = std::unique_ptr<archive_entry, UsunWpis>;

// The library may have no text, which gives an empty string rather than a null dereference.
QString tekstBiblioteki(archive *a)
{
    const char *t = archive_error_string(a);
    return t ? QString::fromUtf8(t) : QString();
}

// The library names passphrase faults only in its text; every other fault carries an errno.
bool tekstOHasle(const QString &t)
{
    // Either phrase, as a substring in any case, marks the text as a passphrase fault.
    return t.contains(QLatin1String("passphrase"), Qt::CaseInsensitive)
        || t.contains(QLatin1String("Authentication code"), Qt::CaseInsensitive);
}

// Who may read the file, for a copy that cannot be read: "właściciel root, grupa root, uprawnienia 0600".
QString opisUprawnien(const QString &plik)
{
    // stat supplies the numeric ids and mode, and QFileInfo the names; an empty name falls back to
    // the number. The mode is masked to 07777 and printed as four octal digits, so 0600 gives
    // "0600". A failed stat gives "", and the caller then keeps the generic cause.
    struct stat s {};
    if (::stat(QFile::encodeName(plik).constData(), &s) != 0)
        return {};
    const QFileInfo f(plik);
    return QStringLiteral("właściciel %1, grupa %2, uprawnienia %3")
        .arg(f.owner().isEmpty() ? QString::number(s.st_uid) : f.owner(),
             f.group().isEmpty() ? QString::number(s.st_gid) : f.group())
        .arg(s.st_mode & 07777, 4, 8, QChar('0'));
}

// Causes are tried in order: a system code or library errno of EILSEQ, then any positive errno,
// then a passphrase wording on an encrypted copy, then a corrupted copy when reading or a generic
// cause when writing. The detail is the library text, or the system text when kodSystemu is set.
Wynik bladBiblioteki(archive *a, const QString &plik, const QString &co, bool odczyt, bool zaszyfrowany, bool haslo,
                     int kodSystemu = 0)
{
    // kodSystemu is nonzero only from ZapisZip's failed sync or close, which the library text
    // would not describe.
    const QString tekst = kodSystemu ? qt_error_string(kodSystemu) : tekstBiblioteki(a);
    const int kod = kodSystemu ? kodSystemu : archive_errno(a);
    QString przyczyna;
    if (kod == KodFormatu) {
        przyczyna = przyczynyArchiwum::nieznanyFormat();
    } else if (kod > 0) {
        przyczyna = przyczynaKodu(plik, kod, !odczyt);
        // Only a read refused for want of rights, with stat able to describe the file, gets the
        // owner, group and mode message.
        if (const QString u = opisUprawnien(plik); odczyt && (kod == EACCES || kod == EPERM) && !u.isEmpty())
            przyczyna = QStringLiteral("Brak uprawnień do odczytu pliku kopii (%1). Kopię może przeczytać jej właściciel "
                                       "i członkowie jej grupy, gdy grupa ma prawo odczytu.")
                            .arg(u);
    } else if (zaszyfrowany && tekstOHasle(tekst)) {
        // A passphrase that was given is wrong; with none given, one is needed.
        przyczyna = haslo ? przyczynyArchiwum::zleHaslo() : przyczynyArchiwum::potrzebneHaslo();
    } else {
        przyczyna = odczyt ? przyczynyArchiwum::uszkodzone() : przyczyny::inna();
    }
    return Wynik::blad(plik, co.isEmpty() ? przyczyna : co + ' ' + przyczyna, tekst);
}
} // namespace

ZapisZip::ZapisZip() : m_a(archive_write_new()) {}

// A still-open archive is marked failed so that freeing it does not try to finish writing it.
ZapisZip::~ZapisZip()
{
    if (m_otwarte)
        archive_write_fail(m_a);
    archive_write_free(m_a);
    // The descriptor is still held here only when zamknij did not take it.
    if (m_fd >= 0)
        ::close(m_fd);
}

bool ZapisZip::otworz(int fd, const QString &haslo)
{
    // Stored before any option can fail, so the destructor closes the descriptor even when setup
    // fails.
    m_fd = fd;
    // A block size of 1 for the last block keeps the file from being padded past the archive's
    // last byte.
    if (archive_write_set_format_zip(m_a) != ARCHIVE_OK || archive_write_zip_set_compression_deflate(m_a) != ARCHIVE_OK
        || archive_write_set_option(m_a, "zip", "hdrcharset", "UTF-8") != ARCHIVE_OK
        || archive_write_set_bytes_in_last_block(m_a, 1) != ARCHIVE_OK)
        return false;
    // An empty passphrase leaves encryption off.
    if (!haslo.isEmpty()
        && (archive_write_set_format_option(m_a, "zip", "encryption", "aes256") != ARCHIVE_OK
            || archive_write_set_passphrase(m_a, haslo.toUtf8().constData()) != ARCHIVE_OK))
        return false;
    m_otwarte = archive_write_open_fd(m_a, fd) == ARCHIVE_OK;
    return m_otwarte;
}

bool ZapisZip::naglowek(const QString &nazwa, bool katalog, qint64 rozmiar, const QDateTime &zmieniony)
{
    NowyWpis e(archive_entry_new());
    // Directories get mode 0755 and files 0644; an invalid time leaves the entry's mtime unset.
    archive_entry_set_pathname_utf8(e.get(), nazwa.toUtf8().constData());
    archive_entry_set_filetype(e.get(), katalog ? AE_IFDIR : AE_IFREG);
    archive_entry_set_perm(e.get(), katalog ? 0755 : 0644);
    archive_entry_set_size(e.get(), rozmiar);
    if (zmieniony.isValid())
        archive_entry_set_mtime(e.get(), zmieniony.toSecsSinceEpoch(), 0);
    return archive_write_header(m_a, e.get()) == ARCHIVE_OK;
}

bool ZapisZip::dodajKatalog(const QString &nazwa, const QDateTime &zmieniony)
{
    // The trailing "/" marks the name as a folder, and the entry is finished at once because it
    // has no data.
    return naglowek(nazwa + '/', true, 0, zmieniony) && archive_write_finish_entry(m_a) == ARCHIVE_OK;
}

bool ZapisZip::dodajPlik(const QString &nazwa, const QByteArray &dane, const QDateTime &zmieniony)
{
    return zacznijPlik(nazwa, dane.size(), zmieniony) && dopisz(dane.constData(), dane.size()) && zakonczPlik();
}

bool ZapisZip::zacznijPlik(const QString &nazwa, qint64 rozmiar, const QDateTime &zmieniony)
{
    return naglowek(nazwa, false, rozmiar, zmieniony);
}

bool ZapisZip::dopisz(const char *dane, qsizetype ile)
{
    // A zero-length piece skips the call; any short count is a failure.
    return ile == 0 || archive_write_data(m_a, dane, size_t(ile)) == ile;
}

bool ZapisZip::zakonczPlik() { return archive_write_finish_entry(m_a) == ARCHIVE_OK; }

bool ZapisZip::zamknij()
{
    if (!m_otwarte)
        return false;
    // Cleared before closing, so a failed close is not failed again by the destructor, and a
    // second zamknij returns false.
    m_otwarte = false;
    if (archive_write_close(m_a) != ARCHIVE_OK)
        return false;
    // The whole archive on the disk before it is given its name: a sync the disk does not confirm, or a
    // close that reports a lost write (a network share), is a failed copy.
    int r;
    // fsync is retried when a signal interrupts it; any other error is kept.
    do
        r = ::fsync(m_fd);
    while (r != 0 && errno == EINTR);
    m_kod = r == 0 ? 0 : errno;
    // Taking the descriptor keeps the destructor from closing it a second time.
    const int fd = std::exchange(m_fd, -1);
    // A sync error takes precedence over a close error, and an interrupted close is not counted as
    // a failure.
    if (::close(fd) != 0 && !m_kod && errno != EINTR)
        m_kod = errno;
    return m_kod == 0;
}

Wynik ZapisZip::blad(const QString &plik, const QString &co) const
{
    // The passphrase branch of bladBiblioteki is never taken for writing.
    return bladBiblioteki(m_a, plik, co, false, false, false, m_kod);
}

OdczytZip::OdczytZip() : m_a(archive_read_new()) { archive_read_support_format_zip(m_a); }

OdczytZip::~OdczytZip() { archive_read_free(m_a); }

void OdczytZip::ustawHaslo(const QString &haslo)
{
    // With no passphrase, m_haslo stays false, so a passphrase fault is reported as "needed" and
    // not as "wrong".
    if (haslo.isEmpty())
        return;
    archive_read_add_passphrase(m_a, haslo.toUtf8().constData());
    m_haslo = true;
}

bool OdczytZip::otworz(const QString &sciezka)
{
    // Reads in blocks of 64 KiB.
    return archive_read_open_filename(m_a, QFile::encodeName(sciezka).constData(), 64 * 1024) == ARCHIVE_OK;
}

OdczytZip::Stan OdczytZip::nastepny(NaglowekWpisu &n)
{
    archive_entry *e = nullptr;
    const int r = archive_read_next_header(m_a, &e);
    if (r == ARCHIVE_EOF)
        return Koniec;
    // An entry that comes with a warning is still returned.
    if (r != ARCHIVE_OK && r != ARCHIVE_WARN)
        return Blad;
    const char *utf8 = archive_entry_pathname_utf8(e);
    const char *surowa = archive_entry_pathname(e);
    // Uses the library's UTF-8 name when it has one, or else the raw bytes in the local 8-bit
    // encoding, or else "".
    n.nazwa = utf8 ? QString::fromUtf8(utf8) : QString::fromLocal8Bit(surowa ? surowa : "");
    switch (archive_entry_filetype(e)) {
    case AE_IFREG: n.rodzaj = RodzajWpisu::Plik; break;
    case AE_IFDIR: n.rodzaj = RodzajWpisu::Katalog; break;
    case AE_IFLNK: n.rodzaj = RodzajWpisu::Dowiazanie; break;
    default: n.rodzaj = RodzajWpisu::Inny; break;
    }
    n.twardeDowiazanie = archive_entry_hardlink(e) != nullptr;
    n.zaszyfrowany = archive_entry_is_encrypted(e);
    // Sticky: after one encrypted entry, later faults may be judged as passphrase faults.
    m_zaszyfrowany = m_zaszyfrowany || n.zaszyfrowany;
    // An archive that states no size gives 0.
    n.rozmiar = archive_entry_size_is_set(e) ? archive_entry_size(e) : 0;
    n.zmieniony = archive_entry_mtime_is_set(e) ? QDateTime::fromSecsSinceEpoch(archive_entry_mtime(e)) : QDateTime();
    return Wpis;
}

qsizetype OdczytZip::czytaj(char *bufor, qsizetype ile)
{
    const la_ssize_t r = archive_read_data(m_a, bufor, size_t(ile));
    return r < 0 ? -1 : qsizetype(r);
}

Wynik OdczytZip::blad(const QString &plik, const QString &co) const
{
    return bladBiblioteki(m_a, plik, co, true, bladHasla(), m_haslo);
}

bool OdczytZip::bladHasla() const
{
    // All three conditions must hold: an encrypted entry was seen, the errno is the library's own
    // -1, and the text names the passphrase.
    return m_zaszyfrowany && archive_errno(m_a) == KodInny && tekstOHasle(tekstBiblioteki(m_a));
}

} // namespace skrzyniak
