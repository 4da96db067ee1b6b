/*
 * Runs the main reservation plan window: it navigates the PlanRezerwacji view, turns its signals
 * into reservation dialogs and store calls, and reads the files again when they change on disk.
 * FormCreate() must run first; it prepares the files and reads only the shown days before the
 * first paint. The first pomalowany signal then triggers a full read through odswiezPlan(). Each
 * change made from here (cancel, move, check-in, import) ends with odswiezPlan(), and every read
 * ends in pokazOdswiezenie(). Forms for one reservation, the arrivals list and the occupancy view
 * are not opened here; the window emits formularz, przyjazdy, oblozenie or apartamenty instead.
 */
#include "kalendor/okna/terminarz_f.h"

#include "common/obserwator_pliku.h"
#include "common/okna/aplikacja.h"
#include "common/okna/blad_pliku.h"
#include "common/okna/dialogi.h"
#include "common/okna/kontrolki.h"
#include "common/rekord_pobytu.h"
#include "common/sciezki.h"
#include "common/zegar.h"
#include "kalendor/daty.h"
#include "kalendor/ical.h"
#include "kalendor/okna/meldowanie.h"
#include "kalendor/pliki.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace kalendor {

namespace {
// Each colour comes from PlanRezerwacji::kolor for a bar with that status, so the legend matches
// the plan's colours. One more swatch is added for the stays kept in lokatio.
QString legenda()
{
    QString t;
    auto pole = [&t](const QColor &c, const QString &nazwa) {
        t += QStringLiteral("<span style=\"background-color:%1\">&nbsp;&nbsp;&nbsp;&nbsp;</span>&nbsp;%2&nbsp;&nbsp; ")
                 .arg(c.name(), nazwa);
    };
    for (Status s : {Status::Wstepna, Status::Potwierdzona, Status::Zadatek, Status::Zameldowana, Status::Anulowana}) {
        Pasek p;
        p.status = s;
        pole(PlanRezerwacji::kolor(p), nazwaStatusu(s));
    }
    Pasek p;
    p.rodzaj = Pasek::Rodzaj::Pobyt;
    pole(PlanRezerwacji::kolor(p), QStringLiteral("pobyt w lokatio"));
    return t;
}
} // namespace

Tterminarz_f::Tterminarz_f(Sesja &sesja, QWidget *rodzic) : QMainWindow(rodzic), m_sesja(sesja)
{
    setObjectName(QStringLiteral("terminarz_f"));
    setWindowTitle(QStringLiteral("Terminarz - Rezerwacje"));
    auto *srodek = new QWidget(this);
    setCentralWidget(srodek);
    m_plan = new PlanRezerwacji(m_sesja.terminarz, srodek);

    auto *nawigacja = new QHBoxLayout;
    // Each navigation button has a spoken name and a tooltip apart from its short label. The same
    // actions are also in the Widok menu.
    auto dodaj = [&](const char *nazwa, const QString &napis, const QString &mowione, auto &&akcja) {
        QPushButton *b = kontrolki::przycisk(srodek, QString::fromLatin1(nazwa), napis);
        b->setAccessibleName(mowione);
        b->setToolTip(mowione);
        connect(b, &QPushButton::clicked, this, akcja);
        nawigacja->addWidget(b);
        return b;
    };
    dodaj("poprzedniMiesiac", QStringLiteral("« Miesiąc"), QStringLiteral("Poprzedni miesiąc"), [this] { m_plan->przewinMiesiac(-1); });
    dodaj("poprzedniTydzien", QStringLiteral("‹ Tydzień"), QStringLiteral("Poprzedni tydzień"), [this] { m_plan->przewin(-7); });
    dodaj("poprzedniDzien", QStringLiteral("‹ Dzień"), QStringLiteral("Poprzedni dzień"), [this] { m_plan->przewin(-1); });
    // "Today" is taken from zegar(), not from the system date directly.
    dodaj("dzis", QStringLiteral("&Dziś"), QStringLiteral("Dziś"), [this] { m_plan->idzDo(zegar().teraz().date()); });
    dodaj("nastepnyDzien", QStringLiteral("Dzień ›"), QStringLiteral("Następny dzień"), [this] { m_plan->przewin(1); });
    dodaj("nastepnyTydzien", QStringLiteral("Tydzień ›"), QStringLiteral("Następny tydzień"), [this] { m_plan->przewin(7); });
    dodaj("nastepnyMiesiac", QStringLiteral("Miesiąc »"), QStringLiteral("Następny miesiąc"), [this] { m_plan->przewinMiesiac(1); });
    dodaj("idzDoDaty", QStringLiteral("&Idź do daty…"), QStringLiteral("Idź do daty"), &Tterminarz_f::Idzdodaty1Click);
    nawigacja->addStretch(1);
    m_miesiac = kontrolki::etykietaWartosci(srodek, QStringLiteral("miesiac"));
    QFont f = m_miesiac->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.2);
    m_miesiac->setFont(f);
    nawigacja->addWidget(m_miesiac);
    nawigacja->addStretch(1);
    m_anulowane = kontrolki::pole_wyboru(srodek, QStringLiteral("anulowane"), QStringLiteral("Pokaż &anulowane"));
    // The checkbox drives the plan directly. The menu action only mirrors it, so there is one
    // source for the setting.
    connect(m_anulowane, &QCheckBox::toggled, m_plan, &PlanRezerwacji::pokazAnulowane);
    nawigacja->addWidget(m_anulowane);
    QPushButton *koniec = kontrolki::przycisk(srodek, QStringLiteral("BitBtn1"), QStringLiteral("&Koniec"));
    connect(koniec, &QPushButton::clicked, this, &Tterminarz_f::BitBtn1Click);
    nawigacja->addWidget(koniec);

    auto *legendaEtykieta = kontrolki::etykieta(srodek, QStringLiteral("legenda"), legenda());
    legendaEtykieta->setAccessibleName(QStringLiteral("Legenda: kolory statusów rezerwacji"));
    m_opis = kontrolki::etykietaWartosci(srodek, QStringLiteral("opisKursora"));
    m_opis->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *uklad = new QVBoxLayout(srodek);
    uklad->addLayout(nawigacja);
    uklad->addWidget(m_plan, 1);
    uklad->addWidget(m_opis);
    uklad->addWidget(legendaEtykieta);

    connect(m_plan, &PlanRezerwacji::zarezerwuj, this, &Tterminarz_f::zarezerwuj);
    connect(m_plan, &PlanRezerwacji::otworz, this, &Tterminarz_f::otworz);
    connect(m_plan, &PlanRezerwacji::anuluj, this, &Tterminarz_f::anuluj);
    connect(m_plan, &PlanRezerwacji::przesun, this, &Tterminarz_f::przesun);
    connect(m_plan, &PlanRezerwacji::kursorZmieniony, this, &Tterminarz_f::odswiezEtykiety);
    // The whole reservations file is checked once the plan has been seen.
    connect(m_plan, &PlanRezerwacji::pomalowany, this, [this] {
        // Only the first paint counts. After that, m_pomalowany also lets odswiezPlan() check all
        // the records.
        if (m_pomalowany)
            return;
        m_pomalowany = true;
        // The full refresh is queued instead of run inside the paint signal, so the first view is
        // on screen before the slower read of the whole file.
        QTimer::singleShot(0, this, &Tterminarz_f::odswiezPlan);
    });
    zbudujMenu();
    resize(1180, 640);
}

void Tterminarz_f::zbudujMenu()
{
    auto akcja = [this](QMenu *menu, const char *nazwa, const QString &napis, auto &&slot) {
        QAction *a = kontrolki::akcja(menu, QString::fromLatin1(nazwa), napis);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    QMenu *rezerwacje = menuBar()->addMenu(QStringLiteral("&Rezerwacje"));
    akcja(rezerwacje, "Nowarezerwacja1", QStringLiteral("&Nowa rezerwacja\tInsert"), &Tterminarz_f::Nowarezerwacja1Click);
    akcja(rezerwacje, "Otworz1", QStringLiteral("&Otwórz rezerwację\tEnter"), &Tterminarz_f::Otworz1Click);
    akcja(rezerwacje, "Anulujrezerwacje1", QStringLiteral("&Anuluj rezerwację\tDelete"), &Tterminarz_f::Anulujrezerwacje1Click);
    akcja(rezerwacje, "Zamelduj1", QStringLiteral("&Zamelduj"), &Tterminarz_f::Zamelduj1Click);
    rezerwacje->addSeparator();
    akcja(rezerwacje, "Przyjazdy1", QStringLiteral("&Przyjazdy i wyjazdy…"), &Tterminarz_f::Przyjazdy1Click);
    akcja(rezerwacje, "Oblozenie1", QStringLiteral("O&błożenie…"), &Tterminarz_f::Oblozenie1Click);
    rezerwacje->addSeparator();
    akcja(rezerwacje, "Eksport1", QStringLiteral("&Eksport kalendarzy dla portali"), &Tterminarz_f::Eksport1Click);
    akcja(rezerwacje, "Import1", QStringLiteral("&Import kalendarza z portalu…"), &Tterminarz_f::Import1Click);
    rezerwacje->addSeparator();
    akcja(rezerwacje, "Koniec1", QStringLiteral("&Koniec"), &Tterminarz_f::BitBtn1Click);

    QMenu *widok = menuBar()->addMenu(QStringLiteral("&Widok"));
    akcja(widok, "Dzis1", QStringLiteral("&Dziś\tHome"), [this] { m_plan->idzDo(zegar().teraz().date()); });
    akcja(widok, "Idzdodaty1", QStringLiteral("&Idź do daty…"), &Tterminarz_f::Idzdodaty1Click)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    widok->addSeparator();
    akcja(widok, "Poprzednimiesiac1", QStringLiteral("Poprzedni miesiąc\tPage Up"), [this] { m_plan->przewinMiesiac(-1); });
    akcja(widok, "Nastepnymiesiac1", QStringLiteral("Następny miesiąc\tPage Down"), [this] { m_plan->przewinMiesiac(1); });
    akcja(widok, "Poprzednitydzien1", QStringLiteral("Poprzedni tydzień\tCtrl+Left"), [this] { m_plan->przewin(-7); });
    akcja(widok, "Nastepnytydzien1", QStringLiteral("Następny tydzień\tCtrl+Right"), [this] { m_plan->przewin(7); });
    widok->addSeparator();
    // The action sets the checkbox, and the checkbox's toggled signal sets the action back.
    // QAction::setChecked does not emit triggered, so the two do not loop.
    QAction *anulowane = akcja(widok, "Anulowane1", QStringLiteral("Pokaż &anulowane"), [this](bool tak) {
        m_anulowane->setChecked(tak);
    });
    anulowane->setCheckable(true);
    connect(m_anulowane, &QCheckBox::toggled, anulowane, &QAction::setChecked);

    QMenu *apartamenty = menuBar()->addMenu(QStringLiteral("&Apartamenty"));
    akcja(apartamenty, "Apartamenty1", QStringLiteral("&Lista apartamentów…"), &Tterminarz_f::Apartamenty1Click);
}

void Tterminarz_f::FormCreate()
{
    // A missing reservations file is created, and a failure is reported without stopping the
    // start.
    if (Wynik w = m_sesja.rezerwacje.utworzGdyBrak(); !w)
        pokazBladPliku(w);
    bool pustaLista = false;
    if (!m_sesja.apartamenty.istnieje()) {
        // The first start: the apartments of lokatio's current base are proposed.
        const QStringList numery = apartamentyZPobytow(m_sesja.korzen);
        // The question is asked only when lokatio's base has apartments. Otherwise the list is
        // created empty without asking.
        const bool przyjac = !numery.isEmpty() &&
                             dialogi().pytanie(QStringLiteral("Lista apartamentów kalendarza jest jeszcze pusta. Przyjąć "
                                                              "apartamenty z bazy pobytów programu lokatio (%1): %2?")
                                                   .arg(numery.size())
                                                   .arg(numery.join(QStringLiteral(", "))));
        if (Wynik w = m_sesja.apartamenty.utworz(przyjac ? numery : QStringList()); !w)
            pokazBladPliku(w);
        // An empty list, whether chosen or unavoidable, opens the apartment list once the window
        // is up.
        pustaLista = !przyjac;
    }
    // Today's month: only its reservations are read before the plan is first painted (the whole file
    // right after, or before anything else is done).
    m_sesja.terminarz.zapomnij();
    m_plan->idzDo(zegar().teraz().date());
    bool zmiana = false;
    const qint64 od = m_plan->poczatek().toJulianDay();
    // Only the shown days, from the plan's start for PlanRezerwacji::Dni days, are read now.
    const Wynik w = m_sesja.terminarz.odswiezOkres(od, od + PlanRezerwacji::Dni, zmiana);
    pokazOdswiezenie(w, zmiana);
    m_plan->setFocus();
    // Three files are watched: the reservations, the apartment list and lokatio's current stay
    // base. A change to any of them reads the plan again.
    const QString pliki[] = {m_sesja.rezerwacje.sciezka(), m_sesja.apartamenty.sciezka(),
                             sciezka(m_sesja.korzen, ZestawBazy::biezaca().baza)};
    // The guard keeps a second FormCreate() from adding a second set of watchers on the same
    // files.
    if (m_obserwatorzy.isEmpty())
        for (const QString &p : pliki) {
            auto *o = new ObserwatorPliku(this);
            o->obserwuj(p);
            connect(o, &ObserwatorPliku::zmieniony, this, &Tterminarz_f::odswiezPlan);
            m_obserwatorzy.append(o);
        }
    if (pustaLista)
        QTimer::singleShot(0, this, &Tterminarz_f::Apartamenty1Click);
}

void Tterminarz_f::odswiezPlan()
{
    bool zmiana = false;
    Wynik w = m_sesja.terminarz.odswiez(zmiana);
    // The record check of the whole file runs only after the first paint and only when the read
    // succeeded. Before that, only the shown period is trusted.
    if (w && m_pomalowany)
        w = m_sesja.terminarz.sprawdzRekordy();
    pokazOdswiezenie(w, zmiana);
}

void Tterminarz_f::pokazOdswiezenie(const Wynik &w, bool zmiana)
{
    // The plan is redrawn only when the read found a change. The labels and title are always
    // updated, since the read-only state can change without a data change.
    if (zmiana)
        m_plan->odswiez();
    odswiezEtykiety();
    setWindowTitle(m_sesja.terminarz.tylkoDoOdczytu()
                       ? QStringLiteral("Terminarz - Rezerwacje (tylko do odczytu: plik rezerwacji jest uszkodzony)")
                       : QStringLiteral("Terminarz - Rezerwacje"));
    if (!w)
        pokazBladPliku(w); // read again only when a file changed: told once for each change
}

void Tterminarz_f::odswiezEtykiety()
{
    const QDate p = m_plan->poczatek();
    // The last shown day is Dni - 1 days after the start, because both ends are inclusive.
    const QDate k = p.addDays(PlanRezerwacji::Dni - 1);
    m_miesiac->setText(QStringLiteral("%1 – %2").arg(QLocale().toString(p, QStringLiteral("d MMMM yyyy")),
                                                       QLocale().toString(k, QStringLiteral("d MMMM yyyy"))));
    m_opis->setText(m_plan->opisKursora());
}

QString Tterminarz_f::apartamentWiersza(int wiersz) const
{
    const QList<Apartament> &a = m_sesja.terminarz.apartamenty();
    // A row outside the apartment list gives an empty text, which callers treat as "no apartment".
    return wiersz >= 0 && wiersz < a.size() ? a[wiersz].numer : QString();
}

void Tterminarz_f::Nowarezerwacja1Click()
{
    // The selected nights give the arrival and the departure of the new reservation.
    const auto [od, doDnia] = m_plan->zaznaczoneNoce();
    zarezerwuj(m_plan->wierszKursora(), od, doDnia);
}

void Tterminarz_f::Otworz1Click()
{
    // On an empty cell, "open" starts a new reservation instead.
    if (const std::optional<Pasek> p = m_plan->pasekKursora())
        otworz(*p);
    else
        Nowarezerwacja1Click();
}

void Tterminarz_f::Anulujrezerwacje1Click()
{
    if (const std::optional<Pasek> p = m_plan->pasekKursora())
        anuluj(*p);
}

void Tterminarz_f::zarezerwuj(int wiersz, const QDate &od, const QDate &doDnia)
{
    // Checked first, before any form is opened, so nothing can be typed that could not be written.
    if (m_sesja.terminarz.tylkoDoOdczytu()) {
        dialogi().informacja(QStringLiteral("Plik rezerwacji jest uszkodzony: nowych rezerwacji nie można zapisać."));
        return;
    }
    const QString apartament = apartamentWiersza(wiersz);
    // A non-empty apartment means wiersz is inside the list, so lista[wiersz] below is in range.
    if (apartament.isEmpty())
        return;
    Rezerwacja r;
    r.apartament = apartament;
    r.przyjazd = od;
    r.wyjazd = doDnia;
    const QList<Apartament> &lista = m_sesja.terminarz.apartamenty();
    // The guest count starts at the apartment's bed count. It is at least 1, so an apartment with
    // 0 beds still gives 1.
    r.osoby = qMax(1, lista[wiersz].lozka);
    emit formularz(r, true);
}

void Tterminarz_f::otworz(const Pasek &p)
{
    // Stays belong to lokatio: they are described but never edited here. p.pozycja indexes the
    // terminarz's pobyty list.
    if (p.rodzaj == Pasek::Rodzaj::Pobyt) {
        const Pobyt &s = m_sesja.terminarz.pobyty()[p.pozycja];
        dialogi().informacja(QStringLiteral("Pobyt ID %1 w apartamencie %2: %3, %4 – %5.\nPobyty zmienia się w programie "
                                            "lokatio.")
                                 .arg(s.id, s.apartament, s.gosc, tekstDaty(s.przyjazd), tekstDaty(s.wyjazd)));
        return;
    }
    emit formularz(m_sesja.terminarz.rezerwacja(p), false);
}

void Tterminarz_f::anuluj(const Pasek &p)
{
    if (p.rodzaj == Pasek::Rodzaj::Pobyt) {
        dialogi().informacja(QStringLiteral("To pobyt w programie lokatio; kończy go wymeldowanie w lokatio."));
        return;
    }
    const Rezerwacja r = m_sesja.terminarz.rezerwacja(p);
    // A reservation that is already cancelled is left as it is.
    if (r.status == Status::Anulowana)
        return;
    // Only a checked-in reservation is cancelled without the question.
    if (r.status != Status::Zameldowana &&
        !dialogi().pytanie(QStringLiteral("Anulować rezerwację nr %1 (%2, apartament %3, %4 – %5)? Zostanie zachowana "
                                          "w pliku jako anulowana.")
                               .arg(r.numer)
                               .arg(r.gosc(), r.apartament, tekstDaty(r.przyjazd), tekstDaty(r.wyjazd))))
        return;
    Rezerwacja po;
    QString odmowa;
    if (Wynik w = m_sesja.rezerwacje.anuluj(r, po, odmowa); !w)
        pokazBladPliku(w);
    else if (!odmowa.isEmpty())
        dialogi().informacja(odmowa);
    // The plan is read again whatever the outcome, so it shows what the file now holds.
    odswiezPlan();
}

void Tterminarz_f::przesun(const Pasek &p, int wiersz, const QDate &od, const QDate &doDnia)
{
    // Only the apartment and the dates change; everything else is copied from the reservation
    // under the bar. The question shows the new night count from nowa.noce().
    const Rezerwacja r = m_sesja.terminarz.rezerwacja(p);
    Rezerwacja nowa = r;
    nowa.apartament = apartamentWiersza(wiersz);
    nowa.przyjazd = od;
    nowa.wyjazd = doDnia;
    if (!dialogi().pytanie(QStringLiteral("Zmienić rezerwację nr %1 (%2) na apartament %3, %4 – %5 (nocy: %6)?")
                               .arg(r.numer)
                               .arg(r.gosc(), nowa.apartament, tekstDaty(od), tekstDaty(doDnia))
                               .arg(nowa.noce())))
        return;
    QString odmowa;
    if (Wynik w = m_sesja.rezerwacje.zmien(r, nowa, odmowa); !w)
        pokazBladPliku(w);
    else if (!odmowa.isEmpty())
        dialogi().informacja(odmowa);
    // The plan is read again whether the move was written, refused or failed, so the bar is drawn
    // where the file now puts it.
    odswiezPlan();
}

void Tterminarz_f::Zamelduj1Click()
{
    const std::optional<Pasek> p = m_plan->pasekKursora();
    // A stay bar cannot be checked in, because it already is a stay in lokatio.
    if (!p || p->rodzaj != Pasek::Rodzaj::Rezerwacja) {
        dialogi().informacja(QStringLiteral("Ustaw kursor na rezerwacji, którą zameldować."));
        return;
    }
    Rezerwacja po;
    zameldujZPytaniem(m_sesja, m_sesja.terminarz.rezerwacja(*p), po);
    odswiezPlan();
}

void Tterminarz_f::Przyjazdy1Click() { emit przyjazdy(m_plan->dzienKursora()); }

void Tterminarz_f::Oblozenie1Click() { emit oblozenie(m_plan->dzienKursora()); }

void Tterminarz_f::Apartamenty1Click() { emit apartamenty(); }

void Tterminarz_f::Eksport1Click()
{
    // The plan is read first so the export works from the files as they are now.
    odswiezPlan();
    QStringList zapisane;
    // Only occupancy from today on is exported, and zapisane lists one entry for each calendar
    // written.
    if (Wynik w = eksportujKanaly(m_sesja.terminarz, zegar().teraz().date(), zapisane); !w) {
        pokazBladPliku(w);
        return;
    }
    dialogi().informacja(QStringLiteral("Zapisano kalendarze zajętości %1 apartamentów (od dziś) w folderze %2 dla "
                                        "portali rezerwacyjnych.")
                             .arg(zapisane.size())
                             .arg(QDir::toNativeSeparators(sciezka(m_sesja.korzen, QString::fromLatin1(SciezkaKanalow)))));
}

void Tterminarz_f::Import1Click()
{
    const QString apartament = apartamentWiersza(m_plan->wierszKursora());
    // A row without an apartment, or a read-only file, ends the import silently, before any file
    // is asked for.
    if (apartament.isEmpty() || m_sesja.terminarz.tylkoDoOdczytu())
        return;
    const std::optional<QString> plik =
        dialogi().otworzPlik(QStringLiteral("Import kalendarza z portalu do apartamentu %1").arg(apartament),
                             m_sesja.korzen, QStringLiteral("Kalendarze iCalendar (*.ics *.ical);;Wszystkie pliki (*)"));
    if (!plik || plik->isEmpty())
        return;
    QList<Zdarzenie> zdarzenia;
    if (Wynik w = czytajPlikKalendarza(*plik, zdarzenia); !w) {
        pokazBladPliku(w);
        return;
    }
    int miniete = 0;
    const QList<Rezerwacja> nowe =
        rezerwacjeZImportu(zdarzenia, apartament, QFileInfo(*plik).fileName(), zegar().teraz().date(), miniete);
    if (!dialogi().pytanie(QStringLiteral("Importować %1 terminów z pliku %2 do apartamentu %3 jako rezerwacje "
                                          "wstępne?")
                               .arg(nowe.size())
                               .arg(QFileInfo(*plik).fileName(), apartament)))
        return;
    RaportImportu raport;
    // The plan is read again even after a failed import, since part of it may already have been
    // written.
    const Wynik w = m_sesja.rezerwacje.importuj(nowe, raport);
    odswiezPlan();
    if (!w) {
        pokazBladPliku(w);
        return;
    }
    QString t = QStringLiteral("Zaimportowano rezerwacji: %1.").arg(raport.zaimportowane);
    // Repeated terms and colliding ones are reported apart from the imported count. The collisions
    // are listed one per line.
    if (!raport.powtorzone.isEmpty())
        t += QStringLiteral("\nJuż zaimportowane wcześniej (pominięte): %1.").arg(raport.powtorzone.size());
    if (miniete > 0)
        t += QStringLiteral("\nMinione terminy (pominięte): %1.").arg(miniete);
    if (!raport.kolizje.isEmpty())
        t += QStringLiteral("\nNie zaimportowano, bo kolidują:\n– ") + raport.kolizje.join(QStringLiteral("\n– "));
    dialogi().informacja(t);
}

void Tterminarz_f::Idzdodaty1Click()
{
    // The field starts at the cursor's day; cancelling the dialog gives no value and changes
    // nothing.
    const std::optional<QString> t = dialogi().wprowadz(QStringLiteral("Idź do daty"), QStringLiteral("Data (RRRR-MM-DD):"),
                                                        tekstDaty(m_plan->dzienKursora()));
    if (!t)
        return;
    const QDate d = czytajDate(t->trimmed());
    if (!d.isValid()) {
        dialogi().informacja(QStringLiteral("„%1” nie jest datą RRRR-MM-DD z lat %2–%3.").arg(*t).arg(PierwszyRok).arg(OstatniRok));
        return;
    }
    m_plan->idzDo(d);
    m_plan->setFocus();
}

void Tterminarz_f::BitBtn1Click() { close(); }

// Leaving asks "Koniec pracy ?" and fades the window out; nothing is left unsaved in it.
void Tterminarz_f::closeEvent(QCloseEvent *e)
{
    // Once the end has been confirmed, any later close event is accepted without asking again or
    // fading the window again.
    if (!m_zakonczony && !dialogi().pytanie(QStringLiteral("Koniec pracy ?"))) {
        e->ignore();
        return;
    }
    if (!m_zakonczony) {
        m_zakonczony = true;
        wygasOkno(*this);
    }
    e->accept();
    zakonczProgram();
}

} // namespace kalendor
