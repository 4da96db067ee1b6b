/*
 * Decides, while the base files are read, which guest and stay records belong to the plan's
 * people, and gathers what those records reveal so that free text can be searched afterwards.
 * Kontekst indexes the plan's people by folded surname and the stays the plan names by identifier.
 * Each base record is then reported through gosc, pobyt, innyGosc or innyPobyt. poBazach must run
 * once every base is read, because only then are the phones, e-mails and shared surnames complete.
 * Wzmianki joins every person's patterns into one case-insensitive expression that nazywa tests,
 * zastap counts and replaces, and wInnym searches by bare surname.
 */
#include "klienci/dane_osobowe_kontekst.h"

namespace dane_osobowe {

namespace {
// A name without regard to case: the key people and stays are looked up by (the collator's verdict
// decides). Texts read from records come from Windows-1250 and are composed already; a name typed by
// the user is composed first (foldWpisany).
QString fold(const QString &s) { return s.trimmed().toCaseFolded(); }
QString foldWpisany(const QString &s) { return fold(s.normalized(QString::NormalizationForm_C)); }

// A text as a pattern: its characters literally, any run of blanks as one or more blanks.
QString wzorTekstu(const QString &t)
{
    // simplified collapses inner runs of blanks, so "ab  cd" becomes the pattern ab\s+cd; a blank
    // text gives no words and so an empty pattern, which dodaj treats as no name.
    QStringList slowa = t.simplified().split(' ', Qt::SkipEmptyParts);
    for (QString &s : slowa)
        s = QRegularExpression::escape(s);
    return slowa.join(QStringLiteral("\\s+"));
}

// Only digits count, so "+48 600-100-200" yields 48600100200. With more than nine digits only the
// last nine (600100200) are kept, and fewer than six give no pattern at all. Between the digits
// any blanks, dashes, dots or slashes may stand, and the lookarounds stop a match inside a longer
// run of digits.
QString wzorTelefonu(const QString &t)
{
    QString cyfry;
    for (const QChar z : t)
        if (z.isDigit())
            cyfry += z;
    if (cyfry.size() > 9)
        cyfry = cyfry.right(9);
    if (cyfry.size() < 6)
        return {};
    QStringList c;
    for (const QChar z : cyfry)
        c.append(QString(z));
    return QStringLiteral("(?<!\\d)") + c.join(QStringLiteral("[\\s\\-./]*")) + QStringLiteral("(?!\\d)");
}
} // namespace

// ---- Free text ---------------------------------------------------------------------------------------

void Wzmianki::dodaj(const Osoba &o, const QStringList &telefony, const QStringList &poczty, bool samoNazwisko)
{
    // A person whose surname is blank adds no pattern and, because of the early return, no surname
    // to m_nazwiska either.
    const QString nazwisko = wzorTekstu(o.nazwisko), imie = wzorTekstu(o.imie);
    if (nazwisko.isEmpty())
        return;
    // Lookarounds rather than \b, so a name is not found inside a longer word; with Unicode
    // properties \w also covers letters beyond ASCII.
    const QString L = QStringLiteral("(?<!\\w)"), P = QStringLiteral("(?!\\w)");
    if (!imie.isEmpty()) {
        // Either order, with blanks or commas between, so "cd, ab" is found as well as "ab cd".
        m_wzorce.append(L + imie + QStringLiteral("[\\s,]+") + nazwisko + P);
        m_wzorce.append(L + nazwisko + QStringLiteral("[\\s,]+") + imie + P);
    }
    // Without a first name the surname alone is the person's only name pattern, whatever
    // samoNazwisko says.
    if (samoNazwisko || imie.isEmpty())
        m_wzorce.append(L + nazwisko + P);
    for (const QString &t : telefony)
        if (const QString w = wzorTelefonu(t); !w.isEmpty())
            m_wzorce.append(w);
    // Texts without '@' are ignored. A dot may follow the address, so one ending a sentence still
    // matches, while the characters excluded before and after it rule out a match inside a longer
    // address.
    for (const QString &p : poczty)
        if (p.contains('@'))
            m_wzorce.append(QStringLiteral("(?<![\\w.+\\-])") + QRegularExpression::escape(p.trimmed()) +
                            QStringLiteral("(?![\\w\\-])"));
    m_wzorce.removeDuplicates();
    // Longer patterns first: a first name with the surname goes whole, not as the surname alone.
    std::stable_sort(m_wzorce.begin(), m_wzorce.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    // Rebuilt from every pattern gathered so far on each call, each one a non-capturing
    // alternative.
    m_wyrazenie = QRegularExpression(QStringLiteral("(?:") + m_wzorce.join(QStringLiteral(")|(?:")) + ')',
                                     QRegularExpression::CaseInsensitiveOption |
                                         QRegularExpression::UseUnicodePropertiesOption);
    // Kept as written (trimmed) for the plain substring searches of wInnym and of export files.
    m_nazwiska.append(o.nazwisko.trimmed());
    m_nazwiska.removeDuplicates();
}

bool Wzmianki::nazywa(const QString &tekst) const
{
    // A default QRegularExpression has an empty pattern, which matches any text, hence the
    // m_wzorce check.
    return !m_wzorce.isEmpty() && !tekst.isEmpty() && m_wyrazenie.match(tekst).hasMatch();
}

QString Wzmianki::zastap(const QString &tekst, int *ile) const
{
    QString t = tekst;
    int n = 0;
    if (!m_wzorce.isEmpty()) {
        // The count uses the same expression over the same text, so n equals the number of spans
        // replace rewrites.
        for (QRegularExpressionMatchIterator i = m_wyrazenie.globalMatch(tekst); i.hasNext(); i.next())
            ++n;
        t.replace(m_wyrazenie, usunieto());
    }
    if (ile)
        *ile = n;
    return t;
}

qsizetype Wzmianki::wInnym(const QString &tekst) const
{
    qsizetype najblizej = -1;
    // Plain case-insensitive substring search with no word boundaries: a surname "ab" is found
    // inside "xaby"; the smallest position over all surnames wins.
    for (const QString &n : m_nazwiska)
        if (const qsizetype i = tekst.indexOf(n, 0, Qt::CaseInsensitive); i >= 0 && (najblizej < 0 || i < najblizej))
            najblizej = i;
    return najblizej;
}

// ---- What the bases tell ----------------------------------------------------------------------------

Kontekst::Kontekst(const Plan &plan) : m_plan(plan), m_kontakty(plan.osoby.size())
{
    for (int i = 0; i < plan.pobyty.size(); ++i)
        m_wskazane[plan.pobyty[i].id].append(i);
    for (int i = 0; i < plan.osoby.size(); ++i) {
        const Osoba &o = plan.osoby[i];
        // People sharing a surname share one key; osobaRekordu tries them in plan order.
        m_osoby[foldWpisany(o.nazwisko)].append(i);
        // The plan's own phone and e-mail seed each person's contacts; records add more through
        // gosc.
        if (!o.telefon.trimmed().isEmpty())
            m_kontakty[i].telefony.append(o.telefon);
        if (!o.poczta.trimmed().isEmpty())
            m_kontakty[i].poczty.append(o.poczta);
    }
}

bool Kontekst::mozeOsoba(const QString &nazwisko) const { return m_osoby.contains(fold(nazwisko)); }

bool Kontekst::mozeWskazany(const QString &id) const { return m_wskazane.contains(id); }

// True only for identifiers pobyt has recorded, so copies can be judged only after the bases are
// read.
bool Kontekst::mozeKopia(const QString &id) const { return m_usuniete.contains(id); }

int Kontekst::osobaRekordu(const QString &nazwisko, const QString &imie, const QString &telefon,
                           const QString &poczta) const
{
    if (nazwisko.trimmed().isEmpty())
        return -1;
    const auto kandydaci = m_osoby.constFind(fold(nazwisko));
    if (kandydaci == m_osoby.cend())
        return -1;
    // The first person in plan order that nalezyDo accepts for these fields is the answer.
    for (const int i : *kandydaci)
        if (nalezyDo(m_plan.osoby[i], nazwisko, imie, telefon, poczta))
            return i;
    return -1;
}

bool Kontekst::wskazany(const QString &baza, const QString &id, const QString &nazwisko, const QString &imie) const
{
    const auto kandydaci = m_wskazane.constFind(id);
    if (kandydaci == m_wskazane.cend())
        return false;
    for (const int i : *kandydaci) {
        const WskazanyPobyt &p = m_plan.pobyty[i];
        if (p.baza.compare(baza, Qt::CaseInsensitive) == 0 && takieSame(p.osoba.nazwisko, nazwisko) &&
            takieSame(p.osoba.imie, imie))
            return true;
    }
    return false;
}

bool Kontekst::kopiaUsunietego(const QString &id, const QString &nazwisko, const QString &imie) const
{
    const auto i = m_usuniete.constFind(id);
    if (i == m_usuniete.cend())
        return false;
    for (const auto &[n, im] : *i)
        if (takieSame(n, nazwisko) && takieSame(im, imie))
            return true;
    return false;
}

void Kontekst::gosc(int osoba, const QString &nazwisko, const QString &telefon, const QString &poczta)
{
    // Kept even when osoba is -1 (a stay the plan names), because roboczy looks for these
    // surnames; the exact trimmed text is compared, so spellings differing in case are each kept.
    if (!m_nazwiskaUsuwanych.contains(nazwisko.trimmed()))
        m_nazwiskaUsuwanych.append(nazwisko.trimmed());
    if (osoba < 0)
        return;
    if (!telefon.trimmed().isEmpty())
        m_kontakty[osoba].telefony.append(telefon);
    if (!poczta.trimmed().isEmpty())
        m_kontakty[osoba].poczty.append(poczta);
}

void Kontekst::pobyt(int osoba, const QString &id, const QString &nazwisko, const QString &imie, const QString &telefon,
                     const QString &poczta)
{
    // One identifier may collect several name pairs, one per erased record bearing it.
    m_usuniete[id].append({nazwisko, imie});
    gosc(osoba, nazwisko, telefon, poczta);
}

void Kontekst::innyGosc(const QString &nazwisko)
{
    if (!nazwisko.trimmed().isEmpty())
        m_nazwiskaInnych.insert(fold(nazwisko));
}

void Kontekst::innyPobyt(const QString &id, const QString &nazwisko)
{
    // A kept stay's identifier keeps any note of that identifier (see notatkaDoUsuniecia).
    m_idInnych.insert(id);
    innyGosc(nazwisko);
}

void Kontekst::poBazach()
{
    // Starting from an empty Wzmianki lets a second call rebuild rather than double the patterns.
    m_wzmianki = Wzmianki();
    for (int i = 0; i < m_plan.osoby.size(); ++i) {
        const Osoba &o = m_plan.osoby[i];
        // A two-letter surname never stands alone, nor does a surname any other guest record
        // bears.
        const bool samo = o.nazwisko.trimmed().size() >= 3 && !m_nazwiskaInnych.contains(foldWpisany(o.nazwisko));
        m_kontakty[i].telefony.removeDuplicates();
        m_kontakty[i].poczty.removeDuplicates();
        m_wzmianki.dodaj(o, m_kontakty[i].telefony, m_kontakty[i].poczty, samo);
    }
}

bool Kontekst::notatkaDoUsuniecia(const QString &id) const
{
    return m_usuniete.contains(id) && !m_idInnych.contains(id);
}

QStringList Kontekst::usunietePobyty() const { return m_usuniete.keys(); }

QStringList Kontekst::nazwiskaUsuwanych() const { return m_nazwiskaUsuwanych; }

} // namespace dane_osobowe
