/*
 * Builds the command lines for the companion programs and the paths of the per-entry note files.
 * The per-stay programs share one argument layout taken from the stay record, and the others get
 * fixed arguments or none. A note path joins a folder, a text and a suffix, and the text is
 * refused when it could reach outside that folder. The calculator is the platform's own on
 * Windows, or the first one found on the search path.
 */
#include "lokatio/towarzyszace.h"

#include <QStandardPaths>

Polecenie polecenie(Towarzyszacy t, const RekordPobytu &pobyt)
{
    using R = RekordPobytu;
    // Four arguments: a stay with identifier "17" gives "17.apa" first, then the first name with a
    // trailing space, the surname, and the town and address joined by a space.
    auto naPobyt = [&pobyt](const QString &program) {
        return Polecenie{program,
                         {pobyt.tekst(R::Id) + QStringLiteral(".apa"), pobyt.tekst(R::Imie) + QLatin1Char(' '),
                          pobyt.tekst(R::Nazwisko), pobyt.tekst(R::Miejscowosc) + QLatin1Char(' ') + pobyt.tekst(R::Adres)}};
    };
    switch (t) {
    case Towarzyszacy::Komentarze:
        return naPobyt(QStringLiteral("glosik"));
    case Towarzyszacy::ZestawDokumentow:
        return naPobyt(QStringLiteral("teczun"));
    case Towarzyszacy::RejestrZadan:
        return naPobyt(QStringLiteral("planuk"));
    case Towarzyszacy::CzytnikZadan:
        return {QStringLiteral("wgladek"), {QStringLiteral("*.apa")}};
    case Towarzyszacy::Terminarz:
        return {QStringLiteral("kalendor"), {QStringLiteral("Rezerwacja")}};
    case Towarzyszacy::OchronaDanych:
        return {QStringLiteral("skrzyniak"), {}};
    case Towarzyszacy::Papeteria:
        return {QStringLiteral("kartulo"), {}};
    }
    // Reached only for a value outside the enum: an empty program name and no arguments.
    return {};
}

QString kalkulator()
{
#ifdef Q_OS_WIN
    // On Windows this returns at once, and no search is done.
    return QStringLiteral("calc.exe");
#endif
    // The order is the preference: the first name found on the path wins.
    for (const char *nazwa : {"gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk", "xcalc"}) {
        const QString plik = QStandardPaths::findExecutable(QString::fromLatin1(nazwa));
        if (!plik.isEmpty())
            return plik;
    }
    return {};
}

namespace {
// A text that becomes part of a file name inside one folder: no separator, no control character, and
// not the component ".." itself. Other dots are harmless in a name ("x..y", "1.2").
bool czescNazwy(const QString &tekst)
{
    // Both separators are refused on every platform. Only the exact text ".." is refused, so "..."
    // passes.
    if (tekst == QLatin1String("..") || tekst.contains(QLatin1Char('/')) || tekst.contains(QLatin1Char('\\')))
        return false;
    for (const QChar c : tekst)
        if (c.category() == QChar::Other_Control)
            return false;
    return true;
}

Wynik plikNotatki(const QString &katalog, const QString &czesc, const QString &koncowka, QString &plik)
{
    // The name is built before the check so that an error can report the rejected name. On failure
    // plik is left unchanged.
    const QString nazwa = katalog + czesc + koncowka;
    if (!czescNazwy(czesc))
        return Wynik::blad(nazwa, QStringLiteral("Niedozwolona nazwa pliku."));
    plik = nazwa;
    return Wynik::sukces();
}
} // namespace

Wynik plikSzczegolow(const QString &identyfikator, QString &plik)
{
    return plikNotatki(QStringLiteral("\\OPISY\\"), identyfikator, QStringLiteral("_szczegoly.dat"), plik);
}

Wynik plikOpisuApartamentu(const QString &apartament, QString &plik)
{
    return plikNotatki(QStringLiteral("\\LOKATIO\\"), apartament, QStringLiteral("_apartament.dat"), plik);
}
