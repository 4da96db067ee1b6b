/*
 * Lists the files of a data root and of the other root its network settings name, tells each
 * file's kind from its relative path, and for each kind finds the places that name the plan's
 * people and prepares what erasing leaves. plikiDanych walks the roots through dodajKorzen and
 * rozpoznaj, producing PlikDanych entries ordered by rank. przejrzyj reads the base files first so
 * Kontekst learns who is erased, calls poBazach, optionally adds the cost ledgers of erased stays,
 * then reads the rest. przejrzyjPlik dispatches each file by format to a handler that fills
 * SkutekPliku with hits, new bytes or a request to remove the file.
 */
#include "klienci/dane_osobowe_pliki.h"

#include "common/cp1250.h"
#include "common/koszty.h"
#include "common/korzen.h"
#include "common/plik.h"
#include "common/pole.h"
#include "common/rekord_goscia.h"
#include "common/rekord_pobytu.h"
#include "common/sciezki.h"
#include "kalendor/pliki.h"
#include "kalendor/rezerwacje.h"
#include "lokatio/dokument_kasowy.h"
#include "lokatio/koperta_ustawienia.h"
#include "skrzyniak/ustawienia_kopii.h"
#include "skrzyniak/zbior_kopii.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>

namespace dane_osobowe {

namespace {

using G = RekordGoscia;
using P = RekordPobytu;

// The fields of a stay that name a person, or may (remarks hold whatever the desk typed: a document
// number, a companion): erasing replaces them.
constexpr P::Pole PolaOsobowePobytu[] = {P::Imie,    P::Nazwisko, P::Adres,  P::Miejscowosc, P::Wojewodztwo, P::Poczta,
                                         P::Telefon, P::Uwaga1,   P::Uwaga2, P::Uwaga3,      P::Uwaga4};

// ---- The files of a root, by kind -------------------------------------------------------------------

PoleListy poleTekstu(int offset, int pojemnosc) { return {offset, pojemnosc}; }

// Fields of short text fields laid one after another, each of capacity `pojemnosc`.
QList<PoleListy> polaKolejne(int ile, int pojemnosc, int od = 0)
{
    // Each field takes one length byte plus its capacity, so field i starts at od +
    // i*(pojemnosc+1); polaKolejne(4, 80) gives offsets 0, 81, 162 and 243.
    QList<PoleListy> p;
    for (int i = 0; i < ile; ++i)
        p.append(poleTekstu(od + i * (pojemnosc + 1), pojemnosc));
    return p;
}

// The sender lines n1..n4 of the envelope defaults and of a profile (80 characters each, at the start).
QList<PoleListy> liniiNadawcy() { return polaKolejne(4, 80); }

// The record files of \DANE\ by name: format, role, whether a base (and its lock rank), whether a
// one-entry file.
struct PlikRekordow {
    const char16_t *nazwa;
    Format format;
    const char *rola;
    // Added to the root's rank by dodajKorzen, which orders locking among the bases.
    int rangaBazy; // -1: not a base
    // A one-entry file keeps its record emptied instead of losing it.
    bool wpis;
};
// The three entries with a rank of 0 or more are the bases; the lists and remembered entries are
// copies, matched but never teaching the context.
constexpr PlikRekordow PlikiRekordow[] = {
    {u"persona.dat", Format::Goscie, "baza gości", 0, false},
    {u"umowy_n.dat", Format::Pobyty, "baza bieżąca pobytów", 1, false},
    {u"umowy_ar.dat", Format::Pobyty, "archiwum pobytów", 2, false},
    {u"persona_lista.dat", Format::Goscie, "lista bazy gości", -1, false},
    {u"wpis_goscie.dat", Format::Goscie, "zapamiętany gość", -1, true},
    {u"umowy_n_lista.dat", Format::Pobyty, "lista bazy bieżącej", -1, false},
    {u"umowy_ar_lista.dat", Format::Pobyty, "lista archiwum", -1, false},
    {u"wpis.dat", Format::Pobyty, "ostatni nowy wpis", -1, true},
    {u"wpis_pam.dat", Format::Pobyty, "zapamiętany wpis", -1, true},
};

// What a file is, from its path relative to its root in lower case ("dane/persona.dat").
void rozpoznaj(const QString &wzgledna, PlikDanych &p)
{
    const QString nazwa = wzgledna.section('/', -1);
    // A directory is taken only for exactly one slash, so "dane/x/persona.dat" is not a base file.
    const QString katalog = wzgledna.count('/') == 1 ? wzgledna.section('/', 0, 0) : QString();
    const auto ustaw = [&p](Format f, const char *rola) {
        p.format = f;
        p.rola = QString::fromUtf8(rola);
    };
    if (katalog == u"dane") {
        for (const PlikRekordow &r : PlikiRekordow)
            if (nazwa == QStringView(r.nazwa)) {
                ustaw(r.format, r.rola);
                p.rozmiarRekordu = r.format == Format::Goscie ? G::Rozmiar : P::Rozmiar;
                p.baza = r.rangaBazy >= 0;
                p.kopia = !p.baza;
                p.wpis = r.wpis;
                // The base rank replaces the 10 dodajKorzen set; with the root's offset,
                // persona.dat ends at 0 in the main root and 3 in the network root, umowy_ar.dat
                // at 2 and 5.
                if (p.baza)
                    p.ranga = r.rangaBazy;
                return;
            }
        if (nazwa == u"spis.bak")
            return ustaw(Format::Roboczy, "plik roboczy sortowania");
        if (nazwa == u"wymeldowanie.dat")
            return ustaw(Format::Wymeldowanie, "przerwane wymeldowanie");
    }
    // The reservation path is lower-cased, turned to forward slashes and has its first character
    // dropped by mid(1), so it matches only if stored with one leading separator.
    if (wzgledna == QString::fromLatin1(kalendor::SciezkaRezerwacji).toLower().replace('\\', '/').mid(1)) {
        p.rozmiarRekordu = kalendor::rekord::Rozmiar;
        // Only the lock order uses this rank; przejrzyj still reads reservations after the bases,
        // since they are not bases.
        p.ranga = -1; // locked before the bases, as kalendor's check-in locks them
        return ustaw(Format::Rezerwacje, "rezerwacje kalendarza");
    }
    // The greedy capture keeps inner underscores: "opisy/a_b_szczegoly.dat" gives id "a_b", taken
    // from the lower-cased path.
    static const QRegularExpression notatka(QStringLiteral("^opisy/(.*)_szczegoly\\.dat$"));
    if (const QRegularExpressionMatch m = notatka.match(wzgledna); m.hasMatch()) {
        p.id = m.captured(1);
        return ustaw(Format::NotatkaPobytu, "szczegóły pobytu");
    }
    if (wzgledna == u"admini/goscie.dat")
        return ustaw(Format::Tekst, "notatki bazy gości");
    if (wzgledna == u"admini/notatnik_n.dat")
        return ustaw(Format::Tekst, "notatnik");
    if (katalog == u"lokatio" && nazwa.endsWith(u"_apartament.dat"))
        return ustaw(Format::Tekst, "opis apartamentu");
    if (wzgledna == u"dokumenty/kptresc.dat" || wzgledna == u"dokumenty/kwtresc.dat")
        return ustaw(Format::Tekst, "teksty dokumentów kasowych");
    // Any .txt anywhere under the root, once the named text files above are ruled out.
    if (nazwa.endsWith(u".txt"))
        return ustaw(Format::Tekst, "plik tekstowy");
    const auto pola = [&](int rozmiar, QList<PoleListy> pola, const char *rola) {
        ustaw(Format::Pola, rola);
        p.rozmiarRekordu = rozmiar;
        p.pola = std::move(pola);
    };
    if (wzgledna == u"admini/dane_kop_1.dat")
        return pola(koperta::RozmiarUstalen, liniiNadawcy(), "ustalenia kopert");
    if (nazwa.endsWith(u".pro"))
        return pola(koperta::RozmiarProfilu, liniiNadawcy(), "profil koperty");
    // Two cells per row of a cash document, laid one after another.
    if (nazwa.endsWith(u".kpw"))
        return pola(kasa::RozmiarDokumentu, polaKolejne(2 * kasa::LiczbaWierszy, kasa::PojemnoscKomorki),
                    "dokument kasowy");
    if (katalog == u"dokumenty" && nazwa.startsWith(u"dane_osobowe_") &&
        (nazwa.endsWith(u".csv") || nazwa.endsWith(u".json")))
        return ustaw(Format::Eksport, "eksport danych osobowych");
    // Anything unrecognised is only searched and reported, never changed.
    ustaw(Format::Inny, "inny plik");
}

// The main root's files show as "\dane\persona.dat", the other root's with its native path in
// front; this name is also what wskazany compares with the plan's base name.
QString nazwaWyswietlana(const QString &korzen, bool glowny, const QString &wzgledna)
{
    const QString w = QString(wzgledna).replace('/', '\\');
    return glowny ? QStringLiteral("\\") + w : QDir::toNativeSeparators(korzen) + QStringLiteral("\\") + w;
}

bool wFolderze(const QString &sciezka, const QString &folder)
{
    // The trailing slash keeps "C:/kopie2" from counting as inside "C:/kopie"; an empty folder
    // never matches.
    return !folder.isEmpty() && (sciezka == folder || sciezka.startsWith(folder + '/'));
}

void dodajKorzen(const QString &korzen, bool glowny, int rangaBaz, QList<PlikDanych> &pliki, QStringList &pominiete)
{
    QString folderKopii;
    // The backup folder is canonicalised like each file's path; a folder that does not exist gives
    // an empty path, so nothing is skipped for it.
    if (skrzyniak::UstawieniaKopii u; skrzyniak::czytajUstawienia(korzen, u) && !u.folder.isEmpty())
        folderKopii = QFileInfo(rozwiaz(u.folder)).canonicalFilePath();
    const QDir dir(korzen);
    QDirIterator it(korzen, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString s = it.next();
        const QFileInfo info = it.fileInfo();
        // Symlinks, lock files, backup files and anything under the backup folder are left out of
        // the pass.
        if (info.isSymLink() || s.endsWith(QStringLiteral(".lck"), Qt::CaseInsensitive) ||
            skrzyniak::jestPlikiemKopii(info.fileName()) || wFolderze(info.canonicalFilePath(), folderKopii))
            continue;
        const QString wzgledna = dir.relativeFilePath(s);
        // A relative path starting with ".." lies outside this root.
        if (wzgledna.startsWith(QStringLiteral("..")))
            continue;
        const QString male = wzgledna.toLower();
        // Cost ledgers are not listed here; przejrzyj adds only those of erased stays through
        // rejestryPobytu.
        if (male.startsWith(QStringLiteral("koszty/")))
            continue;
        PlikDanych p;
        p.sciezka = s;
        p.nazwa = nazwaWyswietlana(korzen, glowny, wzgledna);
        p.ranga = 10;
        rozpoznaj(male, p);
        if (p.baza)
            p.ranga += rangaBaz;
        // Large files of unknown kind are named in pominiete instead of being read.
        if (p.format == Format::Inny && info.size() > NajwiekszyInny) {
            pominiete.append(p.nazwa);
            continue;
        }
        pliki.append(p);
    }
}

Wynik uszkodzony(const QString &sciezka, qint64 dlugosc, int rozmiar)
{
    return Wynik::blad(sciezka, QStringLiteral("Plik jest uszkodzony: jego długość (%1 B) nie jest wielokrotnością "
                                               "rekordu (%2 B).")
                                    .arg(dlugosc)
                                    .arg(rozmiar));
}

// ---- What a place holds ------------------------------------------------------------------------------

QList<PoleDanych> daneGoscia(const G &r)
{
    // Captions follow the order of G::Pole; empty fields are left out of the shown data.
    static const char *const Podpisy[G::LiczbaPol] = {"Nazwisko", "Imię", "Adres", "Miejscowość", "Województwo",
                                                      "E-mail", "Telefon"};
    QList<PoleDanych> d;
    for (int i = 0; i < G::LiczbaPol; ++i)
        if (const QString t = r.tekst(G::Pole(i)); !t.isEmpty())
            d.append({QString::fromUtf8(Podpisy[i]), t});
    return d;
}

QList<PoleDanych> danePobytu(const P &r)
{
    struct Podpis {
        P::Pole pole;
        const char *tekst;
    };
    // Shown in this order, identifiers and amounts included; the four remark fields share one
    // caption.
    static const Podpis Podpisy[] = {
        {P::Id, "ID meldunku"},    {P::Apartament, "Nr apartamentu"}, {P::Imie, "Imię"},
        {P::Nazwisko, "Nazwisko"}, {P::Adres, "Adres"},              {P::Miejscowosc, "Miejscowość"},
        {P::Wojewodztwo, "Województwo"}, {P::Poczta, "E-mail"},       {P::Telefon, "Telefon"},
        {P::Uwaga1, "Uwagi"},      {P::Uwaga2, "Uwagi"},             {P::Uwaga3, "Uwagi"},
        {P::Uwaga4, "Uwagi"},      {P::Oddaty, "Od daty"},           {P::Dodaty, "Do daty"},
        {P::Ilenocy, "Ile nocy"},  {P::Cena, "Cena"},                {P::Razem, "Razem"},
        {P::Formaplatnosci, "Forma płatności"}};
    QList<PoleDanych> d;
    for (const Podpis &p : Podpisy)
        if (const QString t = r.tekst(p.pole).trimmed(); !t.isEmpty())
            d.append({QString::fromUtf8(p.tekst), t});
    return d;
}

QString opisPobytu(const P &r)
{
    // For example "ID 12, apartament 3: surname first-name", with ", from – to" inserted when
    // either date is present.
    QString o = QStringLiteral("ID %1, apartament %2").arg(r.tekst(P::Id), r.tekst(P::Apartament));
    if (const QString od = r.tekst(P::Oddaty).trimmed(), doD = r.tekst(P::Dodaty).trimmed(); !od.isEmpty() || !doD.isEmpty())
        o += QStringLiteral(", %1 – %2").arg(od, doD);
    return o + QStringLiteral(": ") + (r.tekst(P::Nazwisko) + ' ' + r.tekst(P::Imie)).trimmed();
}

QString opisGoscia(const G &r)
{
    QStringList c{(r.tekst(G::Nazwisko) + ' ' + r.tekst(G::Imie)).trimmed()};
    for (const G::Pole p : {G::Adres, G::Miejscowosc})
        if (!r.tekst(p).isEmpty())
            c.append(r.tekst(p));
    return c.join(QStringLiteral(", "));
}

// Every field of a stay that names a person: zeroed whole (no old character stays after the length
// byte), then "usunięto" where the field held a text.
void zanonimizuj(QByteArray &rekord)
{
    // The length byte at offset tells whether the field held text. The whole 1+pojemnosc bytes are
    // zeroed (31 for a capacity of 30) and only fields that held text get the replacement, so
    // empty fields stay empty.
    for (const P::Pole pole : PolaOsobowePobytu) {
        const PolePobytu f = P::pole(pole);
        const bool mialTekst = static_cast<unsigned char>(rekord[f.offset]) != 0;
        std::fill(rekord.begin() + f.offset, rekord.begin() + f.offset + 1 + f.pojemnosc, '\0');
        if (mialTekst)
            wpiszPole(rekord, f.offset, f.pojemnosc, usunieto());
    }
}

// A text shown for one line: control characters as blanks.
QString czytelny(QString t)
{
    // Tabs, carriage returns and other control characters would break a one-line display.
    for (QChar &z : t)
        if (z.category() == QChar::Other_Control)
            z = ' ';
    return t.trimmed();
}

QStringList linie(const QString &tekst)
{
    // Handles both LF and CRLF, and a final newline adds no empty last line: "a\r\nb\r\n" gives
    // ["a", "b"].
    QStringList l = tekst.split('\n');
    for (QString &x : l)
        if (x.endsWith('\r'))
            x.chop(1);
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    return l;
}

// A guest card written by the guest base ("Do pliku"): the name line, an empty line, five captioned lines.
bool kartaGoscia(const QStringList &l, const Plan &plan)
{
    // Exactly seven lines with an empty second one and the captions checked on lines three, six
    // and seven; lines four and five are not checked.
    if (l.size() != 7 || !l[1].isEmpty() || !l[2].startsWith(QStringLiteral("Adres ")) ||
        !l[5].startsWith(QStringLiteral("E-mail ")) || !l[6].startsWith(QStringLiteral("Telefon ")))
        return false;
    for (const Osoba &o : plan.osoby)
        if (takieSame(l[0], o.nazwisko.trimmed() + ' ' + o.imie.trimmed()))
            return true;
    return false;
}

Trafienie trafienie(const PlikDanych &p, Rodzaj r, const QString &miejsce, const QString &opis, QList<PoleDanych> dane,
                    const QString &skutek)
{
    return {r, p.nazwa, p.rola, miejsce, opis, std::move(dane), skutek};
}

// Shown numbers count from 1.
QString rekordNr(qsizetype i) { return QStringLiteral("rekord %1").arg(i + 1); }

const QString SkutekZastapienia = QStringLiteral("→ „usunięto”");
const QString SkutekUsunieciaPliku = QStringLiteral("plik usunięty");

// ---- One file, by kind -----------------------------------------------------------------------------

Wynik goscie(const PlikDanych &p, QByteArrayView b, Kontekst &k, SkutekPliku &s)
{
    if (b.size() % G::Rozmiar)
        return uszkodzony(p.sciezka, b.size(), G::Rozmiar);
    QList<qsizetype> usuwane;
    for (qsizetype i = 0; i * G::Rozmiar < b.size(); ++i) {
        const QByteArrayView rv = QByteArrayView(b).sliced(i * G::Rozmiar, G::Rozmiar);
        const auto tekst = [&rv](G::Pole f) {
            const QByteArrayView t = bajtyPola(rv, G::pole(f).offset, G::pole(f).pojemnosc);
            return zCp1250(t.data(), t.size());
        };
        const QString nazwisko = tekst(G::Nazwisko);
        // The other fields are decoded only when the surname may be a plan person's.
        const int o = k.mozeOsoba(nazwisko)
                          ? k.osobaRekordu(nazwisko, tekst(G::Imie), tekst(G::Telefon), tekst(G::Poczta))
                          : -1;
        // Only base files teach the context; copies and lists are only matched against it.
        if (p.baza) {
            if (o >= 0)
                k.gosc(o, nazwisko, tekst(G::Telefon), tekst(G::Poczta));
            else
                k.innyGosc(nazwisko);
        }
        if (o < 0)
            continue;
        const G r(rv.toByteArray());
        s.trafienia.append(trafienie(p, p.kopia ? Rodzaj::KopiaWpisu : Rodzaj::Gosc, rekordNr(i), opisGoscia(r),
                                     daneGoscia(r),
                                     p.wpis ? QStringLiteral("wpis opróżniony") : QStringLiteral("rekord usunięty")));
        usuwane.append(i);
    }
    if (usuwane.isEmpty())
        return Wynik::sukces();
    // The guest's records leave the file; a one-entry file keeps its one record, emptied.
    QByteArray nowe;
    qsizetype od = 0;
    for (const qsizetype i : usuwane) {
        nowe += QByteArrayView(b).sliced(od * G::Rozmiar, (i - od) * G::Rozmiar);
        if (p.wpis)
            nowe += QByteArray(G::Rozmiar, '\0');
        od = i + 1;
    }
    nowe += QByteArrayView(b).sliced(od * G::Rozmiar);
    // The guest base never becomes empty: it keeps one empty record, as a new base holds.
    if (p.baza && nowe.isEmpty())
        nowe = QByteArray(G::Rozmiar, '\0');
    s.zmiany = int(usuwane.size());
    s.zmieniony = true;
    s.nowe = nowe;
    return Wynik::sukces();
}

Wynik pobyty(const PlikDanych &p, QByteArrayView b, Kontekst &k, SkutekPliku &s)
{
    if (b.size() % P::Rozmiar)
        return uszkodzony(p.sciezka, b.size(), P::Rozmiar);
    // Stays empty until the first change, so a file with no hits is never copied.
    QByteArray nowe; // a copy of b from the first change on
    for (qsizetype i = 0; i * P::Rozmiar < b.size(); ++i) {
        // Most records are someone else's: their surname and identifier are read, the rest only for those
        // the plan may mean.
        const QByteArrayView rv = QByteArrayView(b).sliced(i * P::Rozmiar, P::Rozmiar);
        const auto tekst = [&rv](P::Pole f) {
            const QByteArrayView t = bajtyPola(rv, P::pole(f).offset, P::pole(f).pojemnosc);
            return zCp1250(t.data(), t.size());
        };
        const QString id = tekst(P::Id), nazwisko = tekst(P::Nazwisko);
        const int o = k.mozeOsoba(nazwisko)
                          ? k.osobaRekordu(nazwisko, tekst(P::Imie), tekst(P::Telefon), tekst(P::Poczta))
                          : -1;
        // A stay named by the plan is looked for only in bases and only when no person matched;
        // p.nazwa is the display name the plan names bases by.
        const bool wskazany = o < 0 && p.baza && k.mozeWskazany(id) && k.wskazany(p.nazwa, id, nazwisko, tekst(P::Imie));
        // Copies are judged only outside the bases, against the erased stays the bases have
        // already reported.
        const bool kopia = o < 0 && !p.baza && k.mozeKopia(id) && k.kopiaUsunietego(id, nazwisko, tekst(P::Imie));
        if (p.baza) {
            // For a named stay o is -1: its identifier and names are still recorded, but no
            // contacts are added.
            if (o >= 0 || wskazany)
                k.pobyt(o, id, nazwisko, tekst(P::Imie), tekst(P::Telefon), tekst(P::Poczta));
            else
                k.innyPobyt(id, nazwisko);
        }
        if (o < 0 && !wskazany && !kopia)
            continue;
        QByteArray bajty = rv.toByteArray();
        const P r(bajty);
        // The hit is built from the record before its bytes are zeroed.
        s.trafienia.append(trafienie(p, p.kopia ? Rodzaj::KopiaWpisu : Rodzaj::Pobyt, rekordNr(i), opisPobytu(r),
                                     danePobytu(r), QStringLiteral("dane osobowe ") + SkutekZastapienia));
        zanonimizuj(bajty);
        if (nowe.isEmpty())
            nowe = b.toByteArray();
        // The anonymised record overwrites its own slot, so the file keeps its length and record
        // order.
        std::copy(bajty.begin(), bajty.end(), nowe.begin() + i * P::Rozmiar);
        ++s.zmiany;
    }
    if (s.zmiany) {
        s.zmieniony = true;
        s.nowe = nowe;
    }
    return Wynik::sukces();
}

// A reservation's fields that name a person: erased as a stay's are; number, status, apartment, dates,
// amounts and the stay identifier stay, so the plan still shows the nights as taken.
constexpr kalendor::rekord::Pole PolaOsoboweRezerwacji[] = {
    kalendor::rekord::Imie,        kalendor::rekord::Nazwisko, kalendor::rekord::Adres, kalendor::rekord::Miejscowosc,
    kalendor::rekord::Wojewodztwo, kalendor::rekord::Telefon,  kalendor::rekord::Poczta, kalendor::rekord::Uwagi};

// Values that are blank after trimming are left out.
QList<PoleDanych> daneRezerwacji(const kalendor::Rezerwacja &r)
{
    const QList<PoleDanych> wszystkie{
        {"Nr rezerwacji", QString::number(r.numer)}, {"Status", kalendor::nazwaStatusu(r.status)},
        {"Apartament", r.apartament},                   {"Przyjazd", r.przyjazd.toString(Qt::ISODate)},
        {"Wyjazd", r.wyjazd.toString(Qt::ISODate)},      {"Imię", r.imie},
        {"Nazwisko", r.nazwisko},                       {"Adres", r.adres},
        {"Miejscowość", r.miejscowosc},                 {"Województwo", r.wojewodztwo},
        {"Telefon", r.telefon},                         {"E-mail", r.poczta},
        {"Uwagi", r.uwagi},                             {"ID meldunku", r.idPobytu}};
    QList<PoleDanych> d;
    for (const PoleDanych &p : wszystkie)
        if (!p.wartosc.trimmed().isEmpty())
            d.append(p);
    return d;
}

Wynik rezerwacje(const PlikDanych &p, QByteArrayView b, const Kontekst &k, SkutekPliku &s)
{
    using namespace kalendor;
    if (b.size() % rekord::Rozmiar)
        return uszkodzony(p.sciezka, b.size(), rekord::Rozmiar);
    const QByteArray kopia = b.toByteArray();
    const plik::Rekordy r(kopia, rekord::Rozmiar);
    // The whole file must pass kalendor's own check before anything is changed; a failing check
    // ends the file's pass with that error.
    if (Wynik w = PlikRezerwacji::sprawdz(p.sciezka, r); !w)
        return w;
    QByteArray nowe = kopia;
    for (qsizetype i = 0; i < r.size(); ++i) {
        const Rezerwacja z = zRekordu(r[i]);
        // No quick surname check here; osobaRekordu already rejects a blank surname.
        const bool osoby = k.osobaRekordu(z.nazwisko, z.imie, z.telefon, z.poczta) >= 0;
        // A reservation of no plan person is still erased when it carries the identifier of an
        // erased stay with the same names.
        if (!osoby && (z.idPobytu.isEmpty() || !k.kopiaUsunietego(z.idPobytu, z.nazwisko, z.imie)))
            continue;
        s.trafienia.append(trafienie(p, Rodzaj::Rezerwacja, rekordNr(i),
                                     QStringLiteral("%1: %2").arg(opisRezerwacji(z).section(':', 0, 0), z.gosc()),
                                     daneRezerwacji(z), QStringLiteral("dane osobowe ") + SkutekZastapienia));
        // The same zeroing as for a stay; the replacement is written into a separate buffer of
        // 1+pojemnosc bytes and copied into place.
        for (const rekord::Pole &f : PolaOsoboweRezerwacji) {
            const qsizetype offset = i * rekord::Rozmiar + f.offset;
            const bool mialTekst = static_cast<unsigned char>(nowe[offset]) != 0;
            std::fill(nowe.begin() + offset, nowe.begin() + offset + 1 + f.pojemnosc, '\0');
            if (mialTekst) {
                QByteArray pole(1 + f.pojemnosc, '\0');
                wpiszPole(pole, 0, f.pojemnosc, usunieto());
                std::copy(pole.begin(), pole.end(), nowe.begin() + offset);
            }
        }
        ++s.zmiany;
    }
    if (s.zmiany) {
        s.zmieniony = true;
        s.nowe = nowe;
    }
    return Wynik::sukces();
}

// A check-out cut short keeps the stay, the entry as it was and the emptied entry, then its position.
// lokatio settles it when the base is opened; erasing settles it first (dane_osobowe_usuwanie.cpp), so
// here it is only shown.
void wymeldowanie(const PlikDanych &p, QByteArrayView b, const Kontekst &k, SkutekPliku &s)
{
    // At most the first two records are checked; a shorter file yields fewer. Only hits are
    // reported, no new bytes.
    for (qsizetype i = 0; i < 2 && (i + 1) * P::Rozmiar <= b.size(); ++i) {
        const P r(b.sliced(i * P::Rozmiar, P::Rozmiar).toByteArray());
        const QString nazwisko = r.tekst(P::Nazwisko), imie = r.tekst(P::Imie);
        if (k.osobaRekordu(nazwisko, imie, r.tekst(P::Telefon), r.tekst(P::Poczta)) >= 0 ||
            k.kopiaUsunietego(r.tekst(P::Id), nazwisko, imie))
            s.trafienia.append(trafienie(p, Rodzaj::KopiaWpisu, rekordNr(i), opisPobytu(r), danePobytu(r),
                                         QStringLiteral("wymeldowanie zostanie najpierw dokończone")));
    }
}

void roboczy(const PlikDanych &p, QByteArrayView b, const Kontekst &k, SkutekPliku &s)
{
    // Any surname of an erased record anywhere in the file, as a case-insensitive substring,
    // empties the whole file.
    const QString t = zCp1250(b.data(), b.size());
    for (const QString &n : k.nazwiskaUsuwanych())
        if (!n.isEmpty() && t.contains(n, Qt::CaseInsensitive)) {
            s.trafienia.append(trafienie(p, Rodzaj::Roboczy, {}, QStringLiteral("kopia robocza rekordów"), {},
                                         QStringLiteral("plik opróżniony")));
            s.zmieniony = true;
            s.nowe.clear();
            s.zmiany = 1;
            return;
        }
}

void plikDoUsuniecia(const PlikDanych &p, Rodzaj r, const QString &opis, const QStringList &l, SkutekPliku &s)
{
    QList<PoleDanych> dane;
    for (const QString &x : l)
        dane.append({QString(), x});
    s.trafienia.append(trafienie(p, r, {}, opis, dane, SkutekUsunieciaPliku));
    s.usunac = true;
    s.zmiany = 1;
}

void tekst(const PlikDanych &p, QByteArrayView b, const Kontekst &k, SkutekPliku &s)
{
    const Wzmianki &w = k.wzmianki();
    // With no patterns (nobody of the plan has a usable name) text files are not searched.
    if (w.puste())
        return;
    const QString t = zCp1250(b.data(), b.size());
    const QStringList l = linie(t);
    // A guest card of a plan person is removed whole rather than edited.
    if (kartaGoscia(l, k.plan())) {
        plikDoUsuniecia(p, Rodzaj::Plik, QStringLiteral("karta gościa"), l, s);
        return;
    }
    // Lines are checked for the report only; the replacement runs over the whole text, so line
    // endings stay as they were.
    for (qsizetype i = 0; i < l.size(); ++i)
        if (w.nazywa(l[i]))
            s.trafienia.append(trafienie(p, Rodzaj::Wzmianka, QStringLiteral("wiersz %1").arg(i + 1), czytelny(l[i]),
                                         {{QString(), l[i]}}, QStringLiteral("wzmianka ") + SkutekZastapienia));
    if (s.trafienia.isEmpty())
        return;
    int ile = 0;
    // The changed text is encoded back to Windows-1250 as a whole.
    s.nowe = doCp1250(w.zastap(t, &ile));
    s.zmieniony = true;
    // The number of changes is the number of lines reported.
    s.zmiany = int(s.trafienia.size());
}

void notatka(const PlikDanych &p, QByteArrayView b, const Kontekst &k, SkutekPliku &s)
{
    // A note of an erased stay that no kept stay shares is removed whole; any other note is
    // treated as free text.
    if (!k.notatkaDoUsuniecia(p.id)) {
        tekst(p, b, k, s);
        return;
    }
    plikDoUsuniecia(p, Rodzaj::Notatka, QStringLiteral("szczegóły pobytu ID %1").arg(p.id), linie(zCp1250(b.data(), b.size())), s);
}

Wynik pola(const PlikDanych &p, QByteArrayView b, const Kontekst &k, SkutekPliku &s)
{
    // A file shorter than one record is an error; bytes past the last whole record are kept as
    // they are.
    if (b.size() < p.rozmiarRekordu)
        return Wynik::blad(p.sciezka, QStringLiteral("Plik jest uszkodzony: jest krótszy niż jego rekord (%1 z %2 B).")
                                          .arg(b.size())
                                          .arg(p.rozmiarRekordu));
    const Wzmianki &w = k.wzmianki();
    if (w.puste())
        return Wynik::sukces();
    QByteArray nowe = b.toByteArray();
    const qsizetype rekordy = b.size() / p.rozmiarRekordu;
    // Every listed field of every whole record is decoded and tested on its own.
    for (qsizetype r = 0; r < rekordy; ++r)
        for (int i = 0; i < p.pola.size(); ++i) {
            const PoleListy &f = p.pola[i];
            const QByteArrayView pole = bajtyPola(QByteArrayView(b).sliced(r * p.rozmiarRekordu, p.rozmiarRekordu),
                                                  f.offset, f.pojemnosc);
            const QString t = zCp1250(pole.data(), pole.size());
            if (!w.nazywa(t))
                continue;
            // The record number is added only when the file holds more than one record.
            const QString miejsce = rekordy > 1 ? QStringLiteral("pole %1 rekordu %2").arg(i + 1).arg(r + 1)
                                                : QStringLiteral("pole %1").arg(i + 1);
            s.trafienia.append(trafienie(p, Rodzaj::Wzmianka, miejsce, czytelny(t), {{QString(), t}},
                                         QStringLiteral("wzmianka ") + SkutekZastapienia));
            QByteArray rekord = nowe.mid(r * p.rozmiarRekordu, p.rozmiarRekordu);
            // The field is zeroed before the replaced text is written, so no old character
            // survives after the new length.
            std::fill(rekord.begin() + f.offset, rekord.begin() + f.offset + 1 + f.pojemnosc, '\0');
            wpiszPole(rekord, f.offset, f.pojemnosc, w.zastap(t));
            std::copy(rekord.begin(), rekord.end(), nowe.begin() + r * p.rozmiarRekordu);
            ++s.zmiany;
        }
    if (s.zmiany) {
        s.zmieniony = true;
        s.nowe = nowe;
    }
    return Wynik::sukces();
}

// UTF-8 text when the bytes are valid UTF-8, else nothing.
std::optional<QString> zUtf8(QByteArrayView b)
{
    // Stateless, so the whole view is judged at once; any invalid sequence sets the error.
    QStringDecoder d(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString t = d(b);
    if (d.hasError())
        return std::nullopt;
    return t;
}

void eksport(const PlikDanych &p, QByteArrayView b, const Kontekst &k, SkutekPliku &s)
{
    // Decoded as UTF-8 when valid, else as Windows-1250; any plan surname as a substring marks the
    // export for removal.
    const QString t = zUtf8(b).value_or(zCp1250(b.data(), b.size()));
    for (const QString &n : k.wzmianki().nazwiska())
        if (t.contains(n, Qt::CaseInsensitive)) {
            plikDoUsuniecia(p, Rodzaj::Plik, QStringLiteral("eksport danych gościa"), {}, s);
            return;
        }
}

void inny(const PlikDanych &p, QByteArrayView b, const Kontekst &k, SkutekPliku &s)
{
    const Wzmianki &w = k.wzmianki();
    if (w.puste())
        return;
    const QString skutek = QStringLiteral("bez zmian – usuń ręcznie");
    // A file named after the guest (a settlement printed to PDF) is a place of their data whatever it holds.
    if (const QString nazwa = QFileInfo(p.sciezka).fileName(); w.wInnym(nazwa) >= 0) {
        s.trafienia.append(trafienie(p, Rodzaj::InnyPlik, QStringLiteral("nazwa pliku"), nazwa, {{QString(), nazwa}}, skutek));
        return;
    }
    QString t = zCp1250(b.data(), b.size());
    qsizetype gdzie = w.wInnym(t);
    if (gdzie < 0) {
        // A text file of another program may be in UTF-8.
        if (const std::optional<QString> u = zUtf8(b); u && *u != t) {
            gdzie = w.wInnym(*u);
            if (gdzie >= 0)
                t = *u;
        }
    }
    if (gdzie < 0)
        return;
    // About 30 characters before the hit, 70 in all: a hit at 100 shows characters 70 to 139, one
    // at 10 shows 0 to 69.
    const qsizetype od = std::max<qsizetype>(0, gdzie - 30);
    const QString fragment = czytelny(t.mid(od, 70));
    s.trafienia.append(trafienie(p, Rodzaj::InnyPlik, QStringLiteral("znak %1").arg(gdzie + 1), fragment,
                                 {{QString(), fragment}}, skutek));
}

} // namespace

// Reservations (-1) come first, then the main root's bases (0 to 2), the network root's bases (3
// to 5) and every other file (10); equal ranks are ordered by lower-cased path.
void uporzadkujDoBlokad(QList<PlikDanych> &pliki)
{
    std::stable_sort(pliki.begin(), pliki.end(), [](const PlikDanych &a, const PlikDanych &b) {
        if (a.ranga != b.ranga)
            return a.ranga < b.ranga;
        return a.sciezka.toLower() < b.sciezka.toLower();
    });
}

// ---- Files ---------------------------------------------------------------------------------------------

QString korzenSieci(const QString &korzen)
{
    const QString s = sciezka(korzen, QStringLiteral("\\Admini\\siec.dat"));
    QByteArray r;
    if (!istnieje(s) || !plik::czytaj(s, UstawienieSieci::Rozmiar, 0, r))
        return {};
    const UstawienieSieci u = UstawienieSieci::zBajtow(r);
    // tryb 1 picks lokalna, 2 picks sieciowa, any other value no other root.
    const QString inny = u.tryb == 1 ? u.lokalna : u.tryb == 2 ? u.sieciowa : QString();
    if (inny.isEmpty())
        return {};
    const QFileInfo i(rozwiaz(QDir::fromNativeSeparators(inny)));
    // No other root when it is not a directory or is the main root itself.
    if (!i.isDir() || i.canonicalFilePath() == QFileInfo(korzen).canonicalFilePath())
        return {};
    return i.canonicalFilePath();
}

Wynik plikiDanych(const QString &korzen, QList<PlikDanych> &pliki, QStringList &pominiete)
{
    pliki.clear();
    if (!QFileInfo(korzen).isDir())
        return Wynik::blad(korzen, przyczyny::brakKatalogu());
    dodajKorzen(korzen, true, 0, pliki, pominiete);
    if (const QString siec = korzenSieci(korzen); !siec.isEmpty())
        dodajKorzen(siec, false, 3, pliki, pominiete);
    std::stable_sort(pliki.begin(), pliki.end(), [](const PlikDanych &a, const PlikDanych &b) {
        if (a.ranga != b.ranga)
            return a.ranga < b.ranga;
        return a.sciezka.toLower() < b.sciezka.toLower();
    });
    return Wynik::sukces();
}

QList<PlikDanych> rejestryPobytu(const QString &korzen, const QString &id)
{
    QList<PlikDanych> r;
    // An identifier koszty rejects, or an empty one, has no ledgers.
    if (!koszty::kluczPoprawny(id) || id.isEmpty())
        return r;
    // One ledger per category, added only when its file exists.
    for (int kod = 1; kod <= koszty::LiczbaKategorii; ++kod) {
        const QString s = rozwiaz(koszty::sciezkaRejestru(korzen, id, kod));
        if (!QFileInfo(s).isFile())
            continue;
        PlikDanych p;
        p.sciezka = s;
        p.nazwa = QStringLiteral("\\KOSZTY\\") + QFileInfo(s).fileName();
        p.rola = QStringLiteral("koszty pobytu");
        p.format = Format::Pola;
        p.rozmiarRekordu = koszty::RozmiarRejestru;
        // Only the line descriptions are searched in a ledger.
        p.pola = polaKolejne(koszty::LiczbaLinii, koszty::PojemnoscPola); // the descriptions of the lines
        p.ranga = 10;
        r.append(p);
    }
    return r;
}

Wynik czytajMapa(const QString &sciezka, plik::Rekordy &bajty)
{
    // Read with a record size of 1, so any length is whole; damage reported by the reader fails
    // the read.
    if (Wynik w = plik::czytajWszystkie(sciezka, 1, bajty); !w)
        return w;
    if (bajty.uszkodzone())
        return Wynik::blad(sciezka, przyczyny::inna());
    return Wynik::sukces();
}

Wynik czytajPlik(const QString &sciezka, QByteArray &bajty)
{
    plik::Rekordy r;
    if (Wynik w = plik::czytajWszystkie(sciezka, 1, r); !w)
        return w;
    // The bytes are copied out before the damage check, so a damaged file still leaves what was
    // read.
    bajty = QByteArray(r.bajty().data(), r.bajty().size());
    if (r.uszkodzone())
        return Wynik::blad(sciezka, przyczyny::inna());
    return Wynik::sukces();
}

// ---- The pass -------------------------------------------------------------------------------------------

Wynik przejrzyjPlik(const PlikDanych &p, QByteArrayView bajty, Kontekst &k, SkutekPliku &s)
{
    // A fresh SkutekPliku for every file, so nothing carries over.
    s = SkutekPliku{};
    switch (p.format) {
    case Format::Goscie: return goscie(p, bajty, k, s);
    case Format::Pobyty: return pobyty(p, bajty, k, s);
    case Format::Rezerwacje: return rezerwacje(p, bajty, k, s);
    // Handlers that return nothing always succeed; only the record formats and Pola can fail.
    case Format::Roboczy: roboczy(p, bajty, k, s); break;
    case Format::Wymeldowanie: wymeldowanie(p, bajty, k, s); break;
    case Format::NotatkaPobytu: notatka(p, bajty, k, s); break;
    case Format::Tekst: tekst(p, bajty, k, s); break;
    case Format::Pola: return pola(p, bajty, k, s);
    case Format::Eksport: eksport(p, bajty, k, s); break;
    case Format::Inny: inny(p, bajty, k, s); break;
    }
    return Wynik::sukces();
}

Wynik przejrzyj(const QString &korzen, const Plan &plan, QList<PlikDanych> pliki, bool dodajRejestry, Przeglad &p)
{
    p = Przeglad{};
    Kontekst k(plan);
    // Bases go first, keeping their locking order, so the context is complete before any copy,
    // note or free text is judged.
    std::stable_partition(pliki.begin(), pliki.end(), [](const PlikDanych &x) { return x.baza; });
    const auto przejrzyjJeden = [&](const PlikDanych &plik) -> Wynik {
        // A file removed since the listing (a note deleted meanwhile) holds nothing any more.
        if (!QFileInfo::exists(plik.sciezka))
            return Wynik::sukces();
        plik::Rekordy b;
        if (Wynik w = czytajMapa(plik.sciezka, b); !w)
            return w;
        SkutekPliku s;
        if (Wynik w = przejrzyjPlik(plik, b.bajty(), k, s); !w)
            return w;
        // p.pliki and p.skutki stay parallel: one entry each per file read.
        p.pliki.append(plik);
        p.skutki.append(s);
        return Wynik::sukces();
    };
    qsizetype i = 0;
    for (; i < pliki.size() && pliki[i].baza; ++i)
        if (Wynik w = przejrzyjJeden(pliki[i]); !w)
            return w;
    // Builds the free-text patterns from everything the bases told, before any other file is read.
    k.poBazach();
    // Ledgers of erased stays are read only when asked for and when there is anything to find in
    // them.
    if (dodajRejestry && !k.wzmianki().puste())
        for (const QString &id : k.usunietePobyty())
            for (const PlikDanych &r : rejestryPobytu(korzen, id))
                if (Wynik w = przejrzyjJeden(r); !w)
                    return w;
    for (; i < pliki.size(); ++i)
        if (Wynik w = przejrzyjJeden(pliki[i]); !w)
            return w;
    return Wynik::sukces();
}

Wynik przejrzyjKorzen(const QString &korzen, const Plan &plan, Przeglad &p, QStringList &pominiete)
{
    QList<PlikDanych> pliki;
    if (Wynik w = plikiDanych(korzen, pliki, pominiete); !w)
        return w;
    return przejrzyj(korzen, plan, pliki, true, p);
}

} // namespace dane_osobowe
