/*
 * Answers the program's dialogs from queues the test fills in advance, after the constructor
 * installs the object as the dialog provider; the destructor removes it again. Questions, inputs,
 * and font and file dialogs draw from one shared queue through wez. Print dialogs draw from m_pdf
 * and previews from m_podglady. Every dialog first appends its description to pokazane.
 */
#include "skrypt_dialogow.h"

#include "common/okna/plotno_qt.h"
#include "common/plotno_zapis.h"

#include <QPrinter>
#include <gtest/gtest.h>
#include <utility>

SkryptDialogow::SkryptDialogow() { ustawDialogi(this); }
SkryptDialogow::~SkryptDialogow() { ustawDialogi(nullptr); }

template <class T> T SkryptDialogow::wez(const QString &opis, T bezpieczna)
{
    // Recorded before the queue is looked at, so even an unexpected dialog appears in pokazane.
    pokazane.append(opis);
    if (m_odpowiedzi.empty()) {
        ADD_FAILURE() << "unexpected dialog: " << opis.toStdString();
        return bezpieczna;
    }
    Odpowiedz o = m_odpowiedzi.front();
    // The answer is used up before its kind is checked, so a mismatched answer is lost as well.
    m_odpowiedzi.pop_front();
    if (!std::holds_alternative<T>(o)) {
        ADD_FAILURE() << "dialog answered with the wrong kind of answer: " << opis.toStdString();
        return bezpieczna;
    }
    return std::get<T>(o);
}

bool SkryptDialogow::pytanie(const QString &tekst) { return wez<bool>("pytanie: " + tekst, false); }

bool SkryptDialogow::pytanieZTytulem(const QString &tytul, const QString &tekst)
{
    return wez<bool>("pytanie[" + tytul + "]: " + tekst, false);
}

std::optional<bool> SkryptDialogow::pytanieZAnulowaniem(const QString &tekst)
{
    const QString opis = "pytanie: " + tekst;
    // Any optional<QString> answer at the front counts as Cancel, whether it came from anuluj(),
    // tekst(), plik() or folder(). A bool goes through wez as Yes or No.
    if (!m_odpowiedzi.empty() && std::holds_alternative<std::optional<QString>>(m_odpowiedzi.front())) {
        pokazane.append(opis);
        m_odpowiedzi.pop_front();
        return std::nullopt; // anuluj()
    }
    return wez<bool>(opis, false);
}

void SkryptDialogow::informacja(const QString &tekst) { pokazane.append("informacja: " + tekst); }

void SkryptDialogow::blad(const QString &tekst) { pokazane.append("blad: " + tekst); }

std::optional<QString> SkryptDialogow::wprowadz(const QString &tytul, const QString &pytanie, const QString &wartosc)
{
    return wez<std::optional<QString>>("wprowadz: " + tytul + "|" + pytanie + "|" + wartosc, std::nullopt);
}

std::optional<WyborCzcionki> SkryptDialogow::czcionka(const WyborCzcionki &poczatkowa)
{
    // Only the family of the starting font is recorded.
    return wez<std::optional<WyborCzcionki>>("czcionka: " + poczatkowa.font.family(), std::nullopt);
}

std::optional<SkryptDialogow::OdpowiedzDruku> SkryptDialogow::wezDruk()
{
    pokazane.append(QStringLiteral("drukarka"));
    // The callback is cleared before it runs, so it fires for one print dialog only and may set a
    // new one for the next.
    if (wTrakcieDruku)
        std::exchange(wTrakcieDruku, nullptr)();
    if (m_pdf.empty()) {
        ADD_FAILURE() << "unexpected print dialog";
        return std::nullopt;
    }
    OdpowiedzDruku o = m_pdf.front();
    m_pdf.pop_front();
    return o;
}

namespace {
void naPdf(QPrinter &printer, const QString &sciezka)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(sciezka);
}
} // namespace

bool SkryptDialogow::drukarka(QPrinter &printer)
{
    dokumenty.append(printer.docName());
    const std::optional<OdpowiedzDruku> o = wezDruk();
    // A preview answer (podglad set, path empty) does not fit this dialog: it fails the test and
    // cancels, as an empty path does.
    if (!o || o->sciezka.isEmpty()) {
        if (o && o->podglad)
            ADD_FAILURE() << "this print dialog offers no preview";
        return false;
    }
    naPdf(printer, o->sciezka);
    return true;
}

KrokDruku SkryptDialogow::drukarkaZPodgladem(QPrinter &printer)
{
    dokumenty.append(printer.docName());
    const std::optional<OdpowiedzDruku> o = wezDruk();
    // Preview is checked before the path because a preview answer carries an empty path; the
    // preview that follows is answered by podglad().
    if (o && o->podglad)
        return KrokDruku::Podglad;
    if (!o || o->sciezka.isEmpty())
        return KrokDruku::Anuluj;
    naPdf(printer, o->sciezka);
    return KrokDruku::Drukuj;
}

bool SkryptDialogow::podglad(QPrinter &printer, const RysowanieWydruku &rysuj)
{
    pokazane.append(QStringLiteral("podglad"));
    // The preview is always drawn onto a recording canvas first, with true, even when no preview
    // answer is scripted. The printer is drawn with false only when a path is given.
    PlotnoZapis ekran;
    rysuj(ekran, true);
    podglady.append(ekran.opis());
    if (m_podglady.empty()) {
        ADD_FAILURE() << "unexpected print preview";
        return false;
    }
    const QString sciezka = m_podglady.front();
    m_podglady.pop_front();
    if (sciezka.isEmpty())
        return false;
    naPdf(printer, sciezka);
    PlotnoQt papier(printer);
    rysuj(papier, false);
    return true;
}

std::optional<QString> SkryptDialogow::otworzPlik(const QString &tytul, const QString &, const QString &)
{
    return wez<std::optional<QString>>("otworz: " + tytul, std::nullopt);
}

std::optional<QString> SkryptDialogow::zapiszPlik(const QString &tytul, const QString &, const QString &)
{
    return wez<std::optional<QString>>("zapisz: " + tytul, std::nullopt);
}

std::optional<QString> SkryptDialogow::wybierzFolder(const QString &tytul, const QString &)
{
    return wez<std::optional<QString>>("folder: " + tytul, std::nullopt);
}
