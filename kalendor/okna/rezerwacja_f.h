#pragma once
// Trezerwacja_f, "Rezerwacja": the form of one reservation, new or from the file. The guest is typed or
// taken from the guest base of klienci ("Z bazy gości"); the form checks what it can (a guest, dates of
// 2000–2099 with the departure after the arrival, amounts that are numbers) and the store checks the
// nights against everything on disk. Opened over the plan, which waits until it is closed.
#include "common/okna/okno_pomocnicze.h"
#include "common/rekord_goscia.h"
#include "kalendor/sesja.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace kalendor {

class Trezerwacja_f : public OknoPomocnicze {
    Q_OBJECT
public:
    explicit Trezerwacja_f(Sesja &sesja, QWidget *rodzic = nullptr);

    // The reservation to show at the next opening.
    void ustaw(const Rezerwacja &r, bool nowa);
    bool FormCreate() override;
    // The reservation as the controls hold it; an empty text, or what is wrong with what was typed.
    QString model(Rezerwacja &r) const;
    bool nowa() const { return m_nowa; }

    // Handlers.
    void ZapiszClick();     // "Zapisz"
    void ZameldujClick();   // "Zamelduj": saved first when changed
    void AnulujClick();     // "Anuluj rezerwację", with a question
    void ZBazyGosciClick(); // "Z bazy gości…"
    void PowrotClick();     // "Powrót"
    // The guest picked in the guest base: name, phone, e-mail, and the address for the check-in.
    void wstawGoscia(const RekordGoscia &g);

signals:
    void zapisano(qint32 numer);
    void bazaGosci();

private:
    bool zapisz(Rezerwacja &zapisana); // false: refused or failed, the user has been told
    void przelicz();                   // nights and the total
    void pokazAdres();

    Sesja &m_sesja;
    Rezerwacja m_r;
    bool m_nowa = true;
    QLineEdit *m_nazwisko, *m_imie, *m_telefon, *m_poczta, *m_cena, *m_zadatek, *m_dataZadatku, *m_uwagi;
    QLabel *m_adres, *m_noce, *m_razem, *m_numer;
    QSpinBox *m_osoby;
    QComboBox *m_apartament, *m_status;
    QDateEdit *m_przyjazd, *m_wyjazd;
    QPushButton *m_zapisz, *m_zamelduj, *m_anuluj, *m_powrot, *m_zBazy;
};

} // namespace kalendor
