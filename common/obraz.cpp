#include "common/obraz.h"

#include "common/sciezki.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>
#include <jerror.h>

namespace {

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
Dekodowanie dekodujJpeg(jpeg_decompress_struct &ci, Bledy &b, const unsigned char *dane, unsigned long n,
                        QImage &obraz, unsigned &szerokosc, unsigned &wysokosc)
{
    if (setjmp(b.powrot))
        return Dekodowanie::Blad;
    jpeg_create_decompress(&ci);
    ci.progress = &b.postep;
    ci.mem->max_memory_to_use = 512L << 20;
    jpeg_mem_src(&ci, dane, n);
    jpeg_read_header(&ci, TRUE);
    szerokosc = ci.image_width;
    wysokosc = ci.image_height;
    if (ci.image_width > unsigned(NajwiekszyBokObrazu) || ci.image_height > unsigned(NajwiekszyBokObrazu))
        return Dekodowanie::ZaDuzy;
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

QString zaDuzy(qint64 szerokosc, qint64 wysokosc)
{
    return QStringLiteral("Obrazek ma zbyt duże wymiary: %1 × %2 pikseli (najwięcej %3 × %3).")
        .arg(szerokosc)
        .arg(wysokosc)
        .arg(NajwiekszyBokObrazu);
}

bool jpeg(const QByteArray &dane, QImage &obraz, QString &powod)
{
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
    const Dekodowanie d = dekodujJpeg(ci, b, reinterpret_cast<const unsigned char *>(dane.constData()),
                                      static_cast<unsigned long>(dane.size()), wynik, szerokosc, wysokosc);
    jpeg_destroy_decompress(&ci);
    switch (d) {
    case Dekodowanie::Dobrze:
        obraz = wynik;
        return true;
    case Dekodowanie::ZaDuzy:
        powod = zaDuzy(szerokosc, wysokosc);
        return false;
    case Dekodowanie::Blad:
        break;
    }
    powod = b.urwany ? QStringLiteral("Plik JPEG jest niepełny (urwany).")
                     : QStringLiteral("Plik JPEG jest uszkodzony (%1).").arg(QString::fromLatin1(b.komunikat));
    return false;
}

bool png(const QByteArray &dane, QImage &obraz, QString &powod)
{
    QBuffer bufor;
    bufor.setData(dane);
    bufor.open(QIODevice::ReadOnly);
    QImageReader czytnik(&bufor, "png");
    const QSize rozmiar = czytnik.size();
    if (rozmiar.width() > NajwiekszyBokObrazu || rozmiar.height() > NajwiekszyBokObrazu) {
        powod = zaDuzy(rozmiar.width(), rozmiar.height());
        return false;
    }
    QImage wynik;
    if (!czytnik.read(&wynik)) {
        powod = QStringLiteral("Plik PNG jest uszkodzony (%1).").arg(czytnik.errorString());
        return false;
    }
    obraz = wynik;
    return true;
}

} // namespace

bool dekodujObraz(const QByteArray &dane, QImage &obraz, QString &powod)
{
    if (dane.startsWith("\xFF\xD8\xFF"))
        return jpeg(dane, obraz, powod);
    if (dane.startsWith("\x89PNG\r\n\x1A\n"))
        return png(dane, obraz, powod);
    powod = dane.isEmpty() ? QStringLiteral("Plik jest pusty, nie zawiera obrazka.")
                           : QStringLiteral("Plik nie jest obrazkiem JPEG.");
    return false;
}

Wynik czytajObraz(const QString &sciezka, QImage &obraz)
{
    QFile f(rozwiaz(sciezka));
    if (!f.open(QIODevice::ReadOnly))
        return Wynik::blad(sciezka, f.errorString());
    if (f.size() > NajwiekszyPlikObrazu)
        return Wynik::blad(sciezka, QStringLiteral("Plik obrazka jest zbyt duży (ponad %1 MB).").arg(NajwiekszyPlikObrazu >> 20));
    const QByteArray dane = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return Wynik::blad(sciezka, f.errorString());
    QString powod;
    if (!dekodujObraz(dane, obraz, powod))
        return Wynik::blad(sciezka, powod);
    return Wynik::sukces();
}
