#pragma once
// Runs a printout on a real printer: the only place that creates a QPrinter. A printout itself is a
// function from its inputs to page-model calls (orientation, beginning the job, drawing, ending it), so
// tests run it on a PlotnoZapis.
#include "common/drukarka.h"

#include <QString>
#include <functional>
#include <memory>

class QPrinter;

using Wydruk = std::function<void(Drukarka &)>;

// A printout in one or more jobs on a printer chosen once in the print step.
class Drukowanie {
public:
    // nazwaPliku: the document's name without ".pdf" ("rozliczenie_Nowak_2008-03-05", "KP_12"), proposed
    // for a PDF file in the data root's \Dokumenty folder when no printer is installed.
    explicit Drukowanie(const QString &nazwaPliku = {});
    ~Drukowanie();

    // The print dialog: print, "Podgląd wydruku" or Cancel. False on Cancel.
    bool wybierz();
    // One job: printed at once, or shown in the preview from which the user prints it or closes it.
    // True when it was printed; a job the printout left open is ended afterwards.
    bool wykonaj(const Wydruk &wydruk);
    QPrinter &printer() { return *m_printer; }

private:
    std::unique_ptr<QPrinter> m_printer;
    bool m_podglad = false;
};

// The print step and one job (see Drukowanie). On Cancel, or a preview closed without printing, returns
// false and nothing is printed.
bool drukuj(const Wydruk &wydruk, const QString &nazwaPliku = {});

// A document's name made safe as a file name: separators, wildcards and spaces become "_".
QString nazwaPlikuDokumentu(const QString &nazwa);
// The PDF file a printout to a file is proposed, with a printer installed or not: the document's name
// in the data root's \Dokumenty folder.
QString plikPdfDokumentu(const QString &nazwa);
