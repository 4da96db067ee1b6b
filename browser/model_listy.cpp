/*
 * Serves the held lines as rows of display and edit text, and swaps freshly built lines in under a
 * model reset, handing the shown ones back.
 */
#include "browser/model_listy.h"

#include <utility>

int ModelListy::rowCount(const QModelIndex &rodzic) const { return rodzic.isValid() ? 0 : m_linie.size(); }

QVariant ModelListy::data(const QModelIndex &indeks, int rola) const
{
    if (!indeks.isValid() || indeks.row() >= m_linie.size() || (rola != Qt::DisplayRole && rola != Qt::EditRole))
        return {};
    return m_linie.linia(indeks.row());
}

void ModelListy::ustaw(LinieListy &linie)
{
    beginResetModel();
    std::swap(m_linie, linie);
    endResetModel();
}
