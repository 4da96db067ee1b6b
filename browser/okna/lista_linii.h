#pragma once
// The browser's list box: one line a row, one column as wide as the box, rows of one height. Its rows
// are placed by arithmetic, so a list of a hundred thousand lines is shown without visiting each.
// Up, Down, Page Up/Down, Home, End and a typed letter move through it as through a list box; Tab
// leaves it.
#include <QTableView>

class ListaLinii : public QTableView {
    Q_OBJECT
public:
    explicit ListaLinii(QWidget *rodzic);

protected:
    QModelIndex moveCursor(CursorAction ruch, Qt::KeyboardModifiers klawisze) override;
    void changeEvent(QEvent *e) override;

private:
    void ustawWysokoscWiersza();
};
