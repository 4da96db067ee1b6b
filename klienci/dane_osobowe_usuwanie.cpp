/*
 * Carries out the erasure a Plan describes and builds the owner's confirmation of it.
 * przygotujUsuniecie passes over the data root without writing and lists the files that would
 * change, plus the unknown files that still name someone. pytanieOUsuniecie turns that list, and
 * the date najstarszaKopia finds, into the question. usun settles a cut-short check-out and passes
 * over the root to choose the files taking part. It then locks them in the shared order, reads
 * them again under the locks, and only then removes or replaces files and appends a line to the
 * log.
 */
#include "klienci/dane_osobowe_usuwanie.h"

#include "common/blokada_pliku.h"
#include "common/plik.h"
#include "common/sciezki.h"
#include "klienci/dane_osobowe_pliki.h"
#include "lokatio/rejestr_pobytow.h"
#include "skrzyniak/opis_kopii.h"
#include "skrzyniak/ustawienia_kopii.h"
#include "skrzyniak/zbior_kopii.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <memory>
#include <vector>

namespace dane_osobowe {

namespace {
const QString PlikDziennika = QStringLiteral("\\ADMINI\\usuwanie_danych.dat");
const QString PlikWymeldowania = QStringLiteral("\\DANE\\wymeldowanie.dat"); // lokatio's check-out cut short

// oprozniony marks a scratch file. wzmianki is set when any hit is a mention. opisZmiany chooses
// its wording from these.
ZmianaPliku zmiana(const PlikDanych &p, const SkutekPliku &s)
{
    ZmianaPliku z{p.nazwa, p.rola, s.zmiany};
    z.usuniety = s.usunac;
    z.oprozniony = p.format == Format::Roboczy;
    z.wzmianki = std::any_of(s.trafienia.begin(), s.trafienia.end(),
                             [](const Trafienie &t) { return t.rodzaj == Rodzaj::Wzmianka; });
    return z;
}

void policz(const SkutekPliku &s, Usuniecie &u)
{
    for (const Trafienie &t : s.trafienia) {
        // Each bool adds 0 or 1, so each guest hit and each stay hit of the file counts once.
        u.gosci += t.rodzaj == Rodzaj::Gosc;
        u.pobytow += t.rodzaj == Rodzaj::Pobyt;
    }
}

// Whether a file takes part in the erasure: the base files always (they decide what is erased), and
// every file it changes.
bool bierzeUdzial(const PlikDanych &p, const SkutekPliku &s) { return p.baza || s.zmieniony || s.usunac; }

Wynik usunPlik(const QString &sciezka)
{
    QFile f(sciezka);
    // A file already gone counts as removed, so a repeated removal does not fail.
    if (f.remove() || !f.exists())
        return Wynik::sukces();
    return plik::blad(sciezka, f);
}

// Appends one line to the log, under its lock.
Wynik dopiszDoDziennika(const QString &korzen, const QString &linia)
{
    const QString s = sciezkaDziennika(korzen);
    // The whole log is read, extended and written back. The lock keeps a line that another desk
    // appends at the same moment from being overwritten.
    const BlokadaPliku blokada(s);
    if (!blokada.wziete())
        return blokada.blad(s);
    QStringList linie;
    if (istnieje(s))
        if (Wynik w = plik::czytajLinie(s, linie); !w)
            return w;
    linie.append(linia);
    return plik::zapiszLinie(s, linie);
}

QString liniaDziennika(const QDateTime &teraz, const QString &powod, const Usuniecie &u, bool przerwane)
{
    // Counts the files removed outright, which the line reports apart from the changed ones.
    int usuniete = 0;
    for (const ZmianaPliku &z : u.pliki)
        usuniete += z.usuniety;
    QString l = QStringLiteral("%1 Usunięcie danych osobowych (%2): %3 w %4")
                    .arg(teraz.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), powod,
                         liczba(u.zmiany(), QStringLiteral("zmiana"), QStringLiteral("zmiany"), QStringLiteral("zmian")),
                         liczba(int(u.pliki.size()), QStringLiteral("pliku"), QStringLiteral("plikach"),
                                QStringLiteral("plikach")));
    l += QStringLiteral(", rekordy gości: %1, pobyty: %2, usunięte pliki: %3").arg(u.gosci).arg(u.pobytow).arg(usuniete);
    if (przerwane)
        l += QStringLiteral(" – przerwane błędem zapisu");
    return l + '.';
}

QString opisZmiany(const ZmianaPliku &z)
{
    // The order matters: removal outranks emptying, and mentions are counted as mentions, never as
    // records.
    if (z.usuniety)
        return QStringLiteral("plik usunięty");
    if (z.oprozniony)
        return QStringLiteral("plik opróżniony");
    if (z.wzmianki)
        return liczba(z.zmiany, QStringLiteral("wzmianka"), QStringLiteral("wzmianki"), QStringLiteral("wzmianek"));
    return liczba(z.zmiany, QStringLiteral("rekord"), QStringLiteral("rekordy"), QStringLiteral("rekordów"));
}
} // namespace

int Usuniecie::zmiany() const
{
    int n = 0;
    for (const ZmianaPliku &z : pliki)
        n += z.zmiany;
    return n;
}

QString liczba(int n, const QString &jeden, const QString &kilka, const QString &wiele)
{
    const int d = n % 10, s = n % 100;
    // Polish plural forms: 1 gives jeden. A last digit of 2–4 gives kilka, except 12–14.
    // Everything else, including 0, 5 and 12, gives wiele. So 22 gives "22 zmiany" and 12 gives
    // "12 zmian".
    const QString &slowo = n == 1 ? jeden : (d >= 2 && d <= 4 && (s < 12 || s > 14)) ? kilka : wiele;
    return QStringLiteral("%1 %2").arg(n).arg(slowo);
}

QString sciezkaDziennika(const QString &korzen) { return sciezka(korzen, PlikDziennika); }

Wynik przygotujUsuniecie(const QString &korzen, const Plan &plan, Usuniecie &u)
{
    // A dry run: the same pass as usun, but no lock is taken and nothing is written. Skipped
    // oversized files are not reported.
    u = Usuniecie{};
    Przeglad p;
    QStringList pominiete;
    if (Wynik w = przejrzyjKorzen(korzen, plan, p, pominiete); !w)
        return w;
    for (qsizetype i = 0; i < p.pliki.size(); ++i) {
        const SkutekPliku &s = p.skutki[i];
        // Only files that would be changed or removed are listed; base files with no change are
        // not.
        if (s.zmieniony || s.usunac) {
            u.pliki.append(zmiana(p.pliki[i], s));
            policz(s, u);
        }
        for (const Trafienie &t : s.trafienia)
            if (t.rodzaj == Rodzaj::InnyPlik)
                u.bezZmian.append(t);
    }
    return Wynik::sukces();
}

Wynik najstarszaKopia(const QString &korzen, QDateTime &kiedy)
{
    // kiedy stays invalid when no copy folder is set or no copy matches. The question then says
    // there is no copy.
    kiedy = {};
    skrzyniak::UstawieniaKopii u;
    if (Wynik w = skrzyniak::czytajUstawienia(korzen, u); !w)
        return w;
    if (u.folder.isEmpty())
        return Wynik::sukces();
    QList<skrzyniak::KopiaWFolderze> kopie;
    if (Wynik w = skrzyniak::listaKopii(u.folder, kopie); !w)
        return w;
    // Copies of this data root, and those that do not say whose they are (they may be of this one).
    QString id;
    if (Wynik w = skrzyniak::tozsamoscKorzenia(korzen, false, id); !w)
        return w;
    for (const skrzyniak::KopiaWFolderze &k : kopie) // newest first: the last one kept wins
        if (!k.opisana || k.korzenId == id)
            kiedy = k.data;
    return Wynik::sukces();
}

QString pytanieOUsuniecie(const QString &czego, const Usuniecie &u, const QDateTime &kopia, bool bladKopii)
{
    QStringList t{QStringLiteral("Usunąć %1?").arg(czego), QString(),
                  QStringLiteral("Zmienione zostaną (%1 w %2):")
                      .arg(liczba(u.zmiany(), QStringLiteral("zmiana"), QStringLiteral("zmiany"), QStringLiteral("zmian")),
                           liczba(int(u.pliki.size()), QStringLiteral("pliku"), QStringLiteral("plikach"),
                                  QStringLiteral("plikach")))};
    // A long list is cut: the question stays readable on a screen.
    constexpr int Najwiecej = 15;
    // At most 15 files are shown. For 20 files, the first 15 appear, then "… oraz 5 innych
    // plików".
    for (const ZmianaPliku &z : u.pliki.first(std::min<qsizetype>(u.pliki.size(), Najwiecej)))
        t.append(QStringLiteral("  %1 (%2): %3").arg(z.plik, z.rola, opisZmiany(z)));
    if (u.pliki.size() > Najwiecej)
        t.append(QStringLiteral("  … oraz %1").arg(liczba(int(u.pliki.size() - Najwiecej), QStringLiteral("inny plik"),
                                                          QStringLiteral("inne pliki"), QStringLiteral("innych plików"))));
    t.append(QString());
    t.append(QStringLiteral("Imiona, nazwiska, adresy, telefony, e-maile i uwagi pobytów zostaną zastąpione tekstem "
                            "„usunięto”; daty, apartamenty, ceny i kwoty zostają, więc rozliczenia się zgadzają."));
    if (!u.bezZmian.isEmpty()) {
        t.append(QString());
        t.append(QStringLiteral("Bez zmian zostaną pliki, których rodzaju program nie zna, a które wymieniają tę "
                                "osobę (usuń z nich dane ręcznie):"));
        QStringList pliki;
        for (const Trafienie &x : u.bezZmian)
            pliki.append(QStringLiteral("  ") + x.plik);
        // One unknown file with several hits is listed once. The cut to 15 happens after
        // duplicates are removed.
        pliki.removeDuplicates();
        if (pliki.size() > Najwiecej) {
            const qsizetype reszta = pliki.size() - Najwiecej;
            pliki = pliki.first(Najwiecej);
            pliki.append(QStringLiteral("  … oraz %1").arg(liczba(int(reszta), QStringLiteral("inny plik"),
                                                                  QStringLiteral("inne pliki"),
                                                                  QStringLiteral("innych plików"))));
        }
        t += pliki;
    }
    t.append(QString());
    // A failed read of the copy folder outranks any date, since no date could be known then.
    if (bladKopii)
        t.append(QStringLiteral("Nie udało się odczytać folderu kopii danych (skrzyniak): kopie mogą nadal zawierać te "
                                "dane."));
    else if (kopia.isValid())
        t.append(QStringLiteral("Kopie danych (skrzyniak) nadal zawierają te dane – aż do usunięcia najstarszej "
                                "kopii, z dnia %1.")
                     .arg(kopia.toString(QStringLiteral("yyyy-MM-dd HH:mm"))));
    else
        t.append(QStringLiteral("W folderze kopii danych (skrzyniak) nie ma kopii; kopie przechowywane gdzie "
                                "indziej nadal zawierają te dane."));
    t.append(QStringLiteral("Tej operacji nie można cofnąć."));
    return t.join('\n');
}

Wynik usun(const QString &korzen, const Plan &plan, const QDateTime &teraz, const QString &powod, Usuniecie &wykonane)
{
    // Settled before the first pass, so the pass already sees the check-out's stay in its final
    // base.
    wykonane = Usuniecie{};
    // A check-out cut short is settled first, by lokatio's register: its stay is then in one place only.
    if (Wynik w = RejestrPobytow(korzen, ZestawBazy::biezaca()).dokonczWymeldowanie(); !w)
        return w;
    // What is on disk now tells which files take part.
    Przeglad przed;
    QStringList pominiete;
    if (Wynik w = przejrzyjKorzen(korzen, plan, przed, pominiete); !w)
        return w;
    QList<PlikDanych> udzial;
    for (qsizetype i = 0; i < przed.pliki.size(); ++i) {
        // Base files always take part, so the pass under the locks still reads the context that
        // decides what is erased.
        if (bierzeUdzial(przed.pliki[i], przed.skutki[i]))
            udzial.append(przed.pliki[i]);
        for (const Trafienie &t : przed.skutki[i].trafienia)
            if (t.rodzaj == Rodzaj::InnyPlik)
                wykonane.bezZmian.append(t);
    }
    // The suite's other holders of several locks use the same order. Two desks can therefore never
    // each hold a lock the other is waiting for.
    uporzadkujDoBlokad(udzial);

    // Every lock, in that order, held until the end: no other desk writes any of these files meanwhile,
    // and what another desk wrote before is read here and kept.
    std::vector<std::unique_ptr<BlokadaPliku>> blokady;
    for (const PlikDanych &p : udzial) {
        blokady.push_back(std::make_unique<BlokadaPliku>(p.sciezka));
        // A lock that cannot be taken ends the erasure before any write, so no file has changed.
        if (!blokady.back()->wziete())
            return blokady.back()->blad(p.sciezka);
    }
    // A check-out cut short that another desk held locked a moment ago: its stay would come back.
    if (const QString s = sciezka(korzen, PlikWymeldowania); istnieje(s))
        return Wynik::blad(s, QStringLiteral("Wymeldowanie przerwane na innym stanowisku nie zostało jeszcze "
                                             "dokończone. Nic nie usunięto; spróbuj ponownie za chwilę."));
    // Under the locks: every file read again, checked whole and decided before the first write.
    Przeglad pod;
    // Only the chosen files are read, without adding ledgers again. What another desk wrote before
    // the locks is in these results and is kept.
    if (Wynik w = przejrzyj(korzen, plan, udzial, false, pod); !w)
        return w;

    Wynik wynik = Wynik::sukces();
    // Writing stops at the first failure. Files already written stay written, and only they enter
    // wykonane.
    for (qsizetype i = 0; i < pod.pliki.size() && wynik; ++i) {
        const PlikDanych &p = pod.pliki[i];
        const SkutekPliku &s = pod.skutki[i];
        if (s.usunac)
            wynik = usunPlik(p.sciezka);
        else if (s.zmieniony)
            wynik = plik::zastap(p.sciezka, s.nowe);
        else
            continue;
        if (wynik) {
            wykonane.pliki.append(zmiana(p, s));
            policz(s, wykonane);
        }
    }
    // The log gets a line only if something was written, marked as cut short when a write failed.
    // A log error is returned only when every write succeeded; otherwise the write error is
    // returned.
    if (!wykonane.pliki.isEmpty())
        if (Wynik w = dopiszDoDziennika(korzen, liniaDziennika(teraz, powod, wykonane, !wynik)); !w && wynik)
            return w;
    return wynik;
}

} // namespace dane_osobowe
