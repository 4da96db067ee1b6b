/*
 * Builds the long-notice window: a read-only plain-text box over a single OK button. The box has a
 * fixed width and wraps every line. Its height follows the text, measured in a separate
 * QTextDocument and clamped to a bound. The window is returned unshown; the caller runs and
 * deletes it.
 */
#include "common/okna/dluga_informacja.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

QDialog *oknoDlugiejInformacji(const QString &tytul, const QString &tekst, QWidget *rodzic)
{
    // Every widget and layout below is parented to okno, so deleting okno frees them all.
    auto *okno = new QDialog(rodzic);
    okno->setObjectName(QStringLiteral("dlugaInformacja"));
    okno->setWindowTitle(tytul);
    auto *uklad = new QVBoxLayout(okno);

    auto *pole = new QPlainTextEdit(okno);
    pole->setObjectName(QStringLiteral("tekst"));
    pole->setAccessibleName(tytul);
    pole->setReadOnly(true);
    pole->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // WrapAtWordBoundaryOrAnywhere also breaks a word with no spaces, so the horizontal scrollbar
    // can stay off.
    pole->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    pole->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pole->setPlainText(tekst);
    // As high as the wrapped text, up to the bound; what is longer scrolls.
    QTextDocument miara;
    miara.setDefaultFont(pole->font());
    QTextOption zawijanie = miara.defaultTextOption();
    zawijanie.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    miara.setDefaultTextOption(zawijanie);
    miara.setPlainText(tekst);
    // The measuring document uses the box's font and wrap mode and the width left inside the frame
    // and margins, so its height matches what the box will show.
    miara.setTextWidth(SzerokoscDlugiejInformacji - 2 * pole->frameWidth() - 2 * miara.documentMargin());
    // There are 4 pixels of slack. For example, 100 px of text with a 1 px frame needs 106. A 500
    // px text is clamped to 320 and scrolls, and a one-line text is raised to 60.
    const int potrzebna = int(miara.size().height()) + 2 * pole->frameWidth() + 4;
    pole->setFixedSize(SzerokoscDlugiejInformacji, std::clamp(potrzebna, 60, WysokoscDlugiejInformacji));
    uklad->addWidget(pole);

    auto *przyciski = new QDialogButtonBox(QDialogButtonBox::Ok, okno);
    przyciski->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ok"));
    QObject::connect(przyciski, &QDialogButtonBox::accepted, okno, &QDialog::accept);
    uklad->addWidget(przyciski);
    // SetFixedSize makes the window take exactly its layout's size, so the user cannot resize it.
    uklad->setSizeConstraint(QLayout::SetFixedSize);
    przyciski->button(QDialogButtonBox::Ok)->setDefault(true);
    przyciski->button(QDialogButtonBox::Ok)->setFocus();
    return okno;
}
