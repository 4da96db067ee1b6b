#include "common/okna/plotno_qt.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPrinter>
#include <cmath>

PlotnoQt::PlotnoQt(QPrinter &printer) : m_printer(printer) {}

PlotnoQt::~PlotnoQt()
{
    if (m_painter.isActive())
        m_painter.end();
}

int PlotnoQt::dpiX() const { return m_printer.logicalDpiX(); }

int PlotnoQt::dpiY() const { return m_printer.logicalDpiY(); }

void PlotnoQt::ustawOrientacje(bool pozioma)
{
    m_printer.setPageOrientation(pozioma ? QPageLayout::Landscape : QPageLayout::Portrait);
}

bool PlotnoQt::rozpocznij()
{
    if (m_painter.isActive())
        return true;
    return m_painter.begin(&m_printer);
}

void PlotnoQt::nowaStrona()
{
    if (m_painter.isActive())
        m_printer.newPage();
}

void PlotnoQt::zakoncz()
{
    if (m_painter.isActive())
        m_painter.end();
}

void PlotnoQt::ustawCzcionke(const QString &nazwa, int wysokosc)
{
    m_nazwa = nazwa;
    m_wysokosc = wysokosc;
}

void PlotnoQt::ustawStyl(int styl) { m_styl = styl; }

void PlotnoQt::ustawKolorCzcionki(const QColor &kolor) { m_kolorCzcionki = kolor; }

void PlotnoQt::ustawKolorPiora(const QColor &kolor) { m_kolorPiora = kolor; }

// Heights follow the printer font convention: a negative height is the character height without
// internal leading, which is the em size, i.e. QFont's pixel size. A positive height is the whole
// character cell (ascent + descent); the em size is scaled by the face's cell-to-em ratio measured at
// the same size (close enough for any face). Height 0 asks for the face's default size: 12 points.
QFont PlotnoQt::czcionka() const
{
    QFont f;
    if (!m_nazwa.isEmpty())
        f.setFamily(m_nazwa);
    if (m_wysokosc < 0) {
        f.setPixelSize(-m_wysokosc);
    } else if (m_wysokosc > 0) {
        f.setPixelSize(m_wysokosc);
        const QFontMetricsF m(f, &m_printer);
        const qreal komorka = m.ascent() + m.descent();
        if (komorka > 0)
            f.setPixelSize(std::max(1, int(std::lround(m_wysokosc * m_wysokosc / komorka))));
    } else {
        f.setPixelSize(std::max(1, int(std::lround(12.0 * m_printer.logicalDpiY() / 72.0))));
    }
    f.setBold(m_styl & 1);
    f.setItalic(m_styl & 2);
    f.setUnderline(m_styl & 4);
    f.setStrikeOut(m_styl & 8);
    return f;
}

void PlotnoQt::tekst(int x, int y, const QString &tekst)
{
    if (!m_painter.isActive())
        return;
    const QFont f = czcionka();
    m_painter.setFont(f);
    m_painter.setPen(m_kolorCzcionki);
    // QPainter places text by its baseline; the canvas places it by the top of the character cell.
    const QFontMetricsF m(f, &m_printer);
    m_painter.drawText(QPointF(x, y + m.ascent()), tekst);
}

void PlotnoQt::prostokat(int x1, int y1, int x2, int y2)
{
    if (!m_painter.isActive())
        return;
    // A one-pixel pen with square corners; the PDF engine then writes a plain stroked rectangle.
    m_painter.setPen(QPen(QBrush(m_kolorPiora), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    m_painter.setBrush(Qt::white);
    // The outline covers x1..x2-1 and y1..y2-1, the far edges stay outside like a printer's rectangle.
    m_painter.drawRect(QRect(x1, y1, std::max(0, x2 - x1 - 1), std::max(0, y2 - y1 - 1)));
}

void PlotnoQt::obraz(const QRect &gdzie, const QImage &obraz)
{
    if (!m_painter.isActive() || obraz.isNull())
        return;
    m_painter.drawImage(gdzie, obraz);
}

QSizeF PlotnoQt::miaraTekstu(const QString &nazwa, double punkty, int styl, const QString &tekst) const
{
    const int dpiX = m_printer.logicalDpiX(), dpiY = m_printer.logicalDpiY();
    QFont f;
    if (!nazwa.isEmpty())
        f.setFamily(nazwa);
    f.setPixelSize(std::max(1, int(std::lround(punkty * dpiY / 72.0)))); // as UstawCzcionke sizes it
    f.setBold(styl & 1);
    f.setItalic(styl & 2);
    const QFontMetricsF m(f, &m_printer);
    return QSizeF(m.horizontalAdvance(tekst) * 72.0 / dpiX, (m.ascent() + m.descent()) * 72.0 / dpiY);
}
