#include "browser/okna/edytor_wpisu.h"

#include "browser/okna/przegladarka.h"
#include "browser/scalanie.h"
#include "common/okna/blad_pliku.h"
#include "common/okna/dialogi.h"

#include <QPushButton>

EdytorWpisu::EdytorWpisu(Przegladarka &przegladarka, FormularzWpisu &formularz, const MagazynWpisow &magazyn,
                         QPushButton *dodaj, QObject *rodzic)
    : QObject(rodzic), m_przegladarka(przegladarka), m_formularz(formularz), m_magazyn(magazyn), m_dodaj(dodaj)
{
    connect(&przegladarka, &Przegladarka::podstawDoFormatki, this, [this](const QByteArray &r) { m_formularz.pokaz(r); });
    connect(&przegladarka, &Przegladarka::czyscPola, this, [this] { m_formularz.czysc(); });
    connect(&przegladarka, &Przegladarka::zakonczDodawanie, this, &EdytorWpisu::zakonczDodawanie);
    connect(&przegladarka, &Przegladarka::wpisZmienionyGdzieIndziej, this, &EdytorWpisu::wpisZmienionyGdzieIndziej);
    connect(&przegladarka, &Przegladarka::wpisZniknal, this, &EdytorWpisu::wpisZniknal);
}

void EdytorWpisu::zakonczDodawanie()
{
    m_dodawanie = false;
    m_dodaj->setText(QStringLiteral("Dodaj wpis"));
    m_dodaj->setAccessibleName(m_dodaj->text());
    emit dodawanieZmienione(false);
}

// "Dodaj wpis" or, while adding, "Zaniechaj": the user begins a new record or gives it up.
void EdytorWpisu::SpeedButton7Click()
{
    if (m_tylkoDoOdczytu)
        return;
    if (m_dodawanie) {
        m_przegladarka.listaClick();
        zakonczDodawanie();
        return;
    }
    if (!m_przegladarka.mozeOpuscic())
        return;
    // A refused new record (an identifier that cannot be taken) leaves the form and the record shown
    // exactly as they were, and adding does not begin.
    const WynikZ<QByteArray> nowy = m_magazyn.nowyWpis();
    if (!nowy) {
        Wynik w = nowy.wynik();
        w.powod += QStringLiteral(" Nowego wpisu nie rozpoczęto: formularz pokazuje nadal wpis zaznaczony na liście.");
        pokazBladPliku(w);
        return;
    }
    m_formularz.pokazNowy(*nowy);
    m_dodawanie = true;
    m_dodaj->setText(QStringLiteral("Zaniechaj"));
    m_dodaj->setAccessibleName(m_dodaj->text());
    emit dodawanieZmienione(true);
}

// "Zapisz": the user saves the new record or the changes of the record shown.
void EdytorWpisu::SpeedButton5Click()
{
    if (m_tylkoDoOdczytu)
        return;
    const bool nowy = m_dodawanie;
    // Changes are written over the record of the selected line; with none selected there is none.
    if (!nowy && !m_przegladarka.wybranoWpis())
        return;
    const Przegladarka::Zajecie zajecie(m_przegladarka);
    if (!dialogi().pytanie(nowy ? QStringLiteral("Zapisać nowe dane ?") : QStringLiteral("Zapisać zmiany w danych ?"))) {
        m_przegladarka.listaClick();
        zakonczDodawanie();
        return;
    }
    const QByteArray przeczytany = m_przegladarka.biezacyRekord();
    const QByteArray rekord = m_formularz.podstawDoPliku(nowy ? QByteArray() : przeczytany);
    qint64 gdzie = -1;
    if (nowy) {
        if (Wynik w = m_magazyn.zapiszNowyWpis(rekord); !w) {
            pokazBladPliku(w);
            return;
        }
        if (Wynik w = m_przegladarka.dopisz(rekord); !w) {
            pokazBladPliku(w);
            return;
        }
    } else {
        // Written where the record is now; another desk's change of it is merged, and where both changed
        // one field the user chooses (the question shows both texts).
        const ParametryPrzegladarki &p = m_przegladarka.parametry();
        ZmianaWpisu z;
        QByteArray podstawa = przeczytany, moj = rekord;
        qint64 k = m_przegladarka.biezacyIndeks();
        bool zapytano = false;
        for (;;) {
            if (Wynik w = m_przegladarka.zapiszZmiane(k, podstawa, moj, z); !w) {
                pokazBladPliku(w);
                return;
            }
            if (z.gdzie < 0) {
                m_przegladarka.odswiezPoNieodnalezieniu(z.gdzie);
                return;
            }
            if (z.zapisany)
                break;
            const ScalenieWpisu s = scalWpis(p, podstawa, moj, z.naDysku);
            const bool moje = dialogi().pytanie(pytanieOKonflikt(p, s, moj, z.naDysku));
            zapytano = true;
            moj = scalWpis(p, podstawa, moj, z.naDysku, moje).rekord;
            podstawa = z.naDysku;
            k = z.gdzie;
        }
        if (!zapytano && !z.zInnego.isEmpty())
            dialogi().informacja(informacjaOScaleniu(p, scalWpis(p, podstawa, moj, z.naDysku)));
        gdzie = z.gdzie;
    }
    if (!m_przegladarka.budujListe()) // the browser has shown the error
        return;
    m_przegladarka.zaznacz(nowy ? m_przegladarka.liczbaLinii() - 1 : m_przegladarka.liniaPozycji(gdzie));
    m_przegladarka.listaClick();
    zakonczDodawanie();
    emit zapisano();
}

// "Usuń z listy": the user deletes the record shown.
void EdytorWpisu::SpeedButton4Click()
{
    if (!m_tylkoDoOdczytu)
        m_przegladarka.usunWpis();
}

// "Zapamiętaj wpis": the user keeps the form's record aside.
void EdytorWpisu::e1Click()
{
    const QByteArray rekord = m_formularz.podstawDoPliku(m_dodawanie ? QByteArray() : m_przegladarka.biezacyRekord());
    if (Wynik w = m_magazyn.zapamietaj(rekord); !w)
        pokazBladPliku(w);
}

// "Wstaw wpis": the user puts the record kept aside on the form; it reaches the base only through "Zapisz".
void EdytorWpisu::e2Click()
{
    if (!m_przegladarka.mozeOpuscic())
        return;
    const WynikZ<QByteArray> r = m_magazyn.zapamietany();
    if (!r) {
        pokazBladPliku(r);
        return;
    }
    m_formularz.pokaz(*r);
    m_formularz.oznaczZmieniony();
}

void EdytorWpisu::wpisZmienionyGdzieIndziej(const QByteArray &teraz)
{
    // Unsaved edits stay on the form; "Zapisz" merges them with the other desk's change.
    if (m_dodawanie || m_formularz.zmieniony())
        return;
    m_przegladarka.przyjmijWczytany(teraz);
    m_formularz.odswiez(teraz);
}

void EdytorWpisu::wpisZniknal(qint64 gdzie)
{
    if (m_dodawanie)
        return;
    const QString co = gdzie == plik::Niejednoznaczny
                           ? QStringLiteral("Wpisu pokazanego w formularzu nie można już jednoznacznie odnaleźć w bazie "
                                            "(zmieniono ją na innym stanowisku).")
                           : QStringLiteral("Wpis pokazany w formularzu został w międzyczasie usunięty lub zmieniony na "
                                            "innym stanowisku.");
    if (m_formularz.zmieniony()) {
        dialogi().informacja(co + QStringLiteral(" Wpisane zmiany zostają w formularzu: można je zapamiętać "
                                                 "(Edycja, Zapamiętaj wpis) i wstawić do nowego wpisu."));
        return;
    }
    m_formularz.czysc();
    if (m_przegladarka.liczbaLinii() > 0) {
        m_przegladarka.zaznacz(0);
        m_przegladarka.listaClick();
    }
    dialogi().informacja(co + QStringLiteral(" Formularz pokazuje pierwszy wpis listy."));
}
