/*
 * Parses skrzyniak's arguments and runs the chosen command without a window, writing result lines
 * to one stream and errors and notices to another. rozbierz makes a single pass over the arguments
 * into a Wywolanie, and both folderDanych and wykonajPolecenie start from it. wykonajPolecenie
 * then reads the passphrase file, if one is given, dispatches to the listing, copy or restore
 * code, and turns each Wynik into an exit status. czytajHaslo refuses a passphrase file that is
 * not a regular file or on which the group or others hold any permission bit.
 */
#include "skrzyniak/polecenia.h"

#include "skrzyniak/kopia.h"
#include "skrzyniak/przywracanie.h"
#include "skrzyniak/zbior_kopii.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <sys/stat.h>

namespace skrzyniak {

namespace {

const QString Uzycie = QStringLiteral(
    "Użycie:\n"
    "  skrzyniak [--dane FOLDER]                   okno programu\n"
    "  skrzyniak [--dane FOLDER] --kopia FOLDER [--zostaw N] [--haslo-z-pliku PLIK]\n"
    "                                              kopia folderu danych (bieżącego albo podanego\n"
    "                                              w --dane) do FOLDERU, zaszyfrowana hasłem z PLIKU\n"
    "  skrzyniak --przywroc ARCHIWUM FOLDER [--nadpisz] [--haslo-z-pliku PLIK]\n"
    "                                              przywrócenie kopii do FOLDERU\n"
    "  skrzyniak --lista FOLDER                    kopie w FOLDERZE, od najnowszej\n");

// The arguments taken apart: the command with its own arguments, and the options.
struct Wywolanie {
    // The first command word seen. A later word starting with "--" is refused, while a later "-h"
    // becomes an argument.
    QString polecenie;
    QStringList argumenty;
    // The values are kept as given; an empty value means the option was not used.
    QString dane, plikHasla, zostaw;
    bool nadpisz = false;
    // The parse stops at the first problem, so only its message is kept.
    QString blad;
};

Wywolanie rozbierz(const QStringList &a)
{
    Wywolanie w;
    static const QStringList polecenia = {"--kopia", "--przywroc", "--lista", "--pomoc", "--help", "-h"};
    for (qsizetype i = 0; i < a.size(); ++i) {
        const QString &s = a[i];
        // Takes the next word as the value. A missing value, or the option given a second time, is
        // an error: "--dane A --dane B" fails on the second, and a trailing "--zostaw" fails for
        // lack of a value.
        const auto wartosc = [&](QString &do_) {
            if (i + 1 >= a.size() || !do_.isEmpty())
                w.blad = QStringLiteral("%1 wymaga jednej wartości.").arg(s);
            else
                do_ = a[++i];
        };
        if (s == QLatin1String("--dane"))
            wartosc(w.dane);
        else if (s == QLatin1String("--haslo-z-pliku"))
            wartosc(w.plikHasla);
        else if (s == QLatin1String("--zostaw"))
            wartosc(w.zostaw);
        else if (s == QLatin1String("--nadpisz"))
            w.nadpisz = true;
        else if (polecenia.contains(s) && w.polecenie.isEmpty())
            w.polecenie = s;
        else if (s.startsWith(QLatin1String("--")) || w.polecenie.isEmpty())
            w.blad = QStringLiteral("Nieznane polecenie: %1").arg(s);
        else
            w.argumenty.append(s);
        if (!w.blad.isEmpty())
            break;
    }
    return w;
}

QString linia(const QString &sciezka, const QDateTime &data, qint64 rozmiar)
{
    // Tab-separated: native path, local time to the second, and size in bytes.
    return QStringLiteral("%1\t%2\t%3\n")
        .arg(QDir::toNativeSeparators(sciezka), data.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
        .arg(rozmiar);
}

int zle(QTextStream &bledy, const QString &co)
{
    // Wrong arguments get the message followed by the usage, and exit status 2.
    bledy << co << '\n' << Uzycie;
    return ZleArgumenty;
}

int blad(QTextStream &bledy, const Wynik &w)
{
    // A failed operation gets only its cause, and exit status 1.
    bledy << trescBleduPliku(w) << '\n';
    return Niepowodzenie;
}

void uwagi(QTextStream &bledy, const QStringList &u)
{
    for (const QString &t : u)
        bledy << QStringLiteral("Uwaga: ") << t << '\n';
}

} // namespace

bool jestPoleceniem(const QStringList &a)
{
    // Every "--" word is ours (an unknown one gets the usage, not a window); Qt's options have one dash.
    if (a.isEmpty() || !(a.first().startsWith(QLatin1String("--")) || a.first() == QLatin1String("-h")))
        return false;
    // "--dane FOLDER" alone still opens the window. "--dane" with no folder, or with more words,
    // is handled as a command and ends in an error or the usage.
    return !(a.size() == 2 && a.first() == QLatin1String("--dane"));
}

QString folderDanych(const QStringList &a, const QString &biezacy)
{
    const Wywolanie w = rozbierz(a);
    // A relative --dane is made absolute against the process's current directory, not against
    // `biezacy`.
    return w.dane.isEmpty() ? biezacy : QFileInfo(w.dane).absoluteFilePath();
}

Wynik czytajHaslo(const QString &plik, QString &haslo)
{
    struct stat s {};
    // stat follows symbolic links, so a link to a regular file passes and the mode checked is its
    // target's.
    if (::stat(QFile::encodeName(plik).constData(), &s) != 0 || !S_ISREG(s.st_mode))
        return Wynik::blad(plik, QStringLiteral("Nie można odczytać pliku z hasłem kopii: %1")
                                     .arg(przyczynaBledu(plik, qt_error_string(errno))));
    // Any group or other bit refuses the file; the owner's bits are not examined. The mode is
    // shown as four octal digits, so 0640 appears as "0640".
    if (s.st_mode & (S_IRWXG | S_IRWXO))
        return Wynik::blad(plik, QStringLiteral("Plik z hasłem kopii mogą czytać lub zmieniać inni użytkownicy "
                                                "(uprawnienia %1); hasło nie zostało użyte. Ustaw uprawnienia 0600 "
                                                "(chmod 600 %2).")
                                     .arg(s.st_mode & 07777, 4, 8, QChar('0'))
                                     .arg(plik));
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly))
        return Wynik::blad(plik, QStringLiteral("Nie można odczytać pliku z hasłem kopii: %1")
                                     .arg(przyczynaBledu(plik, f.errorString())),
                           f.errorString());
    // Only the first line is used, and a very long one is cut at the read limit.
    QByteArray b = f.readLine(4096);
    // Both "\n" and "\r" are stripped, so a CRLF file works. Spaces are kept as part of the
    // passphrase.
    while (b.endsWith('\n') || b.endsWith('\r'))
        b.chop(1);
    if (b.isEmpty())
        return Wynik::blad(plik, QStringLiteral("Plik z hasłem kopii jest pusty: hasło to jego pierwszy wiersz."));
    haslo = QString::fromUtf8(b);
    return Wynik::sukces();
}

int wykonajPolecenie(const QStringList &a, const QString &biezacy, QTextStream &wyjscie, QTextStream &bledy)
{
    const Wywolanie w = rozbierz(a);
    if (!w.blad.isEmpty())
        return zle(bledy, w.blad);
    const QString katalogDanych = w.dane.isEmpty() ? biezacy : QFileInfo(w.dane).absoluteFilePath();
    QString haslo;
    // The passphrase file is read before dispatch, so a bad file fails every command, --lista and
    // --pomoc included, with status 1.
    if (!w.plikHasla.isEmpty())
        if (Wynik h = czytajHaslo(w.plikHasla, haslo); !h)
            return blad(bledy, h);

    if (w.polecenie == QLatin1String("--pomoc") || w.polecenie == QLatin1String("-h")
        || w.polecenie == QLatin1String("--help")) {
        wyjscie << Uzycie;
        return Sukces;
    }
    if (w.polecenie == QLatin1String("--lista")) {
        if (w.argumenty.size() != 1)
            return zle(bledy, QStringLiteral("--lista wymaga jednego folderu."));
        QList<KopiaWFolderze> kopie;
        if (Wynik r = listaKopii(w.argumenty[0], kopie); !r)
            return blad(bledy, r);
        for (const KopiaWFolderze &k : kopie)
            wyjscie << linia(k.sciezka, k.data, k.rozmiar);
        return Sukces;
    }
    if (w.polecenie == QLatin1String("--kopia")) {
        // A value of 0 means no pruning after the copy.
        int zostaw = 0;
        if (!w.zostaw.isEmpty()) {
            bool ok = false;
            zostaw = w.zostaw.toInt(&ok);
            // A non-number, 0 or a negative value is rejected with status 2.
            if (!ok || zostaw < 1)
                return zle(bledy, QStringLiteral("--zostaw wymaga liczby kopii większej od zera."));
        }
        // --nadpisz has no meaning for a copy and is refused.
        if (w.argumenty.size() != 1 || w.nadpisz)
            return zle(bledy, QStringLiteral("--kopia wymaga folderu kopii."));
        TworzenieKopii kopia;
        QString archiwum;
        const Wynik r = kopia.utworz(katalogDanych, w.argumenty[0], archiwum, OpcjeKopii{haslo});
        // Notices from the copy are printed even when it fails.
        uwagi(bledy, kopia.uwagi());
        if (!r)
            return blad(bledy, r);
        const QFileInfo f(archiwum);
        // The date is taken from the archive's file name and the size from the file. The line is
        // flushed before pruning, so it is out even if pruning then fails with status 1.
        wyjscie << linia(archiwum, dataZNazwy(f.fileName()), f.size());
        wyjscie.flush();
        QStringList usuniete;
        if (zostaw > 0)
            if (Wynik u = usunStarsze(w.argumenty[0], zostaw, kopia.korzenId(), archiwum, usuniete); !u)
                return blad(bledy, u);
        return Sukces;
    }
    if (w.polecenie == QLatin1String("--przywroc")) {
        // --zostaw is refused here, while --nadpisz is passed on to the restore.
        if (w.argumenty.size() != 2 || !w.zostaw.isEmpty())
            return zle(bledy, QStringLiteral("--przywroc wymaga archiwum i folderu."));
        PrzywracanieKopii p;
        if (Wynik r = p.przywroc(w.argumenty[0], w.argumenty[1], OpcjePrzywracania{w.nadpisz, haslo}); !r)
            return blad(bledy, r);
        // Set-aside files are reported as a notice only; the exit status stays 0.
        if (const RaportPrzywracania &r = p.raport(); !r.odlozone.isEmpty())
            uwagi(bledy, {QStringLiteral("pliki późniejszych pobytów, których nie ma w kopii (%1), odłożono do "
                                         "folderu %2, aby nowe pobyty ich nie przejęły.")
                              .arg(r.odlozone.size())
                              .arg(r.folderOdlozonych)});
        return Sukces;
    }
    // Reached with options but no command, e.g. "--nadpisz" alone, which gives "Brak polecenia.".
    return zle(bledy, w.polecenie.isEmpty() ? QStringLiteral("Brak polecenia.")
                                           : QStringLiteral("Nieznane polecenie: %1").arg(w.polecenie));
}

} // namespace skrzyniak
