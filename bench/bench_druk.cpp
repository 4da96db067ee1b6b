// Benchmark of printing: the detail pages of a settlement of a stay whose six ledgers hold 500 lines
// each, printed to a PDF file through the page model, against drawing the same texts and frames on the
// same pages with a bare QPdfWriter. Each taken as the median of the repeats, with its ratio and goal.
//   bench_druk [--powtorzenia N] [--katalog DIR] [--pdf DIR] [--sprawdz]
// --pdf: both PDF files are left in DIR to be looked at. --sprawdz: the exit code is 1 when a goal is
// missed. Runs on the offscreen platform when no display
// is set.
#include "common/drukarka.h"
#include "common/kwoty.h"
#include "common/okna/plotno_qt.h"
#include "lokatio/rozliczenie.h"
#include "pomiar.h"

#include <QApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace {

using Rejestry = std::array<koszty::RejestrKosztow, koszty::LiczbaKategorii>;

// Six full ledgers of lines of different descriptions and amounts.
Rejestry pelneRejestry()
{
    Rejestry r;
    for (int k = 0; k < koszty::LiczbaKategorii; ++k)
        for (int n = 0; n < koszty::LiczbaLinii; ++n)
            r[k].linie[n] = {QStringLiteral("Pozycja %1 kategorii %2 – żółć").arg(n + 1).arg(k + 1),
                             kwotaTekst(double(n % 97) + 0.5, 8), QStringLiteral(" 8.00")};
    return r;
}

// The same texts and frames as the detail pages, page by page, drawn with QPainter on a QPdfWriter in
// millimetres of the page: no page model.
void rysujGolo(QPdfWriter &pdf, const Rejestry &rejestry, int naStronie)
{
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setResolution(1200); // as a QPrinter of high resolution
    QPainter p(&pdf);
    p.setFont(QFont(QStringLiteral("Arial"), 10));
    const auto mm = [](int v) { return v * 1200 * 10 / 254; };
    int y = 10, linie = 0;
    for (const koszty::RejestrKosztow &r : rejestry)
        for (const koszty::LiniaKosztu &l : r.linie) {
            for (const auto &[x, w] : {std::pair{10, 120}, std::pair{130, 20}, std::pair{150, 20}, std::pair{170, 20}})
                p.drawRect(QRect(mm(x), mm(y), mm(w), mm(6)));
            p.drawText(QPoint(mm(11), mm(y + 5)), l.opis);
            p.drawText(QPoint(mm(131), mm(y + 5)), l.kwota);
            p.drawText(QPoint(mm(151), mm(y + 5)), l.kwota);
            y += 6;
            if (++linie == naStronie) {
                pdf.newPage();
                linie = 0;
                y = 10;
            }
        }
}

qint64 rozmiar(const QString &plik) { return QFileInfo(plik).size(); }

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList a = app.arguments();
    const int powtorzenia = pomiar::argument(a, QStringLiteral("--powtorzenia"), 3);
    QTemporaryDir katalog(pomiar::wzorKatalogu(pomiar::tekstArgumentu(a, QStringLiteral("--katalog"))));
    const Rejestry rejestry = pelneRejestry();
    DaneRozliczenia d;
    d.formularz.nazwisko = QStringLiteral("Kowalski");
    d.czcionka = {QStringLiteral("Arial"), 10, 0, Qt::black};
    std::printf("rozliczenie: %d kategorii po %d linii, %d linii na stronie; ", koszty::LiczbaKategorii,
                koszty::LiczbaLinii, d.liczbaWierszyStrony());
    pomiar::wypiszMaszyne();

    const QString szczegoly = katalog.filePath(QStringLiteral("szczegoly.pdf"));
    const QString golo = katalog.filePath(QStringLiteral("golo.pdf"));
    pomiar::Porownania tabela(powtorzenia);
    tabela.porownaj(
        QStringLiteral("szczegoly rozliczenia 6 x 500 linii do PDF"), 1.5, QStringLiteral("QPdfWriter"),
        [&] {
            return pomiar::ms([&] {
                QPdfWriter pdf(golo);
                rysujGolo(pdf, rejestry, d.liczbaWierszyStrony());
            });
        },
        [&] {
            return pomiar::ms([&] {
                QPrinter printer(QPrinter::HighResolution);
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(szczegoly);
                PlotnoQt plotno(printer);
                Drukarka drukarka(plotno);
                rysujSzczegoly(drukarka, d, rejestry);
            });
        });
    std::printf("PDF: %.1f MB (QPdfWriter %.1f MB)\n", rozmiar(szczegoly) / 1048576.0, rozmiar(golo) / 1048576.0);
    if (const QString dokad = pomiar::tekstArgumentu(a, QStringLiteral("--pdf")); !dokad.isEmpty())
        for (const QString &plik : {szczegoly, golo})
            QFile::copy(plik, QDir(dokad).filePath(QFileInfo(plik).fileName()));
    pomiar::wypisz(tabela.wiersze());
    return a.contains(QStringLiteral("--sprawdz")) && !pomiar::wszystkieWCelu(tabela.wiersze()) ? 1 : 0;
}
