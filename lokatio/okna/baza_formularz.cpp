// Start-up, the stay form, the timers, the settings menu and the end of the program.
#include "browser/okna/przegladarka.h"
#include "common/okna/aplikacja.h"
#include "common/czcionki.h"
#include "common/okna/dialogi.h"
#include "common/korzen.h"
#include "common/koszty.h"
#include "common/kwoty.h"
#include "common/plik.h"
#include "common/sciezki.h"
#include "common/sesja.h"
#include "common/ustawienia_druku.h"
#include "common/zegar.h"
#include "lokatio/okna/baza.h"
#include "lokatio/okna/formy_platnosci.h"
#include "lokatio/okna/panel_kosztow.h"
#include "lokatio/noce.h"
#include "lokatio/parametry_rejestru.h"
#include "common/okna/blad_pliku.h"
#include "ustawienia_budowy.h"
#include "common/okna/czcionka_druku.h"
#include "common/okna/ustawienia_druku_menu.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace {

void ustawTekst(QLineEdit *e, const QString &t)
{
    if (e->text() != t)
        e->setText(t);
}

} // namespace

Pobyt Tbaza_f::pobytWczytany() const { return Pobyt::zRekordu(m_przegladarka->biezacyRekord()); }

void Tbaza_f::FormCreate()
{
    m_timer1->start();
    m_timer2->start();
    // The data root comes first: whatever else is wrong at start, the base is opened from there.
    m_korzen = m_sesja.korzen();
    m_zestaw = ZestawBazy::biezaca();
    m_rejestr = RejestrPobytow(m_korzen, m_zestaw);
    m_dzisiaj = ::tekstDzisiaj(zegar().teraz().date());
    setWindowTitle(budowa::tytulLokatio());
    // Whatever is wrong with the files at start is told in one message, once the base is open.
    const ZebraneBledyPliku zebrane;
    if (!katalogDoZapisu(m_korzen))
        ustawTylkoDoOdczytu();
    // Run history, backup configuration and the print settings: one that is damaged or cannot be made
    // is reported once and its default serves this run; the damaged file itself is left as it is.
    // A read-only data root creates and writes nothing.
    const QString &katalogHistorii = m_korzen;
    if (!m_tylkoDoOdczytu || istnieje(HistoriaUruchomien::sciezkaPliku(katalogHistorii)))
        zglosUstawienie(m_historia.pobierzDane(katalogHistorii, zegar().teraz()));
    if (!m_tylkoDoOdczytu) {
        zglosUstawienie(zapiszKonfiguracjeKopii(m_korzen));
        zglosUstawienie(utworzDomyslneUstawieniaDruku(m_korzen));
    }
    int tryb = 1;
    if (const WynikZ<TrybDruku> w = plikTrybuDruku(m_korzen).czytaj(); !w)
        zglosUstawienie(w);
    else
        tryb = w->tryb;
    pokazTrybDruku(tryb);
    m_formaplatnosci->clear();
    m_przegladarka->coszukac()->clear();
    m_przegladarka->label9()->clear();
    m_label12->clear();
    for (QMenu *m : m_menu)
        if (m->objectName() != QLatin1String("Dokumenty1"))
            m->menuAction()->setEnabled(false);
    CzyscPola();
    Bazaapartamentw1Click();
}

void Tbaza_f::zglosUstawienie(const Wynik &w) { pokazBladPliku(w); }

void Tbaza_f::ustawTylkoDoOdczytu()
{
    m_tylkoDoOdczytu = true;
    m_edytor->ustawTylkoDoOdczytu(true);
    setWindowTitle(budowa::tytulLokatio() + QStringLiteral(" – tylko do odczytu"));
    for (QPushButton *b : {m_dodaj, m_zapisz, m_usun, m_wymeldowanie})
        b->setEnabled(false);
    m_przegladarka->ustawTylkoDoOdczytu(true);
    dialogi().informacja(QStringLiteral("Katalog danych %1 jest tylko do odczytu. Program działa w trybie tylko do "
                                        "odczytu: wpisy można przeglądać, ale niczego nie można zapisać.")
                             .arg(QDir::toNativeSeparators(m_korzen)));
}

void Tbaza_f::otworzBaze(const ZestawBazy &zestaw, const QString &podpis)
{
    m_label1->setText(podpis);
    m_panelKosztow->czyscKoszty();
    m_zestaw = zestaw;
    m_rejestr = RejestrPobytow(m_korzen, m_zestaw);
    m_dodaj->setEnabled(!zestaw.archiwum && !m_tylkoDoOdczytu);
    Inicjacja();
    if (!zestaw.archiwum)
        m_panelKosztow->czyscSumeKosztow();
}

// "Baza apartamentów": the user opens the current base.
void Tbaza_f::Bazaapartamentw1Click()
{
    if (!m_panelKosztow->mozeOpuscic())
        return;
    otworzBaze(ZestawBazy::biezaca(), QStringLiteral("Baza apartamentów"));
}

// "Archiwa": the user opens the archive base.
void Tbaza_f::Archiwa1Click()
{
    if (!m_panelKosztow->mozeOpuscic())
        return;
    otworzBaze(ZestawBazy::archiwalna(), QStringLiteral("Archiwa"));
}

void Tbaza_f::Inicjacja()
{
    m_przegladarka->otworz(m_korzen, plikiListy(m_zestaw), WidokPoczatkowy, KluczPoczatkowy);
    d2Click();
    m_timer1->start();
    m_edytor->zakonczDodawanie();
    // The counter is needed only to add an entry: without it the base is still shown.
    bool nowa = false;
    if (!m_tylkoDoOdczytu) {
        zglosUstawienie(m_rejestr.utworzLicznik());
        zglosUstawienie(m_rejestr.dokonczWymeldowanie()); // a check-out cut short is settled first
        if (Wynik w = m_rejestr.utworzBaze(nowa); !w) {
            pokazBladPliku(w);
            return;
        }
    }
    if (nowa)
        m_przegladarka->ustawBiezacyIndeks(0);
    // A last record cut short is reported; the whole records are listed and the tail stays in the file.
    if (QFileInfo(rozwiaz(sciezka(m_korzen, m_zestaw.baza))).isFile())
        zglosUstawienie(m_rejestr.sprawdzCalosc());
    CzyscPola();
    // A list that could not be built whole (its list file not written on a full disk) has shown its error;
    // whatever was read is listed and can be worked with all the same.
    static_cast<void>(m_przegladarka->budujListe());
    m_przegladarka->listaClick();
    m_przegladarka->wlaczNawigacje(true);
    for (QMenu *m : m_menu)
        m->menuAction()->setEnabled(true);
    zaladujFormyPlatnosci();
}

void Tbaza_f::zaladujFormyPlatnosci()
{
    if (!m_tylkoDoOdczytu) {
        if (Wynik w = utworzFormyPlatnosciGdyBrak(m_korzen); !w) {
            pokazBladPliku(w);
            return;
        }
    } else if (!istnieje(sciezka(m_korzen, QStringLiteral("\\DANE\\formyplatnosci.dat")))) {
        return;
    }
    // The same list, in the same Polish order, as when the field is entered: listed once.
    wczytajFormyPlatnosci(m_formaplatnosci, m_korzen);
}

void Tbaza_f::CzyscPola()
{
    m_pobyt = Pobyt();
    pokazPobyt();
    m_zmieniony = false;
}

void Tbaza_f::pokazPobyt()
{
    m_ladowanie = true;
    for (int p = RekordPobytu::Apartament; p < RekordPobytu::Formaplatnosci; ++p)
        ustawTekst(m_pola[p], m_pobyt.tekst(RekordPobytu::Pole(p)));
    if (m_formaplatnosci->currentText() != m_pobyt.tekst(RekordPobytu::Formaplatnosci)) {
        m_formaplatnosci->setCurrentIndex(-1);
        m_formaplatnosci->setEditText(m_pobyt.tekst(RekordPobytu::Formaplatnosci));
    }
    m_label12->setText(m_pobyt.identyfikator());
    m_ladowanie = false;
}

void Tbaza_f::poleZmienione(RekordPobytu::Pole p, const QString &tekst)
{
    if (m_ladowanie)
        return;
    m_pobyt.ustaw(p, tekst);
    m_zmieniony = true;
    pokazWyliczone();
}

void Tbaza_f::pokazWyliczone()
{
    m_ladowanie = true;
    ustawTekst(m_pola[RekordPobytu::Ilenocy], m_pobyt.tekst(RekordPobytu::Ilenocy));
    ustawTekst(m_pola[RekordPobytu::Razem], m_pobyt.tekst(RekordPobytu::Razem));
    m_ladowanie = false;
}

void Tbaza_f::PodstawDoFormatki(const QByteArray &rekord)
{
    m_pobyt = Pobyt::zRekordu(rekord);
    pokazPobyt();
    m_zmieniony = false;
    // The six ledgers of the stay (created where missing) and their summary.
    m_panelKosztow->pokazKosztyPobytu(m_tylkoDoOdczytu);
}

void Tbaza_f::odswiez(const QByteArray &rekord)
{
    // Another desk changed the stay shown: the form follows; the cost panel follows its ledger itself.
    m_pobyt = Pobyt::zRekordu(rekord);
    pokazPobyt();
    m_zmieniony = false;
}

void Tbaza_f::pokazNowy(const QByteArray &rekord)
{
    m_panelKosztow->czyscKoszty();
    CzyscPola();
    m_pobyt.ustaw(RekordPobytu::Id, RekordPobytu(rekord).tekst(RekordPobytu::Id));
    pokazPobyt();
}

QByteArray Tbaza_f::PodstawDoPliku(const QByteArray &podstawa)
{
    // The price as it will be stored is shown on the form too.
    m_pobyt.normalizujCene();
    pokazPobyt();
    return m_pobyt.doRekordu(podstawa);
}

void Tbaza_f::Timer1Timer()
{
    m_przegladarka->lista()->setEnabled(!m_edytor->dodawanie());
    const QDateTime teraz = zegar().teraz();
    m_label6->setText(m_zegarData ? historia::tekstDaty(teraz.date()) : historia::tekstCzasu(teraz.time()));
    m_przegladarka->odswiez();
}

void Tbaza_f::Timer2Timer()
{
    // What is offered follows the stay on the form; its nights and total follow it at every change.
    const bool wolny = m_pobyt.wolny();
    for (QPushButton *b : m_kategorie)
        b->setVisible(!wolny);
    m_podsumowanie->setVisible(!wolny);
    m_panel3->setVisible(!wolny);
    m_memo1->setVisible(wolny);
    // Check-out is offered only for a stored entry of the current base, never for an unsaved new one.
    m_wymeldowanie->setVisible(!wolny && !m_zestaw.archiwum && !m_edytor->dodawanie());
}

bool Tbaza_f::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    // cenaKeyPress / razemKeyPress: a comma becomes a point; only digits, the point and control keys pass.
    if (zdarzenie->type() == QEvent::KeyPress
        && (obiekt == m_pola.value(RekordPobytu::Cena) || obiekt == m_pola.value(RekordPobytu::Razem))) {
        auto *k = static_cast<QKeyEvent *>(zdarzenie);
        const QString t = k->text();
        if (t.size() != 1 || t[0].unicode() < 0x20 || t[0].unicode() == 0x7f)
            return false;
        auto *e = static_cast<QLineEdit *>(obiekt);
        if (t == QLatin1String(",")) {
            if (!e->isReadOnly())
                e->insert(QStringLiteral("."));
            return true;
        }
        return !QStringLiteral("0123456789.").contains(t);
    }
    return QMainWindow::eventFilter(obiekt, zdarzenie);
}

void Tbaza_f::Button1Click()
{
    m_pola[RekordPobytu::Oddaty]->setText(m_dzisiaj);
}

void Tbaza_f::Button2Click()
{
    m_pola[RekordPobytu::Dodaty]->setText(m_dzisiaj);
}

void Tbaza_f::d1Click()
{
    m_d1->setChecked(true);
    m_d2->setChecked(false);
    m_zegarData = true;
}

void Tbaza_f::d2Click()
{
    m_d2->setChecked(true);
    m_d1->setChecked(false);
    m_zegarData = false;
}

void Tbaza_f::pokazTrybDruku(int tryb)
{
    m_trybDruku = tryb;
    m_dr1->setChecked(tryb == 1);
    m_dr2->setChecked(tryb != 1);
    m_label28->setText(opisTrybuDruku(tryb));
}

void Tbaza_f::StawkaVatnoclegw1Click()
{
    edytujStawkeVat(m_korzen);
}

void Tbaza_f::Dugostrony1Click()
{
    edytujDlugoscStrony(m_korzen);
}

void Tbaza_f::dr1Click()
{
    if (zmienTrybDruku(m_korzen, 1))
        pokazTrybDruku(1);
    else
        pokazTrybDruku(m_trybDruku); // the check mark stays where the stored mode is
}

void Tbaza_f::dr2Click()
{
    if (zmienTrybDruku(m_korzen, 0))
        pokazTrybDruku(0);
    else
        pokazTrybDruku(m_trybDruku);
}

void Tbaza_f::Czcionkadruku1Click()
{
    ZapiszFonty(m_sesja);
}

void Tbaza_f::Wygaszaj() { wygasOkno(*this); }

void Tbaza_f::zakoncz(bool zapiszHistorie)
{
    if (!dialogi().pytanie(QStringLiteral("Koniec pracy ?")))
        return;
    Wygaszaj();
    if (zapiszHistorie) {
        if (Wynik w = m_historia.zapiszUruchomienia(m_korzen); !w)
            pokazBladPliku(w);
    }
    setEnabled(false);
    hide();
    m_moznaZamknac = true;
    close();
    zakonczProgram(); // a hidden window's close does not end the program by itself
}

// "&Koniec": the user ends the program (the run is recorded in the history).
void Tbaza_f::BitBtn6Click()
{
    if (m_panelKosztow->mozeOpuscic())
        zakoncz(true);
}

// "&Wyjście z programu": the user ends the program.
void Tbaza_f::Wyjciezprogramu1Click()
{
    if (m_panelKosztow->mozeOpuscic())
        zakoncz(false);
}

void Tbaza_f::closeEvent(QCloseEvent *e)
{
    // The window ends only through "&Koniec" or "&Wyjście z programu".
    if (m_moznaZamknac)
        e->accept();
    else
        e->ignore();
}
