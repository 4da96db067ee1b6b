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

QString Tbaza_f::identyfikator() const
{
    return m_label12->text();
}

QLineEdit *Tbaza_f::pole(RekordPobytu::Pole p) const
{
    return m_pola.value(p);
}

void Tbaza_f::FormCreate()
{
    m_timer1->start();
    m_timer2->start();
    // The data root comes first: whatever else is wrong at start, the base is opened from there.
    m_korzen = m_sesja.korzen();
    m_zestaw = ZestawBazy::biezaca();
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
    if (Wynik w = czytajTrybDruku(m_korzen, tryb); !w) {
        zglosUstawienie(w);
        tryb = 1;
    }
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
    emit kosztyDoWyczyszczenia();
    m_zestaw = zestaw;
    m_dodaj->setEnabled(!zestaw.archiwum);
    Inicjacja();
    if (!zestaw.archiwum)
        emit bazaBiezacaOtwarta();
}

void Tbaza_f::Bazaapartamentw1Click()
{
    otworzBaze(ZestawBazy::biezaca(), QStringLiteral("Baza apartamentów"));
}

void Tbaza_f::Archiwa1Click()
{
    otworzBaze(ZestawBazy::archiwalna(), QStringLiteral("Archiwa"));
}

void Tbaza_f::Inicjacja()
{
    m_przegladarka->otworz(m_korzen, plikiListy(m_zestaw), WidokPoczatkowy, KluczPoczatkowy);
    d2Click();
    m_timer1->start();
    zakonczDodawanie();
    // The counter is needed only to add an entry: without it the base is still shown.
    bool nowa = false;
    if (!m_tylkoDoOdczytu) {
        zglosUstawienie(rejestr().utworzLicznik());
        zglosUstawienie(rejestr().dokonczWymeldowanie()); // a check-out cut short is settled first
        if (Wynik w = rejestr().utworzBaze(nowa); !w) {
            pokazBladPliku(w);
            return;
        }
    }
    if (nowa)
        m_przegladarka->ustawBiezacyIndeks(0);
    // A last record cut short is reported; the whole records are listed and the tail stays in the file.
    if (QFileInfo(rozwiaz(sciezka(m_korzen, m_zestaw.baza))).isFile())
        zglosUstawienie(rejestr().sprawdzCalosc());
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
    for (QLineEdit *e : m_pola)
        if (e)
            e->clear();
    m_formaplatnosci->setCurrentIndex(-1);
    m_formaplatnosci->setEditText(QString());
    m_label12->clear();
}

void Tbaza_f::PodstawDoFormatki(const QByteArray &rekord)
{
    m_rekord = rekord.left(RekordPobytu::Rozmiar);
    if (m_rekord.size() < RekordPobytu::Rozmiar)
        m_rekord.append(RekordPobytu::Rozmiar - m_rekord.size(), '\0');
    const RekordPobytu r(m_rekord);
    for (int p = RekordPobytu::Apartament; p < RekordPobytu::Formaplatnosci; ++p)
        m_pola[p]->setText(r.tekst(RekordPobytu::Pole(p)));
    m_formaplatnosci->setCurrentIndex(-1);
    m_formaplatnosci->setEditText(r.tekst(RekordPobytu::Formaplatnosci));
    m_label12->setText(r.tekst(RekordPobytu::Id));
    // Read-only: ledgers are not created, and an entry whose ledgers are missing shows no costs.
    if (m_tylkoDoOdczytu) {
        bool sa = koszty::kluczPoprawny(identyfikator());
        for (int kod = 1; sa && kod <= koszty::LiczbaKategorii; ++kod)
            sa = istnieje(koszty::sciezkaRejestru(m_korzen, identyfikator(), kod));
        if (sa)
            emit wpisPokazany();
        else
            emit kosztyDoWyczyszczenia();
        return;
    }
    // The first archive record has no identifier: its ledgers are named by their suffixes alone.
    if (Wynik w = koszty::utworzRejestryGdyBrak(m_korzen, identyfikator()); !w) {
        pokazBladPliku(w);
        return;
    }
    emit wpisPokazany();
}

RekordPobytu Tbaza_f::rekordZFormularza(QByteArray podstawa) const
{
    RekordPobytu r(podstawa);
    r.ustaw(RekordPobytu::Id, identyfikator());
    for (int p = RekordPobytu::Apartament; p < RekordPobytu::Formaplatnosci; ++p)
        r.ustaw(RekordPobytu::Pole(p), m_pola[p]->text());
    r.ustaw(RekordPobytu::Formaplatnosci, m_formaplatnosci->currentText());
    return r;
}

void Tbaza_f::PodstawDoPliku()
{
    if (m_dodawanie)
        m_rekord.fill('\0', RekordPobytu::Rozmiar);
    QLineEdit *cena = m_pola[RekordPobytu::Cena];
    m_cena = czytajKwote(cena->text());
    cena->setText(normalizujCene(cena->text()));
    m_rekord = rekordZFormularza(m_rekord).bajty();
}

void Tbaza_f::Timer1Timer()
{
    m_przegladarka->lista()->setEnabled(!m_dodawanie);
    const QDateTime teraz = zegar().teraz();
    m_label6->setText(m_zegarData ? historia::tekstDaty(teraz.date()) : historia::tekstCzasu(teraz.time()));
    m_przegladarka->odswiez();
}

void Tbaza_f::Timer2Timer()
{
    const bool wolny = m_pola[RekordPobytu::Nazwisko]->text().isEmpty();
    for (QPushButton *b : m_kategorie)
        b->setVisible(!wolny);
    m_podsumowanie->setVisible(!wolny);
    m_panel3->setVisible(!wolny);
    m_memo1->setVisible(wolny);
    // Check-out is offered only for a stored entry of the current base, never for an unsaved new one.
    m_wymeldowanie->setVisible(!wolny && !m_zestaw.archiwum && !m_dodawanie);

    QLineEdit *od = m_pola[RekordPobytu::Oddaty], *doDaty = m_pola[RekordPobytu::Dodaty];
    QLineEdit *ile = m_pola[RekordPobytu::Ilenocy];
    if (!od->text().isEmpty() && !doDaty->text().isEmpty()) {
        m_noce = static_cast<double>(liczbaNocy(od->text(), doDaty->text()));
        ustawTekst(ile, QString::number(static_cast<qint64>(m_noce)));
    }
    if (doDaty->text().isEmpty())
        ustawTekst(ile, QString());
    QLineEdit *cena = m_pola[RekordPobytu::Cena];
    m_cena = czytajKwote(cena->text());
    if (!cena->text().isEmpty())
        ustawTekst(m_pola[RekordPobytu::Razem], kwotaTekst(m_noce * m_cena, 8));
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
    ZapiszFonty(QStringLiteral("font_biuro_2007.dat"));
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

void Tbaza_f::BitBtn6Click()
{
    zakoncz(true);
}

void Tbaza_f::Wyjciezprogramu1Click()
{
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
