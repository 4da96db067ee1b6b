/*
 * Searches the data root for one person's data, or for guests and stays past the retention years,
 * and lists every place found, with printing, export and erasure of what was found. Both views
 * keep their state in m_przeszukanie (the plan and its hits), m_widok and m_lataWidoku; pokaz
 * replaces that state and ustawPrzyciski derives the enabled buttons from it. Printing and export
 * search again first, so they follow the files as they are now. Erasing prepares the change
 * without writing, asks with its counts and the oldest copy's time, erases under the file locks
 * and then searches again. File work runs under a wait cursor.
 */
#include "klienci/okna/dane_osobowe.h"

#include "common/okna/blad_pliku.h"
#include "common/okna/czcionka_druku.h"
#include "common/okna/dialogi.h"
#include "common/okna/kontrolki.h"
#include "common/okna/wydruk.h"
#include "common/sesja.h"
#include "common/zegar.h"
#include "klienci/dane_osobowe_informacja.h"
#include "klienci/dane_osobowe_przechowywanie.h"
#include "klienci/dane_osobowe_usuwanie.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace dane_osobowe;

namespace klienci {

namespace {
// The wait cursor while the files are read, given back however the handler ends.
struct Praca {
    // Held in a short block around the file work only, so the cursor is normal again before any
    // dialog, and is restored even when that work ends early.
    Praca() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Praca() { QApplication::restoreOverrideCursor(); }
};

// Counts the hits and the distinct files among them: 5 hits in 2 files gives "5 miejsc w 2
// plikach", and one hit gives "1 miejsce w 1 pliku".
QString opisMiejsc(const Przeszukanie &p)
{
    QStringList pliki;
    for (const Trafienie &t : p.trafienia)
        pliki.append(t.plik);
    pliki.removeDuplicates();
    return QStringLiteral("%1 w %2")
        .arg(liczba(int(p.trafienia.size()), QStringLiteral("miejsce"), QStringLiteral("miejsca"), QStringLiteral("miejsc")),
             liczba(int(pliki.size()), QStringLiteral("pliku"), QStringLiteral("plikach"), QStringLiteral("plikach")));
}
} // namespace

Tdane_osobowe_f::Tdane_osobowe_f(Sesja &sesja, QWidget *parent)
    : OknoPomocnicze(parent, Qt::WindowCloseButtonHint), m_sesja(sesja)
{
    using namespace kontrolki;
    setObjectName(QStringLiteral("dane_osobowe_f"));
    setWindowTitle(QStringLiteral("Dane osobowe gości"));
    setFixedSize(900, 610);

    QWidget *osoba = grupa(this, QStringLiteral("grupaOsoby"), QStringLiteral("Szukana osoba"), {10, 8, 880, 96});
    // Puts the caption at (x, y + 2), 95 wide, and the edit 100 to the right of it; the caption's
    // mnemonic focuses the edit.
    const auto poleZEtykieta = [osoba](const QString &nazwa, const QString &podpis, int x, int y, int szerokosc) {
        QLabel *l = etykieta(osoba, nazwa + QStringLiteral("_etykieta"), podpis, {x, y + 2, 95, 22});
        QLineEdit *e = pole(osoba, nazwa, bezMnemonika(podpis), {x + 100, y, szerokosc, 24});
        l->setBuddy(e);
        return e;
    };
    m_nazwisko = poleZEtykieta(QStringLiteral("nazwisko"), QStringLiteral("&Nazwisko"), 12, 26, 230);
    m_imie = poleZEtykieta(QStringLiteral("imie"), QStringLiteral("&Imię"), 360, 26, 200);
    m_telefon = poleZEtykieta(QStringLiteral("telefon"), QStringLiteral("&Telefon"), 12, 60, 230);
    m_poczta = poleZEtykieta(QStringLiteral("poczta"), QStringLiteral("&E-mail"), 360, 60, 200);
    // Only the surname is required by SzukajClick; phone and e-mail narrow the search when given.
    for (QLineEdit *e : {m_telefon, m_poczta})
        e->setPlaceholderText(QStringLiteral("nieobowiązkowo"));
    m_szukaj = przycisk(osoba, QStringLiteral("Szukaj"), QStringLiteral("&Szukaj"), {700, 26, 160, 30});

    m_opis = etykietaWartosci(this, QStringLiteral("opisWyniku"), {}, {12, 108, 876, 22});
    m_lista = tabela(this, QStringLiteral("trafienia"), QStringLiteral("Miejsca danych osobowych"),
                     {QStringLiteral("Plik"), QStringLiteral("Miejsce"), QStringLiteral("Dane"),
                      QStringLiteral("Po usunięciu")},
                     {10, 132, 880, 296});
    m_lista->header()->resizeSection(0, 220);
    m_lista->header()->resizeSection(1, 110);
    m_lista->header()->resizeSection(2, 330);
    m_drukuj = przycisk(this, QStringLiteral("DrukujInformacje"), QStringLiteral("&Drukuj informację…"), {10, 436, 210, 30});
    m_eksport = przycisk(this, QStringLiteral("Eksportuj"), QStringLiteral("Eks&port CSV i JSON"), {228, 436, 210, 30});
    m_usun = przycisk(this, QStringLiteral("UsunDane"), QStringLiteral("&Usuń dane osoby…"), {446, 436, 210, 30});

    QWidget *przechowywanie = grupa(this, QStringLiteral("grupaPrzechowywania"),
                                    QStringLiteral("Przechowywanie danych osobowych"), {10, 476, 880, 84});
    QLabel *l = etykieta(przechowywanie, QStringLiteral("Label2"), QStringLiteral("&Lat po końcu roku pobytu:"),
                         {12, 28, 190, 22});
    m_lata = pole(przechowywanie, QStringLiteral("lata"), QStringLiteral("Lat po końcu roku pobytu"), {204, 26, 50, 24});
    // lata() checks the range again, since a button can be clicked while the edit holds empty or
    // partial text that the validator lets through.
    m_lata->setValidator(new QIntValidator(1, NajwiecejLat, m_lata));
    l->setBuddy(m_lata);
    m_zapiszLata = przycisk(przechowywanie, QStringLiteral("ZapiszLata"), QStringLiteral("&Zapisz"), {262, 23, 90, 30});
    m_pokazPoTerminie = przycisk(przechowywanie, QStringLiteral("PokazPoTerminie"),
                                 QStringLiteral("P&okaż dane po terminie"), {380, 23, 230, 30});
    m_usunPoTerminie = przycisk(przechowywanie, QStringLiteral("UsunPoTerminie"),
                                QStringLiteral("Usuń dane po te&rminie…"), {618, 23, 240, 30});
    etykieta(przechowywanie, QStringLiteral("Label3"),
             QStringLiteral("Goście z bazy gości bez żadnego pobytu nie mają daty pobytu i nie są tu pokazywani."),
             {12, 58, 850, 20});
    m_koniec = przycisk(this, QStringLiteral("Koniec"), QStringLiteral("&Koniec"), {760, 570, 130, 30});

    // Enter in any of the person's edits searches; Enter in the years edit shows what is past the
    // retention.
    for (QLineEdit *e : {m_nazwisko, m_imie, m_telefon, m_poczta})
        connect(e, &QLineEdit::returnPressed, this, &Tdane_osobowe_f::SzukajClick);
    connect(m_lata, &QLineEdit::returnPressed, this, &Tdane_osobowe_f::PokazPoTerminieClick);
    connect(m_szukaj, &QPushButton::clicked, this, &Tdane_osobowe_f::SzukajClick);
    connect(m_drukuj, &QPushButton::clicked, this, &Tdane_osobowe_f::DrukujInformacjeClick);
    connect(m_eksport, &QPushButton::clicked, this, &Tdane_osobowe_f::EksportujClick);
    connect(m_usun, &QPushButton::clicked, this, &Tdane_osobowe_f::UsunDaneClick);
    connect(m_zapiszLata, &QPushButton::clicked, this, &Tdane_osobowe_f::ZapiszLataClick);
    connect(m_pokazPoTerminie, &QPushButton::clicked, this, &Tdane_osobowe_f::PokazPoTerminieClick);
    connect(m_usunPoTerminie, &QPushButton::clicked, this, &Tdane_osobowe_f::UsunPoTerminieClick);
    connect(m_koniec, &QPushButton::clicked, this, &Tdane_osobowe_f::KoniecClick);
    ustawPrzyciski();
}

bool Tdane_osobowe_f::FormCreate()
{
    // If the file is damaged or unreadable, the error is shown and the default number of years
    // stays; the method returns true in every case.
    int lata = DomyslneLata;
    pokazBladPliku(czytajLataPrzechowywania(m_sesja.korzen(), lata)); // a damaged file: the default is shown
    m_lata->setText(QString::number(lata));
    ustawPrzyciski();
    return true;
}

void Tdane_osobowe_f::otworzDla(const Osoba &osoba)
{
    // The fields are trimmed, and the search runs at once, so the window opens already showing the
    // person's places.
    m_nazwisko->setText(osoba.nazwisko.trimmed());
    m_imie->setText(osoba.imie.trimmed());
    m_telefon->setText(osoba.telefon.trimmed());
    m_poczta->setText(osoba.poczta.trimmed());
    otworz();
    SzukajClick();
    m_lista->setFocus();
}

void Tdane_osobowe_f::otworzPrzechowywanie()
{
    otworz();
    PokazPoTerminieClick();
    m_lata->setFocus();
}

void Tdane_osobowe_f::ustawPrzyciski()
{
    // Printing, export and erasing of a person need the person view with at least one hit; erasing
    // past the term needs its own view with hits.
    const bool osoba = m_widok == Widok::Osoba && !m_przeszukanie.trafienia.isEmpty();
    m_drukuj->setEnabled(osoba);
    m_eksport->setEnabled(osoba);
    m_usun->setEnabled(osoba);
    m_usunPoTerminie->setEnabled(m_widok == Widok::PoTerminie && !m_przeszukanie.trafienia.isEmpty());
}

void Tdane_osobowe_f::pokaz(const Przeszukanie &p, Widok w)
{
    // The shown search and the view are replaced together, and the buttons are updated at the end,
    // so they always match the list.
    m_przeszukanie = p;
    m_widok = w;
    m_lista->clear();
    for (const Trafienie &t : p.trafienia) {
        auto *e = new QTreeWidgetItem(m_lista, {t.plik, t.miejsce, t.opis, t.skutek});
        QStringList dane{t.rola};
        // The tooltip, set on all four columns, shows the hit's role and then one line per field
        // as "nazwa: wartosc", or just the value when the name is empty.
        for (const PoleDanych &d : t.dane)
            dane.append(d.nazwa.isEmpty() ? d.wartosc : d.nazwa + QStringLiteral(": ") + d.wartosc);
        for (int k = 0; k < 4; ++k)
            e->setToolTip(k, dane.join('\n'));
    }
    if (m_lista->topLevelItemCount() > 0)
        m_lista->setCurrentItem(m_lista->topLevelItem(0));
    QString opis;
    // No view gives an empty description; an empty result gets a "nothing found" text for its
    // view; otherwise the person or the past-retention counts are shown with the places.
    if (w == Widok::Brak)
        opis.clear();
    else if (p.trafienia.isEmpty())
        opis = w == Widok::Osoba ? QStringLiteral("Nie znaleziono danych tej osoby.")
                                 : QStringLiteral("Nie ma danych po terminie przechowywania (%1 lat).").arg(m_lataWidoku);
    else if (w == Widok::Osoba)
        opis = QStringLiteral("Dane osoby %1: %2.").arg(m_przeszukanie.plan.osoby.value(0).opis(), opisMiejsc(p));
    else
        opis = QStringLiteral("Po terminie przechowywania (%1 lat): %2 w całości, %3; %4.")
                   .arg(m_lataWidoku)
                   .arg(liczba(int(p.plan.osoby.size()), QStringLiteral("osoba"), QStringLiteral("osoby"), QStringLiteral("osób")),
                        liczba(int(p.plan.pobyty.size()), QStringLiteral("pojedynczy pobyt"),
                               QStringLiteral("pojedyncze pobyty"), QStringLiteral("pojedynczych pobytów")),
                        opisMiejsc(p));
    // Files too large to search are named after the description in any view, so an empty result is
    // not mistaken for a full search.
    if (!p.pominiete.isEmpty())
        opis += QStringLiteral(" Pominięto pliki zbyt duże do przeszukania: %1.").arg(p.pominiete.join(QStringLiteral(", ")));
    m_opis->setText(opis);
    ustawPrzyciski();
}

bool Tdane_osobowe_f::szukajPonownie()
{
    Przeszukanie p;
    Wynik w;
    {
        Praca praca;
        w = znajdz(m_sesja.korzen(), m_przeszukanie.plan, p);
    }
    if (!w) {
        pokazBladPliku(w);
        pokaz({}, Widok::Brak);
        return false;
    }
    pokaz(p, m_widok);
    return true;
}

// Szukaj: the person of the four edits, everywhere.
void Tdane_osobowe_f::SzukajClick()
{
    const Osoba o{m_nazwisko->text().trimmed(), m_imie->text().trimmed(), m_telefon->text().trimmed(),
                  m_poczta->text().trimmed()};
    // Without a surname nothing is searched, and the previous result stays on screen.
    if (o.nazwisko.isEmpty()) {
        dialogi().informacja(QStringLiteral("Wpisz nazwisko szukanej osoby."));
        m_nazwisko->setFocus();
        return;
    }
    // One person and no single stays.
    m_przeszukanie.plan = Plan{{o}, {}};
    m_widok = Widok::Osoba;
    szukajPonownie();
}

std::optional<Informacja> Tdane_osobowe_f::informacjaTeraz()
{
    // Returns nothing outside the person view, when the new search fails, or when it finds
    // nothing.
    if (m_widok != Widok::Osoba || !szukajPonownie() || m_przeszukanie.trafienia.isEmpty())
        return std::nullopt;
    const WynikZ<DaneFirmy> firma = czytajAdministratora(m_sesja.korzen());
    pokazBladPliku(firma); // a damaged company file: the information goes out without the holder's name
    QDateTime kopia;
    if (Wynik w = najstarszaKopia(m_sesja.korzen(), kopia); !w)
        kopia = {}; // the copies' folder cannot be read: the information says copies may keep the data
    return informacja(m_przeszukanie, firma.wartoscLub(DaneFirmy{}), zegar().teraz(), kopia);
}

// Drukuj informację: what the files hold about the person now, printed (PDF and preview through the
// print dialog).
void Tdane_osobowe_f::DrukujInformacjeClick()
{
    const std::optional<Informacja> i = informacjaTeraz();
    if (!i)
        return;
    // i is captured by reference and is used only while drukuj runs; printing needs the print
    // font.
    drukuj([this, &i](Drukarka &d) {
        if (CzcionkaDruku czcionka; CzytajFonty(m_sesja, czcionka))
            drukujInformacje(d, *i, czcionka);
    }, QStringLiteral("informacja_o_danych_osobowych"));
}

// Eksport CSV i JSON: the same information into \Dokumenty.
void Tdane_osobowe_f::EksportujClick()
{
    const std::optional<Informacja> i = informacjaTeraz();
    if (!i)
        return;
    QStringList pliki;
    // On an error nothing is reported as saved; on success only the file names are listed, not
    // their folder.
    if (Wynik w = eksportuj(m_sesja.korzen(), *i, pliki); !w) {
        pokazBladPliku(w);
        return;
    }
    QStringList nazwy;
    for (const QString &p : pliki)
        nazwy.append(QFileInfo(p).fileName());
    dialogi().informacja(QStringLiteral("Zapisano w folderze Dokumenty:\n%1").arg(nazwy.join('\n')));
    szukajPonownie(); // the exports are places of the person's data too
}

// Returns true when any file was changed, including a run that failed partway, so the caller
// refreshes its view. Two cases change nothing: no places at all, or only files of kinds the
// programs do not know, and each gets its own message.
bool Tdane_osobowe_f::usun(const Plan &plan, const QString &czego, const QString &powod)
{
    const QString korzen = m_sesja.korzen();
    Usuniecie u;
    Wynik w;
    {
        Praca praca;
        w = przygotujUsuniecie(korzen, plan, u);
    }
    if (!w) {
        pokazBladPliku(w);
        return false;
    }
    if (u.puste()) {
        dialogi().informacja(u.bezZmian.isEmpty()
                                 ? QStringLiteral("Nie ma danych do usunięcia.")
                                 : QStringLiteral("Program nie może nic więcej usunąć: pozostałe miejsca to pliki, których "
                                                  "rodzaju nie zna; usuń z nich dane ręcznie."));
        return false;
    }
    QDateTime kopia;
    // A copy folder that cannot be read does not stop erasing; the question is told so through the
    // last argument.
    const Wynik wKopii = najstarszaKopia(korzen, kopia);
    if (!dialogi().pytanie(pytanieOUsuniecie(czego, u, kopia, !wKopii)))
        return false;
    Usuniecie wykonane;
    {
        Praca praca;
        // Erasing reads every file again under its lock, so what changes follows the disk at this
        // moment, not the preview u built above.
        w = dane_osobowe::usun(korzen, plan, zegar().teraz(), powod, wykonane);
    }
    if (!w) {
        pokazBladPliku(w);
        // After a failed write, the count of files already erased is given, since those stay
        // erased.
        if (!wykonane.puste())
            dialogi().informacja(QStringLiteral("Przed błędem zmieniono już %1. Usuń dane ponownie, gdy przyczyna "
                                                "błędu zostanie usunięta.")
                                     .arg(liczba(int(wykonane.pliki.size()), QStringLiteral("plik"), QStringLiteral("pliki"),
                                                 QStringLiteral("plików"))));
        return !wykonane.puste();
    }
    dialogi().informacja(QStringLiteral("Usunięto dane osobowe: %1 w %2.")
                             .arg(liczba(wykonane.zmiany(), QStringLiteral("zmiana"), QStringLiteral("zmiany"),
                                         QStringLiteral("zmian")),
                                  liczba(int(wykonane.pliki.size()), QStringLiteral("pliku"), QStringLiteral("plikach"),
                                         QStringLiteral("plikach"))));
    return true;
}

// Usuń dane osoby: the person found, erased everywhere after the question.
void Tdane_osobowe_f::UsunDaneClick()
{
    if (m_widok != Widok::Osoba)
        return;
    const Plan plan = m_przeszukanie.plan;
    // The question names the first person of the plan; the reason goes to the erasure log.
    if (usun(plan, QStringLiteral("dane osobowe: %1").arg(plan.osoby.value(0).opis()),
             QStringLiteral("na żądanie osoby")))
        szukajPonownie();
}

int Tdane_osobowe_f::lata()
{
    bool ok = false;
    // Trimmed before parsing: " 5 " gives 5, while "0", "abc" or a number above NajwiecejLat give
    // the notice, focus on the edit, and 0.
    const int n = m_lata->text().trimmed().toInt(&ok);
    if (ok && n >= 1 && n <= NajwiecejLat)
        return n;
    dialogi().informacja(QStringLiteral("Podaj liczbę lat przechowywania danych od 1 do %1.").arg(NajwiecejLat));
    m_lata->setFocus();
    return 0;
}

// Zapisz: the years of retention, kept in \Admini\przechowywanie.dat.
void Tdane_osobowe_f::ZapiszLataClick()
{
    // Invalid input writes nothing; a write error is shown.
    if (const int n = lata(); n > 0)
        pokazBladPliku(zapiszLataPrzechowywania(m_sesja.korzen(), n));
}

// Pokaż dane po terminie: the guests and stays past the retention, with every place of their data.
void Tdane_osobowe_f::PokazPoTerminieClick()
{
    const int n = lata();
    // Invalid years leave the current view as it is.
    if (n == 0)
        return;
    Plan plan;
    Przeszukanie p;
    Wynik w;
    {
        Praca praca;
        // Past-retention is counted from today's date; an empty plan skips the search, so the view
        // shows the "no data past the retention" text.
        w = planPoTerminie(m_sesja.korzen(), n, zegar().teraz().date(), plan);
        if (w && !plan.pusty())
            w = znajdz(m_sesja.korzen(), plan, p);
    }
    if (!w) {
        pokazBladPliku(w);
        pokaz({}, Widok::Brak);
        return;
    }
    // The plan is stored with the hits so the erase button acts on exactly what is shown.
    p.plan = plan;
    // The years of this view are kept for its descriptions and its erase question, even if the
    // edit is changed later.
    m_lataWidoku = n;
    pokaz(p, Widok::PoTerminie);
}

// Usuń dane po terminie: all of it in one step, after one question.
void Tdane_osobowe_f::UsunPoTerminieClick()
{
    // Acts only on a shown past-retention view whose plan is not empty.
    if (m_widok != Widok::PoTerminie || m_przeszukanie.plan.pusty())
        return;
    const Plan plan = m_przeszukanie.plan;
    const QString czego =
        QStringLiteral("dane osobowe po terminie przechowywania (%1 lat): %2 w całości i %3")
            .arg(m_lataWidoku)
            .arg(liczba(int(plan.osoby.size()), QStringLiteral("osobę"), QStringLiteral("osoby"), QStringLiteral("osób")),
                 liczba(int(plan.pobyty.size()), QStringLiteral("pojedynczy pobyt"), QStringLiteral("pojedyncze pobyty"),
                        QStringLiteral("pojedynczych pobytów")));
    // After erasing, the view is built again from the years now in the edit.
    if (usun(plan, czego, QStringLiteral("po terminie przechowywania, %1 lat").arg(m_lataWidoku)))
        PokazPoTerminieClick();
}

// Koniec: the window is hidden; what it found is kept for the next opening.
void Tdane_osobowe_f::KoniecClick() { zamknij(); }

} // namespace klienci
