/*
 * Keeps the apartment list as 128-byte records, read into Apartament values and written back from
 * them. Each change (dodaj, zmien, usun, przesun) locks the list file, preceded by the
 * reservations file for a renumbering or a removal. It then rereads the whole list, checks that
 * the record the caller read is still byte for byte the same, and rewrites the whole list. A
 * refusal comes back in odmowa with a successful Wynik; a failure of the files comes back as the
 * Wynik itself.
 */
#include "kalendor/apartamenty.h"

#include "common/blokada_pliku.h"
#include "common/cp1250.h"
#include "common/plik.h"
#include "common/pole.h"
#include "common/rekord_pobytu.h"
#include "common/sciezki.h"
#include "kalendor/pliki.h"
#include "kalendor/rezerwacja.h"

#include <QSet>

#include <optional>

#include <algorithm>

// Record layout, 128 bytes:
//   0  text 10  numer       number or name of the apartment
//  11  1 byte   (unused)
//  12  int32    łóżka       beds
//  16  int32    kolejność   place in the order shown
//  20  text 100 uwagi       a note
// 121  7 bytes  (unused)

namespace kalendor {

namespace {
using namespace rekordApartamentu;

// Takes the stored text of the field through bajtyPola and decodes it from Windows-1250.
QString tekst(QByteArrayView b, int offset, int pojemnosc)
{
    const QByteArrayView t = bajtyPola(b, offset, pojemnosc);
    return zCp1250(t.data(), t.size());
}

// Copies the four bytes at offset and reads them as one integer from position 0.
qint32 liczba(QByteArrayView b, int offset) { return czytajInt(b.sliced(offset, 4).toByteArray(), 0); }

QString nieZnaleziony(const QString &numer)
{
    return QStringLiteral("Apartament %1 został w międzyczasie zmieniony lub usunięty na innym stanowisku. Nic nie "
                          "zapisano; lista została odświeżona.")
        .arg(numer);
}

// The list as on disk, in the order shown; a damaged file is an error and gives no list to change.
Wynik wczytaj(const QString &s, QList<Apartament> &lista, bool doZmiany)
{
    // Cleared first, so a list handed back always comes from this read alone.
    lista.clear();
    const Wynik calosc = plik::sprawdzCalosc(s, Rozmiar);
    // A failed whole-file check stops a change at once. For a plain read, the records are still
    // read and the failure is returned at the end together with the list.
    if (!calosc && doZmiany)
        return calosc;
    plik::Rekordy rekordy;
    if (Wynik w = plik::czytajWszystkie(s, Rozmiar, rekordy); !w)
        return w;
    QStringList usterki;
    QSet<QString> klucze;
    for (qsizetype i = 0; i < rekordy.size(); ++i) {
        QString u = usterkaApartamentu(rekordy[i]);
        const Apartament a = apartamentZRekordu(rekordy[i]);
        // A repeated key counts as a defect only for a record with no other defect; the first
        // record with that number is kept and the later one is left out.
        if (u.isEmpty() && klucze.contains(kluczApartamentu(a.numer)))
            u = QStringLiteral("numer %1 powtórzony").arg(a.numer);
        if (!u.isEmpty()) {
            usterki.append(QStringLiteral("rekord %1: %2").arg(i + 1).arg(u));
            continue;
        }
        klucze.insert(kluczApartamentu(a.numer));
        lista.append(a);
    }
    // stable_sort keeps file order among equal places: records at places 2, 1, 1 come out as the
    // second, the third, then the first.
    std::stable_sort(lista.begin(), lista.end(),
                     [](const Apartament &x, const Apartament &y) { return x.kolejnosc < y.kolejnosc; });
    // Only the first five defects are named; the good records stay in the list.
    if (!usterki.isEmpty())
        return Wynik::blad(s, QStringLiteral("Lista apartamentów jest uszkodzona (%1). Zmiany listy nie są możliwe, "
                                             "dopóki plik nie zostanie naprawiony.")
                                  .arg(usterki.mid(0, 5).join(QStringLiteral("; "))));
    return calosc;
}

// Both sides go through kluczApartamentu, so two numbers with the same key count as one apartment.
qsizetype znajdz(const QList<Apartament> &lista, const QString &numer)
{
    for (qsizetype i = 0; i < lista.size(); ++i)
        if (kluczApartamentu(lista[i].numer) == kluczApartamentu(numer))
            return i;
    return -1;
}

// The list written in the order shown. Places are changed only where the change needs it, so that an
// apartment another desk shows stays byte for byte what it read.
Wynik zapiszListe(const QString &s, const QList<Apartament> &lista)
{
    // Each record is rebuilt on top of its kept bytes, so untouched apartments are written as
    // read; the file is replaced whole through plik::zastap.
    QByteArray b;
    for (const Apartament &a : lista)
        b += doRekordu(a);
    return plik::zastap(s, b);
}

// The reservations that still hold the apartment (any status but cancelled).
Wynik liczRezerwacje(const QString &korzen, const QString &numer, int &ile)
{
    // No reservations file means no reservations: zero and success.
    ile = 0;
    const QString s = ::sciezka(korzen, QString::fromLatin1(SciezkaRezerwacji));
    if (!istnieje(s))
        return Wynik::sukces();
    plik::Rekordy r;
    if (Wynik w = plik::czytajWszystkie(s, rekord::Rozmiar, r); !w)
        return w;
    for (qsizetype i = 0; i < r.size(); ++i) {
        const QByteArrayView pole = bajtyPola(r[i], rekord::Apartament.offset, rekord::Apartament.pojemnosc);
        // The status is the single byte at rekord::Stan; the apartment number is compared by key,
        // as in the list.
        if (quint8(r[i][rekord::Stan]) != quint8(Status::Anulowana) &&
            kluczApartamentu(zCp1250(pole.data(), pole.size())) == kluczApartamentu(numer))
            ++ile;
    }
    return Wynik::sukces();
}
} // namespace

QByteArray doRekordu(const Apartament &a)
{
    // Starts from the bytes the record was read from, so unused bytes carry over; an apartment
    // with no kept bytes starts from zeros. The number is written trimmed.
    QByteArray b = a.bajty.size() == Rozmiar ? a.bajty : QByteArray(Rozmiar, '\0');
    wpiszPole(b, Numer, PojemnoscNumeru, a.numer.trimmed());
    wpiszInt(b, Lozka, a.lozka);
    wpiszInt(b, Kolejnosc, a.kolejnosc);
    wpiszPole(b, Uwagi, PojemnoscUwag, a.uwagi);
    return b;
}

Apartament apartamentZRekordu(QByteArrayView b)
{
    Apartament a;
    // A record of any other size gives a default Apartament with no bytes.
    if (b.size() != Rozmiar)
        return a;
    a.bajty = b.toByteArray();
    a.numer = tekst(b, Numer, PojemnoscNumeru);
    a.lozka = liczba(b, Lozka);
    a.kolejnosc = liczba(b, Kolejnosc);
    a.uwagi = tekst(b, Uwagi, PojemnoscUwag);
    return a;
}

QString usterkaApartamentu(QByteArrayView b)
{
    if (b.size() != Rozmiar)
        return QStringLiteral("rekord niepełny");
    // The byte at the start of each text field may not exceed that field's capacity.
    if (quint8(b[Numer]) > PojemnoscNumeru || quint8(b[Uwagi]) > PojemnoscUwag)
        return QStringLiteral("długość tekstu większa niż pole");
    if (tekst(b, Numer, PojemnoscNumeru).trimmed().isEmpty())
        return QStringLiteral("pusty numer apartamentu");
    if (liczba(b, Lozka) < 0)
        return QStringLiteral("ujemna liczba łóżek");
    return {};
}

QString usterkaNowegoApartamentu(const Apartament &a)
{
    const QString n = a.numer.trimmed();
    QByteArray b;
    if (n.isEmpty())
        return QStringLiteral("Wpisz numer lub nazwę apartamentu.");
    if (n.size() > PojemnoscNumeru)
        return QStringLiteral("Numer apartamentu może mieć najwyżej %1 znaków.").arg(PojemnoscNumeru);
    // Number and notes are encoded in one check, so a character that Windows-1250 cannot hold, in
    // either field, refuses both.
    if (!doCp1250Dokladnie(n + a.uwagi, b))
        return QStringLiteral("Numer lub uwagi zawierają znaki, których nie można zapisać w pliku (Windows-1250).");
    if (a.lozka < 0 || a.lozka > 99)
        return QStringLiteral("Liczba łóżek musi być od 0 do 99.");
    return {};
}

// Gathers the distinct apartment numbers named in the current stays file, in order of first
// appearance. A missing or unreadable file gives an empty list.
QStringList apartamentyZPobytow(const QString &korzen)
{
    QStringList numery;
    const QString s = ::sciezka(korzen, ZestawBazy::biezaca().baza);
    plik::Rekordy r;
    if (!istnieje(s) || !plik::czytajWszystkie(s, RekordPobytu::Rozmiar, r))
        return numery;
    QSet<QString> klucze;
    const PolePobytu p = RekordPobytu::pole(RekordPobytu::Apartament);
    for (qsizetype i = 0; i < r.size(); ++i) {
        const QByteArrayView pole = bajtyPola(r[i], p.offset, p.pojemnosc);
        const QString numer = zCp1250(pole.data(), pole.size()).trimmed();
        if (!numer.isEmpty() && !klucze.contains(kluczApartamentu(numer))) {
            klucze.insert(kluczApartamentu(numer));
            numery.append(numer);
        }
    }
    return numery;
}

QString PlikApartamentow::sciezka() const { return ::sciezka(m_korzen, QString::fromLatin1(SciezkaApartamentow)); }

bool PlikApartamentow::istnieje() const { return ::istnieje(sciezka()); }

Wynik PlikApartamentow::czytaj(QList<Apartament> &lista) const { return wczytaj(sciezka(), lista, false); }

// Places are numbered 1, 2, 3 in the order given, with zeros and empty text elsewhere. The file is
// written only when it does not exist yet.
Wynik PlikApartamentow::utworz(const QStringList &numery) const
{
    QList<Apartament> lista;
    for (const QString &n : numery)
        lista.append(Apartament{n, 0, 0, {}, {}});
    QByteArray b;
    for (qsizetype i = 0; i < lista.size(); ++i) {
        lista[i].kolejnosc = qint32(i + 1);
        b += doRekordu(lista[i]);
    }
    return plik::utworzGdyBrak(sciezka(), b);
}

Wynik PlikApartamentow::dodaj(const Apartament &a, QString &odmowa) const
{
    odmowa.clear();
    const QString s = sciezka();
    // The lock is held from before the read until the rewrite, so the list written is the list
    // just checked.
    BlokadaPliku blokada(s);
    if (!blokada.wziete())
        return blokada.blad(s);
    QList<Apartament> lista;
    if (Wynik w = wczytaj(s, lista, true); !w)
        return w;
    // A duplicate is a refusal, not an error: odmowa is set, the result is success, and nothing is
    // written.
    if (znajdz(lista, a.numer) >= 0) {
        odmowa = QStringLiteral("Apartament %1 jest już na liście.").arg(a.numer.trimmed());
        return Wynik::sukces();
    }
    Apartament nowy = a;
    // Bytes are cleared so the new record is built from zeros rather than from bytes the caller's
    // copy carried.
    nowy.bajty.clear();
    // Placed after the last one shown: a last place of 7 gives 8, and an empty list starts at 1.
    nowy.kolejnosc = lista.isEmpty() ? 1 : lista.last().kolejnosc + 1;
    lista.append(nowy);
    return zapiszListe(s, lista);
}

Wynik PlikApartamentow::zmien(const Apartament &przeczytany, const Apartament &nowy, QString &odmowa) const
{
    odmowa.clear();
    const bool nowyNumer = kluczApartamentu(przeczytany.numer) != kluczApartamentu(nowy.numer);
    // A new number is checked against the reservations under their lock, so none is made meanwhile.
    const QString rezerwacje = ::sciezka(m_korzen, QString::fromLatin1(SciezkaRezerwacji));
    // Taken only for a renumbering, and before the list lock, the same order usun uses.
    std::optional<BlokadaPliku> blokadaRezerwacji;
    if (nowyNumer) {
        blokadaRezerwacji.emplace(rezerwacje);
        if (!blokadaRezerwacji->wziete())
            return blokadaRezerwacji->blad(rezerwacje);
    }
    const QString s = sciezka();
    BlokadaPliku blokada(s);
    if (!blokada.wziete())
        return blokada.blad(s);
    QList<Apartament> lista;
    if (Wynik w = wczytaj(s, lista, true); !w)
        return w;
    const qsizetype i = znajdz(lista, przeczytany.numer);
    // Any change made meanwhile on another desk, even to beds or notes only, makes the bytes
    // differ and turns the edit into a refusal.
    if (i < 0 || lista[i].bajty != przeczytany.bajty) {
        odmowa = nieZnaleziony(przeczytany.numer);
        return Wynik::sukces();
    }
    if (nowyNumer) {
        if (znajdz(lista, nowy.numer) >= 0) {
            odmowa = QStringLiteral("Apartament %1 jest już na liście.").arg(nowy.numer.trimmed());
            return Wynik::sukces();
        }
        int ile = 0;
        // Counted under the old number; any reservation that is not cancelled blocks the rename.
        if (Wynik w = liczRezerwacje(m_korzen, przeczytany.numer, ile); !w)
            return w;
        if (ile > 0) {
            odmowa = QStringLiteral("Apartament %1 ma rezerwacje (%2); jego numeru nie można zmienić.")
                         .arg(przeczytany.numer)
                         .arg(ile);
            return Wynik::sukces();
        }
    }
    Apartament zmieniony = nowy;
    // The stored bytes and the place come from the record on disk, so only number, beds and notes
    // change.
    zmieniony.bajty = lista[i].bajty;
    zmieniony.kolejnosc = lista[i].kolejnosc;
    lista[i] = zmieniony;
    return zapiszListe(s, lista);
}

Wynik PlikApartamentow::usun(const Apartament &przeczytany, QString &odmowa) const
{
    odmowa.clear();
    const QString rezerwacje = ::sciezka(m_korzen, QString::fromLatin1(SciezkaRezerwacji));
    BlokadaPliku blokadaRezerwacji(rezerwacje);
    if (!blokadaRezerwacji.wziete())
        return blokadaRezerwacji.blad(rezerwacje);
    const QString s = sciezka();
    BlokadaPliku blokada(s);
    if (!blokada.wziete())
        return blokada.blad(s);
    QList<Apartament> lista;
    if (Wynik w = wczytaj(s, lista, true); !w)
        return w;
    const qsizetype i = znajdz(lista, przeczytany.numer);
    if (i < 0 || lista[i].bajty != przeczytany.bajty) {
        odmowa = nieZnaleziony(przeczytany.numer);
        return Wynik::sukces();
    }
    int ile = 0;
    if (Wynik w = liczRezerwacje(m_korzen, przeczytany.numer, ile); !w)
        return w;
    if (ile > 0) {
        odmowa = QStringLiteral("Apartament %1 ma rezerwacje (%2); anuluj je lub przenieś, zanim usuniesz apartament.")
                     .arg(przeczytany.numer)
                     .arg(ile);
        return Wynik::sukces();
    }
    // No renumbering is needed: the remaining apartments keep their places.
    lista.removeAt(i);
    return zapiszListe(s, lista);
}

Wynik PlikApartamentow::przesun(const Apartament &przeczytany, int kierunek, QString &odmowa) const
{
    odmowa.clear();
    const QString s = sciezka();
    BlokadaPliku blokada(s);
    if (!blokada.wziete())
        return blokada.blad(s);
    QList<Apartament> lista;
    if (Wynik w = wczytaj(s, lista, true); !w)
        return w;
    const qsizetype i = znajdz(lista, przeczytany.numer);
    if (i < 0 || lista[i].bajty != przeczytany.bajty) {
        odmowa = nieZnaleziony(przeczytany.numer);
        return Wynik::sukces();
    }
    // A negative direction moves up one, zero or positive moves down one; a move past either end
    // is success with nothing written.
    const qsizetype j = i + (kierunek < 0 ? -1 : 1);
    if (j < 0 || j >= lista.size())
        return Wynik::sukces();
    if (lista[i].kolejnosc == lista[j].kolejnosc) // places never set apart: numbered in the order shown
        for (qsizetype k = 0; k < lista.size(); ++k)
            lista[k].kolejnosc = qint32(k + 1);
    // Places 3 and 4 trade values, then the two items trade slots, so the list stays sorted by
    // place.
    std::swap(lista[i].kolejnosc, lista[j].kolejnosc);
    lista.swapItemsAt(i, j);
    return zapiszListe(s, lista);
}

} // namespace kalendor
