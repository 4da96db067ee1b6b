/*
 * Checks a recorded printout against layout rules and returns each broken rule as a readable line.
 * Entries are walked in drawing order, and each page keeps the texts and frames seen so far. Every
 * rule therefore compares an entry only with what was drawn before it: a frame over earlier text,
 * text off the sheet, overlapping texts, and text outside its cell. When a footer text is given, a
 * last pass checks each page for the footer and for anything below it.
 */
#include "uklad_wydruku.h"

#include <QFontMetricsF>
#include <QPageSize>
#include <QRectF>

namespace {

constexpr qreal Tolerancja = 0.5; // device pixels: rounding of the metrics, not a visible overlap

// A text's measured box, with the description used in messages.
struct Pudelko {
    QRectF miejsce;
    QString opis;
};

// Touching, or sharing a strip of 0.5 px or less, does not count: e.g. boxes that share 0.4 px of
// width are apart.
bool nachodza(const QRectF &a, const QRectF &b)
{
    const QRectF wspolne = a.intersected(b);
    return wspolne.width() > Tolerancja && wspolne.height() > Tolerancja;
}

// Lets r stick out by up to 0.5 px on each side.
bool wewnatrz(const QRectF &zewnetrzny, const QRectF &r)
{
    return r.left() >= zewnetrzny.left() - Tolerancja && r.top() >= zewnetrzny.top() - Tolerancja
           && r.right() <= zewnetrzny.right() + Tolerancja && r.bottom() <= zewnetrzny.bottom() + Tolerancja;
}

// The recorded corners x,y and x2,y2, taken as top-left and bottom-right.
QRectF ramka(const PlotnoZapis::Wpis &w) { return QRectF(QPointF(w.x, w.y), QPointF(w.x2, w.y2)); }

QString opisRamki(const PlotnoZapis::Wpis &w) { return QStringLiteral("ramka %1,%2..%3,%4").arg(w.x).arg(w.y).arg(w.x2).arg(w.y2); }

// What is drawn on one page, in drawing order.
struct Strona {
    // Texts in drawing order, the footer included, for the cover and overlap checks.
    QList<Pudelko> teksty;
    // Frames drawn so far, the candidates for a later text's cell.
    QList<PlotnoZapis::Wpis> ramki;
    QList<QRectF> wszystko; // every text box and frame, for the footer rule
    // Descriptions parallel to wszystko, index for index.
    QList<QString> opisy;
    int stopka = -1; // index of the footer among the texts
};

} // namespace

QStringList bledyUkladu(const PlotnoZapis &p, const QString &stopka)
{
    QStringList bledy;
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Inch);
    // Pages are numbered from 1: slot 0 stays empty, and entries with a page outside 1 to
    // liczbaStron are skipped.
    QList<Strona> strony(p.liczbaStron() + 1);
    for (const PlotnoZapis::Wpis &w : p.wpisy) {
        if (w.strona < 1 || w.strona >= strony.size())
            continue;
        Strona &s = strony[w.strona];
        if (w.rodzaj == PlotnoZapis::Rodzaj::Prostokat) {
            const QRectF r = ramka(w);
            // Filled white: it hides what was printed under it before.
            for (const Pudelko &t : std::as_const(s.teksty))
                if (nachodza(t.miejsce, r))
                    bledy.append(QStringLiteral("zakryty: ") + t.opis + QStringLiteral(" przez ") + opisRamki(w));
            s.ramki.append(w);
            s.wszystko.append(r);
            s.opisy.append(QStringLiteral("s%1 ").arg(w.strona) + opisRamki(w));
            continue;
        }
        if (w.rodzaj != PlotnoZapis::Rodzaj::Tekst || w.tekst.trimmed().isEmpty())
            continue;
        const QFontMetricsF m(PlotnoZapis::czcionka(w.czcionka, w.wysokosc, w.styl, p.dpiY()));
        // The box has the recorded point as its top-left corner. Its width is the text's advance
        // and its height the ascent plus descent of the font at the canvas's vertical dpi.
        const QRectF miejsce(w.x, w.y, m.horizontalAdvance(w.tekst), m.ascent() + m.descent());
        const QString opis = QStringLiteral("s%1 \"%2\" %3,%4..%5,%6 (%7 %8 px)")
                                 .arg(w.strona)
                                 .arg(w.tekst)
                                 .arg(w.x)
                                 .arg(w.y)
                                 .arg(qRound(miejsce.right()))
                                 .arg(qRound(miejsce.bottom()))
                                 .arg(w.czcionka)
                                 .arg(w.wysokosc);
        // The sheet in device pixels, e.g. A4 is 8.27 × 11.69 in, about 207 × 292 at 25 dpi,
        // swapped for landscape.
        const QSizeF kartka = w.pozioma ? a4.transposed() : a4;
        if (!QRectF(0, 0, kartka.width() * p.dpiX(), kartka.height() * p.dpiY()).contains(miejsce))
            bledy.append(QStringLiteral("poza stroną: ") + opis);
        for (const Pudelko &inne : std::as_const(s.teksty))
            if (nachodza(inne.miejsce, miejsce))
                bledy.append(QStringLiteral("nachodzą: ") + inne.opis + QStringLiteral(" i ") + opis);
        // The cell of a text is the smallest frame drawn before it that holds its starting corner.
        const PlotnoZapis::Wpis *komorka = nullptr;
        for (const PlotnoZapis::Wpis &r : std::as_const(s.ramki)) {
            // Containment is half-open: a text starting exactly on a frame's right or bottom edge
            // is not in that frame.
            const bool trzyma = w.x >= r.x && w.x < r.x2 && w.y >= r.y && w.y < r.y2;
            if (trzyma && (!komorka || ramka(r).width() * ramka(r).height() < ramka(*komorka).width() * ramka(*komorka).height()))
                komorka = &r;
        }
        if (komorka && !wewnatrz(ramka(*komorka), miejsce))
            bledy.append(QStringLiteral("poza komórką: ") + opis + QStringLiteral(" w ") + opisRamki(*komorka));
        s.teksty.append({miejsce, opis});
        // Only the first text equal to the footer on a page becomes the footer and stays out of
        // wszystko; later copies are checked like any other text.
        if (!stopka.isEmpty() && w.tekst == stopka && s.stopka < 0)
            s.stopka = int(s.teksty.size()) - 1;
        else {
            s.wszystko.append(miejsce);
            s.opisy.append(opis);
        }
    }
    if (stopka.isEmpty())
        return bledy;
    // Covers every page from 1 to liczbaStron, so a page with no entries at all is reported as
    // having no footer.
    for (int n = 1; n < strony.size(); ++n) {
        const Strona &s = strony[n];
        if (s.stopka < 0) {
            bledy.append(QStringLiteral("bez stopki: s%1").arg(n));
            continue;
        }
        const qreal gora = s.teksty[s.stopka].miejsce.top();
        // Every other text and every frame whose bottom lies more than 0.5 px below the footer's
        // top is reported.
        for (int i = 0; i < s.wszystko.size(); ++i)
            if (s.wszystko[i].bottom() > gora + Tolerancja)
                bledy.append(QStringLiteral("pod stopką: ") + s.opisy[i]);
    }
    return bledy;
}
