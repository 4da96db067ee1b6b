#pragma once
// Company data window "Dane firmy": six edits over the company file, saved by "&Koniec".
// Created once at program start (FormCreate creates a missing file); opened by otworz().
#include "common/firma.h"
#include "common/okna/okno_pomocnicze.h"
#include "common/okna/korzen_okna.h"

#include <QWidget>
#include <array>
#include <functional>

class QLineEdit;
class QPushButton;

class Tfirma_f : public OknoPomocnicze {
    Q_OBJECT
public:
    // The data root rule: korzenCichy in lokatio, korzenLokalny in kuchnia.
    explicit Tfirma_f(std::function<QString()> regulaKorzenia, QWidget *parent = nullptr);

    // Initialisation: empty the edits, resolve the data root, create a missing file, read it.
    bool FormCreate() override;
    // "&Koniec": saves what the edits hold and hides the window; a failed save keeps it open.
    void Button1Click();

    QString korzen() const { return m_korzen; }

private:
    std::function<QString()> m_regula;
    QString m_korzen;
    std::array<QLineEdit *, LICZBA_POL_FIRMY> m_pola{};
    QPushButton *m_koniec = nullptr;
};
