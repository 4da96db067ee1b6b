#pragma once
// The printer page model: printouts place text and frames on a grid of 1/25 inch measured from the
// top-left corner of the printable area; pixels per unit = round(dpi / 25). Rounding everywhere is to
// the nearest integer, halves to even, computed exactly on integers.
// Order of a printout: orientation, then either the caller begins the job (plotno().rozpocznij()) and
// measures with UstawSkale, or RozpocznijWydruk does both; drawing; ZakonczWydruk.
#include "common/plotno.h"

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

    int dpiX() const { return m_dpiX; }
    int dpiY() const { return m_dpiY; }
    int pikseleX() const { return m_pikseleX; }
    int pikseleY() const { return m_pikseleY; }
    Plotno &plotno() { return m_plotno; }
    bool podglad() const { return m_podglad; }

private:
    Plotno &m_plotno;
    bool m_podglad = false;
    int m_dpiX = 0, m_dpiY = 0, m_pikseleX = 0, m_pikseleY = 0;
    int m_korekcjaX = 0, m_korekcjaY = 0;
};
