#include "skrypt_dialogow.h"

#include <QPrinter>
#include <gtest/gtest.h>

SkryptDialogow::SkryptDialogow() { ustawDialogi(this); }
SkryptDialogow::~SkryptDialogow() { ustawDialogi(nullptr); }

template <class T> T SkryptDialogow::wez(const QString &opis, T bezpieczna)
{
    pokazane.append(opis);
    if (m_odpowiedzi.empty()) {
        ADD_FAILURE() << "unexpected dialog: " << opis.toStdString();
        return bezpieczna;
    }
    Odpowiedz o = m_odpowiedzi.front();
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

void SkryptDialogow::informacja(const QString &tekst) { pokazane.append("informacja: " + tekst); }

void SkryptDialogow::blad(const QString &tekst) { pokazane.append("blad: " + tekst); }

std::optional<QString> SkryptDialogow::wprowadz(const QString &tytul, const QString &pytanie, const QString &wartosc)
{
    return wez<std::optional<QString>>("wprowadz: " + tytul + "|" + pytanie + "|" + wartosc, std::nullopt);
}

std::optional<WyborCzcionki> SkryptDialogow::czcionka(const WyborCzcionki &poczatkowa)
{
    return wez<std::optional<WyborCzcionki>>("czcionka: " + poczatkowa.font.family(), std::nullopt);
}

bool SkryptDialogow::drukarka(QPrinter &printer)
{
    pokazane.append(QStringLiteral("drukarka"));
    if (m_pdf.empty()) {
        ADD_FAILURE() << "unexpected print dialog";
        return false;
    }
    const QString sciezka = m_pdf.front();
    m_pdf.pop_front();
    if (sciezka.isEmpty())
        return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(sciezka);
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
