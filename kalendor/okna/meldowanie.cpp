/*
 * Asks the receptionist to confirm a check-in, naming the guest, the apartment and the dates, with
 * a warning first when the arrival is not today by the program's clock. It then calls the
 * reservations store's zamelduj and shows its file error, its refusal or the new stay's ID.
 */
#include "kalendor/okna/meldowanie.h"

#include "common/okna/blad_pliku.h"
#include "common/okna/dialogi.h"
#include "common/zegar.h"
#include "kalendor/daty.h"

namespace kalendor {

bool zameldujZPytaniem(Sesja &sesja, const Rezerwacja &r, Rezerwacja &po)
{
    const QDate dzis = zegar().teraz().date();
    QString pytanie = QStringLiteral("Zameldować gościa %1 w apartamencie %2 (%3 – %4)?")
                          .arg(r.gosc(), r.apartament, tekstDaty(r.przyjazd), tekstDaty(r.wyjazd));
    if (r.przyjazd != dzis)
        pytanie = QStringLiteral("Przyjazd tej rezerwacji jest %1, nie dziś. ").arg(tekstDaty(r.przyjazd)) + pytanie;
    if (!dialogi().pytanie(pytanie))
        return false;
    QString odmowa;
    // A file error and a refusal both return false; po is meaningful only when true is returned.
    const Wynik w = sesja.rezerwacje.zamelduj(r, po, odmowa);
    if (!w) {
        pokazBladPliku(w);
        return false;
    }
    if (!odmowa.isEmpty()) {
        dialogi().informacja(odmowa);
        return false;
    }
    dialogi().informacja(QStringLiteral("Zameldowano: pobyt ID %1 w apartamencie %2 w bazie apartamentów programu "
                                        "lokatio.")
                             .arg(po.idPobytu, po.apartament));
    return true;
}

} // namespace kalendor
