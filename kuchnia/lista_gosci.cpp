/*
 * Builds the kitchen's guest list and its keys from the stay records of the current base, and
 * reads a chosen line back to find whether it is an outside guest and which position it carries.
 * The two line builders and the readers share the same constants, so both sides must change
 * together. listaGosci and kluczeGosci walk the records in the same order, so entry i of one
 * matches entry i of the other.
 */
#include "kuchnia/lista_gosci.h"

#include "common/plik.h"
#include "common/sciezki.h"

#include <QFileInfo>

namespace kuchnia {

QString liniaPobytu(const RekordPobytu &r, int pozycja)
{
    const QString nazwy = r.tekst(RekordPobytu::Apartament) + u' ' + r.tekst(RekordPobytu::Nazwisko) + u' ' +
                          r.tekst(RekordPobytu::Imie);
    // Names are cut to 72 characters, padded to 100, then given the position and padded to 120.
    // For example, position 7 sits at index 100 and is followed by spaces.
    return (nazwy.left(DlugoscNazwiska).leftJustified(KolumnaPozycji) + QString::number(pozycja))
        .leftJustified(DlugoscLinii);
}

QString liniaGosciaZZewnatrz(int numer)
{
    // The number is zero-padded to two digits, so 1 gives "01 gość z zewnątrz".
    return QStringLiteral("%1 gość z zewnątrz").arg(numer, 2, 10, QLatin1Char('0'));
}

QStringList listaGosci(const QList<RekordPobytu> &pobyty)
{
    QStringList linie;
    linie.reserve(pobyty.size() + LiczbaGosciZZewnatrz);
    for (qsizetype i = 0; i < pobyty.size(); ++i)
        linie.append(liniaPobytu(pobyty.at(i), int(i + 1)));
    for (int n = 1; n <= LiczbaGosciZZewnatrz; ++n)
        linie.append(liniaGosciaZZewnatrz(n));
    return linie;
}

QStringList kluczeGosci(const QList<RekordPobytu> &pobyty)
{
    QStringList klucze;
    klucze.reserve(pobyty.size() + LiczbaGosciZZewnatrz);
    for (const RekordPobytu &r : pobyty)
        klucze.append(r.tekst(RekordPobytu::Id));
    for (int n = 1; n <= LiczbaGosciZZewnatrz; ++n)
        klucze.append(QString::number(n) + u'a');
    return klucze;
}

bool goscZZewnatrz(const QString &linia) { return !kluczGosciaZZewnatrz(linia).isEmpty(); }

QString kluczGosciaZZewnatrz(const QString &linia)
{
    // An outside guest is recognised only by exact equality with one of the ten generated lines,
    // so a stay whose names merely contain the phrase is not taken.
    for (int n = 1; n <= LiczbaGosciZZewnatrz; ++n)
        if (linia == liniaGosciaZZewnatrz(n))
            return QString::number(n) + u'a';
    return {};
}

int pozycjaPobytu(const QString &linia)
{
    QString cyfry;
    // Reads up to ten characters from index 100 and keeps only the digits, so trailing spaces drop
    // out. Outside-guest lines are shorter than 100 characters and give 0.
    for (QChar c : linia.mid(KolumnaPozycji, 10))
        if (c >= u'0' && c <= u'9')
            cyfry += c;
    return cyfry.toInt(); // 0 when empty or too long to be a position
}

// Everything before index 100, trimmed. For an outside-guest line, that is the whole line.
QString widocznaCzesc(const QString &linia) { return linia.left(KolumnaPozycji).trimmed(); }

QString sciezkaBiezacejBazy(const QString &korzen) { return sciezka(korzen, ZestawBazy::biezaca().baza); }

Wynik czytajBiezacaBaze(const QString &korzen, QList<RekordPobytu> &pobyty, plik::Znacznik *odczytany)
{
    const ZestawBazy zestaw = ZestawBazy::biezaca();
    // The base is created when missing, before it is read.
    if (Wynik w = utworzBazeGdyBrak(korzen, zestaw); !w)
        return w;
    const QString s = sciezkaBiezacejBazy(korzen);
    plik::Rekordy rekordy;
    if (Wynik w = plik::czytajWszystkie(s, RekordPobytu::Rozmiar, rekordy, odczytany); !w)
        return w;
    // Rejects a file whose length is not the number of records read times Rozmiar. For example, if
    // one record is read from a 1000-byte file, 819 ≠ 1000 and the error is returned.
    if (QFileInfo(rozwiaz(s)).size() != qint64(rekordy.size()) * RekordPobytu::Rozmiar)
        return Wynik::blad(s, QStringLiteral("Rozmiar pliku nie jest wielokrotnością rekordu (%1 bajtów).")
                                  .arg(RekordPobytu::Rozmiar));
    // pobyty is cleared only after both checks pass, so a failure leaves the caller's list as it
    // was.
    pobyty.clear();
    pobyty.reserve(rekordy.size());
    for (qsizetype i = 0; i < rekordy.size(); ++i)
        pobyty.append(RekordPobytu(rekordy[i].toByteArray()));
    return Wynik::sukces();
}

} // namespace kuchnia
