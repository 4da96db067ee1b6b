/*
 * Carries out the whole writes on the reservation file: adding one reservation, changing or
 * cancelling one, and importing a batch from a portal. Each writer first takes BlokadaPliku on the
 * file, reads it whole through wczytaj, which stops on a damaged file, and only then checks the
 * request against the other reservations and the stays of the current guest base before it writes.
 * Refusals meant for the user come back in `odmowa` or the import report alongside a successful
 * Wynik; a failed Wynik carries file errors. A change is written only while the stored record
 * still has the bytes it had when it was read.
 */
#include "kalendor/rezerwacje.h"

#include "common/blokada_pliku.h"
#include "common/cp1250.h"
#include "common/kwoty.h"
#include "common/pole.h"
#include "common/rekord_pobytu.h"
#include "common/sciezki.h"
#include "common/zegar.h"
#include "kalendor/apartamenty.h"
#include "kalendor/daty.h"
#include "kalendor/pliki.h"

#include <QSet>

namespace kalendor {

namespace {
using R = RekordPobytu;

QString tekstPola(QByteArrayView b, rekord::Pole p)
{
    const QByteArrayView t = bajtyPola(b, p.offset, p.pojemnosc);
    return zCp1250(t.data(), t.size());
}

qint32 numerRekordu(QByteArrayView b)
{
    quint32 v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | quint8(b[rekord::Numer + i]);
    return qint32(v);
}

QString teraz() { return zegar().teraz().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

QString zmienionaGdzieIndziej(qint32 numer)
{
    return QStringLiteral("Rezerwacja nr %1 została w międzyczasie zmieniona na innym stanowisku. Nic nie zapisano; "
                          "plan został odświeżony.")
        .arg(numer);
}

// The file as it is on disk, under its lock, checked whole: a damaged file gives its error.
Wynik wczytaj(const QString &s, plik::Rekordy &r)
{
    // Runs under the caller's lock. It creates the file when missing and checks the file as a
    // whole against the record size before reading it; sprawdz then checks each record.
    if (Wynik w = plik::utworzGdyBrakPodBlokada(s, {}); !w)
        return w;
    // The added sentence tells the user that nothing was written, since each writer stops on this
    // error.
    if (Wynik w = plik::sprawdzCalosc(s, rekord::Rozmiar); !w)
        return Wynik::blad(w.plik, w.powod + QStringLiteral(" Nic nie zapisano: uszkodzonego pliku rezerwacji się "
                                                            "nie zmienia."));
    if (Wynik w = plik::czytajWszystkie(s, rekord::Rozmiar, r); !w)
        return w;
    return PlikRezerwacji::sprawdz(s, r);
}

// Searches from the end and returns the index of the record with that number, or -1. wczytaj has
// already refused duplicate numbers, so at most one record matches.
qsizetype pozycja(const plik::Rekordy &r, qint32 numer)
{
    for (qsizetype i = r.size() - 1; i >= 0; --i)
        if (numerRekordu(r[i]) == numer)
            return i;
    return -1;
}

// Gives 0 for an empty file, so the first reservation gets number 1. Cancelled records stay in the
// file, so their numbers are never handed out again.
qint32 najwiekszyNumer(const plik::Rekordy &r)
{
    qint32 n = 0;
    for (qsizetype i = 0; i < r.size(); ++i)
        n = qMax(n, numerRekordu(r[i]));
    return n;
}

// The apartment is on the calendar's list (a reservation of an apartment removed meanwhile is refused).
Wynik sprawdzApartament(const QString &korzen, const QString &apartament, QString &odmowa)
{
    // A failed Wynik only means the apartment list could not be read. A missing apartment is a
    // refusal in `odmowa` with success, so callers test both.
    QList<Apartament> lista;
    if (Wynik w = PlikApartamentow(korzen).czytaj(lista); !w)
        return w;
    for (const Apartament &a : lista)
        if (kluczApartamentu(a.numer) == kluczApartamentu(apartament))
            return Wynik::sukces();
    odmowa = QStringLiteral("Apartamentu %1 nie ma na liście apartamentów. Nic nie zapisano.").arg(apartament);
    return Wynik::sukces();
}

QString opisPobytu(const Pobyt &p)
{
    return QStringLiteral("pobyt ID %1 w programie lokatio: %2, %3 – %4")
        .arg(p.id, p.gosc, tekstDaty(p.przyjazd), tekstDaty(p.wyjazd));
}
} // namespace

Wynik czytajPobyty(const QString &korzen, QList<Pobyt> &pobyty)
{
    pobyty.clear();
    const QString s = ::sciezka(korzen, ZestawBazy::biezaca().baza);
    // A missing stays file means no stays, not an error. Records with no surname, or without a
    // valid arrival before their departure, are skipped and so never block an apartment in
    // kolizja.
    if (!istnieje(s))
        return Wynik::sukces();
    plik::Rekordy r;
    if (Wynik w = plik::czytajWszystkie(s, R::Rozmiar, r); !w)
        return w;
    for (qsizetype i = 0; i < r.size(); ++i) {
        const RekordPobytu p(r[i].toByteArray());
        const QString nazwisko = p.tekst(R::Nazwisko).trimmed();
        if (nazwisko.isEmpty())
            continue;
        const QDate od = dataPobytu(p.tekst(R::Oddaty)), doDnia = dataPobytu(p.tekst(R::Dodaty));
        if (!od.isValid() || !doDnia.isValid() || doDnia <= od)
            continue;
        const QString imie = p.tekst(R::Imie).trimmed();
        pobyty.append({p.tekst(R::Id), p.tekst(R::Apartament).trimmed(),
                       imie.isEmpty() ? nazwisko : nazwisko + QLatin1Char(' ') + imie, od, doDnia,
                       groszeZTekstu(p.tekst(R::Cena))});
    }
    return Wynik::sukces();
}

QString opisRezerwacji(const Rezerwacja &r)
{
    return QStringLiteral("rezerwacja nr %1: %2, %3, %4 – %5")
        .arg(r.numer)
        .arg(r.gosc(), nazwaStatusu(r.status), tekstDaty(r.przyjazd), tekstDaty(r.wyjazd));
}

QString komunikatKolizji(const Rezerwacja &r, const QString &co)
{
    return QStringLiteral("Apartament %1 jest już zajęty w dniach %2 – %3: %4. Nic nie zapisano.")
        .arg(r.apartament, tekstDaty(r.przyjazd), tekstDaty(r.wyjazd), co);
}

QString kolizja(const plik::Rekordy &rekordy, const QList<Rezerwacja> &dodatkowe, const QList<Pobyt> &pobyty,
                const Rezerwacja &r)
{
    // Returns a description of the first thing holding the apartment on overlapping nights, or an
    // empty text. Stored records come first, skipping cancelled ones and r's own number so that a
    // change does not collide with itself. Then come `dodatkowe`, reservations accepted earlier in
    // the same import and not yet on disk, and last the stays.
    const qint64 od = r.przyjazd.toJulianDay(), doDnia = r.wyjazd.toJulianDay();
    const QString klucz = kluczApartamentu(r.apartament);
    for (qsizetype i = 0; i < rekordy.size(); ++i) {
        const QByteArrayView b = rekordy[i];
        if (quint8(b[rekord::Stan]) == quint8(Status::Anulowana) || numerRekordu(b) == r.numer)
            continue;
        // Dates first: most records lie elsewhere in time, and comparing days is cheap.
        const qint64 od2 = dzienZBajtow(bajtyPola(b, rekord::Przyjazd.offset, rekord::Przyjazd.pojemnosc));
        const qint64 do2 = dzienZBajtow(bajtyPola(b, rekord::Wyjazd.offset, rekord::Wyjazd.pojemnosc));
        if (!nakladajaSie(od, doDnia, od2, do2) || kluczApartamentu(tekstPola(b, rekord::Apartament)) != klucz)
            continue;
        return opisRezerwacji(zRekordu(b));
    }
    for (const Rezerwacja &d : dodatkowe)
        if (zajmuje(d.status) && d.numer != r.numer && kluczApartamentu(d.apartament) == klucz &&
            nakladajaSie(od, doDnia, d.przyjazd.toJulianDay(), d.wyjazd.toJulianDay()))
            return opisRezerwacji(d);
    // With an empty idPobytu every stay counts; the id comparison alone would skip stays whose id
    // is also empty.
    for (const Pobyt &p : pobyty)
        if ((r.idPobytu.isEmpty() || p.id != r.idPobytu) && kluczApartamentu(p.apartament) == klucz &&
            nakladajaSie(od, doDnia, p.przyjazd.toJulianDay(), p.wyjazd.toJulianDay()))
            return opisPobytu(p);
    return {};
}

QString PlikRezerwacji::sciezka() const { return ::sciezka(m_korzen, QString::fromLatin1(SciezkaRezerwacji)); }

Wynik PlikRezerwacji::utworzGdyBrak() const { return plik::utworzGdyBrak(sciezka(), {}); }

Wynik PlikRezerwacji::sprawdz(const QString &sciezka, const plik::Rekordy &rekordy)
{
    // Every faulty record is counted, but only the first five are described, numbered from 1.
    // Seven faulty records give "7 uszkodzonych rekordów", five descriptions and "; …". A repeated
    // number is looked for only in records that are otherwise sound; the first record with that
    // number passes and later ones are flagged.
    QStringList usterki;
    QSet<qint32> numery;
    numery.reserve(rekordy.size());
    int ile = 0;
    for (qsizetype i = 0; i < rekordy.size(); ++i) {
        QString u = usterkaRekordu(rekordy[i]);
        if (u.isEmpty()) {
            const qint32 n = numerRekordu(rekordy[i]);
            if (numery.contains(n))
                u = QStringLiteral("numer %1 powtórzony").arg(n);
            numery.insert(n);
        }
        if (u.isEmpty())
            continue;
        if (++ile <= 5)
            usterki.append(QStringLiteral("rekord %1: %2").arg(i + 1).arg(u));
    }
    if (ile == 0)
        return Wynik::sukces();
    return Wynik::blad(sciezka, QStringLiteral("Plik rezerwacji jest uszkodzony: %1 uszkodzonych rekordów (%2%3). "
                                               "Plan pokazuje pozostałe rezerwacje; żadnych zmian nie zapisano i "
                                               "plik zostaje bez zmian do naprawy.")
                                    .arg(ile)
                                    .arg(usterki.join(QStringLiteral("; ")), ile > 5 ? QStringLiteral("; …") : QString()));
}

Wynik PlikRezerwacji::dodaj(Rezerwacja &r, QString &odmowa) const
{
    // Problems in the input are refused before the lock is taken, so nothing is read for a form
    // that cannot be saved.
    odmowa = usterkaRezerwacji(r);
    if (!odmowa.isEmpty())
        return Wynik::sukces();
    if (r.status == Status::Zameldowana || r.status == Status::Anulowana) {
        odmowa = QStringLiteral("Nowa rezerwacja nie może być od razu zameldowana ani anulowana.");
        return Wynik::sukces();
    }
    const QString s = sciezka();
    BlokadaPliku blokada(s);
    if (!blokada.wziete())
        return blokada.blad(s);
    plik::Rekordy rekordy;
    if (Wynik w = wczytaj(s, rekordy); !w)
        return w;
    if (Wynik w = sprawdzApartament(m_korzen, r.apartament, odmowa); !w || !odmowa.isEmpty())
        return w;
    QList<Pobyt> pobyty;
    if (Wynik w = czytajPobyty(m_korzen, pobyty); !w)
        return w;
    // The number is taken under the lock, as the next one after the largest in the file. bajty are
    // cleared so doRekordu builds the record from zeros, and idPobytu is cleared so every stay
    // counts in kolizja.
    Rezerwacja nowa = r;
    nowa.numer = najwiekszyNumer(rekordy) + 1;
    nowa.bajty.clear();
    nowa.idPobytu.clear();
    if (const QString co = kolizja(rekordy, {}, pobyty, nowa); !co.isEmpty()) {
        odmowa = komunikatKolizji(nowa, co);
        return Wynik::sukces();
    }
    nowa.zapisano = teraz();
    const QByteArray b = doRekordu(nowa);
    if (Wynik w = plik::dopisz(s, rekord::Rozmiar, b); !w)
        return w;
    // r becomes the record read back from the bytes written, so its bajty match the disk and a
    // later zmien accepts it.
    r = zRekordu(b);
    return Wynik::sukces();
}

Wynik PlikRezerwacji::zmien(const Rezerwacja &przeczytana, Rezerwacja &nowa, QString &odmowa) const
{
    odmowa = usterkaRezerwacji(nowa);
    if (!odmowa.isEmpty())
        return Wynik::sukces();
    const QString s = sciezka();
    BlokadaPliku blokada(s);
    if (!blokada.wziete())
        return blokada.blad(s);
    plik::Rekordy rekordy;
    if (Wynik w = wczytaj(s, rekordy); !w)
        return w;
    const qsizetype k = pozycja(rekordy, przeczytana.numer);
    // The record is found by number and compared byte for byte with what the caller read. A
    // difference, or a record no longer there, means it was written elsewhere meanwhile, and
    // nothing is saved.
    if (k < 0 || rekordy[k] != QByteArrayView(przeczytana.bajty)) {
        odmowa = zmienionaGdzieIndziej(przeczytana.numer);
        return Wynik::sukces();
    }
    // Number, bytes and stay id come from the record as read, whatever the form holds, so
    // doRekordu writes over the stored bytes and the stay link cannot change here.
    Rezerwacja zmieniona = nowa;
    zmieniona.numer = przeczytana.numer;
    zmieniona.bajty = przeczytana.bajty;
    zmieniona.idPobytu = przeczytana.idPobytu;
    const bool inneNoce = kluczApartamentu(zmieniona.apartament) != kluczApartamentu(przeczytana.apartament) ||
                          zmieniona.przyjazd != przeczytana.przyjazd || zmieniona.wyjazd != przeczytana.wyjazd;
    // A checked-in reservation keeps its apartment, nights and status; only its other fields may
    // change.
    if (przeczytana.status == Status::Zameldowana &&
        (inneNoce || zmieniona.status != Status::Zameldowana)) {
        odmowa = QStringLiteral("Rezerwacja nr %1 jest już zameldowana (pobyt ID %2): zmiany dat, apartamentu i "
                                "statusu wprowadź w pobycie w programie lokatio.")
                     .arg(przeczytana.numer)
                     .arg(przeczytana.idPobytu);
        return Wynik::sukces();
    }
    if (przeczytana.status != Status::Zameldowana && zmieniona.status == Status::Zameldowana) {
        odmowa = QStringLiteral("Rezerwację oznacza się jako zameldowaną przez „Zamelduj”.");
        return Wynik::sukces();
    }
    if (inneNoce && kluczApartamentu(zmieniona.apartament) != kluczApartamentu(przeczytana.apartament))
        if (Wynik w = sprawdzApartament(m_korzen, zmieniona.apartament, odmowa); !w || !odmowa.isEmpty())
            return w;
    // Collisions are checked only when the reservation will hold the apartment and either its
    // nights changed or it held nothing before. A cancelled reservation set back to wstępna on the
    // same dates must not take nights given to someone else meanwhile, while a change to the
    // guest's data alone skips reading the stays.
    if (zajmuje(zmieniona.status) && (inneNoce || !zajmuje(przeczytana.status))) {
        QList<Pobyt> pobyty;
        if (Wynik w = czytajPobyty(m_korzen, pobyty); !w)
            return w;
        if (const QString co = kolizja(rekordy, {}, pobyty, zmieniona); !co.isEmpty()) {
            odmowa = komunikatKolizji(zmieniona, co);
            return Wynik::sukces();
        }
    }
    zmieniona.zapisano = teraz();
    const QByteArray b = doRekordu(zmieniona);
    if (Wynik w = plik::zapisz(s, rekord::Rozmiar, k, b); !w)
        return w;
    nowa = zRekordu(b);
    return Wynik::sukces();
}

Wynik PlikRezerwacji::anuluj(const Rezerwacja &przeczytana, Rezerwacja &po, QString &odmowa) const
{
    odmowa.clear();
    if (przeczytana.status == Status::Zameldowana) {
        odmowa = QStringLiteral("Rezerwacja nr %1 jest już zameldowana (pobyt ID %2); nie można jej anulować.")
                     .arg(przeczytana.numer)
                     .arg(przeczytana.idPobytu);
        return Wynik::sukces();
    }
    Rezerwacja anulowana = przeczytana;
    anulowana.status = Status::Anulowana;
    // An already cancelled reservation is not written again; `po` is the record as read.
    if (przeczytana.status == Status::Anulowana) {
        po = przeczytana;
        return Wynik::sukces();
    }
    // Goes through zmien, so the same byte comparison applies, and because the new status holds
    // nothing, no collision is checked. zmien replaces `anulowana` with the record as written, and
    // that is what `po` receives.
    const Wynik w = zmien(przeczytana, anulowana, odmowa);
    if (w && odmowa.isEmpty())
        po = anulowana;
    return w;
}

Wynik PlikRezerwacji::importuj(const QList<Rezerwacja> &nowe, RaportImportu &raport) const
{
    // All checks run against the records read under the lock plus those accepted so far in this
    // batch, and the file is written once, at the end.
    raport = {};
    const QString s = sciezka();
    BlokadaPliku blokada(s);
    if (!blokada.wziete())
        return blokada.blad(s);
    plik::Rekordy rekordy;
    if (Wynik w = wczytaj(s, rekordy); !w)
        return w;
    QList<Pobyt> pobyty;
    if (Wynik w = czytajPobyty(m_korzen, pobyty); !w)
        return w;
    // Incoming UIDs are turned into their kluczUid form before being compared with these stored
    // ones; adding each accepted UID also catches the same event twice in one batch.
    QSet<QString> uidy;
    for (qsizetype i = 0; i < rekordy.size(); ++i)
        if (const QString u = tekstPola(rekordy[i], rekord::Uid); !u.isEmpty())
            uidy.insert(u);
    QString brakApartamentu;
    QList<Rezerwacja> przyjete;
    qint32 numer = najwiekszyNumer(rekordy);
    for (Rezerwacja r : nowe) {
        const QString dni = tekstDaty(r.przyjazd) + QStringLiteral(" – ") + tekstDaty(r.wyjazd);
        r.uid = kluczUid(r.uid);
        if (!r.uid.isEmpty() && uidy.contains(r.uid)) {
            raport.powtorzone.append(dni);
            continue;
        }
        // A missing apartment stops the whole import with a successful Wynik. The reason goes into
        // kolizje, nothing is written and zaimportowane stays 0, even for events accepted before
        // it.
        if (Wynik w = sprawdzApartament(m_korzen, r.apartament, brakApartamentu); !w || !brakApartamentu.isEmpty()) {
            raport.kolizje.append(dni + QStringLiteral(": ") + brakApartamentu);
            return w;
        }
        if (const QString u = usterkaRezerwacji(r); !u.isEmpty()) {
            raport.kolizje.append(dni + QStringLiteral(": ") + u);
            continue;
        }
        // The next number is tried before kolizja but taken only on acceptance, so refused events
        // use up no number. It is above every stored and accepted number, so the own-number skip
        // in kolizja leaves out no other record.
        r.numer = numer + 1;
        if (const QString co = kolizja(rekordy, przyjete, pobyty, r); !co.isEmpty()) {
            raport.kolizje.append(dni + QStringLiteral(": ") + co);
            continue;
        }
        ++numer;
        r.bajty.clear();
        r.zapisano = teraz();
        uidy.insert(r.uid);
        przyjete.append(r);
    }
    if (przyjete.isEmpty())
        return Wynik::sukces();
    // The new contents are the file's bytes as read followed by the accepted records, written in
    // one replacement by plik::zastap.
    QByteArray b = rekordy.bajty().toByteArray();
    for (const Rezerwacja &r : przyjete)
        b += doRekordu(r);
    if (Wynik w = plik::zastap(s, b); !w)
        return w;
    raport.zaimportowane = int(przyjete.size());
    return Wynik::sukces();
}

} // namespace kalendor
