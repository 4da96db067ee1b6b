#pragma once
// The record browser's parameters for the stay register: views, filter rows and sort keys of the
// main window.
#include "browser/parametry.h"
#include "browser/silnik_listy.h"
#include "common/rekord_pobytu.h"

#include <memory>

// The view and sort key a base opens with.
constexpr int WidokPoczatkowy = 3;
constexpr int KluczPoczatkowy = 2;

const ParametryPrzegladarki &parametryRejestru();
PlikiListy plikiListy(const ZestawBazy &zestaw);

// The list the register opens with (the current base under `korzen`, in the opening view), begun on a
// thread of its own while the program starts; none while there is no base. Under a data root that
// cannot be written it writes no list file, as the register then writes none.
std::unique_ptr<ListaZawczasu> listaStartowa(const QString &korzen);
