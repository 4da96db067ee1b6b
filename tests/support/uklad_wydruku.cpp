#include "uklad_wydruku.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QRectF>

namespace {

struct Pudelko {
    QRectF miejsce;
    QString opis;
};

QFont czcionka(const PlotnoZapis::Wpis &w, int dpiY)
{
    QFont f;
    if (!w.czcionka.isEmpty())
        f.setFamily(w.czcionka);
    // Negative heights are the em size; a positive one is a whole character cell, near enough the same.
    const int wysokosc = w.wysokosc != 0 ? std::abs(w.wysokosc) : qRound(12.0 * dpiY / 72);
    f.setPixelSize(std::max(1, wysokosc));
    f.setBold(w.styl & 1);
    f.setItalic(w.styl & 2);
    return f;
}

} // namespace

QStringList bledyUkladu(const PlotnoZapis &p)
{
    QStringList bledy;
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Inch);
    QList<QList<Pudelko>> strony(p.liczbaStron() + 1);
    for (const PlotnoZapis::Wpis &w : p.rodzaju(PlotnoZapis::Rodzaj::Tekst)) {
        if (w.tekst.trimmed().isEmpty() || w.strona < 1)
            continue;
        const QFontMetricsF m(czcionka(w, p.dpiY()));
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
        const QSizeF kartka = w.pozioma ? a4.transposed() : a4;
        const QRectF strona(0, 0, kartka.width() * p.dpiX(), kartka.height() * p.dpiY());
        if (!strona.contains(miejsce))
            bledy.append(QStringLiteral("poza stroną: ") + opis);
        for (const Pudelko &inne : std::as_const(strony[w.strona])) {
            const QRectF wspolne = inne.miejsce.intersected(miejsce);
            if (wspolne.width() > 0.5 && wspolne.height() > 0.5)
                bledy.append(QStringLiteral("nachodzą: ") + inne.opis + QStringLiteral(" i ") + opis);
        }
        strony[w.strona].append({miejsce, opis});
    }
    return bledy;
}
