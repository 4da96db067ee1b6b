#include "browser/okna/lista_linii.h"

#include <QEvent>
#include <QHeaderView>

ListaLinii::ListaLinii(QWidget *rodzic) : QTableView(rodzic)
{
    horizontalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    setShowGrid(false);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideNone);
    ustawWysokoscWiersza();
}

QModelIndex ListaLinii::moveCursor(CursorAction ruch, Qt::KeyboardModifiers klawisze)
{
    // Home and End go to the first and the last line, not along a row.
    if (ruch == MoveHome || ruch == MoveEnd)
        klawisze |= Qt::ControlModifier;
    return QTableView::moveCursor(ruch, klawisze);
}

void ListaLinii::changeEvent(QEvent *e)
{
    QTableView::changeEvent(e);
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
        ustawWysokoscWiersza();
}

void ListaLinii::ustawWysokoscWiersza()
{
    // A line's height as the item delegate sizes a line of text in this font.
    QStyleOptionViewItem opcje;
    initViewItemOption(&opcje);
    opcje.features |= QStyleOptionViewItem::HasDisplay;
    opcje.text = QStringLiteral("Ag");
    verticalHeader()->setDefaultSectionSize(
        style()->sizeFromContents(QStyle::CT_ItemViewItem, &opcje, QSize(), this).height());
}
