/*
 * Builds the klienci windows on one session, runs each window's FormCreate in member order, and
 * wires the guest base's signals to the personal data window and the notepad. A stay named on the
 * command line is opened only once the event loop runs. The notepad is given the session's root
 * and is always told it succeeded.
 */
#include "klienci/okna/okna.h"

#include "common/okna/blad_pliku.h"
#include "common/okna/czcionka_druku.h"
#include "common/okna/korzen_okna.h"
#include "common/rekord_goscia.h"
#include "klienci/dane_osobowe_argumenty.h"

#include <QCoreApplication>
#include <QTimer>

OknaKlientow::OknaKlientow()
    : sesja(korzenLokalny()), baza(sesja), notatnik(sesja, [this](QString &korzen) {
          korzen = sesja.korzen();
          return true;
      }),
      daneOsobowe(sesja)
{
    baza.FormCreate();
    notatnik.FormCreate();
    daneOsobowe.FormCreate();
    QObject::connect(&baza, &klienci::Tbaza_f::daneOsobowe, &daneOsobowe, [this](const QStringList &t) {
        // Only the record's surname and first name are passed on; the other two fields of the
        // person are left empty.
        daneOsobowe.otworzDla({t.value(RekordGoscia::Nazwisko), t.value(RekordGoscia::Imie), {}, {}});
    });
    QObject::connect(&baza, &klienci::Tbaza_f::przechowywanieDanych, &daneOsobowe,
                     &klienci::Tdane_osobowe_f::otworzPrzechowywanie);
    // A zero-delay single shot defers the opening until the event loop runs, so the window opens
    // after the main window is shown. The parsed stay is copied into the lambda.
    if (const auto p = dane_osobowe::pobytZArgumentow(QCoreApplication::arguments()))
        QTimer::singleShot(0, &daneOsobowe, [this, p = *p] { otworzDanePobytu(p.id, p.archiwum); });
    // A print font file that cannot be read is told at start.
    CzcionkaDruku czcionka;
    CzytajFonty(sesja, czcionka);
    QObject::connect(&baza, &klienci::Tbaza_f::notatnik, &notatnik,
                     qOverload<const QString &, const QString &>(&Tlogowania_f::otworz));
}

void OknaKlientow::otworzDanePobytu(const QString &id, bool archiwum)
{
    const WynikZ<dane_osobowe::Osoba> o = dane_osobowe::osobaPobytu(sesja.korzen(), id, archiwum);
    // A stay that cannot be found or read shows the file error, and the window is not opened.
    if (!o) {
        pokazBladPliku(o);
        return;
    }
    daneOsobowe.otworzDla(*o);
}
