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

Wynik Tbaza_f::zapiszWBazie(bool nowy, const QByteArray &rekord, qint64 &pozycja)
{
    pozycja = m_przegladarka->biezacyIndeks();
    return nowy ? rejestr().dopisz(rekord) : rejestr().zapisz(pozycja, rekord);
}

void Tbaza_f::SpeedButton7Click()
{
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
        qint64 pozycja = 0;
        if (Wynik w = zapiszWBazie(nowy, m_rekord, pozycja); !w) {
            pokazBladPliku(w);
            return;
        }
        if (!m_przegladarka->budujListe()) // the browser has shown the error
            return;
        m_przegladarka->zaznacz(nowy ? m_przegladarka->liczbaLinii() - 1 : static_cast<int>(pozycja));
    }
    m_przegladarka->listaClick();
    zakonczDodawanie();
}

void Tbaza_f::SpeedButton4Click() { m_przegladarka->usunWpis(); }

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
    if (m_dodawanie || m_zestaw.archiwum || !m_przegladarka->wybranoWpis())
        return;
    if (!dialogi().pytanie(QStringLiteral(
            "Wymeldowanie spowoduje przeniesienia wpisu do archiwum z jednoczesnym wykasowaniem danych w bazie "
            "apartamentów. Kontynuować operację wymeldowania? ?")))
        return;
    const RekordPobytu pobyt = rekordZFormularza(QByteArray(RekordPobytu::Rozmiar, '\0'));
    if (Wynik w = rejestr().doArchiwum(pobyt.bajty()); !w) {
        pokazBladPliku(w);
        return;
    }
    const QString apartament = m_pola[RekordPobytu::Apartament]->text();
    CzyscPola();
    m_pola[RekordPobytu::Apartament]->setText(apartament);
    qint32 c = 0;
    if (Wynik w = rejestr().wezIdentyfikator(c); !w) {
        pokazBladPliku(w);
        return;
    }
    m_label12->setText(QString::number(c));
    RekordPobytu pusty;
    pusty.ustaw(RekordPobytu::Id, identyfikator());
    pusty.ustaw(RekordPobytu::Apartament, apartament);
    qint64 pozycja = 0;
    if (Wynik w = zapiszWBazie(false, pusty.bajty(), pozycja); !w) {
        pokazBladPliku(w);
        return;
    }
    if (!m_przegladarka->budujListe()) // the browser has shown the error
        return;
    m_przegladarka->listaClick();
}
