#pragma once
// The envelope window "Wydruk kopert": sender and receiver lines, the receiver's position for four
// envelope sizes, the sender's position and line spacing, an optional logo picture; the house defaults,
// named profiles and the printout.
//
// Opening protocol (the main window's "Koperta"): ustawNadawce / ustawOdbiorce, then otworz().
// FormCreate never touches the sender lines n1..n4 or the receiver lines o2..o5.
#include "common/okna/okno_pomocnicze.h"
#include "lokatio/koperta_ustawienia.h"
#include "lokatio/koperta_wydruk.h"

#include <QImage>
#include <array>

class QCheckBox;
class Sesja;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;

class Tkoperta_f : public OknoPomocnicze {
    Q_OBJECT
public:
    explicit Tkoperta_f(Sesja &sesja, QWidget *parent = nullptr);

    // Window state the caller sets before opening.
    void ustawNadawce(const std::array<QString, 4> &linie);  // n1..n4
    void ustawOdbiorce(const std::array<QString, 4> &linie); // o2..o5

    // The data root resolved by the quiet rule at the last initialisation; the main window reads the
    // company file and starts the mail companion there.
    const QString &korzen() const { return m_korzen; }
    // What "Drukuj kopertę" prints, read from the window now.
    Koperta daneKoperty() const;
    // The picture the printout uses (null when none is loaded).
    const QImage &obrazDruku() const { return m_obrazDruku; }

    // Handlers.
    bool FormCreate() override;
    void RadioButtonClick(int rozmiar); // RadioButton1Click .. RadioButton4Click (rozmiar 1..4)
    void SpeedButton2Click();  // Zapisz ustalenia domyślne
    void SpeedButton12Click(); // Czytaj ustalenia domyślne
    void SpeedButton3Click();  // Czcionka druku
    void SpeedButton11Click(); // Zapisz profil
    void SpeedButton10Click(); // Czytaj profil
    void SpeedButton9Click();  // Pomoc
    void SpeedButton8Click();  // Powrót (help panel)
    void SpeedButton4Click();  // Drukuj kopertę
    void SpeedButton6Click();  // Dołącz obrazek
    void SpeedButton7Click();  // Odłącz obrazek
    void SpeedButton1Click();  // Koniec
    void Timer1Timer();

protected:
    void showEvent(QShowEvent *e) override; // the clock runs while the window is shown
    void hideEvent(QHideEvent *e) override;

private:
    void zbuduj();
    int wybranyRozmiar() const; // 1..4
    void wybierzRozmiar(int rozmiar);
    void pokazLogo();
    void wlaczLogo(bool jest); // "drukuj obrazek" can be ticked only while a picture is there to print
    void pokazUstalenia(const koperta::Ustalenia &u, bool zNadawca);
    void pokazLogoZRekordu(const koperta::Logo &l);
    koperta::Ustalenia ustalenia() const;
    koperta::Logo logo() const;
    // Size 1, both boxes off, then the logo and defaults files into the edits (the sender lines too when
    // zNadawca), the size label and the logo; a file error is shown and ends it there.
    void wczytajDomyslne(bool zNadawca);

    Sesja &m_sesja;
    QString m_korzen;
    koperta::Domyslne m_wczytane; // the defaults files as last read, for the save's check
    QImage m_obrazDruku;          // the print picture, at its own size
    QString m_plikObrazu;         // the file it was read from

    std::array<QLineEdit *, 4> m_n{}, m_l{}, m_g{};
    std::array<QLineEdit *, 5> m_o{};
    std::array<QRadioButton *, 4> m_rozmiar{};
    QLineEdit *m_lN = nullptr, *m_gN = nullptr, *m_od = nullptr;
    QLineEdit *m_lLog = nullptr, *m_gLog = nullptr, *m_nazwa = nullptr;
    QCheckBox *m_logo = nullptr, *m_poziomo = nullptr;
    QLabel *m_image2 = nullptr, *m_label7 = nullptr, *m_label5 = nullptr;
    QFrame *m_pomoc = nullptr;
    QTimer *m_timer = nullptr;
};
