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
    explicit WalidatorKwoty(QLineEdit *pole) : QValidator(pole), m_przed(pole->text())
    {
        connect(pole, &QLineEdit::textChanged, this, [this](const QString &t) { m_przed = t; });
    }
    State validate(QString &tekst, int &) const override
    {
        if (ksztaltKwoty(tekst))
            return Acceptable;
        // A text that was no amount before the edit: let the user mend it.
        return ksztaltKwoty(m_przed) ? Invalid : Intermediate;
    }

private:
    QString m_przed; // the text before the edit being checked
};

} // namespace

void ograniczDoKwoty(QLineEdit *pole) { pole->setValidator(new WalidatorKwoty(pole)); }
