/*
 * Shows one reservation in a form, either new or taken from the file, and writes it back through
 * the session's reservation store. ustaw() must come before FormCreate(). FormCreate() fills the
 * controls from m_r, and model() reads them back over a copy of m_r. zapisz() turns what model()
 * read into an add or a change, and it is shared by the Zapisz and Zamelduj buttons. Picking a
 * guest in the guest base comes back through wstawGoscia(), and the zapisano signal carries the
 * number of what was written.
 */
#include "kalendor/okna/rezerwacja_f.h"

#include "common/kwoty.h"
#include "common/okna/blad_pliku.h"
#include "common/okna/dialogi.h"
#include "common/okna/kontrolki.h"
#include "kalendor/daty.h"
#include "kalendor/okna/meldowanie.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace kalendor {

namespace {
// Builds a calendar-popup date field in the ISO-like display format that czytajDate-style text
// uses elsewhere. Its range is PierwszyRok to OstatniRok, so a date outside those years cannot be
// picked or typed here.
QDateEdit *poleDaty(QWidget *rodzic, const QString &nazwa, const QString &opis)
{
    auto *d = new QDateEdit(rodzic);
    d->setObjectName(nazwa);
    d->setAccessibleName(opis);
    d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    d->setCalendarPopup(true);
    d->setDateRange(QDate(PierwszyRok, 1, 1), QDate(OstatniRok, 12, 31));
    return d;
}

// An amount typed as 150, 150.5 or 150,50; empty is 0. False when it is not a number.
bool kwota(const QString &tekst, qint64 &grosze)
{
    // The comma becomes a dot so that both decimal separators reach jestLiczba. For example,
    // "150,50" is checked as "150.50". Surrounding spaces are trimmed first, so an entry of only
    // spaces counts as empty and gives 0.
    QString t = tekst.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.isEmpty()) {
        grosze = 0;
        return true;
    }
    if (!jestLiczba(t))
        return false;
    grosze = groszeZTekstu(t);
    return true;
}
} // namespace

// Builds every control once; FormCreate() refills them on each opening. The dialog is
// application-modal, so other windows take no input until it is closed.
Trezerwacja_f::Trezerwacja_f(Sesja &sesja, QWidget *rodzic) : OknoPomocnicze(rodzic), m_sesja(sesja)
{
    setObjectName(QStringLiteral("rezerwacja_f"));
    setWindowModality(Qt::ApplicationModal);
    using namespace kontrolki;
    m_numer = etykietaWartosci(this, QStringLiteral("numer"));
    m_nazwisko = pole(this, QStringLiteral("nazwisko"), QStringLiteral("Nazwisko"));
    m_imie = pole(this, QStringLiteral("imie"), QStringLiteral("Imię"));
    m_zBazy = przycisk(this, QStringLiteral("zBazyGosci"), QStringLiteral("Z &bazy gości…"));
    m_adres = etykietaWartosci(this, QStringLiteral("adresGoscia"));
    m_telefon = pole(this, QStringLiteral("telefon"), QStringLiteral("Telefon"));
    m_poczta = pole(this, QStringLiteral("poczta"), QStringLiteral("E-mail"));
    m_osoby = new QSpinBox(this);
    m_osoby->setObjectName(QStringLiteral("osoby"));
    m_osoby->setAccessibleName(QStringLiteral("Osoby"));
    m_osoby->setRange(1, 99);
    m_apartament = new QComboBox(this);
    m_apartament->setObjectName(QStringLiteral("apartament"));
    m_apartament->setAccessibleName(QStringLiteral("Apartament"));
    m_przyjazd = poleDaty(this, QStringLiteral("przyjazd"), QStringLiteral("Przyjazd"));
    m_wyjazd = poleDaty(this, QStringLiteral("wyjazd"), QStringLiteral("Wyjazd"));
    m_noce = etykietaWartosci(this, QStringLiteral("noce"));
    m_cena = pole(this, QStringLiteral("cena"), QStringLiteral("Cena za dobę"));
    m_razem = etykietaWartosci(this, QStringLiteral("razem"));
    // Reserves the width of the widest expected text so the row does not jump in width while dates
    // or the price are being typed.
    m_noce->setMinimumWidth(m_noce->fontMetrics().horizontalAdvance(QStringLiteral("nocy: 36500")));
    m_razem->setMinimumWidth(m_razem->fontMetrics().horizontalAdvance(QStringLiteral("razem: 9999999.99")));
    m_zadatek = pole(this, QStringLiteral("zadatek"), QStringLiteral("Zadatek"));
    m_dataZadatku = pole(this, QStringLiteral("dataZadatku"), QStringLiteral("Data zadatku"));
    m_dataZadatku->setPlaceholderText(QStringLiteral("RRRR-MM-DD"));
    m_status = new QComboBox(this);
    m_status->setObjectName(QStringLiteral("status"));
    m_status->setAccessibleName(QStringLiteral("Status"));
    // Each item carries its Status as int data. FormCreate() and model() find and read the status
    // through that data, not through the item's position.
    for (Status s : {Status::Wstepna, Status::Potwierdzona, Status::Zadatek, Status::Zameldowana, Status::Anulowana})
        m_status->addItem(nazwaStatusu(s), int(s));
    m_uwagi = pole(this, QStringLiteral("uwagi"), QStringLiteral("Uwagi"));
    // The field capacities of the record cap the typed text, so a saved name or note never exceeds
    // what the record can hold.
    m_nazwisko->setMaxLength(rekord::Nazwisko.pojemnosc);
    m_imie->setMaxLength(rekord::Imie.pojemnosc);
    m_telefon->setMaxLength(rekord::Telefon.pojemnosc);
    m_poczta->setMaxLength(rekord::Poczta.pojemnosc);
    m_uwagi->setMaxLength(rekord::Uwagi.pojemnosc);

    auto *formularz = new QFormLayout;
    // Adds a labelled row whose label is the buddy of the control, so the label's & shortcut
    // focuses it. With obok, the control gets the stretch and obok sits to its right.
    auto wiersz = [&](const QString &etykieta, QWidget *w, QWidget *obok = nullptr) {
        auto *l = new QLabel(etykieta, this);
        l->setBuddy(w);
        if (!obok) {
            formularz->addRow(l, w);
            return;
        }
        auto *h = new QHBoxLayout;
        h->addWidget(w, 1);
        h->addWidget(obok);
        formularz->addRow(l, h);
    };
    wiersz(QStringLiteral("&Nazwisko:"), m_nazwisko, m_zBazy);
    wiersz(QStringLiteral("I&mię:"), m_imie);
    formularz->addRow(QString(), m_adres);
    wiersz(QStringLiteral("&Telefon:"), m_telefon);
    wiersz(QStringLiteral("&E-mail:"), m_poczta);
    wiersz(QStringLiteral("&Osoby:"), m_osoby);
    wiersz(QStringLiteral("&Apartament:"), m_apartament);
    wiersz(QStringLiteral("&Przyjazd:"), m_przyjazd);
    wiersz(QStringLiteral("&Wyjazd:"), m_wyjazd, m_noce);
    wiersz(QStringLiteral("&Cena za dobę:"), m_cena, m_razem);
    wiersz(QStringLiteral("&Zadatek:"), m_zadatek);
    wiersz(QStringLiteral("&Data zadatku:"), m_dataZadatku);
    wiersz(QStringLiteral("&Status:"), m_status);
    wiersz(QStringLiteral("&Uwagi:"), m_uwagi);

    m_zapisz = przycisk(this, QStringLiteral("Zapisz"), QStringLiteral("&Zapisz"));
    m_zamelduj = przycisk(this, QStringLiteral("Zamelduj"), QStringLiteral("Za&melduj"));
    m_anuluj = przycisk(this, QStringLiteral("AnulujRezerwacje"), QStringLiteral("A&nuluj rezerwację"));
    m_powrot = przycisk(this, QStringLiteral("Powrot"), QStringLiteral("Po&wrót"));
    // Enter in any field presses Zapisz.
    m_zapisz->setDefault(true);
    auto *przyciski = new QHBoxLayout;
    for (QPushButton *b : {m_zapisz, m_zamelduj, m_anuluj, m_powrot})
        przyciski->addWidget(b);
    auto *uklad = new QVBoxLayout(this);
    uklad->addWidget(m_numer);
    uklad->addLayout(formularz);
    uklad->addLayout(przyciski);

    connect(m_zapisz, &QPushButton::clicked, this, &Trezerwacja_f::ZapiszClick);
    connect(m_zamelduj, &QPushButton::clicked, this, &Trezerwacja_f::ZameldujClick);
    connect(m_anuluj, &QPushButton::clicked, this, &Trezerwacja_f::AnulujClick);
    connect(m_powrot, &QPushButton::clicked, this, &Trezerwacja_f::PowrotClick);
    connect(m_zBazy, &QPushButton::clicked, this, &Trezerwacja_f::ZBazyGosciClick);
    // The nights and the total follow every change of either date or of the price.
    connect(m_przyjazd, &QDateEdit::dateChanged, this, &Trezerwacja_f::przelicz);
    connect(m_wyjazd, &QDateEdit::dateChanged, this, &Trezerwacja_f::przelicz);
    connect(m_cena, &QLineEdit::textChanged, this, &Trezerwacja_f::przelicz);
    // A name typed over the guest taken from the base is another guest: the base's address goes.
    for (QLineEdit *e : {m_nazwisko, m_imie})
        connect(e, &QLineEdit::textEdited, this, [this] {
            // textEdited fires only for the user's typing. A name filled in by wstawGoscia()
            // through setText() therefore keeps its base source and address.
            if (m_r.zrodlo == Zrodlo::BazaGosci) {
                m_r.zrodlo = Zrodlo::Wpisany;
                m_r.adres.clear();
                m_r.miejscowosc.clear();
                m_r.wojewodztwo.clear();
                pokazAdres();
            }
        });
    setMinimumWidth(560);
}

// Only stored here; nothing is shown until FormCreate() runs.
void Trezerwacja_f::ustaw(const Rezerwacja &r, bool nowa)
{
    m_r = r;
    m_nowa = nowa;
}

bool Trezerwacja_f::FormCreate()
{
    // The title and header show the reservation number only for a stored reservation, plus the
    // stay ID once one is linked.
    setWindowTitle(m_nowa ? QStringLiteral("Nowa rezerwacja") : QStringLiteral("Rezerwacja nr %1").arg(m_r.numer));
    m_numer->setText(m_nowa ? QStringLiteral("Nowa rezerwacja")
                            : QStringLiteral("Rezerwacja nr %1%2").arg(m_r.numer).arg(
                                  m_r.idPobytu.isEmpty() ? QString() : QStringLiteral(", pobyt ID ") + m_r.idPobytu));
    m_apartament->clear();
    for (const Apartament &a : m_sesja.terminarz.apartamenty())
        m_apartament->addItem(a.lozka > 0 ? QStringLiteral("%1 (łóżek: %2)").arg(a.numer).arg(a.lozka) : a.numer, a.numer);
    // When the terminarz knows the reservation's apartment, its own numer is looked up, because
    // that is the value the combo items carry. Otherwise the raw text is looked up. An apartment
    // missing from the list gives -1, which leaves the combo with nothing selected.
    const int i = m_apartament->findData(m_sesja.terminarz.wiersz(m_r.apartament) >= 0
                                             ? m_sesja.terminarz.apartamenty()[m_sesja.terminarz.wiersz(m_r.apartament)].numer
                                             : m_r.apartament);
    m_apartament->setCurrentIndex(i);
    m_nazwisko->setText(m_r.nazwisko);
    m_imie->setText(m_r.imie);
    m_telefon->setText(m_r.telefon);
    m_poczta->setText(m_r.poczta);
    // The stored count is clamped into the spin box range 1–99, so a value of 0 is shown as 1.
    m_osoby->setValue(qBound(1, int(m_r.osoby), 99));
    m_przyjazd->setDate(m_r.przyjazd);
    m_wyjazd->setDate(m_r.wyjazd);
    // A zero amount shows as an empty field, not as a zero.
    m_cena->setText(m_r.cenaGrosze ? tekstKwoty(m_r.cenaGrosze, 0) : QString());
    m_zadatek->setText(m_r.zadatekGrosze ? tekstKwoty(m_r.zadatekGrosze, 0) : QString());
    m_dataZadatku->setText(m_r.dataZadatku.isValid() ? tekstDaty(m_r.dataZadatku) : QString());
    m_status->setCurrentIndex(m_status->findData(int(m_r.status)));
    m_uwagi->setText(m_r.uwagi);
    // Checked in or cancelled: the status is set by the check-in and the cancelling only.
    const bool zameldowana = m_r.status == Status::Zameldowana;
    // The Zameldowana and Anulowana items can be chosen only while they already are the current
    // status. For example, a Potwierdzona reservation can be switched to Zadatek but not to
    // Anulowana; that takes the Anuluj button.
    for (int s : {int(Status::Zameldowana), int(Status::Anulowana)})
        if (auto *model = qobject_cast<QStandardItemModel *>(m_status->model()))
            model->item(m_status->findData(s))->setEnabled(m_r.status == Status(s));
    // A checked-in reservation keeps its status, apartment and dates. The names, amounts and notes
    // stay editable.
    m_status->setEnabled(!zameldowana);
    m_apartament->setEnabled(!zameldowana);
    m_przyjazd->setEnabled(!zameldowana);
    m_wyjazd->setEnabled(!zameldowana);
    // Check-in and saving are both refused while the terminarz is read-only. Cancelling needs a
    // reservation that is already stored.
    m_zamelduj->setEnabled(!zameldowana && m_r.status != Status::Anulowana && !m_sesja.terminarz.tylkoDoOdczytu());
    m_anuluj->setEnabled(!m_nowa && !zameldowana && m_r.status != Status::Anulowana);
    m_zapisz->setEnabled(!m_sesja.terminarz.tylkoDoOdczytu());
    pokazAdres();
    przelicz();
    m_nazwisko->setFocus();
    return true;
}

void Trezerwacja_f::pokazAdres()
{
    // Only the parts with a non-space character are joined. For example, an address and a province
    // with an empty town give "address, province", with no empty slot between them.
    const QString adres = QStringList({m_r.adres, m_r.miejscowosc, m_r.wojewodztwo}).filter(QRegularExpression(QStringLiteral("\\S"))).join(QStringLiteral(", "));
    m_adres->setText(m_r.zrodlo == Zrodlo::BazaGosci ? QStringLiteral("Z bazy gości: ") + adres
                     : m_r.zrodlo == Zrodlo::Import ? QStringLiteral("Z kalendarza portalu")
                                                    : QString());
}

void Trezerwacja_f::przelicz()
{
    // The nights are the day difference between the dates; a departure four days after the arrival
    // gives "nocy: 4". A departure before the arrival gives a negative count, which is shown as it
    // is.
    const qint64 noce = m_przyjazd->date().daysTo(m_wyjazd->date());
    m_noce->setText(QStringLiteral("nocy: %1").arg(noce));
    qint64 cena = 0;
    // The total appears only when the price parses and there is at least one night. It is nights
    // times the price per night, so an unparsable price or zero nights leaves the label empty.
    m_razem->setText(kwota(m_cena->text(), cena) && noce > 0 ? QStringLiteral("razem: %1").arg(tekstKwoty(noce * cena, 0))
                                                             : QString());
}

QString Trezerwacja_f::model(Rezerwacja &r) const
{
    // Starting from a copy of m_r keeps the fields the form does not show, such as the number, the
    // stay ID, the source and the base address.
    r = m_r;
    r.nazwisko = m_nazwisko->text().trimmed();
    r.imie = m_imie->text().trimmed();
    r.telefon = m_telefon->text().trimmed();
    r.poczta = m_poczta->text().trimmed();
    r.osoby = m_osoby->value();
    r.apartament = m_apartament->currentData().toString();
    r.przyjazd = m_przyjazd->date();
    r.wyjazd = m_wyjazd->date();
    r.status = Status(m_status->currentData().toInt());
    r.uwagi = m_uwagi->text();
    // The checks stop at the first failure, and r is then only partly filled. The price is checked
    // before the deposit, and the deposit before its date.
    if (!kwota(m_cena->text(), r.cenaGrosze))
        return QStringLiteral("Cena za dobę „%1” nie jest kwotą.").arg(m_cena->text());
    if (!kwota(m_zadatek->text(), r.zadatekGrosze))
        return QStringLiteral("Zadatek „%1” nie jest kwotą.").arg(m_zadatek->text());
    const QString data = m_dataZadatku->text().trimmed();
    r.dataZadatku = czytajDate(data);
    // An empty deposit date is allowed and stays invalid. Text that does not read as a date is an
    // error.
    if (!data.isEmpty() && !r.dataZadatku.isValid())
        return QStringLiteral("Data zadatku „%1” nie jest datą RRRR-MM-DD z lat %2–%3.").arg(data).arg(PierwszyRok).arg(OstatniRok);
    // Any remaining checks come from usterkaRezerwacji; an empty text means r may be written.
    return usterkaRezerwacji(r);
}

bool Trezerwacja_f::zapisz(Rezerwacja &zapisana)
{
    // Each failure path has already told the user, so callers only need the bool.
    const QString usterka = model(zapisana);
    if (!usterka.isEmpty()) {
        dialogi().informacja(usterka);
        return false;
    }
    // A stored reservation that is unchanged is not written, and zapisano is not emitted. The
    // result is still true, with zapisana holding the reservation as read.
    if (!m_nowa && zapisana == m_r)
        return true; // nothing changed
    QString odmowa;
    // A new reservation is added; a stored one is changed from m_r, the version the form was
    // opened with. A failed Wynik is a file error, while a non-empty odmowa is a refusal by the
    // store's own checks.
    const Wynik w = m_nowa ? m_sesja.rezerwacje.dodaj(zapisana, odmowa) : m_sesja.rezerwacje.zmien(m_r, zapisana, odmowa);
    if (!w) {
        pokazBladPliku(w);
        return false;
    }
    if (!odmowa.isEmpty()) {
        dialogi().informacja(odmowa);
        return false;
    }
    // From here the form holds the written version, so a later save or check-in in the same
    // opening changes that version instead of adding a second reservation.
    m_r = zapisana;
    m_nowa = false;
    emit zapisano(zapisana.numer);
    return true;
}

void Trezerwacja_f::ZapiszClick()
{
    Rezerwacja r;
    if (zapisz(r))
        zamknij();
}

void Trezerwacja_f::ZameldujClick()
{
    Rezerwacja r, po;
    // The check-in always works on the reservation as saved. If the user's changes cannot be
    // saved, no check-in happens.
    if (!zapisz(r))
        return;
    if (zameldujZPytaniem(m_sesja, r, po)) {
        // zapisano may already have been emitted by zapisz(); this second signal carries the
        // number after the check-in.
        emit zapisano(po.numer);
        zamknij();
    }
}

void Trezerwacja_f::AnulujClick()
{
    if (!dialogi().pytanie(QStringLiteral("Anulować rezerwację nr %1 (%2)? Zostanie zachowana w pliku jako anulowana.")
                               .arg(m_r.numer)
                               .arg(m_r.gosc())))
        return;
    Rezerwacja po;
    QString odmowa;
    // The cancel uses m_r, the stored version, so edits typed into the form are not saved with it.
    const Wynik w = m_sesja.rezerwacje.anuluj(m_r, po, odmowa);
    if (!w) {
        pokazBladPliku(w);
        return;
    }
    if (!odmowa.isEmpty()) {
        dialogi().informacja(odmowa);
        return;
    }
    emit zapisano(po.numer);
    zamknij();
}

void Trezerwacja_f::ZBazyGosciClick() { emit bazaGosci(); }

void Trezerwacja_f::PowrotClick() { zamknij(); }

void Trezerwacja_f::wstawGoscia(const RekordGoscia &g)
{
    // setText() does not fire textEdited, so filling the names here does not reset the source set
    // just below.
    m_nazwisko->setText(g.tekst(RekordGoscia::Nazwisko));
    m_imie->setText(g.tekst(RekordGoscia::Imie));
    m_telefon->setText(g.tekst(RekordGoscia::Telefon));
    m_poczta->setText(g.tekst(RekordGoscia::Poczta));
    m_r.zrodlo = Zrodlo::BazaGosci;
    m_r.adres = g.tekst(RekordGoscia::Adres);
    m_r.miejscowosc = g.tekst(RekordGoscia::Miejscowosc);
    m_r.wojewodztwo = g.tekst(RekordGoscia::Wojewodztwo);
    pokazAdres();
    m_telefon->setFocus();
}

} // namespace kalendor
