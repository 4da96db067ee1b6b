#include "common/okna/pole_kwoty.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QValidator>

namespace {

bool ksztaltKwoty(const QString &t)
{
    static const QRegularExpression wzor(QStringLiteral("^ *-?[0-9]*\\.?[0-9]*$"));
    return wzor.match(t).hasMatch();
}

class WalidatorKwoty : public QValidator {
public:
    explicit WalidatorKwoty(QLineEdit *pole) : QValidator(pole), m_pole(pole) {}
    State validate(QString &tekst, int &) const override
    {
        if (ksztaltKwoty(tekst))
            return Acceptable;
        // A text that was no amount before the edit: let the user mend it.
        return ksztaltKwoty(m_pole->text()) ? Invalid : Intermediate;
    }

private:
    QLineEdit *m_pole;
};

} // namespace

void ograniczDoKwoty(QLineEdit *pole) { pole->setValidator(new WalidatorKwoty(pole)); }
