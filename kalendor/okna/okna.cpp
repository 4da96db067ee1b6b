#include "kalendor/okna/okna.h"

using namespace kalendor;

PozostaleOknaKalendora::PozostaleOknaKalendora(kalendor::Sesja &sesja)
    : rezerwacja(sesja), goscie(sesja.korzen), apartamenty(sesja), przyjazdy(sesja), oblozenie(sesja)
{
}

OknaKalendora::OknaKalendora(const QString &korzen) : sesja(korzen), terminarz(sesja)
{
    // What the plan asks of the other windows makes them first.
    QObject::connect(&terminarz, &Tterminarz_f::formularz, this, [this](const Rezerwacja &r, bool nowa) {
        Trezerwacja_f &f = pozostale().rezerwacja;
        f.ustaw(r, nowa);
        f.otworz();
    });
    QObject::connect(&terminarz, &Tterminarz_f::apartamenty, this, [this] { pozostale().apartamenty.otworz(); });
    QObject::connect(&terminarz, &Tterminarz_f::przyjazdy, this, [this](const QDate &d) {
        Tprzyjazdy_f &p = pozostale().przyjazdy;
        p.ustawDzien(d);
        p.otworz();
    });
    QObject::connect(&terminarz, &Tterminarz_f::oblozenie, this, [this](const QDate &d) {
        Toblozenie_f &o = pozostale().oblozenie;
        o.ustawMiesiac(d);
        o.otworz();
    });
    terminarz.FormCreate();
    // After the plan's first painting, behind whatever else waits then (the rest of the reservations read).
    m_poMalowaniu.emplace(terminarz, [this] { pozostale(); });
}

OknaKalendora::~OknaKalendora() = default;

PozostaleOknaKalendora &OknaKalendora::pozostale()
{
    if (m_pozostale)
        return *m_pozostale;
    if (m_poMalowaniu)
        m_poMalowaniu->anuluj();
    // The start read only the month shown: the whole reservations file before anything else is done.
    if (sesja.terminarz.czesciowy())
        terminarz.odswiezPlan();
    m_pozostale = std::make_unique<PozostaleOknaKalendora>(sesja);
    PozostaleOknaKalendora &o = *m_pozostale;
    QObject::connect(&o.rezerwacja, &Trezerwacja_f::zapisano, &terminarz, [this](qint32) { terminarz.odswiezPlan(); });
    QObject::connect(&o.rezerwacja, &Trezerwacja_f::bazaGosci, &o.goscie, [&o] { o.goscie.otworz(); });
    QObject::connect(&o.goscie, &Tgoscie_f::wybrano, &o.rezerwacja, &Trezerwacja_f::wstawGoscia);
    QObject::connect(&o.apartamenty, &Tapartamenty_f::zmieniono, &terminarz, &Tterminarz_f::odswiezPlan);
    return o;
}
