#pragma once
// The administrator tools "Narzędzia administratora": erasing the run history or the archiving log,
// and the check for a newer version on the maker's web server.
#include "common/okna/okno_pomocnicze.h"
#include "lokatio/aktualizacja.h"

#include <QUrl>

class HistoriaUruchomien;
class Sesja;
class QPushButton;
class QRadioButton;

class Tnarzedzia_f : public OknoPomocnicze {
    Q_OBJECT
public:
    // `historia`: the start of this run, taken again when the history is erased.
    Tnarzedzia_f(const Sesja &sesja, HistoriaUruchomien &historia, QWidget *parent = nullptr);

    // Settings of the update check (the build's address; a few seconds at most).
    QUrl adresAktualizacji;
    int limitCzasuMs = 5000;

    // The window's data root is the session's local root; no operation is chosen.
    bool FormCreate() override;
    void op3Click();
    void op4Click();
    void SpeedButton2Click(); // "Wykonaj operację"
    void SpeedButton3Click(); // "Sprawdź aktualizację": starts the download and returns at once
    void SpeedButton1Click(); // "Powrót"

    const QString &korzen() const { return m_korzen; }
    PobieranieAktualizacji &pobieranie() { return m_pobieranie; }

signals:
    // The update check has ended and shown what it had to show.
    void sprawdzenieZakonczone();

protected:
    // Whether the computer is connected, as the system sees it.
    virtual aktualizacja::Polaczenie stanPolaczenia();

private:
    void poPobraniu(bool udane, const QByteArray &tresc);
    void zakonczSprawdzanie(); // the button back, and sprawdzenieZakonczone

    const Sesja &m_sesja;
    HistoriaUruchomien &m_historia;
    QString m_korzen;
    PobieranieAktualizacji m_pobieranie;
    QRadioButton *m_op3 = nullptr, *m_op4 = nullptr;
    QPushButton *m_wykonaj = nullptr, *m_sprawdz = nullptr;
    bool m_sprawdzanie = false; // from the press to the last message of the check
};
