#include "browser/silnik_listy.h"

#include "common/plik.h"
#include "common/pole.h"
#include "common/sciezki.h"

#include <QCollator>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <numeric>
#include <optional>

namespace silnik {

namespace {
QString poleRekordu(const QByteArray &rekord, const PoleListy &p) { return czytajPole(rekord, p.offset, p.pojemnosc); }

constexpr int DlugoscKlucza = 100;
constexpr int PoczatekPozycjiKlucza = 79; // character 80, counted from 0
} // namespace

QString tekstWidoku(const ParametryPrzegladarki &p, const QByteArray &rekord, int widok)
{
    if (widok < 1 || widok > p.widoki.size())
        return {};
    QStringList czesci;
    for (const PoleListy &pole : p.widoki[widok - 1].pola)
        czesci.append(poleRekordu(rekord, pole));
    return czesci.join(' ');
}

QString liniaListy(const ParametryPrzegladarki &p, const QString &tekst, qint64 pozycja)
{
    QString linia = tekst.left(p.szerokoscTekstu).leftJustified(p.szerokoscTekstu, ' ');
    linia += QString::number(pozycja);
    return linia.leftJustified(p.szerokoscLinii, ' ', true);
}

qint64 pozycjaLinii(const ParametryPrzegladarki &p, const QString &linia)
{
    qint64 n = 0;
    for (QChar c : linia.mid(p.szerokoscTekstu, 10))
        if (c >= '0' && c <= '9')
            n = n * 10 + (c.unicode() - '0');
    return n;
}

bool sprKlucz(const ParametryPrzegladarki &p, const QByteArray &rekord, const QStringList &wzorce)
{
    for (int i = 0; i < p.filtry.size() && i < wzorce.size(); ++i)
        if (!wzorce[i].isEmpty() && !poleRekordu(rekord, p.filtry[i].pole).contains(wzorce[i], Qt::CaseSensitive))
            return false;
    return true;
}

Wynik budujListe(const ParametryPrzegladarki &p, const QString &korzen, const PlikiListy &pliki, int widok,
                 const QStringList *wzorce, QStringList &linie, const Postep &postep)
{
    linie.clear();
    QList<QByteArray> rekordy;
    // Reading the base is the long part; writing the list file is reported as its second half.
    const QString baza = sciezka(korzen, pliki.baza);
    const qint64 rozmiarBazy = QFileInfo(baza).size();
    Wynik odczyt = plik::czytajWszystkie(baza, p.rozmiarRekordu, rekordy, etapPostepu(postep, 0, 2 * rozmiarBazy));
    QList<QByteArray> naLiscie;
    naLiscie.reserve(rekordy.size());
    linie.reserve(rekordy.size());
    for (qsizetype i = 0; i < rekordy.size(); ++i) {
        if (wzorce && !sprKlucz(p, rekordy[i], *wzorce))
            continue;
        naLiscie.append(rekordy[i]);
        linie.append(liniaListy(p, tekstWidoku(p, rekordy[i], widok), i + 1));
    }
    const Wynik zapis = pliki.lista.isEmpty() ? Wynik::sukces()
                                              : plik::zastapRekordami(sciezka(korzen, pliki.lista), naLiscie, {},
                                                                      etapPostepu(postep, rozmiarBazy, 2 * rozmiarBazy));
    if (postep)
        postep(2 * rozmiarBazy, 2 * rozmiarBazy);
    return odczyt ? zapis : odczyt;
}

QString kluczSortowania(const ParametryPrzegladarki &p, const QByteArray &rekord, int klucz, qint64 pozycja)
{
    QString k = poleRekordu(rekord, p.klucze[klucz - 1].pole).left(PoczatekPozycjiKlucza);
    k = k.leftJustified(PoczatekPozycjiKlucza, ' ');
    k += QString::number(pozycja).left(6);
    return k.leftJustified(DlugoscKlucza, ' ');
}

namespace {
// Rewrites the base file with its records in a new order, through the scratch file, under the lock.
// uklad() gives the new order, or nothing to leave the file as it is. A cut last record is not a record:
// it stays after the last one. Progress: reading, then the scratch file, then the base file.
template <class Uklad>
Wynik przepisz(const ParametryPrzegladarki &p, const QString &korzen, const PlikiListy &pliki, const Postep &postep,
               Uklad uklad)
{
    const QString baza = sciezka(korzen, pliki.baza);
    BlokadaPliku blokada(baza);
    if (!blokada.wziete())
        return blokada.blad(baza);
    const qint64 n = QFileInfo(baza).size();
    QList<QByteArray> rekordy;
    if (Wynik w = plik::czytajWszystkie(baza, p.rozmiarRekordu, rekordy, etapPostepu(postep, 0, 3 * n)); !w)
        return w;
    QByteArray ogon;
    if (Wynik w = plik::ogon(baza, p.rozmiarRekordu, ogon); !w)
        return w;
    const std::optional<QList<QByteArray>> nowe = uklad(rekordy);
    if (!nowe)
        return Wynik::sukces();
    if (Wynik w = plik::zastapRekordami(sciezka(korzen, p.plikRoboczy), *nowe, ogon, etapPostepu(postep, n, 3 * n)); !w)
        return w;
    if (Wynik w = plik::zastapRekordami(baza, *nowe, ogon, etapPostepu(postep, 2 * n, 3 * n)); !w)
        return w;
    if (postep) // the new file can be shorter than the old one: the work is done all the same
        postep(3 * n, 3 * n);
    return Wynik::sukces();
}
} // namespace

Wynik sortuj(const ParametryPrzegladarki &p, const QString &korzen, const PlikiListy &pliki, int klucz, bool malejaco,
             const Postep &postep)
{
    if (klucz < 1 || klucz > p.klucze.size())
        return Wynik::sukces();
    return przepisz(p, korzen, pliki, postep, [&](const QList<QByteArray> &rekordy) {
        QCollator kolator{QLocale(QLocale::Polish, QLocale::Poland)};
        kolator.setCaseSensitivity(Qt::CaseInsensitive);
        // Locale order, case-insensitive, compared through precomputed sort keys. Every key ends with
        // its record's position, so equal fields are ordered by their position texts (10 before 9).
        std::vector<QCollatorSortKey> klucze;
        klucze.reserve(rekordy.size());
        for (qsizetype i = 0; i < rekordy.size(); ++i)
            klucze.push_back(kolator.sortKey(kluczSortowania(p, rekordy[i], klucz, i + 1)));
        std::vector<qsizetype> porzadek(rekordy.size());
        std::iota(porzadek.begin(), porzadek.end(), 0);
        std::stable_sort(porzadek.begin(), porzadek.end(),
                         [&](qsizetype a, qsizetype b) { return klucze[a].compare(klucze[b]) < 0; });
        if (malejaco)
            std::reverse(porzadek.begin(), porzadek.end());
        QList<QByteArray> nowe;
        nowe.reserve(rekordy.size());
        for (qsizetype i : porzadek)
            nowe.append(rekordy[i]);
        return std::optional(nowe);
    });
}

plik::TenSam tenSam(const ParametryPrzegladarki &p, const QByteArray &przeczytany)
{
    if (p.identyfikator.pojemnosc == 0)
        return [przeczytany](const QByteArray &r) { return r == przeczytany; };
    const PoleListy id = p.identyfikator;
    const QString szukany = poleRekordu(przeczytany, id);
    return [id, szukany](const QByteArray &r) { return poleRekordu(r, id) == szukany; };
}

Wynik usun(const ParametryPrzegladarki &p, const QString &korzen, const PlikiListy &pliki, qint64 k,
           const QByteArray &przeczytany, qint64 &gdzie, const Postep &postep)
{
    gdzie = plik::Nieodnaleziony;
    return przepisz(p, korzen, pliki, postep, [&](QList<QByteArray> rekordy) -> std::optional<QList<QByteArray>> {
        gdzie = plik::odszukaj(rekordy, k, przeczytany, tenSam(p, przeczytany));
        if (gdzie < 0)
            return std::nullopt;
        rekordy.removeAt(gdzie);
        return rekordy;
    });
}

QString komunikatNieodnalezionego(qint64 gdzie)
{
    if (gdzie == plik::Niejednoznaczny)
        return QStringLiteral("Wpisu nie można jednoznacznie odnaleźć: w bazie jest kilka wpisów, które mogą nim "
                              "być. Nic nie zapisano; lista została odświeżona.");
    return QStringLiteral("Wpis został w międzyczasie zmieniony lub usunięty na innym stanowisku. Nic nie zapisano; "
                          "lista została odświeżona.");
}

int szukaj(const QStringList &linie, int zaznaczona, const QString &tekst)
{
    if (tekst.isEmpty())
        return -1;
    for (int i = std::max(zaznaczona + 1, 0); i < linie.size(); ++i)
        if (linie[i].contains(tekst, Qt::CaseSensitive))
            return i;
    return -1;
}

} // namespace silnik
