#include "kalendor/okna/okna.h"

using namespace kalendor;

OknaKalendora::OknaKalendora(const QString &korzen)
    : sesja(korzen), terminarz(sesja), rezerwacja(sesja), goscie(korzen), apartamenty(sesja), przyjazdy(sesja), oblozenie(sesja)
{
    QObject::connect(&terminarz, &Tterminarz_f::formularz, &rezerwacja, [this](const Rezerwacja &r, bool nowa) {
        rezerwacja.ustaw(r, nowa);
        rezerwacja.otworz();
    });
    QObject::connect(&rezerwacja, &Trezerwacja_f::zapisano, &terminarz, [this](qint32) { terminarz.odswiezPlan(); });
    QObject::connect(&rezerwacja, &Trezerwacja_f::bazaGosci, &goscie, [this] { goscie.otworz(); });
    QObject::connect(&goscie, &Tgoscie_f::wybrano, &rezerwacja, &Trezerwacja_f::wstawGoscia);
    QObject::connect(&terminarz, &Tterminarz_f::apartamenty, &apartamenty, [this] { apartamenty.otworz(); });
    QObject::connect(&apartamenty, &Tapartamenty_f::zmieniono, &terminarz, &Tterminarz_f::odswiezPlan);
    QObject::connect(&terminarz, &Tterminarz_f::przyjazdy, &przyjazdy, [this](const QDate &d) {
        przyjazdy.ustawDzien(d);
        przyjazdy.otworz();
    });
    QObject::connect(&terminarz, &Tterminarz_f::oblozenie, &oblozenie, [this](const QDate &d) {
        oblozenie.ustawMiesiac(d);
        oblozenie.otworz();
    });
    terminarz.FormCreate();
}
