/*
 * Converts font records between three forms: their 76-byte layout, the font dialog's QFont and
 * colour pair, and the print font that printouts share. It also reads and stores one record per
 * file under "FONT\". The print font is a single function-local static returned by
 * czcionkaDruku(). czytajCzcionkeDruku and zapiszCzcionkeDruku replace it from a record, and
 * rekordDoWyboru converts it back when no file exists. Printouts take the print font through
 * czcionkaWydruku for its fallbacks and through ustawStylDruku for its style and colour.
 */
#include "common/czcionki.h"

#include "common/drukarka.h"
#include "common/kolor_windows.h"
#include "common/plik.h"
#include "common/pole.h"
#include "common/sciezki.h"

#include <QFont>

namespace {
// Byte offsets inside the record: colour at 0, the name field from 4 up to the size at 68, and the
// style byte at 72; bytes 73 to 75 stay zero.
constexpr int KOLOR = 0, NAZWA = 4, POJEMNOSC_NAZWY = 60, ROZMIAR = 68, STYL = 72;

void zRekordu(CzcionkaDruku &c, const RekordCzcionki &r) { c = czcionkaZRekordu(r); }
} // namespace

RekordCzcionki RekordCzcionki::zBajtow(const QByteArray &rekord)
{
    RekordCzcionki r;
    r.kolor = czytajInt(rekord, KOLOR);
    r.nazwa = czytajPole(rekord, NAZWA, POJEMNOSC_NAZWY);
    r.rozmiar = czytajInt(rekord, ROZMIAR);
    // The style byte is read only when the record reaches offset 72; a shorter record reads as
    // plain.
    r.styl = rekord.size() > STYL ? quint8(rekord[STYL]) : 0;
    return r;
}

QByteArray RekordCzcionki::doBajtow() const
{
    // Zero-filled first, so the padding and any unused name bytes are written as zeros.
    QByteArray b(ROZMIAR_REKORDU_CZCIONKI, '\0');
    wpiszInt(b, KOLOR, kolor);
    wpiszPole(b, NAZWA, POJEMNOSC_NAZWY, nazwa);
    wpiszInt(b, ROZMIAR, rozmiar);
    b[STYL] = char(styl);
    return b;
}

Wynik czytajRekordCzcionki(const QString &sciezka, RekordCzcionki &rekord)
{
    WynikZ<RekordCzcionki> w = PlikRekordu<RekordCzcionki>(sciezka).czytaj();
    if (w)
        rekord = *w;
    return w;
}

Wynik zapiszRekordCzcionki(const QString &sciezka, const RekordCzcionki &rekord)
{
    return PlikRekordu<RekordCzcionki>(sciezka).zapisz(rekord);
}

// The base font is taken by value and changed. An empty face or a size of 0 or less keeps the
// base's face or size. The four style attributes are always set from the bits, so style 0 clears
// bold or italic from the base.
QFont czcionkaZ(const QString &nazwa, int rozmiar, int styl, QFont f)
{
    if (!nazwa.isEmpty())
        f.setFamily(nazwa);
    if (rozmiar > 0)
        f.setPointSize(rozmiar);
    f.setBold(styl & Pogrubiona);
    f.setItalic(styl & Pochylona);
    f.setUnderline(styl & Podkreslona);
    f.setStrikeOut(styl & Przekreslona);
    return f;
}

WyborCzcionki wyborZRekordu(const RekordCzcionki &r)
{
    return {czcionkaZ(r.nazwa, r.rozmiar, r.styl), zKoloruWindows(r.kolor)};
}

RekordCzcionki rekordZWyboru(const WyborCzcionki &w)
{
    RekordCzcionki r;
    r.kolor = doKoloruWindows(w.kolor);
    r.nazwa = w.font.family().left(POJEMNOSC_NAZWY);
    // pointSize() gives -1 for a font sized in pixels, and the fractional size is rounded instead.
    // A size that still ends up at 0 or below is read by czcionkaZ as "keep the base size".
    r.rozmiar = w.font.pointSize() > 0 ? w.font.pointSize() : qRound(w.font.pointSizeF());
    r.styl = quint8((w.font.bold() ? Pogrubiona : 0) | (w.font.italic() ? Pochylona : 0)
                    | (w.font.underline() ? Podkreslona : 0) | (w.font.strikeOut() ? Przekreslona : 0));
    return r;
}

CzcionkaDruku &czcionkaDruku()
{
    // Constructed on the first call with the defaults of CzcionkaDruku: empty face, size 0, plain,
    // black.
    static CzcionkaDruku stan;
    return stan;
}

CzcionkaDruku czcionkaZRekordu(const RekordCzcionki &r)
{
    CzcionkaDruku c;
    c.nazwa = r.nazwa;
    c.rozmiar = r.rozmiar;
    c.styl = r.styl;
    c.kolor = zKoloruWindows(r.kolor);
    return c;
}

RekordCzcionki rekordZCzcionki(const CzcionkaDruku &c)
{
    return {doKoloruWindows(c.kolor), c.nazwa, c.rozmiar, quint8(c.styl)};
}

QString sciezkaCzcionki(const QString &nazwaPliku) { return rozwiaz(QStringLiteral("FONT\\") + nazwaPliku); }

Wynik czytajCzcionkeDruku(const QString &nazwaPliku)
{
    const QString s = sciezkaCzcionki(nazwaPliku);
    // A missing file is success and leaves the print font untouched.
    if (!istnieje(s))
        return Wynik::sukces();
    RekordCzcionki r;
    // A read failure returns before the state is touched, so the previous print font stays.
    if (Wynik w = czytajRekordCzcionki(s, r); !w)
        return w;
    zRekordu(czcionkaDruku(), r);
    return Wynik::sukces();
}

Wynik rekordDoWyboru(const QString &nazwaPliku, RekordCzcionki &rekord)
{
    const QString s = sciezkaCzcionki(nazwaPliku);
    if (istnieje(s))
        return czytajRekordCzcionki(s, rekord);
    // With no file, the dialog starts from the current print font, with its QColor turned back
    // into a Windows value.
    rekord = rekordZCzcionki(czcionkaDruku());
    return Wynik::sukces();
}

Wynik zapiszCzcionkeDruku(const QString &nazwaPliku, const WyborCzcionki &wybor)
{
    const RekordCzcionki nowy = rekordZWyboru(wybor);
    if (Wynik w = zapiszRekordCzcionki(sciezkaCzcionki(nazwaPliku), nowy); !w)
        return w;
    // The state is set only after the write succeeds. Because the record passes through its byte
    // form, printing now matches what the next start reads from the file.
    zRekordu(czcionkaDruku(), RekordCzcionki::zBajtow(nowy.doBajtow())); // as the file holds it
    return Wynik::sukces();
}

// Works on a copy, so the shared print font keeps its empty face and size 0.
CzcionkaDruku czcionkaWydruku(CzcionkaDruku c)
{
    if (c.nazwa.isEmpty())
        c.nazwa = QStringLiteral("Arial Narrow");
    if (c.rozmiar <= 0)
        c.rozmiar = 7;
    return c;
}

void ustawStylDruku(Drukarka &drukarka) { ustawStylDruku(drukarka, czcionkaDruku()); }

void ustawStylDruku(Drukarka &drukarka, const CzcionkaDruku &czcionka)
{
    // Only the style and colour go to the printer here; the face and size are set through
    // UstawCzcionke.
    drukarka.UstawStyl(czcionka.styl);
    drukarka.KolorCzcionki(czcionka.kolor);
}
