#pragma once
// The guest house's own programs outside this system that the register starts from its menus, with
// their arguments, and the per-entry note files edited in the notepad.
#include "common/rekord_pobytu.h"
#include "common/wynik.h"

#include <QString>
#include <QStringList>

enum class Towarzyszacy {
    Komentarze,       // glosik, per stay
    ZestawDokumentow, // teczun, per stay
    RejestrZadan,     // planuk, per stay
    CzytnikZadan,     // wgladek
    Terminarz,        // kalendor
    OchronaDanych,    // skrzyniak
    Papeteria,        // kartulo
};

struct Polecenie {
    QString program; // the program's name, without a directory or ".exe"
    QStringList argumenty;
};

// The program and its arguments, one by one, for the stay held in `pobyt` (the main window's record
// buffer). A per-stay program gets the stay file "<identifier>.apa", "<first name> ", the surname and
// "<town> <address>", each as stored.
Polecenie polecenie(Towarzyszacy t, const RekordPobytu &pobyt);

// The first desktop calculator found on the search path, empty when there is none.
QString kalkulator();

// The notepad's files of a stay's details ("\OPISY\<identifier>_szczegoly.dat") and of an apartment's
// description ("\LOKATIO\<apartment>_apartament.dat"). A text that could name a file outside its folder
// (a separator, the component "..", a control character) names no file: the result is a file error.
[[nodiscard]] Wynik plikSzczegolow(const QString &identyfikator, QString &plik);
[[nodiscard]] Wynik plikOpisuApartamentu(const QString &apartament, QString &plik);
