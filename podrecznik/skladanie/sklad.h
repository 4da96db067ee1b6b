#pragma once
// Typesetting of the user manual: the Markdown chapters become one A4 PDF with a title page, a table of
// contents, page numbers and the pictures of the windows, through Qt's own Markdown reader and PDF writer.
//
// Two marker lines a chapter may hold: "<!-- karta -->" … "<!-- koniec karty -->" set what lies between
// them in large print on a page of its own (the bar's card), which must fit that one page.
#include <QString>
#include <QStringList>

struct UstawieniaSkladu {
    QStringList rozdzialy; // the chapters' Markdown files, in order
    QString obrazy;        // the folder of the pictures the chapters name as "obrazy/<file>"
    QString wyjscie;       // the PDF to write
    QString wersja;        // the programs' version, on the title page
};

// Writes the PDF; empty on success, otherwise what went wrong (a missing picture, a card that does not
// fit its page, a file that cannot be read or written).
QString zlozPodrecznik(const UstawieniaSkladu &u);
