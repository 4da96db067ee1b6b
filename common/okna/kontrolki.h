#pragma once
// The one factory of the controls of every window: each gets its objectName, an accessible name (its
// caption without the "&" of the mnemonic, or its label's text) and, where given, its geometry.
// Labels that show a value keep no fixed accessible name, so a screen reader reads the value.
#include <QRect>
#include <QString>
#include <QStringList>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QWidget;

namespace kontrolki {

// The caption as it is spoken: without the "&" that marks the mnemonic ("&&" stays one "&").
QString bezMnemonika(const QString &napis);

QPushButton *przycisk(QWidget *rodzic, const QString &nazwa, const QString &napis, const QRect &miejsce = {});
// A button a finger hits on a touch screen: large bold caption.
QPushButton *przyciskDotykowy(QWidget *rodzic, const QString &nazwa, const QString &napis, const QRect &miejsce = {},
                              int punkty = 16);
QCheckBox *pole_wyboru(QWidget *rodzic, const QString &nazwa, const QString &napis, const QRect &miejsce = {});
QRadioButton *opcja(QWidget *rodzic, const QString &nazwa, const QString &napis, const QRect &miejsce = {});
// A fixed caption: its text is its accessible name.
QLabel *etykieta(QWidget *rodzic, const QString &nazwa, const QString &napis, const QRect &miejsce = {});
// A label that shows a value (a count, a sum, the clock): no fixed accessible name.
QLabel *etykietaWartosci(QWidget *rodzic, const QString &nazwa, const QString &tekst = {}, const QRect &miejsce = {});
// An edit named by the text of its label.
QLineEdit *pole(QWidget *rodzic, const QString &nazwa, const QString &opis, const QRect &miejsce = {});
QAction *akcja(QMenu *menu, const QString &nazwa, const QString &napis);
// A framed group of controls under a title, named by the title.
QGroupBox *grupa(QWidget *rodzic, const QString &nazwa, const QString &tytul, const QRect &miejsce = {});
// A list of lines in columns with their headers, one line selected at a time, named by what it lists.
QTreeWidget *tabela(QWidget *rodzic, const QString &nazwa, const QString &opis, const QStringList &kolumny,
                    const QRect &miejsce = {});
QProgressBar *pasekPostepu(QWidget *rodzic, const QString &nazwa, const QString &opis, const QRect &miejsce = {});

} // namespace kontrolki
