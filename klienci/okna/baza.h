#pragma once
// Tbaza_f of klienci: the guest base window, "Baza gości". The list of guests (the record browser with the
// guest base's parameters) on the left, the seven fields of the current guest on the right.
#include "browser/okna/edytor_wpisu.h"
#include "common/gosc.h"
#include "common/wynik.h"
#include "klienci/baza_gosci.h"

#include <memory>

#include <QByteArray>
#include <QMainWindow>
#include <QStringList>

class Przegladarka;
class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;
class Sesja;
class WyborWojewodztwa;

namespace klienci {

class Tbaza_f : public QMainWindow, private FormularzWpisu {
    Q_OBJECT
public:
    explicit Tbaza_f(Sesja &sesja, QWidget *parent = nullptr);

    void FormCreate();
    void Inicjacja();
    void CzyscPola();
    void PodstawDoFormatki(const QByteArray &rekord); // a guest record read: its model on the form
    QByteArray PodstawDoPliku(const QByteArray &podstawa); // the form's model as a record over podstawa
    Wynik BudujListe();
    void Wygaszaj();

    // Handlers.
    void SpeedButton7Click();  // "Dodaj wpis" / "Zaniechaj"
    void SpeedButton5Click();  // "Zapisz"
    void SpeedButton4Click();  // "Usuń z listy"
    void Button2Click();       // "?" beside wojewodztwo
    void BitBtn6Click();       // "&Koniec"
    void Wyjciezprogramu1Click();
    void e1Click();            // "Zapamiętaj wpis"
    void e2Click();            // "Wstaw wpis"
    void d1Click();            // clock shows the date
    void d2Click();            // clock shows the time
    void Notatnik1Click();
    void Czcionkadruku1Click();
    void Wydrukaktualnejlisty1Click();
    void Nadrukarce1Click();
    void Dopliku1Click();
    void Timer1Timer();

    // State.
    bool trybDodawania() const;
    // The guest the form holds now (what the card prints and saves).
    const Gosc &gosc() const { return m_gosc; }
    Przegladarka &przegladarka() { return *m_przegladarka; }
    EdytorWpisu &edytor() { return *m_edytor; }
    WyborWojewodztwa &wyborWojewodztwa() { return *m_wybor; }
    bool zakonczony() const { return m_zakonczony; }

signals:
    // "&Notatnik": the program's notepad on the given file with the caption.
    void notatnik(const QString &plik, const QString &tytul);
    // "Dane osobowe" › "Dane osobowe gościa…": the personal data window on the guest shown (its seven
    // texts in field order); "Przechowywanie danych…": on what is past the retention.
    void daneOsobowe(const QStringList &teksty);
    void przechowywanieDanych();

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    // The form as the record editor uses it.
    void pokaz(const QByteArray &rekord) override { PodstawDoFormatki(rekord); }
    void pokazNowy(const QByteArray &) override { CzyscPola(); }
    void czysc() override { CzyscPola(); }
    QByteArray podstawDoPliku(const QByteArray &podstawa) override { return PodstawDoPliku(podstawa); }
    bool zmieniony() const override { return m_zmieniony; }
    void oznaczZmieniony() override { m_zmieniony = true; }

    void zbudujFormatke();
    void zbudujPanelListy();
    void zbudujMenu();
    void pokazGoscia(); // the model into the edits
    bool zapytajIWygas(); // "Koniec pracy ?"; on Yes fades out and marks the end

    Sesja &m_sesja;
    QString m_korzen;
    std::unique_ptr<BazaGosci> m_baza;
    Gosc m_gosc;               // the guest on the form
    bool m_zmieniony = false;  // the user changed the form since it was loaded
    bool m_tylkoDoOdczytu = false; // the data root cannot be written: every write is refused
    bool m_ladowanie = false;  // the program itself is filling the edits
    bool m_pokazDate = false;
    bool m_zakonczony = false;

    QWidget *m_srodek = nullptr;
    QFrame *m_panel1 = nullptr;
    QFrame *m_panel2 = nullptr;
    Przegladarka *m_przegladarka = nullptr;
    EdytorWpisu *m_edytor = nullptr;
    WyborWojewodztwa *m_wybor = nullptr;
    QList<QLineEdit *> m_pola; // field order
    QPushButton *m_dodaj = nullptr;
    QPushButton *m_zapisz = nullptr;
    QPushButton *m_usun = nullptr;
    QPushButton *m_pytajnik = nullptr;
    QPushButton *m_koniec = nullptr;
    QLabel *m_zegar = nullptr;
    QTimer *m_timer = nullptr;
    QList<QMenu *> m_menu; // the menus, disabled until the base is open
    QAction *m_d1 = nullptr;
    QAction *m_d2 = nullptr;
};

} // namespace klienci
