#pragma once
// Parameters that make the record browser the stay register's list or the guest base's list.
#include <QList>
#include <QRect>
#include <QString>

struct PoleListy {
    int offset;    // of the short text field in the record
    int pojemnosc; // its capacity
};

// A view: the line text is these fields joined with single spaces (an empty field keeps its space).
struct WidokListy {
    QString nazwaMenu; // objectName of its menu entry ("l1")
    QString podpis;    // menu caption
    QList<PoleListy> pola;
};

// A filter row: the edit's text must occur in the field, with case; an empty edit passes.
struct FiltrListy {
    QString nazwaEdycji; // objectName ("nazwisko_s")
    QString etykieta;    // label in the filter panel; empty for a row under the previous label
    PoleListy pole;
};

struct KluczSortowania {
    QString nazwaMenu;   // "s1"
    QString podpis;      // menu caption
    QString nazwaKlucza; // used in the question "Sortować dane w/g pola <key> ?"
    PoleListy pole;
};

// A field of the record as the form names it: what a change merged with another desk's is told by.
struct PoleWpisu {
    QString podpis; // the caption on the form ("Nazwisko")
    PoleListy pole;
};

struct ParametryPrzegladarki {
    int rozmiarRekordu = 0;
    int szerokoscLinii = 0;  // W: characters of a list line
    int szerokoscTekstu = 0; // T: view text width; the position field follows at T + 1 .. T + 10
    QList<WidokListy> widoki;   // view n is widoki[n - 1]
    QList<FiltrListy> filtry;
    QList<KluczSortowania> klucze; // sort field n is klucze[n - 1]
    QString plikRoboczy;           // scratch file of sorting and deleting, relative to the data root
    // What names a record when its list position no longer does (another desk sorted or deleted): the
    // field of its identifier; capacity 0 when a record is named only by all of its bytes.
    PoleListy identyfikator{0, 0};
    QList<PoleWpisu> pola;         // every field of the record, in record order
    QString podpisWszystkie;       // Label8 while the list shows all entries
    QString podpisKlucz;           // Label8 while the filtered flag is on
    QRect miejscePanelu;           // where the filter panel Panel12 appears
};

// The files of the open base, relative to the data root.
struct PlikiListy {
    QString baza;
    QString lista;
    QString fontListy;
    bool operator==(const PlikiListy &) const = default;
};
