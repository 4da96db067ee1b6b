/*
 * Walks every widget under a window and lists the interactive controls that have no accessible
 * name, skipping the inner parts of combo boxes and item views and Qt's own qt_-named children. A
 * second check looks up labels by object name and compares the name the accessibility interface
 * reports with the text shown. Both return readable lines, empty when all is well, so tests can
 * print them on failure.
 */
#include "dostepnosc.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

QStringList kontrolkiBezNazwy(const QWidget *okno)
{
    QStringList bez;
    for (const QWidget *w : okno->findChildren<QWidget *>()) {
        // Parts of a combo box or a grid (its edit, popup, headers, corner) are named through their owner.
        bool czescInnej = false;
        // Any combo box, item view or combo popup container among the ancestors up to okno marks
        // the widget as part of another control.
        for (const QWidget *r = w->parentWidget(); r && r != okno; r = r->parentWidget())
            czescInnej = czescInnej || qobject_cast<const QComboBox *>(r) || qobject_cast<const QAbstractItemView *>(r) ||
                         r->inherits("QComboBoxPrivateContainer");
        if (czescInnej)
            continue;
        const bool kontrolka = qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractButton *>(w) ||
                               qobject_cast<const QAbstractItemView *>(w) || qobject_cast<const QComboBox *>(w) ||
                               qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QTextEdit *>(w);
        // Trimming makes a name of only spaces count as missing.
        if (kontrolka && w->accessibleName().trimmed().isEmpty() && !w->objectName().startsWith("qt_"))
            bez.append(QStringLiteral("%1 (%2)").arg(w->objectName(), w->metaObject()->className()));
    }
    return bez;
}

QStringList etykietyNieczytajaceWartosci(const QWidget *okno, const QStringList &nazwy)
{
    QStringList zle;
    for (const QString &nazwa : nazwy) {
        const QLabel *l = okno->findChild<QLabel *>(nazwa);
        if (!l) {
            zle.append(nazwa + QStringLiteral(": brak"));
            continue;
        }
        // queryAccessibleInterface takes a non-const QObject, hence the const_cast; without an
        // interface the spoken name is empty and differs from any non-empty text.
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(const_cast<QLabel *>(l));
        const QString mowione = i ? i->text(QAccessible::Name) : QString();
        if (mowione != l->text())
            zle.append(QStringLiteral("%1: %2 | %3").arg(nazwa, mowione, l->text()));
    }
    return zle;
}
