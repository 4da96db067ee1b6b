// The life of an entry: add, save, delete, remember and insert (the record editor), check-out, and the
// guest exchange of the form.
#include "browser/okna/przegladarka.h"
#include "browser/scalanie.h"
#include "browser/silnik_listy.h"
#include "common/okna/blad_pliku.h"
#include "common/okna/dialogi.h"
#include "lokatio/okna/baza.h"
#include "lokatio/okna/panel_kosztow.h"
#include "lokatio/okna/wymiana_gosci.h"

#include <QPushButton>

bool Tbaza_f::dodawanie() const { return m_edytor->dodawanie(); }

void Tbaza_f::SpeedButton7Click() { m_edytor->SpeedButton7Click(); }

void Tbaza_f::SpeedButton5Click()
{
    // The stay shown again after saving shows its summary: unsaved cost lines are asked about first.
    if (m_panelKosztow->mozeOpuscic())
        m_edytor->SpeedButton5Click();
}

void Tbaza_f::SpeedButton4Click() { m_edytor->SpeedButton4Click(); }

void Tbaza_f::e1Click() { m_edytor->e1Click(); }

void Tbaza_f::e2Click() { m_edytor->e2Click(); }

// "Wstaw dane": the user picks a guest of the guest base for the form.
void Tbaza_f::SpeedButton23Click() { m_wymiana->SpeedButton23Click(); }

// "Dopisz dane": the user adds the form's guest to the guest base.
void Tbaza_f::SpeedButton24Click() { m_wymiana->SpeedButton24Click(m_pobyt.gosc()); }

// "Wymeldowanie": the user checks the guest out.
void Tbaza_f::SpeedButton22Click()
{
    // Offered only for a stored entry of the current base: during adding the form holds an unsaved
    // entry and the current record index names another one.
    if (m_edytor->dodawanie() || m_zestaw.archiwum || m_tylkoDoOdczytu || !m_przegladarka->wybranoWpis())
        return;
    if (!m_panelKosztow->mozeOpuscic())
        return;
    if (!dialogi().pytanie(QStringLiteral(
            "Wymeldowanie spowoduje przeniesienia wpisu do archiwum z jednoczesnym wykasowaniem danych w bazie "
            "apartamentów. Kontynuować operację wymeldowania? ?")))
        return;
    const Przegladarka::Zajecie zajecie(*m_przegladarka);
    // The stay as the form holds it goes to the archive (the price as typed); the entry it came from is
    // emptied wherever it stands now, or nothing happens. When another desk changed the entry since it was
    // shown, the archived stay is the form's merged with that change (the user settles a field both
    // changed), never the stale copy.
    const ParametryPrzegladarki &p = m_przegladarka->parametry();
    QByteArray przeczytany = m_przegladarka->biezacyRekord();
    QByteArray pobyt = m_pobyt.doRekorduJakWpisano();
    qint64 k = m_przegladarka->biezacyIndeks();
    qint32 c = 0;
    qint64 gdzie = 0;
    for (;;) {
        const QString apartament = RekordPobytu(pobyt).tekst(RekordPobytu::Apartament);
        QByteArray naDysku;
        if (Wynik w = m_rejestr.wymelduj(k, przeczytany, pobyt, apartament, c, gdzie, &naDysku); !w) {
            pokazBladPliku(w);
            return;
        }
        if (gdzie < 0) {
            m_przegladarka->odswiezPoNieodnalezieniu(gdzie);
            return;
        }
        if (naDysku.isEmpty())
            break;
        const QByteArray moj = m_pobyt.doRekorduJakWpisano(przeczytany);
        ScalenieWpisu s = scalWpis(p, przeczytany, moj, naDysku);
        if (!s.konflikty.isEmpty())
            s = scalWpis(p, przeczytany, moj, naDysku, dialogi().pytanie(pytanieOKonflikt(p, s, moj, naDysku)));
        pobyt = Pobyt::zRekordu(s.rekord).doRekorduJakWpisano();
        przeczytany = naDysku;
        k = gdzie;
    }
    const QString apartament = RekordPobytu(pobyt).tekst(RekordPobytu::Apartament);
    CzyscPola();
    m_pobyt.ustaw(RekordPobytu::Apartament, apartament);
    m_pobyt.ustaw(RekordPobytu::Id, QString::number(c));
    pokazPobyt();
    if (!m_przegladarka->budujListe()) // the browser has shown the error
        return;
    m_przegladarka->listaClick();
}
