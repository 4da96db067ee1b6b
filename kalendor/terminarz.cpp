#include "kalendor/terminarz.h"

#include "common/cp1250.h"
#include "common/pole.h"
#include "common/rekord_pobytu.h"
#include "common/sciezki.h"
#include "kalendor/daty.h"
#include "kalendor/indeks_miesiecy.h"
#include "kalendor/pliki.h"

#include <QFile>
#include <QSet>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace kalendor {

namespace {
// The stamp of a file, or the stamp of no file.
plik::Znacznik znacznikPliku(const QString &s)
{
    plik::Znacznik z;
    if (!plik::znacznik(s, z))
        z = {};
    return z;
}

// The first error of several reads, the others added to its cause, so that one message names them all.
void dolacz(Wynik &wszystkie, const Wynik &w)
{
    if (w)
        return;
    if (wszystkie) {
        wszystkie = w;
        return;
    }
    wszystkie.powod += QStringLiteral("\n\n") + w.plik + QStringLiteral(": ") + w.powod;
}
// A mapped file is read a page at a time, each first look at a page a fault of its own: the pages are
// mapped in one call before the records are gone through (where the system offers it).
void przygotujStrony(const plik::Rekordy &r)
{
#if defined(Q_OS_LINUX) && defined(MADV_POPULATE_READ)
    if (!r.mapowane() || r.isEmpty())
        return;
    const long strona = ::sysconf(_SC_PAGESIZE);
    const auto poczatek = reinterpret_cast<quintptr>(r.bajty().data()) & ~quintptr(strona - 1);
    const auto koniec = reinterpret_cast<quintptr>(r.bajty().data() + r.bajty().size());
    ::madvise(reinterpret_cast<void *>(poczatek), koniec - poczatek, MADV_POPULATE_READ);
#else
    Q_UNUSED(r);
#endif
}
} // namespace

Terminarz::Terminarz(QString korzen) : m_korzen(std::move(korzen)) {}

void Terminarz::zapomnij()
{
    m_znacznikApartamentow = m_znacznikRezerwacji = m_znacznikPobytow = plik::Znacznik{-2};
    m_rekordy.zapomnij();
    m_czesc = {};
    m_czesciowy = false;
}

int Terminarz::wiersz(const QString &apartament) const { return m_wiersze.value(kluczApartamentu(apartament), -1); }

Wynik Terminarz::odswiez(bool &zmiana) { return odswiez(zmiana, nullptr); }

Wynik Terminarz::odswiezOkres(qint64 od, qint64 doDnia, bool &zmiana)
{
    const std::pair<qint64, qint64> okres(od, doDnia);
    return odswiez(zmiana, &okres);
}

Wynik Terminarz::odswiez(bool &zmiana, const std::pair<qint64, qint64> *okres)
{
    zmiana = false;
    Wynik wynik;
    const QString sa = sciezka(m_korzen, QString::fromLatin1(SciezkaApartamentow));
    const QString sr = sciezka(m_korzen, QString::fromLatin1(SciezkaRezerwacji));
    const QString sp = sciezka(m_korzen, ZestawBazy::biezaca().baza);
    const plik::Znacznik za = znacznikPliku(sa), zr = znacznikPliku(sr), zp = znacznikPliku(sp);
    const bool noweApartamenty = !(za == m_znacznikApartamentow);
    const bool noweRezerwacje = !(zr == m_znacznikRezerwacji) || m_czesciowy; // a period is followed by the whole
    const bool nowePobyty = !(zp == m_znacznikPobytow);
    if (noweApartamenty) {
        m_znacznikApartamentow = za;
        m_apartamenty.clear();
        if (za.rozmiar >= 0)
            dolacz(wynik, PlikApartamentow(m_korzen).czytaj(m_apartamenty));
        m_wiersze.clear();
        for (int i = 0; i < m_apartamenty.size(); ++i)
            m_wiersze.insert(kluczApartamentu(m_apartamenty[i].numer), i);
    }
    if (noweRezerwacje) {
        m_znacznikRezerwacji = zr;
        m_tylkoDoOdczytu = false;
        m_sprawdzone = false;
        m_czesciowy = okres && czytajOkres(sr, zr, okres->first, okres->second);
        if (!m_czesciowy)
            m_czesc = {};
        if (m_czesciowy || zr.rozmiar < 0) {
            m_rekordy.zapomnij();
        } else {
            Wynik w = m_rekordy.odswiez(sr, rekord::Rozmiar);
            if (w)
                w = plik::sprawdzCalosc(sr, rekord::Rozmiar);
            m_tylkoDoOdczytu = !w;
            dolacz(wynik, w);
        }
    }
    if (nowePobyty) {
        m_znacznikPobytow = zp;
        dolacz(wynik, czytajPobyty(m_korzen, m_pobyty));
    }
    zmiana = noweApartamenty || noweRezerwacje || nowePobyty;
    if (zmiana) {
        // The records are checked in the same pass that places them (one look at each at the start).
        const int uszkodzone = zbudujIndeks();
        // Damaged records of a period are told by the reading of the whole file that follows.
        if (noweRezerwacje && uszkodzone > 0 && !m_czesciowy) {
            m_tylkoDoOdczytu = true;
            dolacz(wynik, PlikRezerwacji::sprawdz(sr, m_rekordy.rekordy()));
        }
    }
    if (noweRezerwacje && !m_czesciowy && wynik && zr.rozmiar >= 0)
        zapiszIndeksMiesiecy(zr);
    return wynik;
}

bool Terminarz::czytajOkres(const QString &sr, const plik::Znacznik &zr, qint64 od, qint64 doDnia)
{
    std::vector<qsizetype> miejsca;
    QFile f(sr);
    if (!czytajIndeksMiesiecy(sciezka(m_korzen, QString::fromLatin1(SciezkaIndeksu)), zr, od, doDnia, miejsca) ||
        !f.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    QByteArray b(qsizetype(miejsca.size()) * rekord::Rozmiar, Qt::Uninitialized);
    for (size_t i = 0; i < miejsca.size(); ++i)
        if (!f.seek(qint64(miejsca[i]) * rekord::Rozmiar) ||
            f.read(b.data() + qsizetype(i) * rekord::Rozmiar, rekord::Rozmiar) != rekord::Rozmiar)
            return false;
    // Changed while it was read: the whole file instead.
    if (!(znacznikPliku(sr) == zr))
        return false;
    m_czesc = plik::Rekordy(b, rekord::Rozmiar);
    m_znacznikIndeksu = zr;
    return true;
}

void Terminarz::zapiszIndeksMiesiecy(const plik::Znacznik &zr)
{
    // Only for a file last changed longer ago than its file system's time stamps can tell apart: a later
    // change then always shows in the stamp the index is tagged with.
    if (m_znacznikIndeksu == zr || plik::terazNs() - zr.zmiana < plik::ZiarnoCzasuNs)
        return;
    std::vector<NoceRekordu> noce;
    noce.reserve(m_indeks.size());
    for (const Wpis &w : m_indeks)
        noce.push_back({w.od, w.doDnia, w.pozycja});
    const QByteArray b = indeksMiesiecy(zr, noce);
    // Written only when it differs (another desk may have written it already). A data root that cannot
    // be written only makes the next start read the whole file.
    const QString s = sciezka(m_korzen, QString::fromLatin1(SciezkaIndeksu));
    if (plik::zawiera(s, b) || plik::zapiszWprost(s, b))
        m_znacznikIndeksu = zr;
}

namespace {
// The bytes of a short text field of a whole record (its length byte clamped to the capacity), the
// fast way: the loop below takes three of them from each of 100000 records.
inline QByteArrayView tekstPola(const char *b, rekord::Pole p)
{
    return QByteArrayView(b + p.offset + 1, std::min<int>(quint8(b[p.offset]), p.pojemnosc));
}

// The entries sorted by arrival, keeping the file's order among equal arrivals: counted by day, since
// arrivals lie within a hundred years.
template <class Wpis> void sortujPoPrzyjezdzie(std::vector<Wpis> &wpisy)
{
    if (wpisy.size() < 2)
        return;
    const auto [mn, mx] = std::minmax_element(wpisy.begin(), wpisy.end(), [](const Wpis &x, const Wpis &y) { return x.od < y.od; });
    const qint64 pierwszy = mn->od;
    std::vector<qsizetype> miejsca(size_t(mx->od - pierwszy + 2), 0);
    for (const Wpis &w : wpisy)
        ++miejsca[size_t(w.od - pierwszy + 1)];
    for (size_t i = 1; i < miejsca.size(); ++i)
        miejsca[i] += miejsca[i - 1];
    std::vector<Wpis> posortowane(wpisy.size());
    for (const Wpis &w : wpisy)
        posortowane[size_t(miejsca[size_t(w.od - pierwszy)]++)] = w;
    wpisy.swap(posortowane);
}
} // namespace

int Terminarz::zbudujIndeks()
{
    int uszkodzone = 0;
    std::vector<bool> numery; // numbers seen, for numbers up to twice the count; QSet above it
    QSet<qint32> duzeNumery;
    m_indeks.clear();
    m_najdluzsza = 0;
    const plik::Rekordy &r = rekordy();
    m_indeks.reserve(size_t(r.size()));
    przygotujStrony(r);
    // An apartment's row by the bytes of its field (views into the records): each distinct text is turned
    // into a key once.
    std::unordered_map<std::string_view, qint32> wiersze;
    // The stay identifiers of checked-in reservations, looked up only when the base holds stays.
    std::vector<QByteArrayView> zameldowane;
    for (qsizetype i = 0; i < r.size(); ++i) {
        // Every field the pass needs lies in the first 64 bytes of a record: a record a few ahead is asked
        // for while this one is read, so that the pass is not one wait for memory per record.
        if (i + 8 < r.size())
            __builtin_prefetch(r[i + 8].data());
        const char *const b = r[i].data();
        const quint8 s = quint8(b[rekord::Stan]);
        const qint64 od = dzienZBajtow(tekstPola(b, rekord::Przyjazd));
        const qint64 doDnia = dzienZBajtow(tekstPola(b, rekord::Wyjazd));
        bool zly = od == 0 || doDnia <= od || s < quint8(Status::Wstepna) || s > quint8(Status::Anulowana) ||
                   quint8(b[rekord::Zrodlo]) < quint8(Zrodlo::Wpisany) || quint8(b[rekord::Zrodlo]) > quint8(Zrodlo::Import);
        // The fields at the head of the record only; the rest is looked at by sprawdzRekordy(), after the
        // first painting (touching every field of 100000 records costs the start more than all else).
        zly = zly || quint8(b[rekord::Apartament.offset]) > rekord::Apartament.pojemnosc;
        quint32 n = 0;
        for (int k = 3; k >= 0; --k)
            n = (n << 8) | quint8(b[rekord::Numer + k]);
        const qint32 nr = qint32(n);
        if (nr < 1) {
            zly = true;
        } else if (size_t(nr) < size_t(2 * r.size() + 16)) {
            if (numery.empty())
                numery.resize(size_t(2 * r.size() + 16));
            zly = zly || numery[size_t(nr)];
            numery[size_t(nr)] = true;
        } else {
            zly = zly || duzeNumery.contains(nr);
            duzeNumery.insert(nr);
        }
        if (zly) {
            ++uszkodzone;
            continue; // a damaged record: reported, not shown
        }
        const QByteArrayView a = tekstPola(b, rekord::Apartament);
        auto [it, nowy] = wiersze.try_emplace(std::string_view(a.data(), size_t(a.size())), -1);
        if (nowy)
            it->second = wiersz(zCp1250(a.data(), a.size()));
        m_indeks.push_back({od, doDnia, i, nr, it->second, Status(s)});
        m_najdluzsza = std::max(m_najdluzsza, doDnia - od);
        if (Status(s) == Status::Zameldowana && !m_pobyty.isEmpty())
            zameldowane.push_back(tekstPola(b, rekord::IdPobytu));
    }
    sortujPoPrzyjezdzie(m_indeks);
    m_pobytyUkryte.clear();
    if (!zameldowane.empty()) {
        std::unordered_set<std::string_view> id;
        for (const QByteArrayView v : zameldowane)
            id.insert(std::string_view(v.data(), size_t(v.size())));
        for (qsizetype i = 0; i < m_pobyty.size(); ++i) {
            const QByteArray b = doCp1250(m_pobyty[i].id);
            if (id.count(std::string_view(b.constData(), size_t(b.size()))))
                m_pobytyUkryte.push_back(i);
        }
    }
    return uszkodzone;
}

std::vector<Pasek> Terminarz::paski(qint64 od, qint64 doDnia, bool zAnulowanymi) const
{
    std::vector<Pasek> wynik;
    // A bar that holds a night of the range starts before its end and at most the longest stay before it.
    auto it = std::lower_bound(m_indeks.begin(), m_indeks.end(), od - m_najdluzsza,
                               [](const Wpis &w, qint64 d) { return w.od < d; });
    for (; it != m_indeks.end() && it->od < doDnia; ++it) {
        if (it->wiersz < 0 || it->doDnia <= od || (!zAnulowanymi && it->status == Status::Anulowana))
            continue;
        wynik.push_back({Pasek::Rodzaj::Rezerwacja, it->status, it->wiersz, it->od, it->doDnia, it->numer, it->pozycja});
    }
    for (qsizetype i = 0; i < m_pobyty.size(); ++i) {
        const Pobyt &p = m_pobyty[i];
        const int w = wiersz(p.apartament);
        if (w < 0 || !nakladajaSie(od, doDnia, p.przyjazd.toJulianDay(), p.wyjazd.toJulianDay()) || pobytRezerwacji(i))
            continue;
        wynik.push_back({Pasek::Rodzaj::Pobyt, Status::Zameldowana, w, p.przyjazd.toJulianDay(),
                         p.wyjazd.toJulianDay(), 0, i});
    }
    return wynik;
}

Wynik Terminarz::sprawdzRekordy()
{
    if (m_sprawdzone || m_tylkoDoOdczytu || m_czesciowy)
        return Wynik::sukces();
    m_sprawdzone = true;
    const Wynik w = PlikRezerwacji::sprawdz(sciezka(m_korzen, QString::fromLatin1(SciezkaRezerwacji)), m_rekordy.rekordy());
    m_tylkoDoOdczytu = !w;
    return w;
}

bool Terminarz::pobytRezerwacji(qsizetype pobyt) const
{
    return std::find(m_pobytyUkryte.begin(), m_pobytyUkryte.end(), pobyt) != m_pobytyUkryte.end();
}

Rezerwacja Terminarz::rezerwacja(const Pasek &p) const
{
    if (p.rodzaj != Pasek::Rodzaj::Rezerwacja || p.pozycja >= rekordy().size())
        return {};
    return zRekordu(rekordy()[p.pozycja]);
}

std::optional<Rezerwacja> Terminarz::rezerwacja(qint32 numer) const
{
    for (const Wpis &w : m_indeks)
        if (w.numer == numer)
            return zRekordu(rekordy()[w.pozycja]);
    return std::nullopt;
}

QString Terminarz::opis(const Pasek &p) const
{
    if (p.rodzaj == Pasek::Rodzaj::Pobyt)
        return p.pozycja < m_pobyty.size() ? m_pobyty[p.pozycja].gosc : QString();
    if (p.pozycja >= rekordy().size())
        return {};
    const QByteArrayView b = rekordy()[p.pozycja];
    const QByteArrayView n = bajtyPola(b, rekord::Nazwisko.offset, rekord::Nazwisko.pojemnosc);
    const QByteArrayView i = bajtyPola(b, rekord::Imie.offset, rekord::Imie.pojemnosc);
    const QString nazwisko = zCp1250(n.data(), n.size()), imie = zCp1250(i.data(), i.size());
    return imie.isEmpty() ? nazwisko : nazwisko.isEmpty() ? imie : nazwisko + QLatin1Char(' ') + imie;
}

} // namespace kalendor
