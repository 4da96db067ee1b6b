#include "common/obraz.h"

#include "common/sciezki.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>
#include <jerror.h>

namespace {

// ---- The file's structure, read without decoding ----------------------------------------------

// What the markers of a JPEG file tell: the frame's dimensions, and whether the file reaches its end
// marker (a file cut short never does).
struct BudowaJpeg {
    bool ramka = false; // a frame header was found
    quint32 szerokosc = 0, wysokosc = 0;
    bool pelny = false;
};

bool naglowekRamki(uchar znacznik)
{
    // SOF0..SOF15 except DHT (C4), JPG (C8) and DAC (CC).
    return znacznik >= 0xC0 && znacznik <= 0xCF && znacznik != 0xC4 && znacznik != 0xC8 && znacznik != 0xCC;
}

BudowaJpeg zbadajJpeg(const QByteArray &dane)
{
    BudowaJpeg b;
    const auto *d = reinterpret_cast<const uchar *>(dane.constData());
    const qsizetype n = dane.size();
    qsizetype i = 2; // after the start marker
    while (i < n) {
        if (d[i] != 0xFF) { // entropy-coded data, or stray bytes the decoder skips too
            ++i;
            continue;
        }
        qsizetype j = i + 1;
        while (j < n && d[j] == 0xFF) // fill bytes
            ++j;
        if (j >= n)
            return b;
        const uchar znacznik = d[j];
        i = j + 1;
        if (znacznik == 0xD9) {
            b.pelny = true;
            return b;
        }
        // A stuffed zero inside the data, a restart marker, TEM, a repeated start: no length follows.
        if (znacznik == 0x00 || (znacznik >= 0xD0 && znacznik <= 0xD8) || znacznik == 0x01)
            continue;
        if (i + 2 > n)
            return b;
        const int dlugosc = (d[i] << 8) | d[i + 1];
        if (dlugosc < 2) { // not a marker segment at all: the decoder will say what is wrong
            b.pelny = true;
            return b;
        }
        if (naglowekRamki(znacznik) && !b.ramka && dlugosc >= 7 && i + 7 <= n) {
            b.ramka = true;
            b.wysokosc = quint32(d[i + 3] << 8 | d[i + 4]);
            b.szerokosc = quint32(d[i + 5] << 8 | d[i + 6]);
        }
        if (i + dlugosc > n)
            return b;
        i += dlugosc;
    }
    return b;
}

// The chunks of a PNG file: the header's dimensions, and whether the file reaches its IEND chunk.
struct BudowaPng {
    quint32 szerokosc = 0, wysokosc = 0;
    bool pelny = false;
};

BudowaPng zbadajPng(const QByteArray &dane)
{
    BudowaPng b;
    qsizetype i = 8; // after the signature
    while (i + 8 <= dane.size()) {
        const quint32 dlugosc = qFromBigEndian<quint32>(dane.constData() + i);
        const QByteArray rodzaj = dane.mid(i + 4, 4);
        if (rodzaj == "IHDR" && dlugosc >= 8 && i + 16 <= dane.size()) {
            b.szerokosc = qFromBigEndian<quint32>(dane.constData() + i + 8);
            b.wysokosc = qFromBigEndian<quint32>(dane.constData() + i + 12);
        }
        if (rodzaj == "IEND") {
            b.pelny = true;
            return b;
        }
        if (dlugosc > quint32(dane.size()))
            return b;
        i += 12 + qsizetype(dlugosc); // length, type, data, checksum
    }
    return b;
}

bool zaDuzyRozmiar(qint64 szerokosc, qint64 wysokosc)
{
    return szerokosc > NajwiekszyBokObrazu || wysokosc > NajwiekszyBokObrazu
           || szerokosc * wysokosc > NajwiecejPikseliObrazu;
}

QString zaDuzy(qint64 szerokosc, qint64 wysokosc)
{
    return QStringLiteral("Obrazek ma zbyt duże wymiary: %1 × %2 pikseli (najwięcej %3 mln pikseli, %4 pikseli "
                          "na bok).")
        .arg(szerokosc)
        .arg(wysokosc)
        .arg(NajwiecejPikseliObrazu / 1'000'000)
        .arg(NajwiekszyBokObrazu);
}

// ---- JPEG through libjpeg ---------------------------------------------------------------------

// libjpeg reports a fatal error by calling error_exit, which must not return: it jumps back to the
// decoder with the library's message kept. Corrupt-data warnings let decoding go on, except the one for a
// file that ends early, which would otherwise come out as a half-grey picture.
struct Bledy {
    jpeg_error_mgr pub;
    jpeg_progress_mgr postep;
    std::jmp_buf powrot;
    char komunikat[JMSG_LENGTH_MAX];
    bool urwany;
};

constexpr int NajwiecejSkanow = 500; // a progressive file with more scans only burns time

[[noreturn]] void wyjdz(j_common_ptr c)
{
    auto *b = reinterpret_cast<Bledy *>(c->err);
    (*c->err->format_message)(c, b->komunikat);
    std::longjmp(b->powrot, 1);
}

void ostrzezenie(j_common_ptr c, int poziom)
{
    if (poziom < 0 && c->err->msg_code == JWRN_JPEG_EOF) {
        reinterpret_cast<Bledy *>(c->err)->urwany = true;
        wyjdz(c);
    }
}

void sprawdzPostep(j_common_ptr c)
{
    auto *d = reinterpret_cast<j_decompress_ptr>(c);
    if (d->progressive_mode && d->input_scan_number > NajwiecejSkanow) {
        auto *b = reinterpret_cast<Bledy *>(c->err);
        std::snprintf(b->komunikat, sizeof b->komunikat, "more than %d scans", NajwiecejSkanow);
        std::longjmp(b->powrot, 1);
    }
}

enum class Dekodowanie { Dobrze, Blad, ZaDuzy };

// The decoding itself, in a frame of its own that holds nothing with a destructor, so the jump back from
// an error skips nothing. The picture is the caller's: it is only ever assigned between library calls.
// With tylkoNaglowek the header is read and checked, and nothing is decoded.
Dekodowanie dekodujJpeg(jpeg_decompress_struct &ci, Bledy &b, const unsigned char *dane, unsigned long n,
                        bool tylkoNaglowek, QImage &obraz, unsigned &szerokosc, unsigned &wysokosc)
{
    if (setjmp(b.powrot))
        return Dekodowanie::Blad;
    jpeg_create_decompress(&ci);
    ci.progress = &b.postep;
    ci.mem->max_memory_to_use = 256L << 20;
    jpeg_mem_src(&ci, dane, n);
    jpeg_read_header(&ci, TRUE);
    szerokosc = ci.image_width;
    wysokosc = ci.image_height;
    if (zaDuzyRozmiar(ci.image_width, ci.image_height))
        return Dekodowanie::ZaDuzy;
    if (tylkoNaglowek)
        return Dekodowanie::Dobrze;
    const bool cmyk = ci.jpeg_color_space == JCS_CMYK || ci.jpeg_color_space == JCS_YCCK;
    const bool szary = ci.jpeg_color_space == JCS_GRAYSCALE;
    ci.out_color_space = cmyk ? JCS_CMYK : szary ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_start_decompress(&ci);
    obraz = QImage(int(ci.output_width), int(ci.output_height), szary ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    if (obraz.isNull())
        return Dekodowanie::ZaDuzy; // no memory for it
    JSAMPARRAY wiersz = cmyk ? (*ci.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&ci), JPOOL_IMAGE,
                                                       ci.output_width * 4, 1)
                             : nullptr;
    while (ci.output_scanline < ci.output_height) {
        uchar *cel = obraz.scanLine(int(ci.output_scanline));
        if (!cmyk) {
            JSAMPROW r = cel;
            jpeg_read_scanlines(&ci, &r, 1);
            continue;
        }
        jpeg_read_scanlines(&ci, wiersz, 1);
        // Adobe writes CMYK inverted (0 is full ink); others store it plainly.
        const bool odwrocony = ci.saw_Adobe_marker;
        const JSAMPLE *z = wiersz[0];
        for (JDIMENSION x = 0; x < ci.output_width; ++x, z += 4) {
            const int k = odwrocony ? z[3] : 255 - z[3];
            for (int i = 0; i < 3; ++i)
                cel[3 * x + i] = uchar((odwrocony ? z[i] : 255 - z[i]) * k / 255);
        }
    }
    jpeg_finish_decompress(&ci);
    return Dekodowanie::Dobrze;
}

const QString Niepelny = QStringLiteral("Plik obrazka jest niepełny (urwany): brakuje jego końca.");

bool jpeg(const QByteArray &dane, QImage &obraz, QString &powod, QString &szczegoly)
{
    // Dimensions and completeness first, from the markers alone: a file that claims a huge picture or
    // was cut short is refused before a byte of it is decoded.
    const BudowaJpeg budowa = zbadajJpeg(dane);
    if (budowa.ramka && zaDuzyRozmiar(budowa.szerokosc, budowa.wysokosc)) {
        powod = zaDuzy(budowa.szerokosc, budowa.wysokosc);
        return false;
    }
    jpeg_decompress_struct ci;
    Bledy b;
    std::memset(&ci, 0, sizeof ci);
    std::memset(&b, 0, sizeof b);
    ci.err = jpeg_std_error(&b.pub);
    b.pub.error_exit = wyjdz;
    b.pub.emit_message = ostrzezenie;
    b.postep.progress_monitor = sprawdzPostep;
    QImage wynik;
    unsigned szerokosc = 0, wysokosc = 0;
    // A file without its end marker was cut short: only its header is read, to tell a damaged file
    // from a short one.
    const Dekodowanie d = dekodujJpeg(ci, b, reinterpret_cast<const unsigned char *>(dane.constData()),
                                      static_cast<unsigned long>(dane.size()), !budowa.pelny, wynik, szerokosc,
                                      wysokosc);
    jpeg_destroy_decompress(&ci);
    switch (d) {
    case Dekodowanie::Dobrze:
        if (!budowa.pelny) {
            powod = Niepelny;
            return false;
        }
        obraz = wynik;
        return true;
    case Dekodowanie::ZaDuzy:
        powod = zaDuzy(szerokosc, wysokosc);
        return false;
    case Dekodowanie::Blad:
        break;
    }
    if (b.urwany) {
        powod = Niepelny;
        return false;
    }
    powod = QStringLiteral("Plik JPEG jest uszkodzony i nie da się go odczytać jako obrazka.");
    szczegoly = QString::fromLatin1(b.komunikat);
    return false;
}

// ---- PNG through Qt's reader ------------------------------------------------------------------

bool png(const QByteArray &dane, QImage &obraz, QString &powod, QString &szczegoly)
{
    const BudowaPng budowa = zbadajPng(dane);
    if (zaDuzyRozmiar(budowa.szerokosc, budowa.wysokosc)) {
        powod = zaDuzy(budowa.szerokosc, budowa.wysokosc);
        return false;
    }
    if (!budowa.pelny) {
        powod = Niepelny;
        return false;
    }
    QBuffer bufor;
    bufor.setData(dane);
    bufor.open(QIODevice::ReadOnly);
    QImageReader czytnik(&bufor, "png");
    const QSize rozmiar = czytnik.size();
    if (zaDuzyRozmiar(rozmiar.width(), rozmiar.height())) {
        powod = zaDuzy(rozmiar.width(), rozmiar.height());
        return false;
    }
    QImage wynik;
    if (!czytnik.read(&wynik)) {
        powod = QStringLiteral("Plik PNG jest uszkodzony i nie da się go odczytać jako obrazka.");
        szczegoly = czytnik.errorString();
        return false;
    }
    obraz = wynik;
    return true;
}

} // namespace

bool dekodujObraz(const QByteArray &dane, QImage &obraz, QString &powod, QString *szczegoly)
{
    QString detal;
    bool dobrze = false;
    if (dane.startsWith("\xFF\xD8\xFF"))
        dobrze = jpeg(dane, obraz, powod, detal);
    else if (dane.startsWith("\x89PNG\r\n\x1A\n"))
        dobrze = png(dane, obraz, powod, detal);
    else
        powod = dane.isEmpty() ? QStringLiteral("Plik jest pusty, nie zawiera obrazka.")
                               : QStringLiteral("Plik nie jest obrazkiem JPEG ani PNG.");
    if (szczegoly)
        *szczegoly = detal;
    return dobrze;
}

Wynik czytajObraz(const QString &sciezka, QImage &obraz)
{
    QFile f(rozwiaz(sciezka));
    if (!f.open(QIODevice::ReadOnly))
        return Wynik::blad(sciezka, przyczynaBledu(f.fileName(), f.errorString()), f.errorString());
    if (f.size() > NajwiekszyPlikObrazu)
        return Wynik::blad(sciezka, QStringLiteral("Plik obrazka jest zbyt duży (ponad %1 MB).").arg(NajwiekszyPlikObrazu >> 20));
    const QByteArray dane = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return Wynik::blad(sciezka, przyczynaBledu(f.fileName(), f.errorString()), f.errorString());
    QString powod, szczegoly;
    if (!dekodujObraz(dane, obraz, powod, &szczegoly))
        return Wynik::blad(sciezka, powod, szczegoly);
    return Wynik::sukces();
}
