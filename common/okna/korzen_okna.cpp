/*
 * Applies the data root rules with their messages. korzenCichy takes the session's network root
 * and reports a settings error once. korzenSprawdzony also checks the server and, when it cannot
 * be reached, offers local mode. The overloads without a session build a Sesja on korzenLokalny()
 * for that one call.
 */
#include "common/okna/korzen_okna.h"

#include "common/okna/blad_pliku.h"
#include "common/okna/dialogi.h"
#include "common/sesja.h"

QString korzenCichy(Sesja &sesja)
{
    const QString korzen = sesja.korzenSieci();
    pokazBladPlikuRaz(sesja.bladSieci());
    return korzen;
}

bool korzenSprawdzony(Sesja &sesja, QString &korzen)
{
    korzen = sesja.korzenSieci();
    // A failed settings read leaves the local root in korzen; the error is shown once and no
    // server check follows.
    if (!sesja.bladSieci()) {
        pokazBladPlikuRaz(sesja.bladSieci());
        return true;
    }
    if (sesja.serwerDostepny())
        return true;
    const bool lokalnie = dialogi().pytanieZTytulem(
        QStringLiteral("Informacja"),
        QStringLiteral("Serwer baz danych nie jest dostępny.\nWlącz serwer lub sprawdź połączenia sieci a następnie "
                       "ponownie uruchom program.\n\nCzy anulować połączenie sieciowe i przełączyć się w tryb "
                       "lokalny ?"));
    // Both answers return false, so the caller ends. Only Yes switches to local mode, and then it
    // asks for a restart.
    if (lokalnie) {
        pokazBladPliku(sesja.przelaczNaTrybLokalny());
        dialogi().informacja(QStringLiteral("Uruchom ponownie program"));
    }
    return false;
}

QString korzenCichy()
{
    Sesja sesja(korzenLokalny());
    return korzenCichy(sesja);
}

bool korzenSprawdzony(QString &korzen)
{
    Sesja sesja(korzenLokalny());
    return korzenSprawdzony(sesja, korzen);
}
