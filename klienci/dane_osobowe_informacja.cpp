#include "klienci/dane_osobowe_informacja.h"

#include "common/czcionki.h"
#include "common/drukarka.h"
#include "common/plik.h"
#include "common/sciezki.h"
#include "klienci/dane_osobowe_pliki.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace dane_osobowe {

namespace {
// The page, in grid units from the printable area's corner: text from x 10 to 195, lines from y 10 to
// 275 (an A4 sheet is 206 × 292).
constexpr int Lewy = 10, PodpisX = 15, WartoscX = 58, Prawy = 195, Gora = 10, Stopka = 275;

// For example, rola "baza gości", plik "\DANE\persona.dat", miejsce "rekord 3" and nr 1 give "1.
// Baza gości – \DANE\persona.dat, rekord 3".
QString naglowek(const Trafienie &t, int nr)
{
    QString rola = t.rola;
    if (!rola.isEmpty())
        rola[0] = rola[0].toUpper();
    QString zrodlo = t.plik;
    if (!t.miejsce.isEmpty())
        zrodlo += QStringLiteral(", ") + t.miejsce;
    return QStringLiteral("%1. %2 – %3").arg(nr).arg(rola, zrodlo);
}

QString kopieTekst(const QDateTime &kopia)
{
    // With a known oldest copy the text names its time; without one it only says copies may hold
    // the data.
    if (kopia.isValid())
        return QStringLiteral("Kopie zapasowe danych (program skrzyniak) zawierają te dane do czasu usunięcia "
                              "najstarszej z nich, wykonanej %1.")
            .arg(kopia.toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    return QStringLiteral("Kopie zapasowe danych, jeśli są przechowywane, mogą zawierać te dane do czasu ich "
                          "usunięcia.");
}

// Splits a text into lines of at most `znaki` characters, at blanks where it can.
QStringList zawin(const QString &tekst, int znaki)
{
    QStringList wynik;
    // simplified() first collapses runs of whitespace and line breaks into single blanks.
    for (QString reszta = tekst.simplified(); !reszta.isEmpty();) {
        if (reszta.size() <= znaki) {
            wynik.append(reszta);
            break;
        }
        // lastIndexOf searches back from index znaki, so the cut leaves at most znaki characters:
        // "ala ma kota" with 6 finds the blank at 6, giving "ala ma" and then "kota".
        int ciecie = int(reszta.lastIndexOf(' ', znaki));
        // With no blank to cut at, the word is cut hard at znaki.
        if (ciecie <= 0)
            ciecie = znaki;
        wynik.append(reszta.left(ciecie));
        reszta = reszta.mid(ciecie).trimmed();
    }
    // An empty text still gives one empty line, so a caption above it is printed.
    if (wynik.isEmpty())
        wynik.append(QString());
    return wynik;
}

// The printout as lines placed one after another, each turning the page when it would pass the foot.
class Strony {
public:
    Strony(Drukarka &d, int krok) : m_d(d), m_krok(krok) {}
    void linia(int x, const QString &tekst)
    {
        // The check comes before writing, so a line that would pass Stopka goes to the top of a
        // new page.
        if (m_y + m_krok > Stopka) {
            m_d.NowaStrona();
            m_y = Gora;
        }
        m_d.PiszTekst(x, m_y, tekst);
        m_y += m_krok;
    }
    // A caption and a value beside it, the value wrapped; a caption without a value spans the line.
    void pole(const QString &podpis, const QString &wartosc, int znakiWartosci)
    {
        // A value without a caption starts at PodpisX and gets a third more characters: it has 180
        // units of width against the 137 units after WartoscX.
        const QStringList l = zawin(wartosc, podpis.isEmpty() ? znakiWartosci * 4 / 3 : znakiWartosci);
        for (int i = 0; i < l.size(); ++i) {
            // The break is checked per wrapped line, so a long value may continue onto the next
            // page without its caption.
            if (m_y + m_krok > Stopka) {
                m_d.NowaStrona();
                m_y = Gora;
            }
            if (i == 0 && !podpis.isEmpty())
                m_d.PiszTekst(PodpisX, m_y, podpis);
            m_d.PiszTekst(podpis.isEmpty() ? PodpisX : WartoscX, m_y, l[i]);
            m_y += m_krok;
        }
    }
    // Only moves y; the next line checks the foot, so a gap at the bottom never breaks a page by
    // itself.
    void odstep(int jednostki) { m_y += jednostki; }
    // Keeps a heading with at least its first lines: a new page when fewer than `linii` fit.
    void zachowajRazem(int linii)
    {
        if (m_y + linii * m_krok > Stopka) {
            m_d.NowaStrona();
            m_y = Gora;
        }
    }
    int y() const { return m_y; }
    void ustawY(int y) { m_y = y; }

private:
    Drukarka &m_d;
    int m_krok;
    int m_y = Gora;
};

QString wartoscCsv(QString t)
{
    // A value starting with =, +, -, @, a tab or CR gets an apostrophe first, so a spreadsheet
    // reads it as text.
    if (!t.isEmpty() && QStringLiteral("=+-@\t\r").contains(t[0]))
        t.prepend('\'');
    // Inner double quotes are doubled inside the quoting, as CSV needs.
    return '"' + t.replace('"', QStringLiteral("\"\"")) + '"';
}
} // namespace

WynikZ<DaneFirmy> czytajAdministratora(const QString &korzen)
{
    // A network root, when one is set, is preferred to the data root; a missing company file gives
    // empty data.
    const QString siec = korzenSieci(korzen);
    return plikFirmy(siec.isEmpty() ? korzen : siec).czytajLub(DaneFirmy{});
}

Informacja informacja(const Przeszukanie &p, const DaneFirmy &firma, const QDateTime &teraz,
                      const QDateTime &najstarszaKopia)
{
    Informacja i;
    QStringList kto;
    for (const Osoba &o : p.plan.osoby)
        kto.append(o.opis());
    i.kogo = kto.join(QStringLiteral("; "));
    i.sporzadzono = teraz;
    // Blank name lines are skipped, and each kept line is trimmed.
    for (const QString &l : {firma.nazwa1(), firma.nazwa2(), firma.nazwa3()})
        if (!l.trimmed().isEmpty())
            i.administrator.append(l.trimmed());
    if (!firma.nip().trimmed().isEmpty())
        i.administrator.append(QStringLiteral("NIP ") + firma.nip().trimmed());
    i.trafienia = p.trafienia;
    i.najstarszaKopia = najstarszaKopia;
    return i;
}

void drukujInformacje(Drukarka &d, const Informacja &i, const CzcionkaDruku &czcionka)
{
    const CzcionkaDruku f = czcionkaWydruku(czcionka);
    ustawStylDruku(d, czcionka);
    d.UstawPionowo();
    d.plotno().rozpocznij();
    d.UstawSkale();
    // A line takes the font's height and a third more; the characters a line holds follow the size.
    const int krok = std::max(4, int(std::ceil(f.rozmiar * 25.0 / 72.0 * 1.35)));
    // 0.62 of the size is taken as a character's width: size 10 gives 137 / 25 × 72 / 6.2 = 63
    // characters beside a caption.
    const int znakiWartosci = std::max(20, int((Prawy - WartoscX) / 25.0 * 72.0 / (f.rozmiar * 0.62)));
    // Over the whole width, size 10 gives 185 / 25 × 72 / 6.2 = 85 characters.
    const int znakiLinii = std::max(30, int((Prawy - Lewy) / 25.0 * 72.0 / (f.rozmiar * 0.62)));

    Strony s(d, krok);
    // The title is printed directly, 5 points larger and in bold, outside Strony.
    d.UstawCzcionke(f.nazwa, f.rozmiar + 5);
    d.Pogrub(true);
    d.PiszTekst(Lewy, Gora, QStringLiteral("Informacja o przetwarzanych danych osobowych"));
    d.Pogrub(false);
    // The style is set again after the title, before the body's size is restored.
    ustawStylDruku(d, czcionka);
    d.UstawCzcionke(f.nazwa, f.rozmiar);
    // The body starts below the title by 1.6 title lines, at least 8: size 10 gives ceil(15 ×
    // 25/72 × 1.6) = 9, so y 19.
    s.ustawY(Gora + std::max(8, int(std::ceil((f.rozmiar + 5) * 25.0 / 72.0 * 1.6))));

    s.pole(QStringLiteral("Osoba:"), i.kogo, znakiWartosci);
    s.pole(QStringLiteral("Sporządzono:"), i.sporzadzono.toString(QStringLiteral("yyyy-MM-dd HH:mm")), znakiWartosci);
    s.pole(QStringLiteral("Administrator:"), i.administrator.isEmpty() ? QStringLiteral("(brak danych firmy)")
                                                                       : i.administrator.join(QStringLiteral(", ")),
           znakiWartosci);
    s.odstep(krok / 2);
    for (const QString &l :
         zawin(QStringLiteral("Dane tej osoby przechowywane w plikach programów (%1), ze wskazaniem pliku i miejsca, "
                              "z którego pochodzą:")
                   .arg(i.trafienia.size()),
               znakiLinii))
        s.linia(Lewy, l);
    if (i.trafienia.isEmpty())
        s.linia(PodpisX, QStringLiteral("Nie znaleziono danych tej osoby."));

    int nr = 0;
    for (const Trafienie &t : i.trafienia) {
        s.odstep(krok / 2);
        // A heading moves to a new page unless it and one more line fit.
        s.zachowajRazem(2);
        d.Pogrub(true);
        for (const QString &l : zawin(naglowek(t, ++nr), znakiLinii))
            s.linia(Lewy, l);
        d.Pogrub(false);
        ustawStylDruku(d, czcionka);
        // A place with no fields prints its one-line description in place of data.
        if (t.dane.isEmpty())
            s.pole(QString(), t.opis, znakiWartosci);
        for (const PoleDanych &p : t.dane)
            s.pole(p.nazwa.isEmpty() ? QString() : p.nazwa + ':', p.wartosc, znakiWartosci);
    }
    s.odstep(krok);
    for (const QString &l : zawin(kopieTekst(i.najstarszaKopia), znakiLinii))
        s.linia(Lewy, l);
    // Ends the print job.
    d.ZakonczWydruk();
}

QByteArray csv(const Informacja &i)
{
    // The header row is written quoted, like every other value.
    QStringList wiersze{QStringLiteral("\"plik\",\"rola\",\"miejsce\",\"rodzaj\",\"pole\",\"wartość\"")};
    for (const Trafienie &t : i.trafienia) {
        const QString poczatek = QStringList{wartoscCsv(t.plik), wartoscCsv(t.rola), wartoscCsv(t.miejsce),
                                             wartoscCsv(nazwaRodzaju(t.rodzaj))}
                                     .join(',');
        if (t.dane.isEmpty())
            wiersze.append(poczatek + ',' + wartoscCsv(QString()) + ',' + wartoscCsv(t.opis));
        for (const PoleDanych &p : t.dane)
            wiersze.append(poczatek + ',' + wartoscCsv(p.nazwa) + ',' + wartoscCsv(p.wartosc));
    }
    // A UTF-8 byte-order mark starts the file, rows end in CR LF, and the last row is terminated
    // too.
    return QByteArray("\xEF\xBB\xBF") + wiersze.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
}

QByteArray json(const Informacja &i)
{
    QJsonArray dane;
    for (const Trafienie &t : i.trafienia) {
        QJsonArray pola;
        for (const PoleDanych &p : t.dane)
            pola.append(QJsonObject{{QStringLiteral("pole"), p.nazwa}, {QStringLiteral("wartosc"), p.wartosc}});
        dane.append(QJsonObject{{QStringLiteral("rodzaj"), nazwaRodzaju(t.rodzaj)},
                                {QStringLiteral("plik"), t.plik},
                                {QStringLiteral("rola"), t.rola},
                                {QStringLiteral("miejsce"), t.miejsce},
                                {QStringLiteral("opis"), t.opis},
                                {QStringLiteral("pola"), pola}});
    }
    const QJsonObject o{
        {QStringLiteral("osoba"), i.kogo},
        {QStringLiteral("sporzadzono"), i.sporzadzono.toString(Qt::ISODate)},
        {QStringLiteral("administrator"), QJsonArray::fromStringList(i.administrator)},
        {QStringLiteral("najstarsza_kopia"),
         i.najstarszaKopia.isValid() ? QJsonValue(i.najstarszaKopia.toString(Qt::ISODate)) : QJsonValue()},
        {QStringLiteral("dane"), dane}};
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

Wynik eksportuj(const QString &korzen, const Informacja &i, QStringList &pliki)
{
    pliki.clear();
    // The name comes only from the time it was made, not from the guest.
    const QString podstawa = QStringLiteral("\\DOKUMENTY\\dane_osobowe_") +
                             i.sporzadzono.toString(QStringLiteral("yyyy-MM-dd_HHmmss"));
    QString nazwa = podstawa;
    // If either .csv or .json exists, _2, then _3 and on are tried until both are free, so the
    // pair keeps one name.
    for (int n = 2; istnieje(sciezka(korzen, nazwa + QStringLiteral(".csv"))) ||
                    istnieje(sciezka(korzen, nazwa + QStringLiteral(".json")));
         ++n)
        nazwa = podstawa + QStringLiteral("_%1").arg(n);
    const QString s1 = sciezka(korzen, nazwa + QStringLiteral(".csv"));
    const QString s2 = sciezka(korzen, nazwa + QStringLiteral(".json"));
    // The CSV is written first; if the JSON fails afterwards, the CSV remains and pliki names it.
    if (Wynik w = plik::zastap(s1, csv(i)); !w)
        return w;
    // A path is added only after its file was written.
    pliki.append(s1);
    if (Wynik w = plik::zastap(s2, json(i)); !w)
        return w;
    pliki.append(s2);
    return Wynik::sukces();
}

} // namespace dane_osobowe
