/*
 * Words file failures in Polish. przyczynaKodu sorts error numbers into a few causes, and
 * bladSystemu wraps one into a failed Wynik with the system's text as detail. przyczynaBledu
 * recovers an error number from a system text by comparing it with qt_error_string of each known
 * number, and otherwise looks at the file on disk. trescBleduPliku builds the message shown to the
 * user from a failed Wynik.
 */
#include "common/wynik.h"

#include "common/sciezki.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>

namespace przyczyny {
QString brakPliku() { return QStringLiteral("Nie znaleziono pliku lub katalogu."); }
QString brakKatalogu() { return QStringLiteral("Nie znaleziono katalogu pliku."); }
QString brakUprawnien() { return QStringLiteral("Brak uprawnień do pliku lub katalogu."); }
QString brakMiejsca() { return QStringLiteral("Brak miejsca na dysku."); }
QString zaKrotki() { return QStringLiteral("Plik jest krótszy niż oczekiwany rekord."); }
QString zajety() { return QStringLiteral("Plik jest zajęty przez inny program lub inne stanowisko; spróbuj ponownie."); }
QString inna() { return QStringLiteral("Nie udało się odczytać lub zapisać pliku."); }
QString tylkoDoOdczytu() { return QStringLiteral("Dysk lub katalog jest tylko do odczytu."); }
QString bladZapisu()
{
    return QStringLiteral("Błąd zapisu na dysk: dysk nie przyjął lub nie potwierdził zapisu danych (uszkodzony "
                          "nośnik albo przerwane połączenie z serwerem danych).");
}
QString bladOdczytu()
{
    return QStringLiteral("Błąd odczytu z dysku (uszkodzony nośnik albo przerwane połączenie z serwerem danych).");
}
} // namespace przyczyny

namespace {
QString przerwanePolaczenie()
{
    return QStringLiteral("Połączenie z serwerem danych zostało przerwane lub serwer nie odpowiada.");
}
QString brakZasobow()
{
    return QStringLiteral("Brak zasobów systemu (za dużo otwartych plików lub brak pamięci).");
}
QString katalogZamiastPliku() { return QStringLiteral("W miejscu pliku jest katalog o tej nazwie."); }
QString zaDlugaNazwa() { return QStringLiteral("Nazwa pliku lub ścieżka jest za długa."); }

// Every error number this system words itself; any other is inna().
const int Kody[] = {ENOENT, ENOTDIR, EACCES, EPERM, EROFS, ENOSPC, EDQUOT, EFBIG, EBUSY, ETXTBSY, EIO,
                    EISDIR, ENAMETOOLONG, ELOOP, EMFILE, ENFILE, ENOMEM, ENOTCONN, ETIMEDOUT, EHOSTDOWN,
                    EHOSTUNREACH, ENETDOWN, ENETUNREACH, ECONNRESET, ECONNABORTED, ESTALE, ENOLINK, EREMOTEIO};
} // namespace

QString przyczynaKodu(const QString &s, int kod, bool zapis)
{
    switch (kod) {
    case ENOENT:
    case ENOTDIR:
        // When the path's parent directory is not there, the directory is named instead; for
        // example, a missing \Admini gives brakKatalogu for \Admini\druk.dat. The path goes
        // through rozwiaz before its parent is taken.
        if (!s.isEmpty() && !QFileInfo(QFileInfo(rozwiaz(s)).absolutePath()).isDir())
            return przyczyny::brakKatalogu();
        return przyczyny::brakPliku();
    case EACCES:
    case EPERM:
        return przyczyny::brakUprawnien();
    case EROFS:
        return przyczyny::tylkoDoOdczytu();
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return przyczyny::brakMiejsca();
    case EBUSY:
    case ETXTBSY:
        return przyczyny::zajety();
    case EIO:
    case EREMOTEIO:
        // One number, two wordings: the same EIO after a write or sync is a failed write, after a
        // read a failed read.
        return zapis ? przyczyny::bladZapisu() : przyczyny::bladOdczytu();
    case EISDIR:
        return katalogZamiastPliku();
    case ENAMETOOLONG:
    case ELOOP:
        return zaDlugaNazwa();
    case EMFILE:
    case ENFILE:
    case ENOMEM:
        return brakZasobow();
    case ENOTCONN:
    case ETIMEDOUT:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENETDOWN:
    case ENETUNREACH:
    case ECONNRESET:
    case ECONNABORTED:
    case ESTALE:
    case ENOLINK:
        return przerwanePolaczenie();
    default:
        // An unknown number from writing still reads as a failed write; from reading it is the
        // general inna().
        return zapis ? przyczyny::bladZapisu() : przyczyny::inna();
    }
}

Wynik bladSystemu(const QString &s, int kod, bool zapis)
{
    // A zero kod gives no detail text.
    return Wynik::blad(s, przyczynaKodu(s, kod, zapis), kod ? qt_error_string(kod) : QString());
}

QString przyczynaBledu(const QString &sciezka, const QString &tekstSystemu)
{
    // The system's text of a failure is the text of one error number: worded by the one mapping.
    if (!tekstSystemu.isEmpty())
        for (int kod : Kody)
            if (tekstSystemu == qt_error_string(kod))
                return przyczynaKodu(sciezka, kod, false);
    // Texts Qt words itself: look at the file.
    const QFileInfo plik(rozwiaz(sciezka));
    // With no error number recognised, the file is looked at now: a missing file first, then
    // either permission lacking, then the general cause.
    if (!plik.exists())
        return przyczyny::brakPliku();
    if (!plik.isWritable() || !plik.isReadable())
        return przyczyny::brakUprawnien();
    return przyczyny::inna();
}

QString trescBleduPliku(const Wynik &w)
{
    QString t = QStringLiteral("Błąd wejścia/wyjścia pliku %1:\n%2").arg(QDir::toNativeSeparators(w.plik), w.powod);
    // The detail is left out when it only repeats the cause.
    if (!w.szczegoly.isEmpty() && w.szczegoly != w.powod)
        t += QStringLiteral("\n\nSzczegóły: %1").arg(w.szczegoly);
    return t;
}
