/*
 * Sets up a QPrinter for one printout and runs it. The document name is made file-safe, the print
 * dialog chooses printing or preview, and the printout draws through a Drukarka on a canvas that
 * is ended afterwards. In preview the dialog drives the drawing; otherwise a PlotnoQt on the
 * printer does.
 */
#include "common/okna/wydruk.h"

#include "common/korzen.h"
#include "common/okna/dialogi.h"
#include "common/okna/plotno_qt.h"
#include "common/sciezki.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>

QString nazwaPlikuDokumentu(const QString &nazwa)
{
    static const QRegularExpression niedozwolone(QStringLiteral(R"([\\/:*?"<>|\s])"));
    QString n = nazwa.trimmed();
    n.replace(niedozwolone, QStringLiteral("_"));
    // For example, "KP 12/3" becomes "KP_12_3", and a name left empty after trimming becomes
    // "wydruk".
    return n.isEmpty() ? QStringLiteral("wydruk") : n;
}

QString plikPdfDokumentu(const QString &nazwa)
{
    return sciezka(korzenLokalny(), QStringLiteral("\\Dokumenty\\") + nazwaPlikuDokumentu(nazwa) + QStringLiteral(".pdf"));
}

Drukowanie::Drukowanie(const QString &nazwaPliku) : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    const QString nazwa = nazwaPlikuDokumentu(nazwaPliku);
    m_printer->setDocName(nazwa);
    // With no printer installed the print dialog offers only a PDF file: propose one in \Dokumenty (with
    // one, the print dialog proposes the same file for printing to a file).
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        m_printer->setOutputFileName(plikPdfDokumentu(nazwa));
}

Drukowanie::~Drukowanie() = default;

bool Drukowanie::wybierz()
{
    const KrokDruku krok = dialogi().drukarkaZPodgladem(*m_printer);
    // The preview choice is kept for wykonaj; any choice other than Cancel makes wykonaj print
    // directly.
    m_podglad = krok == KrokDruku::Podglad;
    return krok != KrokDruku::Anuluj;
}

bool Drukowanie::wykonaj(const Wydruk &wydruk)
{
    const RysowanieWydruku rysuj = [&wydruk](Plotno &plotno, bool podglad) {
        Drukarka drukarka(plotno, podglad);
        wydruk(drukarka);
        // Ends the job even if the printout left it open; PlotnoQt ignores the call on a job
        // already ended.
        plotno.zakoncz();
    };
    if (m_podglad)
        return dialogi().podglad(*m_printer, rysuj);
    PlotnoQt plotno(*m_printer);
    rysuj(plotno, false);
    return true;
}

bool drukuj(const Wydruk &wydruk, const QString &nazwaPliku)
{
    Drukowanie drukowanie(nazwaPliku);
    return drukowanie.wybierz() && drukowanie.wykonaj(wydruk);
}
