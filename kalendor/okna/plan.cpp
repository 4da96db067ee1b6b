/*
 * Draws and drives the reservation plan: a scroll area whose viewport paints one row per apartment
 * of the Terminarz, and Dni day columns from m_poczatek, with the bars the Terminarz returns for
 * that span. ustawPoczatek and odswiez fetch the bars again. kursorNa brings the cell cursor, the
 * keyboard marking anchor, the shown days and the vertical scroll into line, then rewrites the
 * accessible description and emits kursorZmieniony. Mouse handling is a small state machine in
 * m_ciagniecie: a press picks a bar part or starts a selection, moves update the preview fields
 * that paintEvent draws, and a release turns them into zarezerwuj or przesun. Days are handled as
 * Julian day numbers and turned into QDate only where they leave or enter the class.
 */
#include "kalendor/okna/plan.h"

#include "kalendor/daty.h"
#include "common/zegar.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

using namespace kalendor;

namespace {
// Column fills and overlays; Zaznaczenie has an alpha value, so the grid and bars under a marking
// stay visible.
const QColor Weekend(236, 236, 242);
const QColor Dzis(255, 244, 200);
const QColor Linie(210, 210, 216);
const QColor Kursor(0, 90, 200);
const QColor Zaznaczenie(120, 170, 240, 110);
constexpr int Uchwyt = 6; // px at each end of a bar that take its start or end
} // namespace

// Pobyt bars take one colour whatever their status; reservations are coloured by status, and a
// status the switch does not name falls through to grey.
QColor PlanRezerwacji::kolor(const Pasek &p)
{
    if (p.rodzaj == Pasek::Rodzaj::Pobyt)
        return QColor(196, 98, 36); // a stay of lokatio: read only
    switch (p.status) {
    case Status::Wstepna:
        return QColor(233, 196, 72);
    case Status::Potwierdzona:
        return QColor(74, 134, 206);
    case Status::Zadatek:
        return QColor(88, 160, 70);
    case Status::Zameldowana:
        return QColor(128, 92, 168);
    case Status::Anulowana:
        return QColor(170, 170, 170);
    }
    return Qt::gray;
}

PlanRezerwacji::PlanRezerwacji(const Terminarz &terminarz, QWidget *rodzic)
    : QAbstractScrollArea(rodzic), m_terminarz(terminarz)
{
    setObjectName(QStringLiteral("plan"));
    setAccessibleName(QStringLiteral("Plan rezerwacji"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    // Days are not scrolled sideways; they move through ustawPoczatek, and the vertical bar
    // scrolls only the rows.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // paintEvent fills the whole viewport with the base colour first, so the viewport need not be
    // cleared before painting.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_AcceptTouchEvents);
    // Rows are drawn with the scroll value as an offset, so each change of it needs a repaint.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
    // The cursor starts on today and the view on the first of the current month.
    const QDate dzis = zegar().teraz().date();
    m_dzien = dzis.toJulianDay();
    ustawPoczatek(QDate(dzis.year(), dzis.month(), 1));
}

void PlanRezerwacji::ustawPoczatek(const QDate &d)
{
    // A start is taken only if both it and the day Dni later pass wZakresie; otherwise the call
    // does nothing and the view stays as it was.
    if (!wZakresie(d) || !wZakresie(d.addDays(Dni)))
        return;
    m_poczatek = d;
    m_p0 = d.toJulianDay();
    odswiez();
}

void PlanRezerwacji::przewin(int dni)
{
    ustawPoczatek(m_poczatek.addDays(dni));
    // The cursor moves by the same number of days and is clamped into the view; if ustawPoczatek
    // refused the new start, the clamp is against the old view.
    kursorNa(m_wiersz, qBound(m_p0, m_dzien + dni, m_p0 + Dni - 1), false);
}

void PlanRezerwacji::przewinMiesiac(int miesiace)
{
    const QDate nowy = m_poczatek.addMonths(miesiace);
    // The shift is measured before ustawPoczatek changes m_p0: from 1 January to 1 February it is
    // 31, so a cursor on 15 January lands on 15 February.
    const qint64 przesuniecie = nowy.toJulianDay() - m_p0;
    ustawPoczatek(nowy);
    kursorNa(m_wiersz, qBound(m_p0, m_dzien + przesuniecie, m_p0 + Dni - 1), false);
}

void PlanRezerwacji::idzDo(const QDate &dzien)
{
    if (!wZakresie(dzien))
        return;
    // The view snaps to the first of the day's month, so with 31 columns any day of that month
    // falls inside it.
    ustawPoczatek(QDate(dzien.year(), dzien.month(), 1));
    kursorNa(m_wiersz, dzien.toJulianDay(), false);
}

void PlanRezerwacji::ustawKursor(int wiersz, const QDate &dzien) { kursorNa(wiersz, dzien.toJulianDay(), false); }

void PlanRezerwacji::pokazAnulowane(bool tak)
{
    m_anulowane = tak;
    odswiez();
}

void PlanRezerwacji::odswiez()
{
    // Bars are asked for from m_p0 to m_p0 + Dni. The row is clamped because apartments may have
    // been removed, and qMax(0, …) keeps it at 0 when there are none.
    m_paski = m_terminarz.paski(m_p0, m_p0 + Dni, m_anulowane);
    m_wiersz = qBound(0, m_wiersz, qMax(0, int(m_terminarz.apartamenty().size()) - 1));
    odswiezPrzewijanie();
    viewport()->update();
    ogloszKursor(); // what stands under the cursor may have changed
}

void PlanRezerwacji::odswiezPrzewijanie()
{
    const int wysokosc = int(m_terminarz.apartamenty().size()) * WysokoscWiersza;
    verticalScrollBar()->setPageStep(qMax(1, viewport()->height() - WysokoscNaglowka));
    verticalScrollBar()->setSingleStep(WysokoscWiersza);
    // The header does not scroll, so only the viewport below it counts: 20 apartments are 560 px,
    // and a 400 px viewport shows 346 px of them, giving a range of 0 to 214.
    verticalScrollBar()->setRange(0, qMax(0, wysokosc - (viewport()->height() - WysokoscNaglowka)));
}

void PlanRezerwacji::resizeEvent(QResizeEvent *e)
{
    QAbstractScrollArea::resizeEvent(e);
    // A resize changes the visible height, so the page step and range are worked out again.
    odswiezPrzewijanie();
}

// Columns share the width right of the names column evenly, with at least 22 px each: a 1026 px
// viewport gives (1026 - 96) / 31 = 30.
int PlanRezerwacji::szerokoscDnia() const { return qMax(22, (viewport()->width() - SzerokoscNazw) / Dni); }

int PlanRezerwacji::xDnia(qint64 dzien) const { return SzerokoscNazw + int(dzien - m_p0) * szerokoscDnia(); }

qint64 PlanRezerwacji::dzienX(int x) const
{
    const int w = szerokoscDnia();
    const int dx = x - SzerokoscNazw;
    // Floor division, so an x left of the first column gives days before m_p0: with w = 30, dx =
    // -1 gives (-1 - 30 + 1) / 30 = -1, where plain division would give 0, the first day.
    return m_p0 + (dx >= 0 ? dx / w : (dx - w + 1) / w);
}

int PlanRezerwacji::wierszY(int y) const
{
    if (y < WysokoscNaglowka)
        return -1;
    // The scroll value is added because y is in viewport coordinates; -1 is returned in the header
    // and below the last apartment.
    const int w = (y - WysokoscNaglowka + verticalScrollBar()->value()) / WysokoscWiersza;
    return w < m_terminarz.apartamenty().size() ? w : -1;
}

QRect PlanRezerwacji::komorka(int wiersz, const QDate &dzien) const
{
    // Uses the same scrolled geometry as painting, so a click at the centre of the rectangle lands
    // on that row and day.
    return QRect(xDnia(dzien.toJulianDay()),
                 WysokoscNaglowka + wiersz * WysokoscWiersza - verticalScrollBar()->value(), szerokoscDnia(),
                 WysokoscWiersza);
}

QRect PlanRezerwacji::prostokatPaska(const Pasek &p) const
{
    const int w = szerokoscDnia();
    const int y = WysokoscNaglowka + p.wiersz * WysokoscWiersza - verticalScrollBar()->value();
    // A bar runs from the middle of its arrival column to the middle of its departure column,
    // inset 4 px at the top and 5 px at the bottom; with w = 30 and od two days after m_p0, its
    // left edge is 96 + 60 + 15 = 171.
    return QRect(QPoint(xDnia(p.od) + w / 2, y + 4), QPoint(xDnia(p.doDnia) + w / 2, y + WysokoscWiersza - 5));
}

std::optional<Pasek> PlanRezerwacji::pasekW(int wiersz, qint64 dzien, int x, Ciagniecie *czesc) const
{
    // By position when there is one: of two bars sharing a changeover day, the one under the pointer.
    for (const Pasek &p : m_paski) {
        if (p.wiersz != wiersz)
            continue;
        // With a pointer position the day argument is not used: the first bar of the row whose
        // rectangle spans x is returned, and the Uchwyt pixels at either end tell a start or end
        // grab from a move.
        if (x >= 0) {
            const QRect r = prostokatPaska(p);
            if (x < r.left() || x > r.right())
                continue;
            if (czesc)
                *czesc = x <= r.left() + Uchwyt ? Ciagniecie::Poczatek
                         : x >= r.right() - Uchwyt ? Ciagniecie::Koniec
                                                   : Ciagniecie::Przesuwanie;
            return p;
        }
        // Without a position, a bar covers its nights [od, doDnia), so on a changeover day the
        // arriving bar is found and not the departing one.
        if (dzien >= p.od && dzien < p.doDnia)
            return p;
    }
    return std::nullopt;
}

std::optional<Pasek> PlanRezerwacji::pasekKursora() const { return pasekW(m_wiersz, m_dzien); }

QPair<QDate, QDate> PlanRezerwacji::zaznaczoneNoce() const
{
    // Without an anchor the marking is the cursor's night alone; with one it spans both days in
    // either order plus one night: anchor 10 and cursor 7 give [7, 11).
    const qint64 od = m_kotwica ? qMin(*m_kotwica, m_dzien) : m_dzien;
    const qint64 doDnia = (m_kotwica ? qMax(*m_kotwica, m_dzien) : m_dzien) + 1;
    return {QDate::fromJulianDay(od), QDate::fromJulianDay(doDnia)};
}

void PlanRezerwacji::kursorNa(int wiersz, qint64 dzien, bool zaznaczaj)
{
    const int wiersze = int(m_terminarz.apartamenty().size());
    if (wiersze == 0)
        wiersz = 0;
    wiersz = qBound(0, wiersz, qMax(0, wiersze - 1));
    // When marking begins, the anchor is the day the cursor leaves, so it must be taken before
    // m_dzien is overwritten; a move that does not mark, or one that changes the row, drops the
    // anchor.
    if (zaznaczaj && !m_kotwica)
        m_kotwica = m_dzien;
    if (!zaznaczaj || wiersz != m_wiersz)
        m_kotwica.reset();
    m_wiersz = wiersz;
    m_dzien = dzien;
    // The view follows the cursor a day at a time.
    if (dzien < m_p0)
        ustawPoczatek(QDate::fromJulianDay(dzien));
    else if (dzien >= m_p0 + Dni)
        ustawPoczatek(QDate::fromJulianDay(dzien - Dni + 1));
    // The row's top in content coordinates is compared with the scrolled window: the view scrolls
    // up to the row's top or down just far enough to show its bottom.
    const int y = wiersz * WysokoscWiersza;
    const int widac = viewport()->height() - WysokoscNaglowka;
    if (y < verticalScrollBar()->value())
        verticalScrollBar()->setValue(y);
    else if (y + WysokoscWiersza > verticalScrollBar()->value() + widac)
        verticalScrollBar()->setValue(y + WysokoscWiersza - widac);
    viewport()->update();
    ogloszKursor();
    // The description is set and the signal emitted only after the view and the scroll have
    // settled.
    emit kursorZmieniony();
}

QString PlanRezerwacji::opisKursora() const
{
    const QList<Apartament> &a = m_terminarz.apartamenty();
    // odswiez and kursorNa keep m_wiersz inside the list, so a[m_wiersz] is in range once the list
    // is not empty.
    if (a.isEmpty())
        return QStringLiteral("Brak apartamentów");
    const QDate dzien = QDate::fromJulianDay(m_dzien);
    QString t = QStringLiteral("Apartament %1, %2 %3: ")
                    .arg(a[m_wiersz].numer, tekstDaty(dzien), QLocale().dayName(dzien.dayOfWeek()));
    // The bar is found by night, as with the keyboard, so on a changeover day the arriving bar is
    // described.
    if (const std::optional<Pasek> p = pasekKursora()) {
        if (p->rodzaj == Pasek::Rodzaj::Pobyt)
            t += QStringLiteral("pobyt %1 (lokatio)").arg(m_terminarz.opis(*p));
        else
            t += QStringLiteral("rezerwacja nr %1, %2, %3").arg(p->numer).arg(m_terminarz.opis(*p), nazwaStatusu(p->status));
        t += QStringLiteral(", %1 – %2").arg(tekstDaty(QDate::fromJulianDay(p->od)), tekstDaty(QDate::fromJulianDay(p->doDnia)));
    } else {
        t += QStringLiteral("wolny");
    }
    if (m_kotwica) {
        const auto [od, doDnia] = zaznaczoneNoce();
        t += QStringLiteral("; zaznaczone noce %1 – %2").arg(tekstDaty(od), tekstDaty(doDnia));
    }
    return t;
}

void PlanRezerwacji::ogloszKursor()
{
    // The description is set on every call, so it is current whenever it is read; the event goes
    // out only while the plan has focus and an accessibility client is active.
    setAccessibleDescription(opisKursora());
    if (hasFocus() && QAccessible::isActive()) {
        QAccessibleEvent e(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&e);
    }
}

void PlanRezerwacji::focusInEvent(QFocusEvent *e)
{
    QAbstractScrollArea::focusInEvent(e);
    // The cursor frame is drawn lighter without focus, so each focus change needs a repaint.
    viewport()->update();
}

void PlanRezerwacji::focusOutEvent(QFocusEvent *e)
{
    QAbstractScrollArea::focusOutEvent(e);
    viewport()->update();
}

void PlanRezerwacji::paintEvent(QPaintEvent *)
{
    QPainter p(viewport());
    const int w = szerokoscDnia();
    const int szer = viewport()->width(), wys = viewport()->height();
    const int przesuniecie = verticalScrollBar()->value();
    const QList<Apartament> &apartamenty = m_terminarz.apartamenty();
    const qint64 dzis = zegar().teraz().date().toJulianDay();
    // Layers are painted back to front: day shading, grid, drag preview, bars, the dragged bar,
    // the marking and the cursor, and last the header and names.
    p.fillRect(viewport()->rect(), palette().base());

    // Day columns: weekends shaded, today marked.
    for (int i = 0; i < Dni; ++i) {
        const QDate d = m_poczatek.addDays(i);
        const QRect kolumna(xDnia(m_p0 + i), WysokoscNaglowka, w, wys - WysokoscNaglowka);
        if (d.toJulianDay() == dzis)
            p.fillRect(kolumna, Dzis);
        else if (d.dayOfWeek() >= 6)
            p.fillRect(kolumna, Weekend);
    }
    // Rows and the grid.
    p.setPen(Linie);
    // Drawing starts at the first row that is partly visible and stops once a row begins below the
    // viewport.
    const int pierwszy = przesuniecie / WysokoscWiersza;
    for (int r = pierwszy; r < apartamenty.size(); ++r) {
        const int y = WysokoscNaglowka + r * WysokoscWiersza - przesuniecie;
        if (y > wys)
            break;
        p.drawLine(0, y + WysokoscWiersza - 1, szer, y + WysokoscWiersza - 1);
    }
    for (int i = 0; i <= Dni; ++i)
        p.drawLine(xDnia(m_p0 + i), WysokoscNaglowka, xDnia(m_p0 + i), wys);

    // What a drag would make.
    if (m_podgladWiersz >= 0) {
        Pasek podglad;
        podglad.wiersz = m_podgladWiersz;
        podglad.od = m_podgladOd;
        podglad.doDnia = m_podgladDo;
        // A selection preview fills whole cells, from the left of od to just before doDnia's
        // column; a move or resize preview takes the shape of a bar.
        const QRect r = m_ciagniecie == Ciagniecie::Zaznaczanie
                            ? QRect(QPoint(xDnia(m_podgladOd), komorka(m_podgladWiersz, m_poczatek).top()),
                                    QPoint(xDnia(m_podgladDo) - 1, komorka(m_podgladWiersz, m_poczatek).bottom()))
                            : prostokatPaska(podglad);
        p.fillRect(r, Zaznaczenie);
    }
    // Bars.
    const QFontMetrics fm = p.fontMetrics();
    for (const Pasek &pasek : m_paski) {
        // While a reservation is moved or resized it is skipped at its old place; only Rezerwacja
        // bars can be dragged, so only those are matched by numer.
        if (m_ciagniecie != Ciagniecie::Brak && m_ciagniecie != Ciagniecie::Zaznaczanie && m_ciagniety &&
            m_ciagniety->numer == pasek.numer && pasek.rodzaj == Pasek::Rodzaj::Rezerwacja)
            continue; // drawn where the drag takes it
        const QRect r = prostokatPaska(pasek);
        if (r.bottom() < WysokoscNaglowka || r.top() > wys)
            continue;
        const QColor c = kolor(pasek);
        p.setPen(c.darker(140));
        p.setBrush(pasek.status == Status::Anulowana ? QBrush(c, Qt::BDiagPattern) : QBrush(c));
        p.drawRoundedRect(r, 4, 4);
        // Dark text on light colours (lightness above 150) and on the hatched fill of cancelled
        // bars, white text otherwise.
        const QColor tekst = c.lightness() > 150 || pasek.status == Status::Anulowana ? Qt::black : Qt::white;
        p.setPen(tekst);
        // The label is kept right of the names column, so a bar that starts before the view shows
        // its label from the first visible day.
        const QRect napis = r.adjusted(5, 0, -3, 0).intersected(QRect(SzerokoscNazw, 0, szer, wys));
        p.drawText(napis, Qt::AlignVCenter | Qt::AlignLeft,
                   fm.elidedText(m_terminarz.opis(pasek), Qt::ElideRight, napis.width()));
    }
    if (m_ciagniecie == Ciagniecie::Zaznaczanie || !m_ciagniety) {
    } else if (m_podgladWiersz >= 0) {
        // The dragged bar is drawn with a dashed outline at its preview place, in its own status
        // colour.
        Pasek podglad = *m_ciagniety;
        podglad.wiersz = m_podgladWiersz;
        podglad.od = m_podgladOd;
        podglad.doDnia = m_podgladDo;
        p.setPen(QPen(Qt::black, 1, Qt::DashLine));
        p.setBrush(kolor(podglad));
        p.drawRoundedRect(prostokatPaska(podglad), 4, 4);
    }
    p.setBrush(Qt::NoBrush);

    // Nights marked from the keyboard and the cell cursor.
    if (!apartamenty.isEmpty()) {
        if (m_kotwica) {
            const auto [od, doDnia] = zaznaczoneNoce();
            const QRect k = komorka(m_wiersz, od);
            // Marked nights fill from the left of od's cell to just before the column of doDnia.
            p.fillRect(QRect(QPoint(k.left(), k.top()), QPoint(xDnia(doDnia.toJulianDay()) - 1, k.bottom())), Zaznaczenie);
        }
        const QRect k = komorka(m_wiersz, QDate::fromJulianDay(m_dzien)).adjusted(1, 1, -1, -1);
        p.setPen(QPen(hasFocus() ? Kursor : Kursor.lighter(160), 2));
        p.drawRect(k);
    }

    // Header: month names above the days, day numbers and weekday letters; apartment names on the left.
    p.fillRect(QRect(0, 0, szer, WysokoscNaglowka), palette().button());
    p.fillRect(QRect(0, WysokoscNaglowka, SzerokoscNazw, wys), palette().button());
    const QLocale l;
    p.setPen(palette().buttonText().color());
    int odMiesiaca = 0;
    for (int i = 0; i <= Dni; ++i) {
        const QDate d = m_poczatek.addDays(i);
        // The loop runs one past the last day so the last month gets its label, which spans the
        // columns since the last change of month: starting on 20 January, i = 12 draws January
        // over 12 columns and i = 31 draws February over 19.
        if (i == Dni || (i > 0 && d.day() == 1)) {
            const QRect r(xDnia(m_p0 + odMiesiaca), 0, (i - odMiesiaca) * w, WysokoscNaglowka / 3);
            p.drawText(r.adjusted(3, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                       l.standaloneMonthName(m_poczatek.addDays(odMiesiaca).month()) + QLatin1Char(' ') +
                           QString::number(m_poczatek.addDays(odMiesiaca).year()));
            odMiesiaca = i;
        }
        if (i == Dni)
            break;
        // Indexed by dayOfWeek() - 1, because Qt numbers the days from Monday as 1 to Sunday as 7.
        static const char *const Skroty[] = {"pn", "wt", "śr", "cz", "pt", "so", "nd"};
        const QRect r(xDnia(m_p0 + i), WysokoscNaglowka / 3, w, WysokoscNaglowka / 3);
        QFont f = p.font();
        f.setBold(d.toJulianDay() == dzis);
        p.setFont(f);
        p.drawText(r, Qt::AlignCenter, QString::number(d.day()));
        p.drawText(r.translated(0, WysokoscNaglowka / 3), Qt::AlignCenter, QString::fromUtf8(Skroty[d.dayOfWeek() - 1]));
    }
    // Today's day number left the font bold, so it is reset before the names are drawn.
    QFont f = p.font();
    f.setBold(false);
    p.setFont(f);
    p.setPen(Linie);
    p.drawLine(0, WysokoscNaglowka - 1, szer, WysokoscNaglowka - 1);
    // Names are clipped to their column so long ones do not run into the days.
    p.setClipRect(QRect(0, WysokoscNaglowka, SzerokoscNazw, wys));
    p.setPen(palette().buttonText().color());
    for (int r = pierwszy; r < apartamenty.size(); ++r) {
        const int y = WysokoscNaglowka + r * WysokoscWiersza - przesuniecie;
        if (y > wys)
            break;
        const Apartament &a = apartamenty[r];
        QFont fa = p.font();
        fa.setBold(r == m_wiersz);
        p.setFont(fa);
        // The bed count is added in brackets only when it is above zero.
        p.drawText(QRect(6, y, SzerokoscNazw - 8, WysokoscWiersza), Qt::AlignVCenter | Qt::AlignLeft,
                   a.lozka > 0 ? QStringLiteral("%1 (%2)").arg(a.numer).arg(a.lozka) : a.numer);
    }
    if (apartamenty.isEmpty()) {
        // The clip set for the names column would hide this message, so clipping is turned off
        // first.
        p.setClipping(false);
        p.drawText(QRect(SzerokoscNazw, WysokoscNaglowka, szer - SzerokoscNazw, 3 * WysokoscWiersza), Qt::AlignCenter,
                   QStringLiteral("Brak apartamentów: dodaj je w menu Apartamenty."));
    }
    emit pomalowany();
}

void PlanRezerwacji::keyPressEvent(QKeyEvent *e)
{
    const bool shift = e->modifiers() & Qt::ShiftModifier;
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    switch (e->key()) {
    case Qt::Key_Left:
        // Ctrl moves a week. Shift starts or extends the marking, and only sideways, because up
        // and down pass false and so drop it.
        kursorNa(m_wiersz, m_dzien - (ctrl ? 7 : 1), shift);
        return;
    case Qt::Key_Right:
        kursorNa(m_wiersz, m_dzien + (ctrl ? 7 : 1), shift);
        return;
    case Qt::Key_Up:
        kursorNa(m_wiersz - 1, m_dzien, false);
        return;
    case Qt::Key_Down:
        kursorNa(m_wiersz + 1, m_dzien, false);
        return;
    case Qt::Key_PageUp:
        przewinMiesiac(-1);
        return;
    case Qt::Key_PageDown:
        przewinMiesiac(1);
        return;
    case Qt::Key_Home:
        idzDo(zegar().teraz().date());
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter opens the bar under the cursor unless nights are marked; otherwise it falls
        // through and acts as Insert.
        if (const std::optional<Pasek> p = pasekKursora(); p && !m_kotwica) {
            emit otworz(*p);
            return;
        }
        [[fallthrough]];
    case Qt::Key_Insert:
        // Insert reserves the marked nights, or the cursor's night, and clears the marking before
        // emitting.
        if (!m_terminarz.apartamenty().isEmpty()) {
            const auto [od, doDnia] = zaznaczoneNoce();
            m_kotwica.reset();
            viewport()->update();
            emit zarezerwuj(m_wiersz, od, doDnia);
        }
        return;
    case Qt::Key_Delete:
        // anuluj is emitted for any bar under the cursor, whatever its kind or status.
        if (const std::optional<Pasek> p = pasekKursora())
            emit anuluj(*p);
        return;
    case Qt::Key_Escape:
        // Escape first clears a marking; with none, it goes to the base class like any key not
        // handled here.
        if (m_kotwica) {
            m_kotwica.reset();
            viewport()->update();
            ogloszKursor();
            return;
        }
        break;
    default:
        break;
    }
    QAbstractScrollArea::keyPressEvent(e);
}

void PlanRezerwacji::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    const QPoint pos = e->position().toPoint();
    const int wiersz = wierszY(pos.y());
    // Presses in the header, below the last row or on the names column are ignored.
    if (wiersz < 0 || pos.x() < SzerokoscNazw)
        return;
    const qint64 dzien = dzienX(pos.x());
    // The press moves the cursor to the pressed cell and drops any keyboard marking.
    kursorNa(wiersz, dzien, false);
    m_start = pos;
    m_startWiersz = wiersz;
    m_startDzien = dzien;
    Ciagniecie czesc = Ciagniecie::Przesuwanie;
    // The press position is kept so that moves are measured from it; the bar is found by pixel,
    // and czesc is set to the part that was hit.
    m_ciagniety = pasekW(wiersz, dzien, pos.x(), &czesc);
    if (m_ciagniety) {
        // Stays of lokatio, checked-in and cancelled reservations are not dragged.
        const bool ruchomy = m_ciagniety->rodzaj == Pasek::Rodzaj::Rezerwacja &&
                             m_ciagniety->status != Status::Zameldowana && m_ciagniety->status != Status::Anulowana;
        // A bar that cannot be dragged leaves m_ciagniecie at Brak, so the press only places the
        // cursor and the release returns at once.
        m_ciagniecie = ruchomy ? czesc : Ciagniecie::Brak;
        if (!ruchomy)
            m_ciagniety.reset();
        m_podgladWiersz = -1;
    } else {
        // A press on a free day starts a selection of that one night.
        m_ciagniecie = Ciagniecie::Zaznaczanie;
        m_podgladWiersz = wiersz;
        m_podgladOd = dzien;
        m_podgladDo = dzien + 1;
    }
    viewport()->update();
}

void PlanRezerwacji::mouseMoveEvent(QMouseEvent *e)
{
    const QPoint pos = e->position().toPoint();
    // Mouse tracking brings plain moves here even with no button down; these only set the pointer
    // shape.
    if (m_ciagniecie == Ciagniecie::Brak) {
        // The pointer shows what a press would do.
        Ciagniecie czesc = Ciagniecie::Brak;
        const int wiersz = wierszY(pos.y());
        const std::optional<Pasek> p = wiersz >= 0 ? pasekW(wiersz, dzienX(pos.x()), pos.x(), &czesc) : std::nullopt;
        const bool ruchomy = p && p->rodzaj == Pasek::Rodzaj::Rezerwacja && p->status != Status::Zameldowana &&
                             p->status != Status::Anulowana;
        viewport()->setCursor(!ruchomy                        ? Qt::ArrowCursor
                              : czesc == Ciagniecie::Przesuwanie ? Qt::SizeAllCursor
                                                              : Qt::SizeHorCursor);
        return;
    }
    const qint64 dzien = dzienX(pos.x());
    if (m_ciagniecie == Ciagniecie::Zaznaczanie) {
        // The selection covers both days in either direction: from day 5 with the pointer on day 2
        // it is [2, 6).
        m_podgladOd = qMin(m_startDzien, dzien);
        m_podgladDo = qMax(m_startDzien, dzien) + 1;
    } else if (m_ciagniety) {
        // The offset is the pixel distance rounded to whole days: with 30 px days, 44 px gives 1
        // and 46 px gives 2.
        const qint64 o = qint64(qRound(double(pos.x() - m_start.x()) / szerokoscDnia()));
        const Pasek &p = *m_ciagniety;
        m_podgladWiersz = p.wiersz;
        m_podgladOd = p.od;
        // The preview starts from the bar's own place on each move, so the offset is applied once
        // and not added up over moves.
        m_podgladDo = p.doDnia;
        if (m_ciagniecie == Ciagniecie::Przesuwanie) {
            const int w = wierszY(pos.y());
            // Over the header or below the last row, the bar keeps its own row.
            m_podgladWiersz = w >= 0 ? w : p.wiersz;
            m_podgladOd += o;
            m_podgladDo += o;
        } else if (m_ciagniecie == Ciagniecie::Poczatek) {
            // Start and end stay at least one night apart: dragging the start past the end stops
            // at doDnia - 1, and the end cannot go before od + 1.
            m_podgladOd = qMin(p.od + o, p.doDnia - 1);
        } else {
            m_podgladDo = qMax(p.doDnia + o, p.od + 1);
        }
    }
    viewport()->update();
}

void PlanRezerwacji::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton || m_ciagniecie == Ciagniecie::Brak)
        return;
    // The release position is applied as a last move before the preview is read.
    mouseMoveEvent(e);
    const Ciagniecie c = m_ciagniecie;
    const std::optional<Pasek> p = m_ciagniety;
    const int wiersz = m_podgladWiersz;
    const QDate od = QDate::fromJulianDay(m_podgladOd), doDnia = QDate::fromJulianDay(m_podgladDo);
    // The drag state is cleared and a repaint asked for before the signals go out, so their
    // receivers find no drag under way.
    m_ciagniecie = Ciagniecie::Brak;
    m_ciagniety.reset();
    m_podgladWiersz = -1;
    viewport()->update();
    // A one-night selection still reserves when the pointer travelled more than one day width, so
    // only a click that stays in its cell emits nothing.
    if (c == Ciagniecie::Zaznaczanie) {
        // A click on a free day only places the cursor; a drag over two days or more reserves them.
        if (doDnia.toJulianDay() - od.toJulianDay() > 1 || (e->position().toPoint() - m_start).manhattanLength() > szerokoscDnia())
            emit zarezerwuj(wiersz, od, doDnia);
    } else if (p && (wiersz != p->wiersz || od.toJulianDay() != p->od || doDnia.toJulianDay() != p->doDnia)) {
        // przesun is emitted only when the row or the nights differ from the bar's own.
        emit przesun(*p, wiersz, od, doDnia);
    }
}

void PlanRezerwacji::mouseDoubleClickEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    const QPoint pos = e->position().toPoint();
    const int wiersz = wierszY(pos.y());
    if (wiersz < 0 || pos.x() < SzerokoscNazw)
        return;
    // The drag state is cleared so that the release following the double click returns at once.
    m_ciagniecie = Ciagniecie::Brak;
    m_ciagniety.reset();
    m_podgladWiersz = -1;
    const qint64 dzien = dzienX(pos.x());
    // The bar is found by pixel; a double click on a free day reserves that one night.
    if (const std::optional<Pasek> p = pasekW(wiersz, dzien, pos.x()))
        emit otworz(*p);
    else
        emit zarezerwuj(wiersz, QDate::fromJulianDay(dzien), QDate::fromJulianDay(dzien + 1));
}
