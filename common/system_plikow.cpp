/*
 * Finds the file system a directory lies on and builds a warning about it for several desks.
 * systemPlikow reads /proc/self/mountinfo and picks the longest mount point that contains the
 * directory's path, with a later line winning a tie. It returns that mount's type and its
 * per-mount and superblock options. ostrzezenieSystemuPlikow checks the type and options against a
 * few cases and fills in a Polish message, or returns empty.
 */
#include "common/system_plikow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace {
// Mount points in mountinfo write a space, tab, new line and backslash as octal escapes.
QString bezOsemkowych(const QByteArray &b)
{
    QByteArray w;
    for (qsizetype i = 0; i < b.size(); ++i) {
        // Decodes three octal digits after a backslash, so "a\040b" becomes "a b". A backslash not
        // followed by three octal digits is copied as it is.
        if (b[i] == '\\' && i + 3 < b.size()) {
            bool ok = false;
            const int c = b.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                w.append(char(c));
                i += 3;
                continue;
            }
        }
        w.append(b[i]);
    }
    return QFile::decodeName(w);
}

bool pod(const QString &sciezka, const QString &punkt)
{
    // The trailing "/" keeps "/mnt" from matching "/mntx". The point "/" contains every path.
    return punkt == QLatin1String("/") || sciezka == punkt || sciezka.startsWith(punkt + u'/');
}
} // namespace

SystemPlikow systemPlikow(const QString &katalog)
{
    SystemPlikow s;
    // The canonical path is empty for a directory that does not exist, so the cleaned absolute
    // path is used instead.
    QString sciezka = QFileInfo(katalog).canonicalFilePath();
    if (sciezka.isEmpty())
        sciezka = QDir::cleanPath(QDir(katalog).absolutePath());
    QFile f(QStringLiteral("/proc/self/mountinfo"));
    // When mountinfo cannot be read the type stays empty, and no warning follows.
    if (!f.open(QIODevice::ReadOnly))
        return s;
    // The last mount whose point holds the path is the one it is on (later mounts cover earlier ones).
    qsizetype najdluzszy = -1;
    for (const QByteArray &linia : f.readAll().split('\n')) {
        const QList<QByteArray> pola = linia.split(' ');
        const qsizetype kreska = pola.indexOf("-");
        // A line needs the separator "-" after the optional fields, at index 6 or later, with
        // type, source and superblock options after it. Shorter lines are skipped.
        if (pola.size() < 6 || kreska < 6 || kreska + 3 >= pola.size())
            continue;
        const QString punkt = bezOsemkowych(pola[4]);
        // Only a shorter point is skipped, so an equal-length point later in the file, a mount
        // over a mount, replaces the earlier one.
        if (!pod(sciezka, punkt) || punkt.size() < najdluzszy)
            continue;
        najdluzszy = punkt.size();
        s.typ = QString::fromUtf8(pola[kreska + 1]);
        // The per-mount and superblock options are joined with a comma, so one list covers both
        // for ma and wartosc.
        s.opcje = QString::fromUtf8(pola[5]) + u',' + QString::fromUtf8(pola[kreska + 3]);
    }
    return s;
}

QString ostrzezenieSystemuPlikow(const SystemPlikow &s, const QString &korzen)
{
    const QStringList opcje = s.opcje.split(u',');
    const auto ma = [&](const QString &o) { return opcje.contains(o); };
    const auto wartosc = [&](const QString &klucz) {
        for (const QString &o : opcje)
            if (o.startsWith(klucz + u'='))
                return o.mid(klucz.size() + 1);
        return QString();
    };
    QString co;
    if (s.typ == QLatin1String("fuse") || s.typ.startsWith(QLatin1String("fuse.")) ||
        s.typ == QLatin1String("fuseblk")) {
        co = QStringLiteral("przechowuje rozmiary i atrybuty plików w pamięci podręcznej (tak domyślnie działa "
                            "sshfs)");
    } else if (s.typ == QLatin1String("cifs") || s.typ == QLatin1String("smb3")) {
        // nobrl is tested before cache=loose, and only one reason is reported.
        if (ma(QStringLiteral("nobrl")))
            co = QStringLiteral("trzyma blokady tylko na tym komputerze (opcja nobrl)");
        else if (wartosc(QStringLiteral("cache")) == QLatin1String("loose"))
            co = QStringLiteral("przechowuje rozmiary plików w pamięci podręcznej (opcja cache=loose)");
    } else if (s.typ.startsWith(QLatin1String("nfs"))) {
        const QString lokalne = wartosc(QStringLiteral("local_lock"));
        // local_lock=none, or no local_lock at all, means locks are not kept locally and gives no
        // warning.
        if (!lokalne.isEmpty() && lokalne != QLatin1String("none"))
            co = QStringLiteral("trzyma blokady tylko na tym komputerze (opcja local_lock=%1)").arg(lokalne);
        else if (ma(QStringLiteral("nocto")))
            co = QStringLiteral("przechowuje rozmiary plików w pamięci podręcznej (opcja nocto)");
    }
    if (co.isEmpty())
        return {};
    return QStringLiteral("Katalog danych %1 leży na systemie plików %2, który %3.\n\nGdy kilka stanowisk "
                          "pracuje na tych samych danych, wpis dopisany na jednym może zastąpić wpis dopisany "
                          "na innym. Zamontuj udział z ustawieniami opisanymi w instrukcji (README, rozdział "
                          "„Several desks on one data root”) albo pracuj na tych danych tylko z jednego "
                          "stanowiska.")
        .arg(QDir::toNativeSeparators(korzen), s.typ, co);
}

QString ostrzezenieSystemuPlikow(const QString &korzen)
{
    return ostrzezenieSystemuPlikow(systemPlikow(korzen), korzen);
}
