#pragma once
// The printer page model: printouts place text and frames on a grid of 1/25 inch measured from the
// top-left corner of the printable area; pixels per unit = round(dpi / 25). Rounding everywhere is to
// the nearest integer, halves to even, computed exactly on integers.
// Order of a printout: orientation, then either the caller begins the job (plotno().rozpocznij()) and
// measures with UstawSkale, or RozpocznijWydruk does both; drawing; ZakonczWydruk.
#include "common/plotno.h"

#include <QStringList>

class Drukarka {
public:
    // podglad: the pages are drawn for a preview on screen, not for paper (a printout that uses something
    // up when printed, a cash document's number, only looks at it then).
    explicit Drukarka(Plotno &plotno, bool podglad = false) : m_plotno(plotno), m_podglad(podglad) {}

    void UstawSkale(int korekcjaX = 0, int korekcjaY = 0);
    bool RozpocznijWydruk(int korekcjaX, int korekcjaY); // stores corrections, measures, begins the job
    void ZakonczWydruk();
    void UstawPionowo();
    void UstawPoziomo();
    void UstawCzcionke(const QString &nazwa, int punkty);
    void Pogrub(bool wlacz);     // bold only, or plain: replaces the whole style
    void UstawStyl(int styl);    // style bits of a font record (for re-applying the print font)
    void PiszTekst(int x, int y, const QString &tekst);
    void Prostokat(int x, int y, int szerokosc, int wysokosc);
    void KolorCzcionki(const QColor &kolor);
    void KolorPiora(const QColor &kolor);
    void NowaStrona();           // the platform's new-page call
    // Picture stretched into a frame given in grid units like Prostokat; a picture placed in printer
    // pixels (the envelope logo) goes straight to plotno().obraz().
    void Obraz(int x, int y, int szerokosc, int wysokosc, const QImage &obraz);

    // Measuring in the current font, in grid units: a text's width, and the height of a line (ascent +
    // descent).
    double SzerokoscTekstu(const QString &tekst) const;
    double WysokoscTekstu() const;
    // The text in a cell whose right edge is at grid x `prawaKrawedz`: in the current font, or, when it
    // would run past the edge, at the largest smaller size (half points, 4 points at least) that fits.
    // The current font stays as it was.
    void PiszWKomorce(int x, int y, const QString &tekst, int prawaKrawedz);
    // The text wrapped at spaces into lines at most `szerokosc` wide (a word longer than a line is cut),
    // whole grid units apart; a text that fits is drawn unchanged on one line. With `wysokosc` above 0 the
    // lines are made smaller (half points, 4 points at least) until they fit in that height. Returns the
    // height the lines took; the current font stays as it was.
    int PiszZawiniety(int x, int y, const QString &tekst, int szerokosc, int wysokosc = 0);
    // The height the text takes wrapped as PiszZawiniety wraps it in the current font (not made smaller).
    int WysokoscZawinietego(const QString &tekst, int szerokosc) const;

    int dpiX() const { return m_dpiX; }
    int dpiY() const { return m_dpiY; }
    int pikseleX() const { return m_pikseleX; }
    int pikseleY() const { return m_pikseleY; }
    Plotno &plotno() { return m_plotno; }
    bool podglad() const { return m_podglad; }

private:
    void ustawRozmiar(int polPunkty); // the current face at a size in half points
    QStringList zawin(const QString &tekst, double szerokosc) const;
    int odstepWierszy() const;        // line height rounded up to whole grid units

    Plotno &m_plotno;
    bool m_podglad = false;
    int m_dpiX = 0, m_dpiY = 0, m_pikseleX = 0, m_pikseleY = 0;
    int m_korekcjaX = 0, m_korekcjaY = 0;
    QString m_nazwa;     // the current font: face, size in half points, style bits
    int m_polPunkty = 24;
    int m_styl = 0;
};
