#include "lokatio/okna/formy_platnosci.h"

#include "lokatio/formy_platnosci.h"
#include "common/okna/blad_pliku.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>

bool wczytajFormyPlatnosci(QComboBox *combo, const QString &korzen)
{
    QStringList formy;
    if (Wynik w = czytajFormyPlatnosci(korzen, formy); !w) {
        pokazBladPliku(w);
        return false;
    }
    const QString tekst = combo->currentText();
    const QSignalBlocker cisza(combo);
    combo->clear();
    combo->addItems(formy);
    combo->setCurrentIndex(-1);
    if (combo->isEditable())
        combo->setEditText(tekst);
    else
        combo->setCurrentIndex(combo->findText(tekst));
    return true;
}

namespace {
// Reloads the list on every focus entry of the combo or of its edit.
class WejscieFormPlatnosci : public QObject {
public:
    WejscieFormPlatnosci(QComboBox *combo, std::function<QString()> korzen)
        : QObject(combo), m_combo(combo), m_korzen(std::move(korzen))
    {
    }
    bool eventFilter(QObject *, QEvent *e) override
    {
        // Only a move of the focus within the window counts as entering the field: coming back from
        // another window (a message box) or from the combo's own popup does not.
        if (e->type() != QEvent::FocusIn || m_wczytuje)
            return false;
        const Qt::FocusReason powod = static_cast<QFocusEvent *>(e)->reason();
        if (powod != Qt::ActiveWindowFocusReason && powod != Qt::PopupFocusReason) {
            m_wczytuje = true;
            wczytajFormyPlatnosci(m_combo, m_korzen());
            m_wczytuje = false;
        }
        return false;
    }

private:
    QComboBox *m_combo;
    std::function<QString()> m_korzen;
    bool m_wczytuje = false; // a message box taking and giving back the focus does not reload again
};
} // namespace

void podlaczFormyPlatnosci(QComboBox *combo, std::function<QString()> korzen)
{
    auto *filtr = new WejscieFormPlatnosci(combo, std::move(korzen));
    combo->installEventFilter(filtr);
    if (combo->lineEdit())
        combo->lineEdit()->installEventFilter(filtr);
}
