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
} // namespace przyczyny

QString przyczynaBledu(const QString &sciezka, const QString &tekstSystemu)
{
    // The system's texts of the common causes, as this system words them.
    struct Kod {
        int errno_;
        QString (*przyczyna)();
    };
    static const Kod kody[] = {
        {ENOENT, przyczyny::brakPliku},     {ENOTDIR, przyczyny::brakPliku},
        {EACCES, przyczyny::brakUprawnien}, {EPERM, przyczyny::brakUprawnien},  {EROFS, przyczyny::brakUprawnien},
        {ENOSPC, przyczyny::brakMiejsca},   {EDQUOT, przyczyny::brakMiejsca},   {EFBIG, przyczyny::brakMiejsca},
        {EBUSY, przyczyny::zajety},         {ETXTBSY, przyczyny::zajety},
    };
    for (const Kod &k : kody)
        if (!tekstSystemu.isEmpty() && tekstSystemu == qt_error_string(k.errno_))
            return k.przyczyna();
    // Texts Qt words itself: look at the file.
    const QFileInfo plik(rozwiaz(sciezka));
    if (!plik.exists())
        return przyczyny::brakPliku();
    if (!plik.isWritable() || !plik.isReadable())
        return przyczyny::brakUprawnien();
    return przyczyny::inna();
}

QString trescBleduPliku(const Wynik &w)
{
    QString t = QStringLiteral("Błąd wejścia/wyjścia pliku %1:\n%2").arg(QDir::toNativeSeparators(w.plik), w.powod);
    if (!w.szczegoly.isEmpty() && w.szczegoly != w.powod)
        t += QStringLiteral("\n\nSzczegóły: %1").arg(w.szczegoly);
    return t;
}
