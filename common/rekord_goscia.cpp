/*
 * Lays out the guest record as seven length-prefixed text fields placed back to back. Also
 * provides the goscie functions over the base file and the remembered-entry file. Appends and
 * in-place writes take the base file's lock first; reads go straight to the file.
 */
#include "common/rekord_goscia.h"

#include "common/plik.h"
#include "common/pole.h"
#include "common/sciezki.h"

namespace {
// Field capacities in enum order. With one length byte each, they add up to 51 + 31 + 5 × 51 = 337
// = Rozmiar.
constexpr int Pojemnosci[RekordGoscia::LiczbaPol] = {50, 30, 50, 50, 50, 50, 50};
constexpr const char *Nazwy[RekordGoscia::LiczbaPol] = {"nazwisko", "imie",   "adres",  "miejscowosc",
                                                        "wojewodztwo", "poczta", "telefon"};

} // namespace

PoleGoscia RekordGoscia::pole(Pole p)
{
    int offset = 0;
    // A field's offset is the sum of the earlier capacities plus their length bytes: Imie starts
    // at 51 and Adres at 82.
    for (int i = 0; i < p; ++i)
        offset += Pojemnosci[i] + 1;
    return {offset, Pojemnosci[p]};
}

const char *RekordGoscia::nazwa(Pole p) { return Nazwy[p]; }

// Longer input is cut to Rozmiar and shorter input is zero-padded, so m_bajty always holds exactly
// Rozmiar bytes.
RekordGoscia::RekordGoscia(const QByteArray &bajty) : m_bajty(bajty.left(Rozmiar))
{
    m_bajty.resize(Rozmiar, '\0');
}

QString RekordGoscia::tekst(Pole p) const
{
    const PoleGoscia f = pole(p);
    return czytajPole(m_bajty, f.offset, f.pojemnosc);
}

void RekordGoscia::ustaw(Pole p, const QString &tekst)
{
    const PoleGoscia f = pole(p);
    wpiszPole(m_bajty, f.offset, f.pojemnosc, tekst);
}

void RekordGoscia::ustawWszystkie(const QStringList &teksty)
{
    // QStringList::value gives an empty text past the end, so a short list clears the remaining
    // fields.
    for (int i = 0; i < LiczbaPol; ++i)
        ustaw(Pole(i), teksty.value(i));
}

QStringList RekordGoscia::teksty() const
{
    QStringList t;
    for (int i = 0; i < LiczbaPol; ++i)
        t.append(tekst(Pole(i)));
    return t;
}

namespace goscie {

QString sciezkaBazy(const QString &korzen) { return sciezka(korzen, Baza); }

Wynik utworzBazeGdyBrak(const QString &korzen)
{
    // A new base starts with one zero record rather than an empty file.
    return plik::utworzGdyBrak(sciezkaBazy(korzen), QByteArray(RekordGoscia::Rozmiar, '\0'));
}

Wynik dopisz(const QString &korzen, const QByteArray &rekord)
{
    const QString s = sciezkaBazy(korzen);
    const BlokadaPliku blokada(s);
    if (!blokada.wziete())
        return blokada.blad(s);
    // Creating the file while holding the lock makes the missing-file case and the append one
    // locked step.
    if (Wynik w = utworzBazeGdyBrak(korzen); !w)
        return w;
    return plik::dopisz(s, RekordGoscia::Rozmiar, rekord);
}

Wynik zapiszWMiejscu(const QString &korzen, qint64 k, const QByteArray &rekord)
{
    const QString s = sciezkaBazy(korzen);
    const BlokadaPliku blokada(s);
    if (!blokada.wziete())
        return blokada.blad(s);
    return plik::zapisz(s, RekordGoscia::Rozmiar, k, rekord);
}

Wynik czytaj(const QString &korzen, qint64 k, QByteArray &rekord)
{
    return plik::czytaj(sciezkaBazy(korzen), RekordGoscia::Rozmiar, k, rekord);
}

Wynik czytajWszystkie(const QString &korzen, QList<QByteArray> &rekordy)
{
    plik::Rekordy r;
    if (Wynik w = plik::czytajWszystkie(sciezkaBazy(korzen), RekordGoscia::Rozmiar, r); !w)
        return w;
    rekordy = r.lista();
    return Wynik::sukces();
}

Wynik zapamietaj(const QString &korzen, const QByteArray &rekord)
{
    // Going through RekordGoscia stores exactly Rozmiar bytes, whatever the length of the input.
    return plik::zastap(sciezka(korzen, Wpis), RekordGoscia(rekord).bajty());
}

Wynik czytajZapamietany(const QString &korzen, QByteArray &rekord)
{
    return plik::czytaj(sciezka(korzen, Wpis), RekordGoscia::Rozmiar, 0, rekord);
}

} // namespace goscie
