#pragma once
// The list box's model over the browser's lines: one row a line, its whole text as shown.
#include "browser/linie_listy.h"

#include <QAbstractListModel>

class ModelListy : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &rodzic = {}) const override;
    QVariant data(const QModelIndex &indeks, int rola = Qt::DisplayRole) const override;

    // Shows new lines, as a reset of the model (no current line afterwards). The lines shown before
    // are handed back in `linie`, so that the next build can reuse their memory.
    void ustaw(LinieListy &linie);
    const LinieListy &linie() const { return m_linie; }

private:
    LinieListy m_linie;
};
