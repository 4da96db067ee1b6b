#include "browser/porzadek_sortowania.h"

#include "common/cp1250.h"
#include "common/pole.h"

#include <QCollator>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <numeric>
#include <optional>
#include <thread>

// Asking the collator about a hundred thousand keys takes most of a second, and most records share
// their field's text with many others. So the collator is asked about each distinct text once, and
// the position settles the order inside a text, as it does in the keys.
//
// Why that gives the keys' order: comparing two keys compares their primary weights (letters without
// accents or case) first, and the lower levels only when all of these are equal. Positions below a
// million have distinct texts of digits, which have distinct primary weights, so two keys never
// agree on every primary weight and the lower levels never decide. (From a million on, the six
// characters of a position repeat those of a lower one: 1000000 to 1000009 read as 100000. Records of
// one text and one position text have equal keys and keep their file order; records of different texts
// with one position text are left to the proof below.)
//  - Two keys with the same field text differ only from character 80, so the position texts decide,
//    compared character by character with a space below every digit ("10" before "9").
//  - For two field texts A and B, if comparing A + P with B + Q gives the same answer for the lowest
//    position part P (1) against the highest Q (999999) and the other way round, it gives that answer
//    for every pair (the comparison can only grow with P and shrink with Q). Such texts keep all their
//    records apart, in the order of the texts alone.
//  - Texts for which the answer depends on the positions (the same letters in another case or with
//    other accents) form a block whose records are ordered by position.
// The texts are put in the order of their keys with the lowest position, neighbours that depend on
// the positions are joined into blocks, and the records are ordered by block, then position. Last, every two neighbours of
// different texts in the result are compared as whole keys: this proves the order (the neighbours
// of one text are in order by the first rule) and sends anything unforeseen to the plain way, as do
// bases whose records have mostly distinct texts.

namespace silnik {

namespace {

constexpr int DlugoscKlucza = 100;
constexpr int PoczatekPozycji = 79; // character 80, counted from 0
constexpr int CyfryPozycji = 6;

QCollator nowyKolator()
{
    QCollator k{QLocale(QLocale::Polish, QLocale::Poland)};
    k.setCaseSensitivity(Qt::CaseInsensitive);
    return k;
}

// Runs praca(kolator, od, do) over [0, n) in slices, one for each core, each with a collator of its
// own (a collator is not to be shared between threads).
template <class Praca> void rownolegle(qsizetype n, Praca praca)
{
    const qsizetype watki = n < 2048 ? 1 : std::clamp<qsizetype>(std::thread::hardware_concurrency(), 1, 8);
    if (watki == 1) {
        QCollator k = nowyKolator();
        praca(k, qsizetype(0), n);
        return;
    }
    std::vector<std::thread> w;
    for (qsizetype i = 0; i < watki; ++i)
        w.emplace_back([&praca, od = n * i / watki, doKonca = n * (i + 1) / watki] {
            QCollator k = nowyKolator();
            praca(k, od, doKonca);
        });
    for (std::thread &t : w)
        t.join();
}

QByteArrayView tekstPola(QByteArrayView rekord, PoleListy pole)
{
    const QByteArrayView b = bajtyPola(rekord, pole.offset, pole.pojemnosc);
    return b.first(std::min<qsizetype>(b.size(), PoczatekPozycji));
}

QString tekstKlucza(QByteArrayView tekst) { return zCp1250(tekst.data(), tekst.size()).leftJustified(PoczatekPozycji, ' '); }

QString czescPozycji(QLatin1StringView cyfry) { return QString(cyfry).leftJustified(DlugoscKlucza - PoczatekPozycji, ' '); }

// The position text as a number that orders as the text does: six characters, spaces after the digits.
quint64 kluczPozycji(qint64 pozycja)
{
    char cyfry[24];
    const qsizetype ile = std::to_chars(cyfry, cyfry + sizeof cyfry, pozycja).ptr - cyfry;
    quint64 k = 0;
    for (int i = 0; i < CyfryPozycji; ++i)
        k = (k << 8) | quint8(i < ile ? cyfry[i] : ' ');
    return k;
}

} // namespace

QString kluczSortowania(QByteArrayView rekord, PoleListy pole, qint64 pozycja)
{
    return tekstKlucza(tekstPola(rekord, pole)) + QString::number(pozycja).left(CyfryPozycji).leftJustified(21, ' ');
}

std::vector<qint32> porzadekKluczami(const plik::Rekordy &rekordy, PoleListy pole)
{
    const qsizetype n = rekordy.size();
    std::vector<std::optional<QCollatorSortKey>> klucze(static_cast<size_t>(n));
    rownolegle(n, [&](QCollator &k, qsizetype od, qsizetype doKonca) {
        for (qsizetype i = od; i < doKonca; ++i)
            klucze[size_t(i)].emplace(k.sortKey(kluczSortowania(rekordy[i], pole, i + 1)));
    });
    std::vector<qint32> porzadek(static_cast<size_t>(n));
    std::iota(porzadek.begin(), porzadek.end(), 0);
    std::stable_sort(porzadek.begin(), porzadek.end(),
                     [&](qint32 a, qint32 b) { return klucze[size_t(a)]->compare(*klucze[size_t(b)]) < 0; });
    return porzadek;
}

std::vector<qint32> porzadekRosnacy(const plik::Rekordy &rekordy, PoleListy pole)
{
    const qsizetype n = rekordy.size();

    // Distinct field texts.
    QHash<QByteArrayView, qint32> numery;
    std::vector<QByteArrayView> teksty;
    std::vector<qint32> tekstRekordu(static_cast<size_t>(n));
    for (qsizetype i = 0; i < n; ++i) {
        const QByteArrayView t = tekstPola(rekordy[i], pole);
        auto it = numery.constFind(t);
        if (it == numery.constEnd()) {
            it = numery.insert(t, qint32(teksty.size()));
            teksty.push_back(t);
        }
        tekstRekordu[size_t(i)] = *it;
    }
    const qsizetype m = qsizetype(teksty.size());
    if (m > 8 && m > n / 3)
        return porzadekKluczami(rekordy, pole);

    // The texts in the order of their keys with the lowest position; texts that keep their records
    // apart keep them in this order.
    const QString najnizsza = czescPozycji(QLatin1StringView("1"));
    const QString najwyzsza = czescPozycji(QLatin1StringView("999999"));
    std::vector<QString> wypelnione(static_cast<size_t>(m));
    std::vector<std::optional<QCollatorSortKey>> klucze(static_cast<size_t>(m));
    rownolegle(m, [&](QCollator &k, qsizetype od, qsizetype doKonca) {
        for (qsizetype t = od; t < doKonca; ++t) {
            wypelnione[size_t(t)] = tekstKlucza(teksty[size_t(t)]);
            klucze[size_t(t)].emplace(k.sortKey(wypelnione[size_t(t)] + najnizsza));
        }
    });
    std::vector<qint32> kolejnosc(static_cast<size_t>(m));
    std::iota(kolejnosc.begin(), kolejnosc.end(), 0);
    std::sort(kolejnosc.begin(), kolejnosc.end(),
              [&](qint32 a, qint32 b) { return klucze[size_t(a)]->compare(*klucze[size_t(b)]) < 0; });

    // Blocks: neighbours whose order depends on the positions go together.
    std::vector<quint32> blok(static_cast<size_t>(m));
    {
        QCollator k = nowyKolator();
        quint32 b = 0;
        for (qsizetype j = 0; j < m; ++j) {
            if (j > 0) {
                const QString &a = wypelnione[size_t(kolejnosc[size_t(j - 1)])];
                const QString &c = wypelnione[size_t(kolejnosc[size_t(j)])];
                const int x = k.compare(a + najwyzsza, c + najnizsza);
                const int y = k.compare(a + najnizsza, c + najwyzsza);
                const bool osobno = x != 0 && y != 0 && (x < 0) == (y < 0);
                if (osobno)
                    ++b;
            }
            blok[size_t(kolejnosc[size_t(j)])] = b;
        }
    }

    struct Miejsce {
        quint32 blok;
        quint64 pozycja;
        qint32 rekord;
    };
    std::vector<Miejsce> miejsca(static_cast<size_t>(n));
    for (qsizetype i = 0; i < n; ++i)
        miejsca[size_t(i)] = {blok[size_t(tekstRekordu[size_t(i)])], kluczPozycji(i + 1), qint32(i)};
    std::sort(miejsca.begin(), miejsca.end(), [](const Miejsce &a, const Miejsce &b) {
        return a.blok != b.blok ? a.blok < b.blok : a.pozycja != b.pozycja ? a.pozycja < b.pozycja : a.rekord < b.rekord;
    });
    std::vector<qint32> porzadek(static_cast<size_t>(n));
    std::vector<qint32> granice; // places after which the text changes
    for (qsizetype i = 0; i < n; ++i) {
        porzadek[size_t(i)] = miejsca[size_t(i)].rekord;
        if (i > 0 && tekstRekordu[size_t(porzadek[size_t(i - 1)])] != tekstRekordu[size_t(porzadek[size_t(i)])])
            granice.push_back(qint32(i - 1));
    }

    // The proof: at every change of text the two keys are in order (equal keys in file order).
    std::atomic<bool> wPorzadku = true;
    rownolegle(qsizetype(granice.size()), [&](QCollator &k, qsizetype od, qsizetype doKonca) {
        for (qsizetype g = od; g < doKonca && wPorzadku; ++g) {
            const qint32 a = porzadek[size_t(granice[size_t(g)])];
            const qint32 b = porzadek[size_t(granice[size_t(g)] + 1)];
            const int c = k.compare(kluczSortowania(rekordy[a], pole, a + 1), kluczSortowania(rekordy[b], pole, b + 1));
            if (c > 0 || (c == 0 && a > b))
                wPorzadku = false;
        }
    });
    return wPorzadku ? porzadek : porzadekKluczami(rekordy, pole);
}

} // namespace silnik
