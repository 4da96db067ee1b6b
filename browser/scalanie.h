#pragma once
// A change of one record merged with another desk's change of the same record, field by field.
//
// This desk read the record (przeczytany) and changed it (moj); meanwhile another desk saved its own
// change (naDysku). A field only one of them changed takes that change; a field both changed to the same
// text is no matter; a field both changed to different texts is a conflict the user settles. Fields are
// compared by their texts (bytes after a text are not significant).
#include "browser/parametry.h"

#include <QByteArray>
#include <QList>

struct ScalenieWpisu {
    QByteArray rekord;     // the record on disk with this desk's changes over it
    QList<int> zInnego;    // fields (indices of parametry.pola) the other desk changed, kept
    QList<int> konflikty;  // fields both desks changed differently: this desk's text when mojeWKonfliktach
};

ScalenieWpisu scalWpis(const ParametryPrzegladarki &p, const QByteArray &przeczytany, const QByteArray &moj,
                       const QByteArray &naDysku, bool mojeWKonfliktach = false);

// The question of a conflict: each field with both texts, then whether to keep this desk's.
QString pytanieOKonflikt(const ParametryPrzegladarki &p, const ScalenieWpisu &s, const QByteArray &moj,
                         const QByteArray &naDysku);
// The notice of a merge without conflict: which fields of the other desk were kept.
QString informacjaOScaleniu(const ParametryPrzegladarki &p, const ScalenieWpisu &s);
