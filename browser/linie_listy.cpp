#include "browser/linie_listy.h"

#include "common/cp1250.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <functional>
#include <vector>

void LinieListy::wyczysc(int szerokoscLinii, int szerokoscTekstu)
{
    m_szerokosc = std::max(szerokoscLinii, 0);
    m_tekst = std::clamp(szerokoscTekstu, 0, m_szerokosc);
    m_teksty.resize(0); // resize, not clear: the capacity stays for the next build
    m_konce.clear();
    m_pozycje.clear();
}

void LinieListy::rezerwuj(qsizetype linie, qsizetype bajtyTekstu)
{
    m_konce.reserve(linie);
    m_pozycje.reserve(linie);
    m_teksty.reserve(bajtyTekstu);
}

void LinieListy::dodaj(QByteArrayView tekst, qint64 pozycja)
{
    m_teksty.append(tekst.first(std::min<qsizetype>(tekst.size(), m_tekst)));
    m_konce.append(m_teksty.size());
    m_pozycje.append(pozycja);
}

void LinieListy::wypelnij(int i, char *cel) const
{
    const qint64 od = i > 0 ? m_konce[i - 1] : 0;
    const qint64 dlugosc = m_konce[i] - od;
    std::memcpy(cel, m_teksty.constData() + od, size_t(dlugosc));
    std::memset(cel + dlugosc, ' ', size_t(m_szerokosc - dlugosc));
    char cyfry[24];
    const auto koniec = std::to_chars(cyfry, cyfry + sizeof cyfry, m_pozycje[i]).ptr;
    const qsizetype ile = std::min<qsizetype>(koniec - cyfry, m_szerokosc - m_tekst);
    std::memcpy(cel + m_tekst, cyfry, size_t(ile));
}

QString LinieListy::linia(int i) const
{
    QByteArray b(m_szerokosc, Qt::Uninitialized);
    wypelnij(i, b.data());
    return zCp1250(b);
}

QStringList LinieListy::wszystkie() const
{
    QStringList l;
    l.reserve(size());
    for (int i = 0; i < size(); ++i)
        l.append(linia(i));
    return l;
}

int LinieListy::szukaj(int po, const QString &tekst) const
{
    QByteArray wzor;
    // A character the code page lacks occurs in no line.
    if (tekst.isEmpty() || tekst.size() > m_szerokosc || !doCp1250Dokladnie(tekst, wzor))
        return -1;
    const std::boyer_moore_horspool_searcher szukacz(wzor.cbegin(), wzor.cend());
    const int od = std::max(po + 1, 0);
    if (od >= size())
        return -1;
    // Past its view text a line holds only spaces and digits. A text that ends in neither can only lie
    // within one line's view text: one pass over the texts, as they are held one after another, finds it.
    if (const char ostatni = wzor.back(); ostatni != ' ' && (ostatni < '0' || ostatni > '9')) {
        const char *teksty = m_teksty.constData();
        const char *koniec = teksty + m_konce.last();
        int i = od;
        for (const char *p = teksty + (od > 0 ? m_konce[od - 1] : 0);; ++p) {
            p = std::search(p, koniec, szukacz);
            if (p == koniec)
                return -1;
            const qint64 gdzie = p - teksty;
            i = int(std::upper_bound(m_konce.cbegin() + i, m_konce.cend(), gdzie) - m_konce.cbegin());
            if (gdzie + wzor.size() <= m_konce[i])
                return i;
            // The end of one text and the start of the next: in no line.
        }
    }
    std::vector<char> bufor(size_t(m_szerokosc), ' ');
    char *linia = bufor.data();
    for (int i = od; i < size(); ++i) {
        wypelnij(i, linia);
        if (std::search(linia, linia + m_szerokosc, szukacz) != linia + m_szerokosc)
            return i;
    }
    return -1;
}
