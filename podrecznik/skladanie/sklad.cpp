#include "podrecznik/skladanie/sklad.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextObjectInterface>
#include <QTextTable>
#include <QUrl>

#include <cmath>
#include <functional>
#include <optional>

namespace {

// Paragraphs the chapters' text is given to mark the places the typesetting fills or formats.
const QString ZnacznikTytulu = QStringLiteral("@@TYTUL@@");
const QString ZnacznikSpisu = QStringLiteral("@@SPIS@@");
const QString ZnacznikKarty = QStringLiteral("@@KARTA@@");
const QString ZnacznikKoncaKarty = QStringLiteral("@@KONIEC-KARTY@@");

const QString Czcionka = QStringLiteral("DejaVu Sans");
const QString CzcionkaStala = QStringLiteral("DejaVu Sans Mono");
constexpr double Tekst = 9.5;       // points
constexpr double TekstKarty = 17.0; // the bar's card, read from a step away
constexpr int Rozdzielczosc = 300;  // of the layout, dots per inch
constexpr double StopkaMm = 9;      // the page number's strip below the text
constexpr double NajwiecejWysokosciObrazu = 0.62; // of a page

double mmNaPunkty(double mm) { return mm / 25.4 * Rozdzielczosc; }

// Every chapter's Markdown after one another, with the title page's and contents' places first and the
// card's markers as paragraphs of their own.
QString tekstRozdzialow(const QStringList &pliki, QString &blad)
{
    QString md = ZnacznikTytulu + QStringLiteral("\n\n") + ZnacznikSpisu + QStringLiteral("\n\n");
    for (const QString &p : pliki) {
        QFile f(p);
        if (!f.open(QIODevice::ReadOnly)) {
            blad = QStringLiteral("Nie można odczytać rozdziału %1: %2").arg(p, f.errorString());
            return {};
        }
        QString t = QString::fromUtf8(f.readAll());
        t.replace(QStringLiteral("<!-- karta -->"), QStringLiteral("\n\n") + ZnacznikKarty + QStringLiteral("\n\n"));
        t.replace(QStringLiteral("<!-- koniec karty -->"),
                  QStringLiteral("\n\n") + ZnacznikKoncaKarty + QStringLiteral("\n\n"));
        md += t + QStringLiteral("\n\n");
    }
    return md;
}

QTextBlock znajdzBlok(const QTextDocument &d, const QString &tekst)
{
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
        if (b.text() == tekst)
            return b;
    return {};
}

// Changes the character format of every text fragment of the block (pictures keep theirs).
void ustawRozmiar(QTextBlock b, const std::function<void(QTextCharFormat &)> &zmien)
{
    struct Kawalek {
        int od, dlugosc;
        QTextCharFormat format;
    };
    QList<Kawalek> kawalki; // gathered first: a changed format may merge the block's fragments
    for (auto it = b.begin(); !it.atEnd(); ++it)
        if (const QTextFragment f = it.fragment(); f.isValid() && !f.charFormat().isImageFormat())
            kawalki.append({f.position(), f.length(), f.charFormat()});
    for (Kawalek &k : kawalki) {
        QTextCursor c(b);
        c.setPosition(k.od);
        c.setPosition(k.od + k.dlugosc, QTextCursor::KeepAnchor);
        zmien(k.format);
        c.setCharFormat(k.format);
    }
}

void usunBlok(QTextBlock b)
{
    QTextCursor c(b);
    c.select(QTextCursor::BlockUnderCursor);
    c.removeSelectedText();
}

// Draws a picture only on the page being drawn. Qt's own handler draws every picture of a block that
// reaches into the page, also one pushed to the next page, and the PDF would carry it twice, clipped.
class ObrazyStrony : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    QRectF strona; // the page being drawn, in the document's coordinates

    QSizeF intrinsicSize(QTextDocument *dok, int, const QTextFormat &format) override
    {
        // The sizes are set on every picture, in the screen's pixels, as Qt's handler reads them.
        const double skala = dok->documentLayout()->paintDevice()->logicalDpiY() / 96.0;
        const QTextImageFormat f = format.toImageFormat();
        return QSizeF(f.width(), f.height()) * skala;
    }
    void drawObject(QPainter *p, const QRectF &miejsce, QTextDocument *dok, int, const QTextFormat &format) override
    {
        // A picture pushed to the next page may reach a fraction of a dot back over the page's edge.
        if (miejsce.intersected(strona).height() < 2)
            return;
        const QVariant obraz = dok->resource(QTextDocument::ImageResource, QUrl(format.toImageFormat().name()));
        p->drawImage(miejsce, obraz.value<QImage>());
    }
};

// Scales every picture of the block.
void zmniejszObrazy(const QTextBlock &b, double skala)
{
    QList<QPair<int, QTextImageFormat>> obrazy; // gathered first: a changed format may merge fragments
    for (auto it = b.begin(); !it.atEnd(); ++it)
        if (const QTextFragment fr = it.fragment(); fr.charFormat().isImageFormat())
            for (int i = 0; i < fr.length(); ++i)
                obrazy.append({fr.position() + i, fr.charFormat().toImageFormat()});
    for (auto &[pozycja, f] : obrazy) {
        f.setWidth(f.width() * skala);
        f.setHeight(f.height() * skala);
        QTextCursor c(b);
        c.setPosition(pozycja);
        c.setPosition(pozycja + 1, QTextCursor::KeepAnchor);
        c.setCharFormat(f);
    }
}

struct Naglowek {
    QTextBlock blok;
    int poziom;
};

class Sklad {
public:
    explicit Sklad(QPdfWriter &pdf) : m_pdf(pdf) {}

    QString zloz(const UstawieniaSkladu &u);

private:
    void ustawStrone();
    void podkreslSkroty();
    void formatujNaglowki();
    void formatujKod();
    void formatujTabele(QTextFrame *ramka);
    QString wstawObrazy(const QString &katalog);
    QString formatujKarte();
    void stronaTytulowa(const QString &wersja);
    void spisTresci();
    int strona(const QTextBlock &b) const;
    int stronaPierwszegoWiersza(const QTextBlock &b) const;
    bool trzymajRazem(QString *ktory = nullptr);
    bool uzupelnijNumery();
    void rysuj();

    QPdfWriter &m_pdf;
    QTextDocument m_dok;
    QSizeF m_strona;
    double m_stopka = 0;
    QList<Naglowek> m_naglowki;
    QTextTable *m_spis = nullptr;
    QTextBlock m_poczatekKarty, m_koniecKarty;
    ObrazyStrony m_obrazy;
};

void Sklad::ustawStrone()
{
    m_pdf.setResolution(Rozdzielczosc);
    m_pdf.setPageSize(QPageSize(QPageSize::A4));
    m_pdf.setPageMargins(QMarginsF(20, 16, 20, 10), QPageLayout::Millimeter);
    const QRectF obszar = m_pdf.pageLayout().paintRectPixels(Rozdzielczosc);
    m_stopka = mmNaPunkty(StopkaMm);
    m_strona = QSizeF(obszar.width(), obszar.height() - m_stopka);

    m_dok.documentLayout()->setPaintDevice(&m_pdf);
    m_dok.documentLayout()->registerHandler(QTextFormat::ImageObject, &m_obrazy);
    QFont czcionka(Czcionka, Tekst);
    czcionka.setStyleStrategy(QFont::PreferNoShaping); // no "fi" ligatures: the text is found as typed
    m_dok.setDefaultFont(czcionka);
    QTextOption opcje = m_dok.defaultTextOption();
    opcje.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere); // a long path never leaves the page
    m_dok.setDefaultTextOption(opcje);
    m_dok.setDocumentMargin(0);
    m_dok.setPageSize(m_strona);
}

// The chapters quote the programs' captions as the code spells them („&Baza”): the letter after "&" is
// the Alt shortcut, shown underlined as in the window ("&&" is a plain "&"). Only inside „…”, so that
// commands such as `2>&1` keep theirs.
void Sklad::podkreslSkroty()
{
    for (QTextBlock b = m_dok.begin(); b.isValid(); b = b.next()) {
        const QString t = b.text();
        QList<int> skroty; // positions of the "&" to take out, in the block
        int cudzyslow = 0;
        for (int i = 0; i < t.size(); ++i) {
            if (t[i] == u'„')
                ++cudzyslow;
            else if (t[i] == u'”' && cudzyslow > 0)
                --cudzyslow;
            else if (t[i] == u'&' && cudzyslow > 0 && i + 1 < t.size() && (t[i + 1] == u'&' || t[i + 1].isLetterOrNumber()))
                skroty.append(i++);
        }
        for (auto i = skroty.crbegin(); i != skroty.crend(); ++i) {
            QTextCursor c(b);
            c.setPosition(b.position() + *i);
            c.setPosition(b.position() + *i + 1, QTextCursor::KeepAnchor);
            c.removeSelectedText();
            if (t[*i + 1] == u'&')
                continue;
            c.setPosition(b.position() + *i + 1, QTextCursor::KeepAnchor);
            QTextCharFormat f;
            f.setFontUnderline(true);
            c.mergeCharFormat(f);
        }
    }
}

// Chapters begin on a new page; headings get the manual's sizes; every heading goes into the contents.
void Sklad::formatujNaglowki()
{
    static const double rozmiary[] = {0, 18, 13, 11, 10, 10, 10};
    for (QTextBlock b = m_dok.begin(); b.isValid(); b = b.next()) {
        const int poziom = b.blockFormat().headingLevel();
        if (poziom < 1 || poziom > 6)
            continue;
        QTextBlockFormat f = b.blockFormat();
        f.setTopMargin(poziom == 1 ? 0 : 14);
        f.setBottomMargin(poziom == 1 ? 14 : 6);
        f.setPageBreakPolicy(poziom == 1 ? QTextFormat::PageBreak_AlwaysBefore : QTextFormat::PageBreak_Auto);
        QTextCursor(b).setBlockFormat(f);
        ustawRozmiar(b, [poziom](QTextCharFormat &c) {
            c.clearProperty(QTextFormat::FontSizeAdjustment);
            c.setFontPointSize(rozmiary[poziom]);
            c.setFontWeight(QFont::Bold);
        });
        if (poziom <= 2)
            m_naglowki.append({b, poziom});
    }
}

// Code blocks wrap like text, in a smaller fixed-width face on a grey ground.
void Sklad::formatujKod()
{
    for (QTextBlock b = m_dok.begin(); b.isValid(); b = b.next()) {
        QTextBlockFormat f = b.blockFormat();
        if (!f.nonBreakableLines() && !f.hasProperty(QTextFormat::BlockCodeFence))
            continue;
        f.setNonBreakableLines(false);
        f.setBackground(QColor(0xee, 0xee, 0xee));
        f.setLeftMargin(8);
        QTextCursor(b).setBlockFormat(f);
        ustawRozmiar(b, [](QTextCharFormat &c) {
            c.setFontFamilies({CzcionkaStala});
            c.setFontPointSize(Tekst - 1);
        });
    }
}

void Sklad::formatujTabele(QTextFrame *ramka)
{
    for (QTextFrame *r : ramka->childFrames()) {
        formatujTabele(r);
        auto *t = qobject_cast<QTextTable *>(r);
        if (!t || t == m_spis)
            continue;
        QTextTableFormat f = t->format();
        f.setBorder(1);
        f.setBorderBrush(QColor(0x88, 0x88, 0x88));
        f.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        f.setBorderCollapse(true);
        f.setCellSpacing(0);
        f.setCellPadding(4);
        f.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        f.setTopMargin(4);
        f.setBottomMargin(8);
        t->setFormat(f);
        for (int k = 0; k < t->columns(); ++k) {
            QTextTableCell c = t->cellAt(0, k);
            QTextCharFormat cf = c.format();
            cf.setBackground(QColor(0xe4, 0xe8, 0xee));
            c.setFormat(cf);
        }
    }
}

// Every picture a chapter names is read from the pictures' folder and fitted into the text's width; a
// missing one fails the typesetting, so that no page shows an empty frame.
QString Sklad::wstawObrazy(const QString &katalog)
{
    const double skala = 96.0 / Rozdzielczosc; // images are sized in the screen's pixels
    const double szerokosc = m_strona.width() * skala;
    const double wysokosc = m_strona.height() * skala * NajwiecejWysokosciObrazu;
    struct Obraz {
        int pozycja;
        QTextImageFormat format;
    };
    QList<Obraz> obrazy; // gathered first: a changed format may merge the block's fragments
    for (QTextBlock b = m_dok.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (const QTextFragment fr = it.fragment(); fr.charFormat().isImageFormat())
                for (int i = 0; i < fr.length(); ++i) // one character per picture
                    obrazy.append({fr.position() + i, fr.charFormat().toImageFormat()});
    for (Obraz &o : obrazy) {
        QTextImageFormat &f = o.format;
        const QString plik = katalog + u'/' + QFileInfo(f.name()).fileName();
        const QImage obraz(plik);
        if (obraz.isNull())
            return QStringLiteral("Brak obrazka %1 (rozdział nazywa go „%2”).").arg(plik, f.name());
        m_dok.addResource(QTextDocument::ImageResource, QUrl(f.name()), obraz);
        const double s = std::min({1.0, szerokosc / obraz.width(), wysokosc / obraz.height()});
        f.setWidth(obraz.width() * s);
        f.setHeight(obraz.height() * s);
        QTextCursor c(&m_dok);
        c.setPosition(o.pozycja);
        c.setPosition(o.pozycja + 1, QTextCursor::KeepAnchor);
        c.setCharFormat(f);
        QTextBlockFormat bf = c.blockFormat();
        bf.setAlignment(Qt::AlignHCenter);
        bf.setTopMargin(6);
        c.setBlockFormat(bf);
    }
    return {};
}

// The card between its markers: large print, a page of its own.
QString Sklad::formatujKarte()
{
    const QTextBlock poczatek = znajdzBlok(m_dok, ZnacznikKarty);
    const QTextBlock koniec = znajdzBlok(m_dok, ZnacznikKoncaKarty);
    if (!poczatek.isValid() && !koniec.isValid())
        return {};
    if (!poczatek.isValid() || !koniec.isValid() || koniec.position() < poczatek.position())
        return QStringLiteral("Znaczniki karty muszą stać w parze: <!-- karta --> … <!-- koniec karty -->.");
    m_poczatekKarty = poczatek.next();
    m_koniecKarty = koniec.previous();
    for (QTextBlock b = m_poczatekKarty; b.isValid() && b != koniec; b = b.next()) {
        const int poziom = b.blockFormat().headingLevel();
        ustawRozmiar(b, [poziom](QTextCharFormat &c) {
            c.clearProperty(QTextFormat::FontSizeAdjustment);
            c.setFontPointSize(poziom == 2 ? TekstKarty * 1.6 : poziom >= 1 ? TekstKarty * 1.2 : TekstKarty);
        });
        QTextCharFormat znaki = b.charFormat(); // list numbers take the block's own format
        znaki.setFontPointSize(TekstKarty);
        QTextCursor(b).setBlockCharFormat(znaki);
        QTextBlockFormat f = b.blockFormat();
        f.setLineHeight(115, QTextBlockFormat::ProportionalHeight);
        if (b == m_poczatekKarty)
            f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(b).setBlockFormat(f);
    }
    if (QTextBlock po = koniec.next(); po.isValid()) {
        QTextBlockFormat f = po.blockFormat();
        f.setPageBreakPolicy(f.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(po).setBlockFormat(f);
    }
    usunBlok(koniec);
    usunBlok(poczatek);
    return {};
}

void Sklad::stronaTytulowa(const QString &wersja)
{
    const QTextBlock b = znajdzBlok(m_dok, ZnacznikTytulu);
    QTextCursor c(b);
    c.select(QTextCursor::BlockUnderCursor);
    c.removeSelectedText();
    c = QTextCursor(&m_dok);
    QTextBlockFormat srodek;
    srodek.setAlignment(Qt::AlignHCenter);
    auto wiersz = [&](const QString &tekst, double rozmiar, bool gruby, double odstep) {
        QTextBlockFormat f = srodek;
        f.setTopMargin(odstep);
        c.setBlockFormat(f);
        QTextCharFormat z;
        z.setFontPointSize(rozmiar);
        z.setFontWeight(gruby ? QFont::Bold : QFont::Normal);
        c.insertText(tekst, z);
        c.insertBlock();
    };
    wiersz(QString(), 11, false, 0); // a page's first block keeps no top margin: the title goes below it
    wiersz(QStringLiteral("Lokatio"), 34, true, 200);
    wiersz(QStringLiteral("Podręcznik użytkownika"), 20, false, 10);
    wiersz(QStringLiteral("Program pensjonatu: rejestr apartamentów, koszty i rozliczenia, kuchnia, baza gości, "
                          "rezerwacje i kopie danych"),
           11, false, 30);
    if (!wersja.isEmpty())
        wiersz(QStringLiteral("Wersja %1").arg(wersja), 11, false, 8);
}

// The contents' page after the title page: every chapter and section with its page number.
void Sklad::spisTresci()
{
    const QTextBlock b = znajdzBlok(m_dok, ZnacznikSpisu);
    QTextCursor c(b);
    c.select(QTextCursor::BlockUnderCursor);
    c.removeSelectedText();
    c = QTextCursor(b.isValid() ? b : m_dok.begin());
    c.movePosition(QTextCursor::StartOfBlock);
    QTextBlockFormat tytul;
    tytul.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    tytul.setBottomMargin(12);
    c.setBlockFormat(tytul);
    QTextCharFormat z;
    z.setFontPointSize(18);
    z.setFontWeight(QFont::Bold);
    c.insertText(QStringLiteral("Spis treści"), z);

    QTextTableFormat f;
    f.setBorder(0);
    f.setCellPadding(1.5);
    f.setCellSpacing(0);
    f.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    f.setColumnWidthConstraints({QTextLength(QTextLength::PercentageLength, 90),
                                 QTextLength(QTextLength::PercentageLength, 10)});
    c.movePosition(QTextCursor::EndOfBlock);
    m_spis = c.insertTable(m_naglowki.size(), 2, f);
    for (int i = 0; i < m_naglowki.size(); ++i) {
        const Naglowek &n = m_naglowki[i];
        QTextCharFormat t;
        t.setFontPointSize(Tekst + (n.poziom == 1 ? 1 : 0));
        t.setFontWeight(n.poziom == 1 ? QFont::Bold : QFont::Normal);
        QTextCursor k = m_spis->cellAt(i, 0).firstCursorPosition();
        QTextBlockFormat bf;
        bf.setLeftMargin(n.poziom == 1 ? 0 : 18);
        bf.setTopMargin(n.poziom == 1 ? 6 : 0);
        k.setBlockFormat(bf);
        k.insertText(n.blok.text(), t);
        QTextCursor s = m_spis->cellAt(i, 1).firstCursorPosition();
        QTextBlockFormat prawo = bf;
        prawo.setLeftMargin(0);
        prawo.setAlignment(Qt::AlignRight);
        s.setBlockFormat(prawo);
        s.insertText(QStringLiteral("0"), t);
    }
}

int Sklad::strona(const QTextBlock &b) const
{
    const QRectF r = m_dok.documentLayout()->blockBoundingRect(b);
    return int(std::floor((r.top() + 1) / m_strona.height())) + 1;
}

int Sklad::stronaPierwszegoWiersza(const QTextBlock &b) const
{
    const QRectF r = m_dok.documentLayout()->blockBoundingRect(b);
    const double y = b.layout() && b.layout()->lineCount() > 0 ? r.top() + b.layout()->lineAt(0).y() : r.top();
    return int(std::floor((y + 1) / m_strona.height())) + 1;
}

bool obrazWBloku(const QTextBlock &b)
{
    for (auto it = b.begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().isImageFormat())
            return true;
    return false;
}

// A heading never stays alone at the foot of a page, nor a picture's caption ("Rys. …") apart from its
// picture: the heading goes to the next page; the picture shrinks a little to let its caption in, or
// goes to the next page with it when that would take too much of it. True when nothing moved.
bool Sklad::trzymajRazem(QString *ktory)
{
    constexpr double NajmniejszaSkala = 0.8;
    bool bez = true;
    for (QTextBlock b = m_dok.begin(); b.isValid() && b.next().isValid(); b = b.next()) {
        const QTextBlock nastepny = b.next();
        const bool naglowek = b.blockFormat().headingLevel() >= 2;
        const bool obraz = obrazWBloku(b) && nastepny.text().startsWith(QLatin1String("Rys."));
        if (!naglowek && !obraz)
            continue;
        const int s = stronaPierwszegoWiersza(b);
        // Already on a page of its own: nothing more can be done for it.
        if (stronaPierwszegoWiersza(nastepny) == s || (b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore))
            continue;
        bez = false;
        if (ktory)
            *ktory = obraz ? nastepny.text() : b.text();
        if (obraz) {
            // How much is missing for the caption below the picture on the picture's page: the caption's
            // top lies where it would begin there, its lines were pushed on to the next page.
            const QRectF podpis = m_dok.documentLayout()->blockBoundingRect(nastepny);
            const QTextLayout *l = nastepny.layout();
            const double wiersze = l->lineAt(l->lineCount() - 1).rect().bottom() - l->lineAt(0).y();
            const double brak = podpis.top() + wiersze + 4 - s * m_strona.height();
            const double wysokosc = b.layout()->lineAt(0).height();
            const double skala = (wysokosc - brak) / wysokosc;
            if (skala >= NajmniejszaSkala) {
                zmniejszObrazy(b, skala);
                continue;
            }
        }
        QTextBlockFormat f = b.blockFormat();
        f.setPageBreakPolicy(f.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(b).setBlockFormat(f);
    }
    return bez;
}

// The page numbers of the contents from the layout as it is; true when none changed.
bool Sklad::uzupelnijNumery()
{
    bool bez = true;
    for (int i = 0; i < m_naglowki.size(); ++i) {
        const QString numer = QString::number(stronaPierwszegoWiersza(m_naglowki[i].blok));
        const QTextTableCell komorka = m_spis->cellAt(i, 1);
        QTextCursor k = komorka.firstCursorPosition();
        k.setPosition(komorka.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        if (k.selectedText() == numer)
            continue;
        bez = false;
        const QTextCharFormat f = k.charFormat();
        k.insertText(numer, f);
    }
    return bez;
}

void Sklad::rysuj()
{
    QPainter p(&m_pdf);
    const int stron = m_dok.pageCount();
    const QFont stopka(Czcionka, 8);
    for (int i = 0; i < stron; ++i) {
        if (i > 0)
            m_pdf.newPage();
        const QRectF strona(QPointF(0, i * m_strona.height()), m_strona);
        p.save();
        p.translate(0, -strona.top());
        p.setClipRect(strona);
        QAbstractTextDocumentLayout::PaintContext kontekst;
        // A line the layout put at the next page's top may begin a fraction of a dot above it: it is not
        // this page's, and drawn here (outside the visible clip) it would still be the PDF's text.
        kontekst.clip = strona.adjusted(0, 0, 0, -2);
        m_obrazy.strona = strona;
        kontekst.palette.setColor(QPalette::Text, Qt::black);
        m_dok.documentLayout()->draw(&p, kontekst);
        p.restore();
        if (i == 0)
            continue; // the title page has no number
        p.setFont(stopka);
        p.setPen(QColor(0x44, 0x44, 0x44));
        p.drawText(QRectF(0, m_strona.height(), m_strona.width(), m_stopka), Qt::AlignHCenter | Qt::AlignBottom,
                   QStringLiteral("Lokatio – podręcznik użytkownika   •   strona %1 z %2").arg(i + 1).arg(stron));
    }
}

QString Sklad::zloz(const UstawieniaSkladu &u)
{
    QString blad;
    const QString md = tekstRozdzialow(u.rozdzialy, blad);
    if (!blad.isEmpty())
        return blad;
    ustawStrone();
    m_dok.setMarkdown(md, QTextDocument::MarkdownDialectGitHub);
    podkreslSkroty();
    formatujKod();
    formatujNaglowki();
    if (blad = formatujKarte(); !blad.isEmpty())
        return blad;
    if (blad = wstawObrazy(u.obrazy); !blad.isEmpty())
        return blad;
    stronaTytulowa(u.wersja);
    spisTresci();
    formatujTabele(m_dok.rootFrame());
    // Keeping headings and captions with what follows and filling the numbers in may move things to
    // another page: do both until the layout holds still.
    for (int i = 0;; ++i) {
        QString ktory;
        const bool razem = trzymajRazem(&ktory);
        if (uzupelnijNumery() && razem)
            break;
        if (i == 20)
            return QStringLiteral("Układ stron i numery spisu treści nie ustalają się (%1).")
                .arg(ktory.isEmpty() ? QStringLiteral("spis treści") : ktory.left(60));
    }
    if (m_poczatekKarty.isValid() && strona(m_poczatekKarty) != strona(m_koniecKarty))
        return QStringLiteral("Karta dla baru nie mieści się na jednej stronie (strony %1–%2): skróć ją.")
            .arg(strona(m_poczatekKarty))
            .arg(strona(m_koniecKarty));
    m_pdf.setTitle(QStringLiteral("Lokatio – podręcznik użytkownika"));
    m_pdf.setCreator(QStringLiteral("podrecznik_pdf"));
    rysuj();
    return {};
}

} // namespace

QString zlozPodrecznik(const UstawieniaSkladu &u)
{
    QPdfWriter pdf(u.wyjscie + QStringLiteral(".tmp"));
    QString blad = Sklad(pdf).zloz(u);
    QFile::remove(u.wyjscie);
    if (blad.isEmpty() && !QFile::rename(u.wyjscie + QStringLiteral(".tmp"), u.wyjscie))
        blad = QStringLiteral("Nie można zapisać %1.").arg(u.wyjscie);
    QFile::remove(u.wyjscie + QStringLiteral(".tmp"));
    return blad;
}

#include "sklad.moc"
