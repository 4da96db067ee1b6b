#pragma once
// A recording printer canvas: every call becomes a readable entry, so a printout can be checked text by
// text and frame by frame at its grid position. At the default 25 dpi one grid unit is one pixel.
#include "common/plotno.h"

#include <QFont>
#include <QList>
#include <QSize>
#include <QStringList>

class PlotnoZapis : public Plotno {
public:
    enum class Rodzaj {
        Orientacja, Poczatek, NowaStrona, Koniec, Czcionka, Styl, KolorCzcionki, KolorPiora, Tekst, Prostokat, Obraz
    };

    // One call, with the canvas state after it.
    struct Wpis {
        Rodzaj rodzaj = Rodzaj::Tekst;
        int strona = 0;        // 0 before the job begins, then 1, 2, ...
        int x = 0, y = 0;      // text: top-left corner; frame and picture: first corner
        int x2 = 0, y2 = 0;    // frame and picture: far corner (left + width, top + height)
        QString tekst;
        QString czcionka;      // face name
        int wysokosc = 0;      // font height in pixels (negative: without internal leading)
        int styl = 0;          // style bits: 1 bold, 2 italic, 4 underline, 8 strike-out
        QColor kolorCzcionki;
        QColor kolorPiora;
        bool pozioma = false;  // orientation
        QSize rozmiarObrazu;   // picture: its own size in picture pixels

        bool pogrubiony() const { return styl & 1; }
        QString opis() const;  // e.g. "s1 tekst 10,5 \"Klient :\" [Arial -3 styl 1 #000000]"
    };

    explicit PlotnoZapis(int dpiX = 25, int dpiY = 0); // dpiY 0: same as dpiX

    int dpiX() const override { return m_dpiX; }
    int dpiY() const override { return m_dpiY; }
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
    // Measured at the resolution of a PDF printer whatever this canvas records at, so a printout recorded
    // at 25 dpi fits its texts as it does on paper.
    QSizeF miaraTekstu(const QString &nazwa, double punkty, int styl, const QString &tekst) const override;

    // The font a recorded text stands for: the face (empty: the default), the height in pixels at dpiY
    // (negative: the em size; positive: a whole character cell, near enough the same; 0: 12 points) and
    // the style bits. The layout check measures texts with it.
    static QFont czcionka(const QString &nazwa, int wysokosc, int styl, int dpiY);

    QList<Wpis> wpisy;
    bool wynikRozpoczecia = true; // what rozpocznij() answers

    // Queries for assertions.
    QList<Wpis> rodzaju(Rodzaj r, int strona = -1) const; // strona -1: all pages
    QList<Wpis> tekstyNaStronie(int strona) const { return rodzaju(Rodzaj::Tekst, strona); }
    QList<Wpis> prostokatyNaStronie(int strona) const { return rodzaju(Rodzaj::Prostokat, strona); }
    QStringList teksty(int strona = -1) const;            // just the texts, in drawing order
    const Wpis *znajdz(const QString &tekst, int ktory = 0) const; // the ktory-th text equal to tekst
    const Wpis *znajdzZawierajacy(const QString &fragment, int ktory = 0) const;
    int liczbaStron() const { return m_strona; }
    bool rozpoczety() const { return m_rozpoczety; }
    bool zakonczony() const { return m_zakonczony; }
    QStringList opis() const; // every entry, readable (handy in a failure message)

private:
    Wpis nowy(Rodzaj r) const;
    int m_dpiX, m_dpiY;
    int m_strona = 0;
    bool m_rozpoczety = false, m_zakonczony = false;
    QString m_czcionka;
    int m_wysokosc = 0, m_styl = 0;
    QColor m_kolorCzcionki = Qt::black, m_kolorPiora = Qt::black;
    bool m_pozioma = false;
};
