#pragma once
// The plan: apartments as rows, days as columns (31 from the first day shown), today marked, weekends
// shaded; every reservation a bar from the middle of its arrival day to the middle of its departure day,
// so that a departure and the next arrival share a day. Stays of lokatio's current base are bars of
// their own colour that cannot be moved.
//
// Mouse or finger: drag over free days of a row to reserve them; drag a bar to move it (to other days or
// another apartment), its end or its start to change the departure or the arrival; double click to open.
// Keys: arrows move the cell cursor (Shift+arrows mark nights), Ctrl+arrows a week, Page Up/Down a
// month, Home today; Enter opens, Insert reserves, Delete cancels.
#include "kalendor/terminarz.h"

#include <QAbstractScrollArea>
#include <QDate>
#include <optional>
#include <vector>

class PlanRezerwacji : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr int Dni = 31;
    static constexpr int WysokoscWiersza = 28;
    static constexpr int SzerokoscNazw = 96;
    static constexpr int WysokoscNaglowka = 54;

    explicit PlanRezerwacji(const kalendor::Terminarz &terminarz, QWidget *rodzic = nullptr);

    QDate poczatek() const { return m_poczatek; }
    void ustawPoczatek(const QDate &d); // the first day shown
    void przewin(int dni);              // the days shown move by dni
    void przewinMiesiac(int miesiace);  // the first day shown a month on (or back)
    // The cursor on the day (the view follows it) and on the row.
    void ustawKursor(int wiersz, const QDate &dzien);
    void idzDo(const QDate &dzien);     // that month from its first day, the cursor on the day
    int wierszKursora() const { return m_wiersz; }
    QDate dzienKursora() const { return QDate::fromJulianDay(m_dzien); }
    // The nights marked with Shift+arrows or by a drag: [od, do), or the cursor's night.
    QPair<QDate, QDate> zaznaczoneNoce() const;
    // The bar under the cursor, if any.
    std::optional<kalendor::Pasek> pasekKursora() const;
    void pokazAnulowane(bool tak);
    bool anulowanePokazane() const { return m_anulowane; }
    // The model's files changed: the bars are taken again.
    void odswiez();
    const std::vector<kalendor::Pasek> &paski() const { return m_paski; }
    // The rectangle of a day cell in the viewport (for tests driving the mouse).
    QRect komorka(int wiersz, const QDate &dzien) const;
    QString opisKursora() const; // what the cursor stands on, in words

    static QColor kolor(const kalendor::Pasek &p);

signals:
    void zarezerwuj(int wiersz, const QDate &od, const QDate &doDnia); // free nights chosen
    void otworz(const kalendor::Pasek &p);
    void anuluj(const kalendor::Pasek &p);
    // A bar dragged to other nights or another row.
    void przesun(const kalendor::Pasek &p, int wiersz, const QDate &od, const QDate &doDnia);
    void kursorZmieniony();
    void pomalowany(); // after each painting

protected:
    void paintEvent(QPaintEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

private:
    enum class Ciagniecie { Brak, Zaznaczanie, Przesuwanie, Poczatek, Koniec };
    int szerokoscDnia() const;
    qint64 dzienX(int x) const;   // the day under x (may lie outside the view)
    int wierszY(int y) const;     // the row under y, -1 outside
    int xDnia(qint64 dzien) const; // left edge of the day's column
    QRect prostokatPaska(const kalendor::Pasek &p) const;
    std::optional<kalendor::Pasek> pasekW(int wiersz, qint64 dzien, int x = -1, Ciagniecie *czesc = nullptr) const;
    void kursorNa(int wiersz, qint64 dzien, bool zaznaczaj);
    void odswiezPrzewijanie();
    void ogloszKursor();

    const kalendor::Terminarz &m_terminarz;
    QDate m_poczatek;
    qint64 m_p0 = 0; // m_poczatek as a day number
    int m_wiersz = 0;
    qint64 m_dzien = 0;
    std::optional<qint64> m_kotwica; // start of the nights marked from the keyboard
    bool m_anulowane = false;
    std::vector<kalendor::Pasek> m_paski;

    Ciagniecie m_ciagniecie = Ciagniecie::Brak;
    std::optional<kalendor::Pasek> m_ciagniety;
    QPoint m_start;
    int m_startWiersz = 0;
    qint64 m_startDzien = 0;
    // What a drag would make now: the row and nights.
    int m_podgladWiersz = -1;
    qint64 m_podgladOd = 0, m_podgladDo = 0;
};
