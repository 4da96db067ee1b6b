#include "lokatio/okna/programy_towarzyszace.h"

#include "common/okna/blad_pliku.h"
#include "common/okna/notatnik.h"
#include "common/sciezki.h"
#include "common/uruchamianie.h"
#include "common/sesja.h"
#include "lokatio/okna/baza.h"
#include "lokatio/podrecznik.h"

ProgramyTowarzyszace::ProgramyTowarzyszace(Sesja &sesja, Tbaza_f &baza, Tlogowania_f &notatnik)
    : QObject(&baza), m_sesja(sesja), m_baza(baza), m_notatnik(notatnik)
{
    const QList<std::pair<void (Tbaza_f::*)(), Towarzyszacy>> wpisy = {
        {&Tbaza_f::komentarze, Towarzyszacy::Komentarze},     {&Tbaza_f::zestawDokumentow, Towarzyszacy::ZestawDokumentow},
        {&Tbaza_f::rejestrZadan, Towarzyszacy::RejestrZadan}, {&Tbaza_f::czytnikZadan, Towarzyszacy::CzytnikZadan},
        {&Tbaza_f::terminarz, Towarzyszacy::Terminarz},       {&Tbaza_f::ochronaDanych, Towarzyszacy::OchronaDanych},
        {&Tbaza_f::papeteria, Towarzyszacy::Papeteria},
    };
    for (const auto &[sygnal, program] : wpisy)
        connect(&baza, sygnal, this, [this, t = program] { uruchom(t); });
    connect(&baza, &Tbaza_f::opis, this, &ProgramyTowarzyszace::Opis1Click);
    connect(&baza, &Tbaza_f::szczegoly, this, &ProgramyTowarzyszace::SpeedButton9Click);
    connect(&baza, &Tbaza_f::oApartamencie, this, &ProgramyTowarzyszace::SpeedButton20Click);
    // A data root laid down before the manual came gets its copy at the first start that finds none.
    (void)polozPodrecznik(sesja.korzen());
}

void ProgramyTowarzyszace::uruchom(Towarzyszacy t)
{
    // The stay as last read into the record buffer, not what the edits hold now.
    const Polecenie p = polecenie(t, RekordPobytu(m_baza.pobytWczytany().doRekorduJakWpisano()));
    const QString &korzen = m_sesja.korzen();
    uruchamianie().uruchom(plikProgramu(p.program), p.argumenty, korzen);
}

void ProgramyTowarzyszace::Opis1Click()
{
    // The data root's manual, given its copy first when it has none; nothing when there is no manual.
    const QString podrecznik = podrecznikDoOtwarcia(m_sesja.korzen());
    if (!podrecznik.isEmpty())
        uruchamianie().otworz(podrecznik);
}

void ProgramyTowarzyszace::otworzNotatke(Wynik (*plikNotatki)(const QString &, QString &), RekordPobytu::Pole pole,
                                         const QString &tytul)
{
    QString plik;
    if (Wynik w = plikNotatki(m_baza.pobytWczytany().tekst(pole), plik); !w) {
        pokazBladPliku(w);
        return;
    }
    m_notatnik.otworz(plik, tytul);
}

void ProgramyTowarzyszace::SpeedButton9Click()
{
    otworzNotatke(plikSzczegolow, RekordPobytu::Id, QStringLiteral("Szczegóły"));
}

void ProgramyTowarzyszace::SpeedButton20Click()
{
    otworzNotatke(plikOpisuApartamentu, RekordPobytu::Apartament, QStringLiteral("Opis apartamentu"));
}
