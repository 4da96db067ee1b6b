#include "lokatio/poczta.h"

namespace {
constexpr int NajdluzszePolecenie = 200;
}

QString adresDlaPoczty(const QString &poczta)
{
    return poczta.left(NajdluzszePolecenie - (ProgramPoczty.size() + 1));
}
