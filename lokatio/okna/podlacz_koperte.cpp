#include "lokatio/okna/podlacz_koperte.h"

#include "common/firma.h"
#include "common/okna/blad_pliku.h"
#include "common/uruchamianie.h"
#include "lokatio/okna/baza.h"
#include "lokatio/okna/koperta.h"
#include "lokatio/poczta.h"

#include <QDir>

namespace {
QString tekst(const Tbaza_f &baza, RekordPobytu::Pole p) { return baza.pobyt().tekst(p); }
} // namespace

void SpeedButton19Click(const Tbaza_f &baza, Tkoperta_f &koperta)
{
    const WynikZ<DaneFirmy> firma = plikFirmy(koperta.korzen()).czytaj();
    if (!firma) {
        pokazBladPliku(firma);
        return;
    }
    using P = RekordPobytu;
    koperta.ustawOdbiorce({tekst(baza, P::Imie) + ' ' + tekst(baza, P::Nazwisko), tekst(baza, P::Miejscowosc),
                           tekst(baza, P::Adres), tekst(baza, P::Wojewodztwo)});
    koperta.ustawNadawce({firma->nazwa1(), firma->nazwa2(), firma->nazwa3(), QString()});
    koperta.otworz();
}

void SpeedButton18Click(const Tbaza_f &baza, const Tkoperta_f &koperta)
{
    const QString poczta = tekst(baza, RekordPobytu::Poczta);
    if (poczta.isEmpty())
        return;
    // The companion runs in the envelope window's data root; this program's current directory is not
    // touched.
    const QString korzen = koperta.korzen();
    uruchamianie().uruchom(plikProgramu(ProgramPoczty), argumentyPoczty(poczta), korzen);
}

void podlaczKoperte(Tbaza_f &baza, Tkoperta_f &koperta)
{
    podlaczKoperte(baza, [&koperta]() -> Tkoperta_f & { return koperta; });
}

void podlaczKoperte(Tbaza_f &baza, std::function<Tkoperta_f &()> koperta)
{
    QObject::connect(&baza, &Tbaza_f::koperta, &baza, [&baza, koperta] { SpeedButton19Click(baza, koperta()); });
    QObject::connect(&baza, &Tbaza_f::email, &baza, [&baza, koperta] { SpeedButton18Click(baza, koperta()); });
}
