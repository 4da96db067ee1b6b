/*
 * Implements the stay register on fixed-size record files below the data root, mostly by handing
 * work to plik:: helpers and the counter and base creation functions. Writes that must not collide
 * with a sort or delete take a BlokadaPliku on the base file, and check-out also takes one on the
 * archive, base first. Check-out is journalled through an intent file, written before the archive
 * append and removed after the entry is emptied. rozstrzygnij settles a leftover intent under both
 * locks before any new check-out and whenever dokonczWymeldowanie runs, so a cut-short check-out
 * is finished or dropped.
 */
#include "lokatio/rejestr_pobytow.h"

#include "browser/silnik_listy.h"
#include "common/plik.h"
#include "common/sciezki.h"
#include "lokatio/parametry_rejestru.h"

#include <QFile>

namespace {
const QString PlikNowegoWpisu = QStringLiteral("\\DANE\\wpis.dat");
const QString PlikZapamietanego = QStringLiteral("\\DANE\\wpis_pam.dat");

// gdzie comes back negative when no entry or more than one matches, so callers test both the
// result and gdzie < 0.
Wynik odszukajPobyt(const QString &baza, qint64 k, const QByteArray &przeczytany, qint64 &gdzie)
{
    // Moved meanwhile: the one entry with the same stay identifier, as the list's own delete finds it.
    return plik::odszukaj(baza, RekordPobytu::Rozmiar, k, przeczytany, silnik::tenSam(parametryRejestru(), przeczytany),
                          gdzie);
}
} // namespace

Wynik RejestrPobytow::utworzLicznik() const { return utworzLicznikGdyBrak(m_korzen, m_zestaw); }

Wynik RejestrPobytow::utworzBaze(bool &utworzono) const
{
    // utworzono turns true just before the create call, so it stays true when that call fails; it
    // is false only when the base file already exists.
    utworzono = false;
    if (istnieje(sciezka(m_korzen, m_zestaw.baza)))
        return Wynik::sukces();
    utworzono = true;
    return utworzBazeGdyBrak(m_korzen, m_zestaw);
}

Wynik RejestrPobytow::sprawdzCalosc() const
{
    return plik::sprawdzCalosc(sciezka(m_korzen, m_zestaw.baza), RekordPobytu::Rozmiar);
}

Wynik RejestrPobytow::czytaj(qint64 k, QByteArray &rekord) const
{
    return plik::czytaj(sciezka(m_korzen, m_zestaw.baza), RekordPobytu::Rozmiar, k, rekord);
}

Wynik RejestrPobytow::zapiszWpis(qint64 k, const QByteArray &przeczytany, const QByteArray &rekord,
                                 qint64 &gdzie) const
{
    // Reset first, so a refused lock leaves gdzie as not found rather than a stale position.
    gdzie = plik::Nieodnaleziony;
    const QString baza = sciezka(m_korzen, m_zestaw.baza);
    BlokadaPliku blokada(baza);
    if (!blokada.wziete())
        return blokada.blad(baza);
    // A search with no unique match returns its own result untouched, so success with gdzie < 0
    // means nothing was written.
    if (Wynik w = odszukajPobyt(baza, k, przeczytany, gdzie); !w || gdzie < 0)
        return w;
    // Written at gdzie, the entry's position now, which differs from k after another desk has
    // sorted or deleted.
    return plik::zapisz(baza, RekordPobytu::Rozmiar, gdzie, rekord);
}

Wynik RejestrPobytow::dopisz(const QByteArray &rekord) const
{
    const QString baza = sciezka(m_korzen, m_zestaw.baza);
    BlokadaPliku blokada(baza);
    if (!blokada.wziete())
        return blokada.blad(baza);
    // Appended under the base lock, so the record cannot land in a file that a sort or delete is
    // replacing.
    return plik::dopisz(baza, RekordPobytu::Rozmiar, rekord);
}

Wynik RejestrPobytow::czytajLicznik(qint32 &c) const { return ::czytajLicznik(m_korzen, m_zestaw, c); }

Wynik RejestrPobytow::wezIdentyfikator(qint32 &c) const { return ::wezIdentyfikator(m_korzen, m_zestaw, c); }

Wynik RejestrPobytow::zapiszNowyWpis(const QByteArray &rekord) const
{
    // The whole file is replaced with this one record; no base lock is taken for these side files.
    return plik::zastap(sciezka(m_korzen, PlikNowegoWpisu), rekord);
}

Wynik RejestrPobytow::zapamietaj(const QByteArray &rekord) const
{
    return plik::zastap(sciezka(m_korzen, PlikZapamietanego), rekord);
}

WynikZ<QByteArray> RejestrPobytow::nowyWpis() const
{
    qint32 c = 0;
    if (Wynik w = wezIdentyfikator(c); !w)
        return w;
    RekordPobytu r;
    // Only the identifier field is set; every other field keeps what a default RekordPobytu holds.
    r.ustaw(RekordPobytu::Id, QString::number(c));
    return r.bajty();
}

WynikZ<QByteArray> RejestrPobytow::zapamietany() const
{
    QByteArray r;
    if (Wynik w = czytajZapamietany(r); !w)
        return w;
    return r;
}

Wynik RejestrPobytow::czytajZapamietany(QByteArray &rekord) const
{
    // Record 0 of wpis_pam.dat, read with the register's record size like a one-record base.
    return plik::czytaj(sciezka(m_korzen, PlikZapamietanego), RekordPobytu::Rozmiar, 0, rekord);
}

namespace {
// The intent of a check-out: the stay as archived, the entry as it was on disk, the emptied entry, and
// the entry's position then (64-bit little-endian).
struct Zamiar {
    QByteArray pobyt, wpis, pusty;
    qint64 k = 0;
    // Three records, then the 8-byte position; zBajtow accepts exactly this many bytes and no
    // other size.
    static constexpr int Rozmiar = 3 * RekordPobytu::Rozmiar + 8;

    QByteArray bajty() const
    {
        QByteArray b = pobyt + wpis + pusty;
        // Byte i holds bits 8i to 8i+7 of k: a position of 300 (0x12C) is stored as 2C 01 00 00 00
        // 00 00 00.
        for (int i = 0; i < 8; ++i)
            b.append(char(quint64(k) >> (8 * i)));
        return b;
    }
    bool zBajtow(const QByteArray &b)
    {
        if (b.size() != Rozmiar)
            return false;
        const int r = RekordPobytu::Rozmiar;
        pobyt = b.mid(0, r);
        wpis = b.mid(r, r);
        pusty = b.mid(2 * r, r);
        quint64 v = 0;
        for (int i = 0; i < 8; ++i)
            v |= quint64(quint8(b[3 * r + i])) << (8 * i);
        k = qint64(v);
        return true;
    }
};

const QString PlikZamiaru = QStringLiteral("\\DANE\\wymeldowanie.dat");

// Whether the archive holds the stay (looked for from its end, where a check-out puts it).
Wynik wArchiwum(const QString &archiwum, const QByteArray &pobyt, bool &jest)
{
    jest = false;
    // No archive file yet means no check-out ever reached it, so the stay is not there.
    if (!istnieje(archiwum))
        return Wynik::sukces();
    plik::Rekordy r;
    if (Wynik w = plik::czytajWszystkie(archiwum, RekordPobytu::Rozmiar, r); !w)
        return w;
    // Whole-record byte comparison; the scan stops at the first match from the end.
    for (qsizetype i = r.size() - 1; i >= 0 && !jest; --i)
        jest = r[i] == pobyt;
    return Wynik::sukces();
}

// The rest of a check-out whose stay is in the archive: the entry is emptied where it stands now, unless
// it has been already (its identifier is then found nowhere, or only in another apartment's entry that
// shares it after "Wstaw wpis").
Wynik oproznijWpis(const QString &baza, const Zamiar &z)
{
    qint64 gdzie = plik::Nieodnaleziony;
    QByteArray naDysku;
    // naDysku gets the entry's bytes at the position found, so a change made since the intent was
    // written can be seen.
    if (Wynik w = plik::odszukaj(baza, RekordPobytu::Rozmiar, z.k, z.wpis, silnik::tenSam(parametryRejestru(), z.wpis),
                                 gdzie, &naDysku);
        !w || gdzie < 0)
        return w;
    const auto apartament = [](const QByteArray &r) { return RekordPobytu(r).tekst(RekordPobytu::Apartament); };
    // A found entry that differs from the intent's and names another apartment belongs to that
    // apartment and only shares the identifier, so it is left as it is. An entry of the same
    // apartment is emptied even when it has changed.
    if (naDysku != z.wpis && apartament(naDysku) != apartament(z.wpis))
        return Wynik::sukces();
    // Written at the position found now, not at z.k, which may be out of date.
    return plik::zapisz(baza, RekordPobytu::Rozmiar, gdzie, z.pusty);
}

void usunZamiar(const QString &s) { QFile::remove(rozwiaz(s)); }

// Settles the intent under the locks of the base and the archive (see dokonczWymeldowanie).
Wynik rozstrzygnij(const QString &baza, const QString &archiwum, const QString &zamiar)
{
    if (!istnieje(zamiar))
        return Wynik::sukces();
    QByteArray b;
    if (Wynik w = plik::czytaj(zamiar, Zamiar::Rozmiar, 0, b); !w)
        return w;
    Zamiar z;
    // A size other than Zamiar::Rozmiar is reported and the intent file is kept, so no entry is
    // emptied from a partial record.
    if (!z.zBajtow(b))
        return Wynik::blad(zamiar, przyczyny::zaKrotki());
    bool jest = false;
    if (Wynik w = wArchiwum(archiwum, z.pobyt, jest); !w)
        return w;
    // Only a stay that reached the archive lets the entry be emptied. Without it, the intent is
    // dropped, because no check-out took effect.
    if (jest)
        if (Wynik w = oproznijWpis(baza, z); !w)
            return w;
    usunZamiar(zamiar); // should it come back after a power cut, settling it again changes nothing
    return Wynik::sukces();
}
} // namespace

Wynik RejestrPobytow::dokonczWymeldowanie() const
{
    const QString zamiar = sciezka(m_korzen, PlikZamiaru);
    // Only the current base settles intents. An archive-set register, or a root without an intent
    // file, returns at once.
    if (m_zestaw.archiwum || !istnieje(zamiar))
        return Wynik::sukces();
    const QString baza = sciezka(m_korzen, m_zestaw.baza);
    BlokadaPliku blokada(baza);
    // A lock held by another desk is no error here: the intent is left for a later call.
    if (!blokada.wziete())
        return blokada.zajeta() ? Wynik::sukces() : blokada.blad(baza);
    const QString archiwum = sciezka(m_korzen, ZestawBazy::archiwalna().baza);
    // Taken after the base lock, in the same order as wymelduj.
    BlokadaPliku blokadaArchiwum(archiwum);
    if (!blokadaArchiwum.wziete())
        return blokadaArchiwum.zajeta() ? Wynik::sukces() : blokadaArchiwum.blad(archiwum);
    return rozstrzygnij(baza, archiwum, zamiar);
}

Wynik RejestrPobytow::wymelduj(qint64 k, const QByteArray &przeczytany, const QByteArray &pobyt,
                               const QString &apartament, qint32 &noweId, qint64 &gdzie, QByteArray *naDysku) const
{
    // Outputs are reset first, so every early return leaves naDysku empty and gdzie as not found.
    if (naDysku)
        naDysku->clear();
    gdzie = plik::Nieodnaleziony;
    const QString baza = sciezka(m_korzen, m_zestaw.baza);
    BlokadaPliku blokada(baza);
    if (!blokada.wziete())
        return blokada.blad(baza);
    const ZestawBazy zestawArchiwum = ZestawBazy::archiwalna();
    const QString archiwum = sciezka(m_korzen, zestawArchiwum.baza);
    BlokadaPliku blokadaArchiwum(archiwum);
    if (!blokadaArchiwum.wziete())
        return blokadaArchiwum.blad(archiwum);
    const QString zamiar = sciezka(m_korzen, PlikZamiaru);
    // A leftover intent is settled first, because the new one is written to the same file and
    // would replace it, losing the older check-out.
    if (Wynik w = rozstrzygnij(baza, archiwum, zamiar); !w)
        return w;

    Zamiar z;
    // The stay is cut or padded with zero bytes to exactly one record. This keeps the intent at
    // its fixed size and lets wArchiwum's byte comparison match what was appended.
    z.pobyt = QByteArray(pobyt.left(RekordPobytu::Rozmiar)).leftJustified(RekordPobytu::Rozmiar, '\0');
    if (Wynik w = plik::odszukaj(baza, RekordPobytu::Rozmiar, k, przeczytany,
                                 silnik::tenSam(parametryRejestru(), przeczytany), gdzie, &z.wpis);
        !w || gdzie < 0)
        return w;
    // The intent keeps the position found now, not k.
    z.k = gdzie;
    // Without naDysku a changed entry is checked out all the same; with it, the caller gets the
    // file's bytes and nothing is written.
    if (naDysku && z.wpis != przeczytany) { // changed elsewhere since it was read: not this copy
        *naDysku = z.wpis;
        return Wynik::sukces();
    }
    if (Wynik w = plik::utworzGdyBrakPodBlokada(archiwum, pierwszyRekordBazy(zestawArchiwum)); !w)
        return w;
    // The identifier is taken before the intent exists; a failure after this leaves the number
    // unused.
    if (Wynik w = wezIdentyfikator(noweId); !w)
        return w;
    RekordPobytu pusty;
    pusty.ustaw(RekordPobytu::Id, QString::number(noweId));
    pusty.ustaw(RekordPobytu::Apartament, apartament);
    z.pusty = pusty.bajty();

    // The intent is on disk before the archive changes, so a crash after the append still lets
    // rozstrzygnij empty the entry.
    if (Wynik w = plik::zastap(zamiar, z.bajty()); !w)
        return w;
    if (Wynik w = plik::dopisz(archiwum, RekordPobytu::Rozmiar, z.pobyt); !w) {
        // A failed append leaves the archive as it was: nothing was checked out.
        bool jest = true;
        // jest starts true, so an archive that cannot be read keeps the intent for later settling;
        // the intent is removed only when the stay is shown to be absent.
        if (wArchiwum(archiwum, z.pobyt, jest) && !jest)
            usunZamiar(zamiar);
        return w;
    }
    // On failure the intent stays on disk, and the message tells the user the check-out will be
    // completed later.
    if (Wynik w = oproznijWpis(baza, z); !w) {
        w.powod += QStringLiteral(" Pobyt jest już w archiwum; wymeldowanie zostanie dokończone przy następnym "
                                  "otwarciu bazy apartamentów lub następnym wymeldowaniu.");
        return w;
    }
    usunZamiar(zamiar);
    return Wynik::sukces();
}
