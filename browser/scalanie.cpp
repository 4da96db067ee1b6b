/*
 * Merges this desk's edit of a record with the version another desk saved meanwhile, field by
 * field, and builds the Polish messages shown to the user about that merge. scalWpis starts from
 * the record on disk. It compares each field's text as read, as edited here and as on disk, and
 * collects field indices into zInnego and konflikty. pytanieOKonflikt and informacjaOScaleniu turn
 * those index lists into text, using the fields' captions.
 */
#include "browser/scalanie.h"

#include "common/pole.h"

#include <QStringList>

namespace {
QString tekst(const QByteArray &r, const PoleListy &p) { return czytajPole(r, p.offset, p.pojemnosc); }

// Captions of the given field indices, joined with commas; an empty list gives an empty string.
QString nazwy(const ParametryPrzegladarki &p, const QList<int> &pola)
{
    QStringList n;
    for (int i : pola)
        n.append(p.pola[i].podpis);
    return n.join(QStringLiteral(", "));
}
} // namespace

ScalenieWpisu scalWpis(const ParametryPrzegladarki &p, const QByteArray &przeczytany, const QByteArray &moj,
                       const QByteArray &naDysku, bool mojeWKonfliktach)
{
    ScalenieWpisu s;
    // Starting from the disk record keeps both the fields nobody changed and the other desk's
    // changes.
    s.rekord = naDysku;
    for (int i = 0; i < p.pola.size(); ++i) {
        const PoleListy &pole = p.pola[i].pole;
        const QString bylo = tekst(przeczytany, pole), moje = tekst(moj, pole), ich = tekst(naDysku, pole);
        const bool zmienilemJa = moje != bylo, zmienilInny = ich != bylo;
        if (zmienilInny && !zmienilemJa)
            s.zInnego.append(i);
        const bool konflikt = zmienilemJa && zmienilInny && moje != ich;
        if (konflikt)
            s.konflikty.append(i);
        // Example: read "A", here "B", on disk "C" is a conflict. With mojeWKonfliktach false the
        // field keeps "C"; with it true, "B" is written.
        if (zmienilemJa && (!konflikt || mojeWKonfliktach) && moje != ich)
            wpiszPole(s.rekord, pole.offset, pole.pojemnosc, moje);
    }
    return s;
}

QString pytanieOKonflikt(const ParametryPrzegladarki &p, const ScalenieWpisu &s, const QByteArray &moj,
                         const QByteArray &naDysku)
{
    QString t = QStringLiteral("Ten wpis zmieniono w międzyczasie na innym stanowisku, także w polach, które "
                               "zmieniono tutaj:\n");
    for (int i : s.konflikty) {
        const PoleListy &pole = p.pola[i].pole;
        t += QStringLiteral("\n%1: tutaj „%2”, na innym stanowisku „%3”")
                 .arg(p.pola[i].podpis, tekst(moj, pole), tekst(naDysku, pole));
    }
    // Kept fields are mentioned only when there are any.
    if (!s.zInnego.isEmpty())
        t += QStringLiteral("\n\nZmiany innego stanowiska w pozostałych polach (%1) zostaną zachowane.")
                 .arg(nazwy(p, s.zInnego));
    t += QStringLiteral("\n\nZachować w tych polach tekst wpisany tutaj ? (Nie: zostaje tekst z innego stanowiska)");
    return t;
}

QString informacjaOScaleniu(const ParametryPrzegladarki &p, const ScalenieWpisu &s)
{
    return QStringLiteral("Ten wpis zmieniono w międzyczasie na innym stanowisku. Zapisano zmiany wpisane tutaj "
                          "i zachowano zmiany innego stanowiska w polach: %1.")
        .arg(nazwy(p, s.zInnego));
}
