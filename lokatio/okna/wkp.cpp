#include "lokatio/okna/wkp.h"

#include "common/okna/dialogi.h"
#include "common/korzen.h"
#include "common/kwoty.h"
#include "common/sciezki.h"
#include "common/uruchamianie.h"
#include "common/zegar.h"
#include "lokatio/towarzyszace.h"
#include "lokatio/historia_uruchomien.h"
#include "lokatio/okna/druk_kp.h"
#include "common/okna/blad_pliku.h"
#include "common/okna/korzen_okna.h"
#include "common/sesja.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

namespace {

QString tekstKomorki(const QTableWidget *t, int wiersz, int kolumna)
{
    const QTableWidgetItem *i = t->item(wiersz, kolumna);
    return i ? i->text() : QString();
}

void ustawKomorke(QTableWidget *t, int wiersz, int kolumna, const QString &tekst)
{
    if (QTableWidgetItem *i = t->item(wiersz, kolumna))
        i->setText(tekst);
    else
        t->setItem(wiersz, kolumna, new QTableWidgetItem(tekst));
}

const QString FiltrDokumentow = QStringLiteral("Dokumenty Kp i Kw (*.kpw)");

} // namespace

void Tkp_f::ustawWystawce(const std::array<QString, 4> &linie)
{
    for (int i = 0; i < 4; ++i)
        m_wystawca[i]->setText(linie[i]);
}

void Tkp_f::ustawKontrahenta(const std::array<QString, 4> &linie)
{
    for (int i = 0; i < 4; ++i)
        m_kontrahent[i]->setText(linie[i]);
}

std::array<QString, 4> Tkp_f::wystawca() const
{
    return {m_wystawca[0]->text(), m_wystawca[1]->text(), m_wystawca[2]->text(), m_wystawca[3]->text()};
}

std::array<QString, 4> Tkp_f::kontrahent() const
{
    return {m_kontrahent[0]->text(), m_kontrahent[1]->text(), m_kontrahent[2]->text(), m_kontrahent[3]->text()};
}

kasa::Tabela Tkp_f::komorki() const
{
    kasa::Tabela t;
    for (int i = 0; i < kasa::LiczbaWierszy; ++i) {
        t.tytuly[i] = tekstKomorki(m_tabela, i, 0);
        t.kwoty[i] = tekstKomorki(m_tabela, i, 1);
    }
    return t;
}

void Tkp_f::ustawKomorki(const kasa::Tabela &t)
{
    for (int i = 0; i < kasa::LiczbaWierszy; ++i) {
        ustawKomorke(m_tabela, i, 0, t.tytuly.value(i));
        ustawKomorke(m_tabela, i, 1, t.kwoty.value(i));
    }
}

void Tkp_f::ustawKosztyPobytu(const KwotyKosztow &wpisane, std::function<WynikZ<KwotyKosztow>()> odczyt)
{
    m_kosztyWpisane = wpisane;
    m_odczytKosztow = std::move(odczyt);
}

bool Tkp_f::odswiezKosztyPobytu()
{
    if (!m_odczytKosztow)
        return true;
    for (int i = 0; i < koszty::LiczbaKategorii; ++i)
        if (tekstKomorki(m_tabela, i + 1, 1) != m_kosztyWpisane[i])
            return true; // the user's own amounts are printed as they stand
    const WynikZ<KwotyKosztow> teraz = m_odczytKosztow();
    if (!teraz) {
        pokazBladPliku(teraz);
        return false;
    }
    for (int i = 0; i < koszty::LiczbaKategorii; ++i)
        ustawKomorke(m_tabela, i + 1, 1, (*teraz)[i]);
    m_kosztyWpisane = *teraz;
    return true;
}

bool Tkp_f::FormCreate()
{
    m_korzen = korzenCichy(m_sesja);
    for (QLineEdit *p : m_pola)
        p->clear();
    m_k1->setChecked(true);
    m_k2->setChecked(false);
    if (m_rodzaj == kasa::Nieustawiony)
        return true;
    m_tytul->setText(kasa::tytulPanelu(m_rodzaj));
    setWindowTitle(kasa::tytulOkna(m_rodzaj));
    m_label8->setText(kasa::etykietaKontrahenta(m_rodzaj));
    m_sciezkaNumeracji = kasa::sciezkaNumeracji(m_korzen, m_rodzaj);
    if (Wynik w = kasa::plikNumeracji(m_sciezkaNumeracji).utworzGdyBrak({}); !w) {
        pokazBladPliku(w);
        return true;
    }
    m_timer->start();
    m_razem->clear();
    m_data->setText(historia::tekstDaty(zegar().teraz().date()));
    return true;
}

void Tkp_f::Timer1Timer()
{
    m_zapiszParametry->setEnabled(!m_numerkp->text().isEmpty());
    m_kolor = m_k2->isChecked();
    const int kolumna = std::max(0, m_tabela->currentColumn());
    const int wiersz = std::max(0, m_tabela->currentRow());
    if (kolumna != m_ostatniaKolumna || wiersz != m_ostatniWiersz) {
        Wyrownaj();
        m_ostatniaKolumna = kolumna;
        m_ostatniWiersz = wiersz;
    }
    const double razem = kasa::suma(komorki().kwoty);
    m_razem->setText(kasa::formatKwoty(razem));
    if (!m_gotowka->text().isEmpty())
        m_reszta->setText(kasa::formatKwoty(czytajLiczbe(m_gotowka->text()) - razem));
}

void Tkp_f::Wyrownaj()
{
    for (int i = 0; i < kasa::LiczbaWierszy; ++i) {
        const QString przed = tekstKomorki(m_tabela, i, 1);
        const QString po = kasa::wyrownaj(przed);
        if (po != przed)
            ustawKomorke(m_tabela, i, 1, po);
    }
}

void Tkp_f::gotowkaKeyPress() { m_gotowka->setText(kasa::wyrownajGotowke(m_gotowka->text())); }

void Tkp_f::gotowkaExit() { m_gotowka->setText(kasa::wyrownajGotowke(m_gotowka->text())); }

void Tkp_f::tabelaEnter()
{
    gotowkaKeyPress();
    Wyrownaj();
}

void Tkp_f::SpeedButton7Click()
{
    m_edytowanyBlok = 1;
    for (int i = 0; i < 4; ++i)
        m_pola[i]->setText(m_wystawca[i]->text());
    m_label21->setText(QStringLiteral("Kto"));
    m_panel2->setGeometry(96, 56, 413, 273);
    m_panel2->show();
    m_panel2->raise();
}

void Tkp_f::SpeedButton8Click()
{
    m_edytowanyBlok = 2;
    for (int i = 0; i < 4; ++i)
        m_pola[i]->setText(m_kontrahent[i]->text());
    m_label21->setText(QStringLiteral("Komu/Od kogo"));
    m_panel2->setGeometry(96, 56, 413, 273);
    m_panel2->show();
    m_panel2->raise();
}

void Tkp_f::SpeedButton9Click()
{
    std::array<QLabel *, 4> &linie = m_edytowanyBlok == 1 ? m_wystawca : m_kontrahent;
    for (int i = 0; i < 4; ++i)
        linie[i]->setText(m_pola[i]->text());
    m_panel2->hide();
}

void Tkp_f::SpeedButton10Click() { m_panel2->hide(); }

void Tkp_f::SpeedButton5Click()
{
    emit edytorTresci(kasa::wzglednaSciezkaTresci(m_rodzaj), QStringLiteral("Edytor stałej treści"));
}

void Tkp_f::SpeedButton6Click()
{
    const QString s = kasa::sciezkaTresci(m_korzen, m_rodzaj);
    if (!istnieje(s))
        return;
    QStringList linie;
    if (Wynik w = kasa::czytajTresci(s, linie); !w) {
        pokazBladPliku(w);
        return;
    }
    // A sorted list box: alphabetical, letter case not counting, Polish order.
    QCollator porzadek{QLocale(QLocale::Polish, QLocale::Poland)};
    porzadek.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(linie.begin(), linie.end(),
                     [&](const QString &a, const QString &b) { return porzadek.compare(a, b) < 0; });
    m_lista->clear();
    m_lista->addItems(linie);
    m_lista->show();
    m_lista->raise();
    m_lista->setFocus();
    if (m_lista->count() > 0)
        m_lista->setCurrentRow(0);
}

void Tkp_f::listaDblClick()
{
    if (QListWidgetItem *i = m_lista->currentItem())
        ustawKomorke(m_tabela, std::max(0, m_tabela->currentRow()), 0, i->text());
    m_lista->hide();
}

void Tkp_f::SpeedButton3Click()
{
    const auto nazwa = dialogi().zapiszPlik(QStringLiteral("Zapisz dokument"), sciezka(m_korzen, QStringLiteral("\\Dokumenty")),
                                            FiltrDokumentow);
    if (nazwa) {
        QString s = *nazwa;
        if (QFileInfo(s).suffix().isEmpty())
            s += QStringLiteral(".kpw");
        if (Wynik w = kasa::zapiszDokument(s, komorki()); !w)
            pokazBladPliku(w);
    }
}

void Tkp_f::SpeedButton4Click()
{
    const auto nazwa = dialogi().otworzPlik(QStringLiteral("Czytaj dokument"), sciezka(m_korzen, QStringLiteral("\\Dokumenty")),
                                            FiltrDokumentow);
    if (nazwa && istnieje(*nazwa)) {
        kasa::Tabela t;
        if (Wynik w = kasa::czytajDokument(*nazwa, t); !w)
            pokazBladPliku(w);
        else
            ustawKomorki(t);
    }
}

void Tkp_f::SpeedButton14Click() { ustawKomorki(kasa::Tabela{}); }

void Tkp_f::SpeedButton2Click()
{
    const QString program = kalkulator();
    if (!program.isEmpty())
        uruchamianie().uruchom(program, {});
}

void Tkp_f::SpeedButton11Click()
{
    m_panel3->setGeometry(8, 8, 613, 293);
    m_panel3->show();
    m_panel3->raise();
}

void Tkp_f::SpeedButton12Click() { m_panel3->hide(); }

void Tkp_f::SpeedButton1Click() { zamknij(); }

void Tkp_f::SpeedButton15Click()
{
    // Changing the numbering belongs to the boss level, which no part of the program grants.
    dialogi().informacja(
        QStringLiteral("Nie masz uprawnień do tej operacji. Jest ona dostępna jedynie z poziomu Szefa."));
}

void Tkp_f::SpeedButton13Click()
{
    if (m_rodzaj == kasa::Nieustawiony)
        return;
    // A cell still being edited holds the last typed amount: commit it, then print from the lines.
    const QModelIndex biezaca = m_tabela->currentIndex();
    if (QWidget *edytor = m_tabela->indexWidget(biezaca))
        m_tabela->itemDelegate()->setModelData(edytor, m_tabela->model(), biezaca);
    Wyrownaj();
    // A slip of a stay's costs bills what the ledgers hold now.
    if (!odswiezKosztyPobytu())
        return;
    DokumentKasowy d;
    d.rodzaj = m_rodzaj;
    d.numer = m_numerkp->text();
    d.rozszerzenie = m_rozszerzeniekp->text();
    d.data = m_data->text();
    d.wystawca = wystawca();
    d.kontrahent = kontrahent();
    d.tabela = komorki();
    d.kolor = m_k2->isChecked();
    if (drukujDokumentKasowy(m_sesja, d, m_sciezkaNumeracji)) {
        m_numerkp->setText(d.numer);
        m_rozszerzeniekp->setText(d.rozszerzenie);
    }
}

bool Tkp_f::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    if (obiekt == m_lista && zdarzenie->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(zdarzenie)->key() == Qt::Key_Escape) {
        m_lista->hide();
        return true;
    }
    if (obiekt == m_gotowka && zdarzenie->type() == QEvent::FocusOut)
        gotowkaExit();
    if (obiekt == m_tabela && zdarzenie->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(zdarzenie)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter)
            tabelaEnter();
    }
    return QWidget::eventFilter(obiekt, zdarzenie);
}
