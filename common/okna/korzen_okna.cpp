#include "common/okna/korzen_okna.h"

#include "common/korzen.h"
#include "common/okna/blad_pliku.h"
#include "common/okna/dialogi.h"

QString korzenCichy()
{
    QString korzen;
    UstawienieSieci u;
    pokazBladPlikuRaz(korzenZUstawienia(korzen, u));
    return korzen;
}

bool korzenSprawdzony(QString &korzen)
{
    UstawienieSieci u;
    if (Wynik w = korzenZUstawienia(korzen, u); !w) {
        pokazBladPlikuRaz(w);
        return true;
    }
    if (u.tryb != 2 || serwerDostepny(korzen))
        return true;
    const bool lokalnie = dialogi().pytanieZTytulem(
        QStringLiteral("Informacja"),
        QStringLiteral("Serwer baz danych nie jest dostępny.\nWlącz serwer lub sprawdź połączenia sieci a następnie "
                       "ponownie uruchom program.\n\nCzy anulować połączenie sieciowe i przełączyć się w tryb "
                       "lokalny ?"));
    if (lokalnie) {
        pokazBladPliku(przelaczNaTrybLokalny(u));
        dialogi().informacja(QStringLiteral("Uruchom ponownie program"));
    }
    return false;
}
