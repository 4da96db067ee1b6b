// The life of an entry: add, save, delete, remember and insert, check-out.
#include "browser/okna/przegladarka.h"
#include "browser/silnik_listy.h"
#include "common/okna/dialogi.h"
#include "lokatio/okna/baza.h"
#include "lokatio/parametry_rejestru.h"
#include "common/okna/blad_pliku.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

void Tbaza_f::zakonczDodawanie()
{
    m_dodawanie = false;
    m_dodaj->setText(QStringLiteral("Dodaj wpis"));
    m_dodaj->setAccessibleName(QStringLiteral("Dodaj wpis"));
}

void Tbaza_f::SpeedButton7Click()
{
    if (m_tylkoDoOdczytu)
        return;
    emit kosztyDoWyczyszczenia();
    if (m_dodawanie) {
        m_przegladarka->listaClick();
        zakonczDodawanie();
        return;
    }
    // The identifier is taken now, under the counter's lock (c read, c + 1 written at once), so costs
    // typed for the new entry before "Zapisz" go to ledgers no other desktop's entry can be given.
    // "Zaniechaj" leaves the number unused.
    qint32 c = 0;
    if (Wynik w = rejestr().wezIdentyfikator(c); !w) {
        pokazBladPliku(w);
        return;
    }
    CzyscPola();
    m_dodawanie = true;
    m_dodaj->setText(QStringLiteral("Zaniechaj"));
    m_dodaj->setAccessibleName(QStringLiteral("Zaniechaj"));
    m_label12->setText(QString::number(c));
}

void Tbaza_f::SpeedButton5Click()
{
    if (m_tylkoDoOdczytu)
        return;
    const bool nowy = m_dodawanie;
    // Changes are written over the record of the selected line; with none selected there is none.
    if (!nowy && !m_przegladarka->wybranoWpis())
        return;
    const bool tak =
        dialogi().pytanie(nowy ? QStringLiteral("Zapisać nowe dane ?") : QStringLiteral("Zapisać zmiany w danych ?"));
    if (tak) {
        // The new entry carries the identifier shown: the one taken at "Dodaj wpis", or the remembered
        // entry's after "Wstaw wpis".
        PodstawDoPliku();
        if (nowy) {
            if (Wynik w = rejestr().zapiszNowyWpis(m_rekord); !w) {
                pokazBladPliku(w);
                return;
            }
        }
        // A changed entry is written where it stands now, which another desk may have moved.
        qint64 gdzie = 0;
        const Wynik w = nowy ? rejestr().dopisz(m_rekord)
                             : rejestr().zapiszWpis(m_przegladarka->biezacyIndeks(), m_przegladarka->biezacyRekord(),
                                                    m_rekord, gdzie);
        if (!w) {
            pokazBladPliku(w);
            return;
        }
        if (gdzie < 0) {
            m_przegladarka->odswiezPoNieodnalezieniu(gdzie);
            return;
        }
        if (!m_przegladarka->budujListe()) // the browser has shown the error
            return;
        m_przegladarka->zaznacz(nowy ? m_przegladarka->liczbaLinii() - 1 : m_przegladarka->liniaPozycji(gdzie));
    }
    m_przegladarka->listaClick();
    zakonczDodawanie();
}

void Tbaza_f::SpeedButton4Click()
{
    if (!m_tylkoDoOdczytu)
        m_przegladarka->usunWpis();
}

void Tbaza_f::e1Click()
{
    PodstawDoPliku();
    if (Wynik w = rejestr().zapamietaj(m_rekord); !w)
        pokazBladPliku(w);
}

void Tbaza_f::e2Click()
{
    QByteArray rekord;
    if (Wynik w = rejestr().czytajZapamietany(rekord); !w) {
        pokazBladPliku(w);
        return;
    }
    PodstawDoFormatki(rekord);
}

void Tbaza_f::SpeedButton22Click()
{
    // Offered only for a stored entry of the current base: during adding the form holds an unsaved
    // entry and the current record index names another one.
    if (m_dodawanie || m_zestaw.archiwum || m_tylkoDoOdczytu || !m_przegladarka->wybranoWpis())
        return;
    if (!dialogi().pytanie(QStringLiteral(
            "Wymeldowanie spowoduje przeniesienia wpisu do archiwum z jednoczesnym wykasowaniem danych w bazie "
            "apartamentów. Kontynuować operację wymeldowania? ?")))
        return;
    // The stay as the form holds it goes to the archive; the entry it came from is emptied wherever it
    // stands now (another desk may have sorted or deleted since it was shown), or nothing happens.
    const RekordPobytu pobyt = rekordZFormularza(QByteArray(RekordPobytu::Rozmiar, '\0'));
    const QString apartament = m_pola[RekordPobytu::Apartament]->text();
    qint32 c = 0;
    qint64 gdzie = 0;
    if (Wynik w = rejestr().wymelduj(m_przegladarka->biezacyIndeks(), m_przegladarka->biezacyRekord(), pobyt.bajty(),
                                     apartament, c, gdzie);
        !w) {
        pokazBladPliku(w);
        return;
    }
    if (gdzie < 0) {
        m_przegladarka->odswiezPoNieodnalezieniu(gdzie);
        return;
    }
    CzyscPola();
    m_pola[RekordPobytu::Apartament]->setText(apartament);
    m_label12->setText(QString::number(c));
    if (!m_przegladarka->budujListe()) // the browser has shown the error
        return;
    m_przegladarka->listaClick();
}
