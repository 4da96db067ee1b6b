/*
 * Checks a reservation in: it becomes a stay record in lokatio's current base, and the
 * reservation's own record is then marked as checked in. zamelduj works under the reservations
 * file's lock. It reads the file again, finds the record exactly as it was read, and checks the
 * nights against stays already entered in lokatio. It then writes the stay, either into the
 * apartment's free entry when that entry has an identifier or as a new entry under a new
 * identifier, and only after that rewrites the reservation. Refusals come back in odmowa with a
 * successful Wynik, and file errors come back as a failed Wynik.
 */
#include "kalendor/meldunek.h"

#include "common/blokada_pliku.h"
#include "common/plik.h"
#include "common/pole.h"
#include "common/sciezki.h"
#include "common/zegar.h"
#include "kalendor/daty.h"
#include "kalendor/rezerwacje.h"
#include "lokatio/rejestr_pobytow.h"

#include <QtEndian>

namespace kalendor {

namespace {
using R = RekordPobytu;

// The first free entry (no surname) of the apartment in the current base, or -1.
qint64 wolnyWpis(const plik::Rekordy &baza, const QString &apartament)
{
    // The base is scanned in file order, so the first empty entry of the apartment wins; both
    // sides go through kluczApartamentu, so names with the same key match.
    for (qsizetype i = 0; i < baza.size(); ++i) {
        const R p(baza[i].toByteArray());
        if (p.tekst(R::Nazwisko).trimmed().isEmpty() &&
            kluczApartamentu(p.tekst(R::Apartament)) == kluczApartamentu(apartament))
            return i;
    }
    // With no empty entry for the apartment, the caller takes a new identifier instead.
    return -1;
}
} // namespace

RekordPobytu pobytZRezerwacji(const Rezerwacja &r, const QByteArray &wpis)
{
    // Starts from the bytes of wpis, so fields not set below (the identifier and the other remark
    // lines) keep what they had.
    R p(wpis);
    p.ustaw(R::Apartament, r.apartament.trimmed());
    p.ustaw(R::Imie, r.imie);
    p.ustaw(R::Nazwisko, r.nazwisko);
    p.ustaw(R::Adres, r.adres);
    p.ustaw(R::Miejscowosc, r.miejscowosc);
    p.ustaw(R::Wojewodztwo, r.wojewodztwo);
    p.ustaw(R::Poczta, r.poczta);
    p.ustaw(R::Telefon, r.telefon);
    p.ustaw(R::Uwaga1, r.uwagi);
    // For example, reservation 12 for 3 persons gives "Rezerwacja nr 12, osób: 3". The deposit
    // part is added only when zadatekGrosze > 0, and its date only when dataZadatku is valid.
    QString opis = QStringLiteral("Rezerwacja nr %1, osób: %2").arg(r.numer).arg(r.osoby);
    if (r.zadatekGrosze > 0)
        opis += QStringLiteral(", zadatek %1").arg(tekstKwoty(r.zadatekGrosze, 0)) +
                (r.dataZadatku.isValid() ? QStringLiteral(" z ") + tekstDaty(r.dataZadatku) : QString());
    p.ustaw(R::Uwaga2, opis);
    p.ustaw(R::Oddaty, tekstDaty(r.przyjazd));
    p.ustaw(R::Dodaty, tekstDaty(r.wyjazd));
    p.ustaw(R::Ilenocy, QString::number(r.noce()));
    p.ustaw(R::Cena, tekstKwoty(r.cenaGrosze));
    p.ustaw(R::Razem, tekstKwoty(r.razemGrosze()));
    return p;
}

// A refusal leaves the Wynik successful and puts the reason in odmowa, so callers tell it from a
// file error by a non-empty odmowa; po is set only when everything was written.
Wynik PlikRezerwacji::zamelduj(const Rezerwacja &przeczytana, Rezerwacja &po, QString &odmowa) const
{
    odmowa.clear();
    // A reservation already checked in or cancelled is refused before the file is locked or read.
    if (przeczytana.status == Status::Zameldowana) {
        odmowa = QStringLiteral("Rezerwacja nr %1 jest już zameldowana (pobyt ID %2).")
                     .arg(przeczytana.numer)
                     .arg(przeczytana.idPobytu);
        return Wynik::sukces();
    }
    if (przeczytana.status == Status::Anulowana) {
        odmowa = QStringLiteral("Rezerwacja nr %1 jest anulowana; nie można jej zameldować.").arg(przeczytana.numer);
        return Wynik::sukces();
    }
    const QString s = sciezka();
    // The lock lives until the method returns, so the re-read, the checks and both writes all
    // happen under it.
    BlokadaPliku blokada(s);
    if (!blokada.wziete())
        return blokada.blad(s);
    plik::Rekordy rekordy;
    if (Wynik w = plik::czytajWszystkie(s, rekord::Rozmiar, rekordy); !w)
        return w;
    if (Wynik w = sprawdz(s, rekordy); !w)
        return w;
    qsizetype k = -1;
    // Byte-for-byte comparison with the record as read: any change since then, even to another
    // field, leaves k at -1.
    for (qsizetype i = 0; i < rekordy.size() && k < 0; ++i)
        if (rekordy[i] == QByteArrayView(przeczytana.bajty))
            k = i;
    if (k < 0) {
        // Changed since it was read: checked in at another desk meanwhile, or changed otherwise.
        Rezerwacja naDysku;
        // The loop does not stop at a match, so the last record with the number wins; the number
        // is read little-endian at offset rekord::Numer.
        for (qsizetype i = 0; i < rekordy.size(); ++i)
            if (qFromLittleEndian<qint32>(rekordy[i].data() + rekord::Numer) == przeczytana.numer)
                naDysku = zRekordu(rekordy[i]);
        if (naDysku.status == Status::Zameldowana)
            odmowa = QStringLiteral("Rezerwacja nr %1 została w międzyczasie zameldowana na innym stanowisku (pobyt "
                                    "ID %2). Drugiego pobytu nie zapisano.")
                         .arg(przeczytana.numer)
                         .arg(naDysku.idPobytu);
        else
            odmowa = QStringLiteral("Rezerwacja nr %1 została w międzyczasie zmieniona na innym stanowisku. Nic nie "
                                    "zapisano; plan został odświeżony.")
                         .arg(przeczytana.numer);
        return Wynik::sukces();
    }
    // A stay entered in lokatio meanwhile may hold the nights.
    QList<Pobyt> pobyty;
    if (Wynik w = czytajPobyty(korzen(), pobyty); !w)
        return w;
    // A non-empty result names the collision; nothing has been written yet, so refusing here
    // leaves both files untouched.
    if (const QString co = kolizja(rekordy, {}, pobyty, przeczytana); !co.isEmpty()) {
        odmowa = komunikatKolizji(przeczytana, co);
        return Wynik::sukces();
    }

    // The counter and the base are prepared before the base is read; a failure of either stops the
    // method before anything is written.
    const RejestrPobytow rejestr(korzen(), ZestawBazy::biezaca());
    bool nowaBaza = false;
    if (Wynik w = rejestr.utworzLicznik(); !w)
        return w;
    if (Wynik w = rejestr.utworzBaze(nowaBaza); !w)
        return w;
    plik::Rekordy baza;
    if (Wynik w = plik::czytajWszystkie(::sciezka(korzen(), rejestr.zestaw().baza), R::Rozmiar, baza); !w)
        return w;
    QString id;
    const qint64 wolny = wolnyWpis(baza, przeczytana.apartament);
    // A free entry is reused only when it already carries an identifier; an empty entry with no Id
    // falls to the branch below and gets a new identifier.
    if (wolny >= 0 && !R(baza[wolny].toByteArray()).tekst(R::Id).isEmpty()) {
        // The apartment's free entry takes the guest, under the identifier it was given at the last check-out.
        const QByteArray wpis = baza[wolny].toByteArray();
        const RekordPobytu pobyt = pobytZRezerwacji(przeczytana, wpis);
        qint64 gdzie = 0;
        // zapiszWpis is given the entry as it was read; a negative gdzie means the entry on disk
        // no longer matched it, which is reported as a change at another desk.
        if (Wynik w = rejestr.zapiszWpis(wolny, wpis, pobyt.bajty(), gdzie); !w)
            return w;
        if (gdzie < 0) {
            odmowa = QStringLiteral("Wpis apartamentu %1 w bazie pobytów zmieniono w międzyczasie na innym "
                                    "stanowisku. Nic nie zapisano; spróbuj ponownie.")
                         .arg(przeczytana.apartament);
            return Wynik::sukces();
        }
        id = pobyt.tekst(R::Id);
    } else {
        // The new identifier goes into an otherwise zero record, and that record is the base for
        // the stay.
        qint32 c = 0;
        if (Wynik w = rejestr.wezIdentyfikator(c); !w)
            return w;
        R zero;
        zero.ustaw(R::Id, QString::number(c));
        const RekordPobytu pobyt = pobytZRezerwacji(przeczytana, zero.bajty());
        if (Wynik w = rejestr.zapiszNowyWpis(pobyt.bajty()); !w)
            return w;
        if (Wynik w = rejestr.dopisz(pobyt.bajty()); !w)
            return w;
        id = QString::number(c);
    }

    // The reservation is rewritten only after the stay exists, at the index k found under the
    // lock.
    Rezerwacja zameldowana = przeczytana;
    zameldowana.status = Status::Zameldowana;
    zameldowana.idPobytu = id;
    zameldowana.zapisano = zegar().teraz().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const QByteArray b = doRekordu(zameldowana);
    // When this write fails the stay is already in the base, so the error names its ID.
    if (Wynik w = plik::zapisz(s, rekord::Rozmiar, k, b); !w)
        return Wynik::blad(w.plik, QStringLiteral("Pobyt ID %1 zapisano w bazie pobytów, ale rezerwacji nie "
                                                  "oznaczono jako zameldowanej: %2")
                                       .arg(id, w.powod),
                           w.szczegoly);
    // po is decoded from the bytes just written, so it matches what is on disk.
    po = zRekordu(b);
    return Wynik::sukces();
}

} // namespace kalendor
