#include "lokatio/okna/okna.h"

#include "browser/okna/przegladarka.h"
#include "common/korzen.h"
#include "common/koszty.h"
#include "common/okna/korzen_okna.h"
#include "common/okna/dialogi.h"
#include "common/rekord_pobytu.h"
#include "common/uruchamianie.h"
#include "klienci/dane_osobowe_argumenty.h"
#include "lokatio/okna/baza_koszty.h"
#include "lokatio/okna/podlacz_koperte.h"
#include "lokatio/okna/podlacz_rozliczenie.h"
#include "lokatio/koperta_ustawienia.h"
#include "lokatio/okna/programy_towarzyszace.h"

#include <QCoreApplication>
#include <QDir>

namespace {
// "Dane osobowe gościa": klienci started in the data root on the guest of the stay as last read; only
// the stay's identifier goes on its command line.
void uruchomDaneOsobowe(const Tbaza_f &baza, const QString &korzen)
{
    const RekordPobytu r(baza.przegladarka()->biezacyRekord());
    if (r.tekst(RekordPobytu::Id).isEmpty() || r.tekst(RekordPobytu::Nazwisko).trimmed().isEmpty()) {
        dialogi().informacja(QStringLiteral("Wybierz na liście wpis z gościem."));
        return;
    }
    uruchamianie().uruchom(plikProgramu(QStringLiteral("klienci")),
                           dane_osobowe::argumentyPobytu(r.tekst(RekordPobytu::Id), baza.archiwum()), korzen);
}
} // namespace

PozostaleOkna::PozostaleOkna(Sesja &sesja, Tbaza_f &baza)
    : wizytowka([] { return std::make_unique<Tform3>(QStringLiteral("Powrót"), 349, Qt::darkGray); }),
      firma([&sesja] { return korzenCichy(sesja); }), definicje([&sesja] {
          auto okno = std::make_unique<Tdefinicje_f>([&sesja] { return sesja.korzen(); });
          okno->FormCreate();
          return okno;
      }),
      kp([this, &sesja] {
          auto okno = std::make_unique<Tkp_f>(sesja);
          okno->FormCreate();
          // "Edytor treści" of the cash document opens the notepad.
          QObject::connect(okno.get(), &Tkp_f::edytorTresci, &notatnik,
                           qOverload<const QString &, const QString &>(&Tlogowania_f::otworz));
          return okno;
      }),
      historia([&sesja] {
          auto okno = std::make_unique<Thisto_f>(sesja, [&sesja](QString &korzen) { return korzenSprawdzony(sesja, korzen); });
          if (!okno->FormCreate())
              QCoreApplication::exit(0); // the network data root can no longer be reached
          return okno;
      }),
      notatnik(sesja, [&sesja](QString &korzen) { return korzenSprawdzony(sesja, korzen); }), koperta([&sesja] {
          auto okno = std::make_unique<Tkoperta_f>(sesja);
          okno->FormCreate();
          return okno;
      }),
      narzedzia([&sesja, &baza] {
          auto okno = std::make_unique<Tnarzedzia_f>(sesja, baza.historiaUruchomien());
          okno->FormCreate();
          return okno;
      })
{
}

OknaLokatio::OknaLokatio(std::unique_ptr<ListaZawczasu> lista, Pozostale kiedy) : sesja(korzenLokalny()), baza(sesja)
{
    m_zebrane.emplace();
    baza.przegladarka()->przyjmijListe(std::move(lista));
    baza.FormCreate();
    pokazBladPliku(wersja::utworzGdyBrak(sesja.korzen()));
    // Whether the network data root can be reached decides, before the main window is shown, whether
    // the program goes on.
    if (QString korzen; !korzenSprawdzony(sesja, korzen)) {
        m_zebrane.reset();
        return;
    }
    m_gotowe = true;
    if (kiedy == Pozostale::Zaraz) {
        dokonczStart();
        return;
    }
    m_poMalowaniu.emplace(baza, [this] { dokonczStart(); });
}

OknaLokatio::~OknaLokatio() = default;

PozostaleOkna &OknaLokatio::pozostale()
{
    dokonczStart();
    return *m_pozostale;
}

void OknaLokatio::dokonczStart()
{
    if (m_pozostale)
        return;
    if (m_poMalowaniu)
        m_poMalowaniu->anuluj();
    m_pozostale = std::make_unique<PozostaleOkna>(sesja, baza);
    PozostaleOkna &o = *m_pozostale;
    // The creation handlers of the windows made now, in their order; of the others, the files their
    // creation lays down, so that the data root holds after the start what it always held.
    o.firma.FormCreate();
    pokazBladPliku(koszty::utworzDefinicjeGdyBrak(koszty::sciezkaDefinicji(sesja.korzen())));
    if (!o.notatnik.FormCreate()) {
        m_gotowe = false;
        m_zebrane.reset();
        QCoreApplication::exit(0); // the network data root can no longer be reached
        return;
    }
    pokazBladPliku(koperta::utworzGdyBrak(korzenCichy(sesja)));
    QObject::connect(&baza, &Tbaza_f::wizytowka, &baza, [&o] { o.wizytowka().pokaz(); });
    QObject::connect(&baza, &Tbaza_f::historiaUruchomienWybrana, &baza, [&o] {
        if (!o.historia().otworz())
            QCoreApplication::exit(0); // the network data root can no longer be reached
    });
    QObject::connect(&baza, &Tbaza_f::narzedziaAdministratora, &baza, [&o] { o.narzedzia().otworz(); });
    QObject::connect(&baza, &Tbaza_f::daneOsobowe, &baza, [this] { uruchomDaneOsobowe(baza, sesja.korzen()); });
    new ProgramyTowarzyszace(sesja, baza, o.notatnik);
    podlaczOknaKosztow(baza, o.firma, std::ref(o.definicje), o.notatnik);
    podlaczRozliczenie(sesja, baza, baza.panelKosztow(), std::ref(o.kp));
    podlaczKoperte(baza, std::ref(o.koperta));
    baza.przegladarka()->zapiszZaleglaListe();
    m_zebrane.reset();
}
