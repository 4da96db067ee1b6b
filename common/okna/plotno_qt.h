#pragma once
// The printer canvas on a QPrinter (a real printer picked in the print dialog, or a PDF file).
// The caller owns the printer; create it with QPrinter::HighResolution so the page model measures the
// device resolution.
#include "common/plotno.h"

#include <QFont>
#include <QPainter>

class QPrinter;

class PlotnoQt : public Plotno {
public:
    explicit PlotnoQt(QPrinter &printer);
    ~PlotnoQt() override; // ends a job left open

    int dpiX() const override;
    int dpiY() const override;
    void ustawOrientacje(bool pozioma) override;
    bool rozpocznij() override;
    void nowaStrona() override;
    void zakoncz() override;
    void ustawCzcionke(const QString &nazwa, int wysokosc) override;
    void ustawStyl(int styl) override;
    void ustawKolorCzcionki(const QColor &kolor) override;
    void ustawKolorPiora(const QColor &kolor) override;
    void tekst(int x, int y, const QString &tekst) override;
    void prostokat(int x1, int y1, int x2, int y2) override;
    void obraz(const QRect &gdzie, const QImage &obraz) override;
    QSizeF miaraTekstu(const QString &nazwa, double punkty, int styl, const QString &tekst) const override;

    // The font the canvas state stands for, sized in printer pixels.
    QFont czcionka() const;

private:
    QPrinter &m_printer;
    QPainter m_painter;
    QString m_nazwa;
    int m_wysokosc = 0;
    int m_styl = 0;
    QColor m_kolorCzcionki = Qt::black;
    QColor m_kolorPiora = Qt::black;
};
