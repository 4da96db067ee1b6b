#pragma once
// The run history window "Historia": the last recorded run (date, time, number of runs), where the
// program's data lives and the installed version, with a clock.
#include "common/okna/okno_pomocnicze.h"

#include <functional>

class QLabel;
class QTimer;
class Sesja;

class Thisto_f : public OknoPomocnicze {
    Q_OBJECT
public:
    // Resolves the data root into its argument; false when the program has to end (korzenSprawdzony).
    // The installed version is read under the session's local root.
    using RegulaKorzenia = std::function<bool(QString &)>;
    Thisto_f(const Sesja &sesja, RegulaKorzenia regula, QWidget *parent = nullptr);

    // Shows what the history file holds now (not the start values of this run). False when the program
    // has to end.
    bool FormCreate() override;
    void SpeedButton1Click(); // "Powrót"
    void Timer1Timer();       // clock

    const QString &korzen() const { return m_korzen; }

private:
    const Sesja &m_sesja;
    RegulaKorzenia m_regula;
    QString m_korzen;
    QLabel *m_data = nullptr, *m_czas = nullptr, *m_liczba = nullptr, *m_katalog = nullptr, *m_wersja = nullptr;
    QLabel *m_zegar = nullptr;
    QTimer *m_timer = nullptr;
};
