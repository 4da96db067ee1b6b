/*
 * Builds the companion's arguments: the address cut to fit a 200-character command line (191
 * characters, or 188 after "--" for a leading "-").
 */
#include "lokatio/poczta.h"

namespace {
constexpr int NajdluzszePolecenie = 200;
const QString KoniecOpcji = QStringLiteral("--");
} // namespace

QStringList argumentyPoczty(const QString &poczta)
{
    const bool jakOpcja = poczta.startsWith(u'-');
    qsizetype miejsce = NajdluzszePolecenie - (ProgramPoczty.size() + 1);
    if (jakOpcja)
        miejsce -= KoniecOpcji.size() + 1;
    const QString adres = poczta.left(miejsce);
    return jakOpcja ? QStringList{KoniecOpcji, adres} : QStringList{adres};
}
