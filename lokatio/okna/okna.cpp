#include "lokatio/okna/okna.h"

#include "browser/okna/przegladarka.h"
#include "common/korzen.h"
#include "lokatio/okna/baza_goscie.h"
#include "lokatio/okna/baza_koszty.h"
#include "lokatio/okna/podlacz_koperte.h"
#include "lokatio/okna/podlacz_rozliczenie.h"
#include "lokatio/okna/programy_towarzyszace.h"
#include "common/okna/blad_pliku.h"
#include "common/okna/korzen_okna.h"

#include <QCoreApplication>
#include <QDir>

OknaLokatio::OknaLokatio(std::unique_ptr<ListaZawczasu> lista)
    : wizytowka(QStringLiteral("Powrót"), 349, Qt::darkGray), firma(korzenCichy),
      definicje([this] { return baza.korzen(); }), historia(korzenSprawdzony), notatnik(korzenSprawdzony),
      narzedzia(baza.historiaUruchomien())
{
    // A damaged or missing settings folder is told in one message once every window has started.
    const ZebraneBledyPliku zebrane;
    // The cost panel and guest exchange join the main window before its creation handler runs, so the
    // first entry shown already gets its summary.
    m_panel = podlaczPanelKosztow(baza);
    podlaczWymianeGosci(baza);
    baza.przegladarka()->przyjmijListe(std::move(lista));
    baza.FormCreate();
    pokazBladPliku(wersja::utworzGdyBrak(QDir::currentPath()));
    // The other windows in their order, each resolving its own data root. (The fonts window joins here
    // when it comes.)
    firma.FormCreate();
    definicje.FormCreate();
    kp.FormCreate();
    if (!historia.FormCreate() || !notatnik.FormCreate())
        return;
    koperta.FormCreate();
    narzedzia.FormCreate();
    QObject::connect(&baza, &Tbaza_f::wizytowka, &wizytowka, &Tform3::pokaz);
    QObject::connect(&baza, &Tbaza_f::historiaUruchomienWybrana, &historia, [this] {
        if (!historia.otworz())
            QCoreApplication::exit(0); // the network data root can no longer be reached
    });
    QObject::connect(&baza, &Tbaza_f::narzedziaAdministratora, &narzedzia, [this] { narzedzia.otworz(); });
    new ProgramyTowarzyszace(baza, notatnik);
    podlaczOknaKosztow(baza, firma, definicje, notatnik);
    podlaczRozliczenie(baza, *m_panel, kp, notatnik);
    podlaczKoperte(baza, koperta);
    m_gotowe = true;
}
