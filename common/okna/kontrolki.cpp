/*
 * Implements the control factory. Each function creates a Qt widget under its parent and passes it
 * through nazwij, which sets the object name, the accessible name and, when given, the geometry.
 * Captions with a mnemonic become accessible names through bezMnemonika. Value labels and menu
 * actions get no accessible name here.
 */
#include "common/okna/kontrolki.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace kontrolki {

namespace {
// A null dostepna (QString()) skips the accessible name, while an empty but non-null one sets it
// empty. The default null QRect leaves the geometry to a layout.
template <typename T> T *nazwij(T *k, const QString &nazwa, const QString &dostepna, const QRect &miejsce)
{
    k->setObjectName(nazwa);
    if (!dostepna.isNull())
        k->setAccessibleName(dostepna);
    if (!miejsce.isNull())
        k->setGeometry(miejsce);
    return k;
}
} // namespace

QString bezMnemonika(const QString &napis)
{
    QString wynik;
    wynik.reserve(napis.size());
    for (qsizetype i = 0; i < napis.size(); ++i) {
        // An & is skipped and the next character copied as it is, so "A && B" gives "A & B" and
        // "&Koniec" gives "Koniec". A lone & at the end is dropped.
        if (napis[i] == u'&' && ++i == napis.size())
            break;
        wynik += napis[i];
    }
    return wynik;
}

QPushButton *przycisk(QWidget *rodzic, const QString &nazwa, const QString &napis, const QRect &miejsce)
{
    auto *b = nazwij(new QPushButton(napis, rodzic), nazwa, bezMnemonika(napis), miejsce);
    // With autoDefault off, the button does not become the dialog's default when it takes focus.
    b->setAutoDefault(false);
    return b;
}

QPushButton *przyciskDotykowy(QWidget *rodzic, const QString &nazwa, const QString &napis, const QRect &miejsce,
                              int punkty)
{
    QPushButton *b = przycisk(rodzic, nazwa, napis, miejsce);
    QFont f = b->font();
    f.setPointSize(punkty);
    f.setBold(true);
    b->setFont(f);
    // NoFocus: pressing the button does not take keyboard focus away from the control being typed
    // in.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QCheckBox *pole_wyboru(QWidget *rodzic, const QString &nazwa, const QString &napis, const QRect &miejsce)
{
    return nazwij(new QCheckBox(napis, rodzic), nazwa, bezMnemonika(napis), miejsce);
}

QRadioButton *opcja(QWidget *rodzic, const QString &nazwa, const QString &napis, const QRect &miejsce)
{
    return nazwij(new QRadioButton(napis, rodzic), nazwa, bezMnemonika(napis), miejsce);
}

QLabel *etykieta(QWidget *rodzic, const QString &nazwa, const QString &napis, const QRect &miejsce)
{
    return nazwij(new QLabel(napis, rodzic), nazwa, bezMnemonika(napis), miejsce);
}

QLabel *etykietaWartosci(QWidget *rodzic, const QString &nazwa, const QString &tekst, const QRect &miejsce)
{
    // The null QString leaves no accessible name, so a screen reader reads the label's current
    // text.
    return nazwij(new QLabel(tekst, rodzic), nazwa, QString(), miejsce);
}

QLineEdit *pole(QWidget *rodzic, const QString &nazwa, const QString &opis, const QRect &miejsce)
{
    return nazwij(new QLineEdit(rodzic), nazwa, opis, miejsce);
}

QAction *akcja(QMenu *menu, const QString &nazwa, const QString &napis)
{
    QAction *a = menu->addAction(napis);
    // Only the object name is set; the action's accessible text is its caption as given.
    a->setObjectName(nazwa);
    return a;
}

QGroupBox *grupa(QWidget *rodzic, const QString &nazwa, const QString &tytul, const QRect &miejsce)
{
    return nazwij(new QGroupBox(tytul, rodzic), nazwa, tytul, miejsce);
}

QTreeWidget *tabela(QWidget *rodzic, const QString &nazwa, const QString &opis, const QStringList &kolumny,
                    const QRect &miejsce)
{
    auto *t = nazwij(new QTreeWidget(rodzic), nazwa, opis, miejsce);
    t->setHeaderLabels(kolumny);
    // A flat list with no expand decoration, rows of equal height, one row selectable at a time,
    // and focus drawn across the whole row.
    t->setRootIsDecorated(false);
    t->setUniformRowHeights(true);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setAllColumnsShowFocus(true);
    return t;
}

QProgressBar *pasekPostepu(QWidget *rodzic, const QString &nazwa, const QString &opis, const QRect &miejsce)
{
    auto *p = nazwij(new QProgressBar(rodzic), nazwa, opis, miejsce);
    // The range 0 to 1000 counts in thousandths, so a quarter done is 250.
    p->setRange(0, 1000);
    p->setValue(0);
    return p;
}

} // namespace kontrolki
