// The companion programs, the manual and the per-entry notes, started from the main window's menus and
// stay form.
#include "common/okna/blad_pliku.h"
#include "common/sciezki.h"
#include "common/uruchamianie.h"
#include "lokatio/okna/baza.h"
#include "lokatio/towarzyszace.h"

void Tbaza_f::uruchomTowarzyszacy(Towarzyszacy t)
{
    // The stay as last read into the record buffer, not what the edits hold now.
    const Polecenie p = polecenie(t, RekordPobytu(m_rekord));
    uruchamianie().uruchom(plikProgramu(p.program, m_korzen), p.argumenty, m_korzen);
}

void Tbaza_f::Komentarze1Click() { uruchomTowarzyszacy(Towarzyszacy::Komentarze); }
void Tbaza_f::Zestawdokumentw1Click() { uruchomTowarzyszacy(Towarzyszacy::ZestawDokumentow); }
void Tbaza_f::Rejestrzada1Click() { uruchomTowarzyszacy(Towarzyszacy::RejestrZadan); }
void Tbaza_f::Vzytnikzada1Click() { uruchomTowarzyszacy(Towarzyszacy::CzytnikZadan); }
void Tbaza_f::Terminarzzaj1Click() { uruchomTowarzyszacy(Towarzyszacy::Terminarz); }
void Tbaza_f::Ochronadanych1Click() { uruchomTowarzyszacy(Towarzyszacy::OchronaDanych); }
void Tbaza_f::Papeteria1Click() { uruchomTowarzyszacy(Towarzyszacy::Papeteria); }

void Tbaza_f::Opis1Click()
{
    // A missing manual is left alone: the desktop would only complain about it.
    const QString podrecznik = sciezka(m_korzen, QStringLiteral("lokatio.pdf"));
    if (istnieje(podrecznik))
        uruchamianie().otworz(podrecznik);
}

void Tbaza_f::SpeedButton9Click()
{
    QString plik;
    if (Wynik w = plikSzczegolow(RekordPobytu(m_rekord).tekst(RekordPobytu::Id), plik); !w) {
        pokazBladPliku(w);
        return;
    }
    emit notatka(plik, QStringLiteral("Szczegóły"));
}

void Tbaza_f::SpeedButton20Click()
{
    QString plik;
    if (Wynik w = plikOpisuApartamentu(RekordPobytu(m_rekord).tekst(RekordPobytu::Apartament), plik); !w) {
        pokazBladPliku(w);
        return;
    }
    emit notatka(plik, QStringLiteral("Opis apartamentu"));
}
