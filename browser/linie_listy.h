#pragma once
// The lines of the record browser's list. A line is W characters: the view text padded with spaces to
// T characters (cut there), the record's position from character T + 1, spaces up to W. Only the view
// texts (Windows-1250, one byte a character) and the positions are held; a whole line is made when it
// is asked for, so a list of a hundred thousand records takes a few megabytes.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

class LinieListy {
public:
    LinieListy() = default;
    LinieListy(int szerokoscLinii, int szerokoscTekstu) { wyczysc(szerokoscLinii, szerokoscTekstu); }

    // Empties the list for lines of the given widths; the memory is kept for the next build.
    void wyczysc(int szerokoscLinii, int szerokoscTekstu);
    void rezerwuj(qsizetype linie, qsizetype bajtyTekstu);
    // Adds a line: the view text (cut to T) and the record position counted from 1.
    void dodaj(QByteArrayView tekst, qint64 pozycja);

    int size() const { return int(m_pozycje.size()); }
    bool isEmpty() const { return m_pozycje.isEmpty(); }
    int szerokoscLinii() const { return m_szerokosc; }
    QString linia(int i) const;
    qint64 pozycja(int i) const { return m_pozycje[i]; }
    QStringList wszystkie() const;

    // The first line after `po` (-1: from the top) that holds the text as a run of characters, with
    // case, anywhere in its W characters; -1 when none does or the text is empty.
    int szukaj(int po, const QString &tekst) const;

private:
    // Line i as W bytes in `cel` (which holds W bytes).
    void wypelnij(int i, char *cel) const;

    int m_szerokosc = 0; // W
    int m_tekst = 0;     // T
    QByteArray m_teksty; // the view texts one after another
    QList<qint64> m_konce; // where the view text of line i ends in m_teksty
    QList<qint64> m_pozycje;
};
