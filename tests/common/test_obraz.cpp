// Picture files for printouts: a good JPEG (colour, grey, CMYK) and PNG decode; anything else is refused
// with a reason and leaves the picture as it was.
#include "common/obraz.h"
#include "support/srodowisko.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// A fixture that cannot be opened marks the test failed but does not stop it.
QByteArray plikTestowy(const QString &nazwa)
{
    QFile f(QStringLiteral(KATALOG_DANYCH_TESTOW "/") + nazwa);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nazwa.toStdString();
    return f.readAll();
}

// Encodes the picture in memory in the given format. A failed encode is reported through EXPECT.
QByteArray zapisany(const QImage &obraz, const char *format)
{
    QByteArray b;
    QBuffer bufor(&b);
    bufor.open(QIODevice::WriteOnly);
    EXPECT_TRUE(obraz.save(&bufor, format));
    return b;
}

// The JPEG with the dimensions of its frame header replaced.
QByteArray zWymiarami(QByteArray jpeg, quint16 szerokosc, quint16 wysokosc)
{
    // Looks for a start-of-frame marker: FF C0 is baseline, FF C2 is progressive. The length (2
    // bytes) and precision (1 byte) follow the marker, then height and width big-endian, hence
    // offsets 5 to 8. The bound keeps i + 8 inside the data. Example: width 5001 = 0x1389 is
    // written as 0x13, 0x89.
    for (qsizetype i = 2; i + 9 < jpeg.size(); ++i) {
        const auto m = quint8(jpeg[i + 1]);
        if (quint8(jpeg[i]) == 0xFF && (m == 0xC0 || m == 0xC2)) {
            jpeg[i + 5] = char(wysokosc >> 8);
            jpeg[i + 6] = char(wysokosc & 0xFF);
            jpeg[i + 7] = char(szerokosc >> 8);
            jpeg[i + 8] = char(szerokosc & 0xFF);
            return jpeg;
        }
    }
    ADD_FAILURE() << "no frame header";
    return jpeg;
}

// CRC-32 with the reflected polynomial 0xEDB88320, as PNG chunks use. 0u - (c & 1) is all ones
// when the low bit is set and zero otherwise.
quint32 crc32(const QByteArray &b)
{
    quint32 c = 0xFFFFFFFFu;
    for (const char ch : b) {
        c ^= quint8(ch);
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

// A PNG whose header chunk declares the given size (with a correct checksum).
QByteArray pngZWymiarami(quint32 szerokosc, quint32 wysokosc)
{
    // A PNG has an 8-byte signature and a 4-byte chunk length, then the IHDR type at offset 12.
    // Width and height are the first 8 data bytes, big-endian. The CRC over type and data sits at
    // 29 to 32, so everything from 33 on is kept.
    QByteArray png = zapisany(QImage(1, 1, QImage::Format_RGB32), "PNG");
    QByteArray ihdr = png.mid(12, 17); // "IHDR" + 13 bytes of data
    for (int i = 0; i < 4; ++i) {
        ihdr[4 + i] = char(szerokosc >> (24 - 8 * i));
        ihdr[8 + i] = char(wysokosc >> (24 - 8 * i));
    }
    const quint32 c = crc32(ihdr);
    QByteArray crc(4, '\0');
    for (int i = 0; i < 4; ++i)
        crc[i] = char(c >> (24 - 8 * i));
    return png.left(12) + ihdr + crc + png.mid(33);
}

// A photo as a camera gives it: fine detail all over, so the file is big and every part of it counts.
QByteArray zdjecie(int szerokosc, int wysokosc, bool progresywne)
{
    // The red and green gradients plus a random blue per pixel keep JPEG from compressing much.
    // The fixed seed 7 gives the same bytes on every run.
    QImage obraz(szerokosc, wysokosc, QImage::Format_RGB32);
    QRandomGenerator los(7);
    for (int y = 0; y < wysokosc; ++y) {
        auto *linia = reinterpret_cast<QRgb *>(obraz.scanLine(y));
        for (int x = 0; x < szerokosc; ++x)
            linia[x] = qRgb(x * 255 / szerokosc, y * 255 / wysokosc, int(los.bounded(256)));
    }
    QByteArray b;
    QBuffer bufor(&b);
    bufor.open(QIODevice::WriteOnly);
    QImageWriter zapis(&bufor, "jpeg");
    zapis.setQuality(90);
    zapis.setProgressiveScanWrite(progresywne);
    EXPECT_TRUE(zapis.write(obraz));
    return b;
}

// The peak resident memory (kB, VmHWM) of this process.
long szczytPamieci()
{
    // Linux only. The line reads like "VmHWM:  1234 kB", so the first field after the label is the
    // kB count. The result is -1 when the file or the line is missing.
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &linia : f.readAll().split('\n'))
        if (linia.startsWith("VmHWM:"))
            return linia.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// How far decoding the bytes raises the peak resident memory (kB), measured in a child process so
// nothing else the test holds counts; -1 when the picture was accepted.
long wzrostPamieci(const QByteArray &dane)
{
    // -2 means the pipe failed or the child sent no complete value.
    int rura[2];
    if (pipe(rura) != 0)
        return -2;
    const pid_t dziecko = fork();
    // In the child, _exit skips the exit handlers and static destructors of the copied process.
    if (dziecko == 0) {
        close(rura[0]);
        QImage obraz;
        QString powod;
        // A first decode pays for the decoder's one-time allocations, so they do not raise the
        // peak being measured.
        dekodujObraz(plikTestowy("logo.jpg"), obraz, powod); // the decoder's own code and tables, once
        const long przed = szczytPamieci();
        const bool przyjety = dekodujObraz(dane, obraz, powod);
        // VmHWM only rises, so the difference is the growth caused by this decode alone.
        const long wzrost = przyjety ? -1 : szczytPamieci() - przed;
        [[maybe_unused]] const auto zapisane = write(rura[1], &wzrost, sizeof wzrost);
        _exit(0);
    }
    close(rura[1]);
    long wzrost = -2;
    if (read(rura[0], &wzrost, sizeof wzrost) != sizeof wzrost)
        wzrost = -2;
    close(rura[0]);
    // Reaps the child after its value is read, so no zombie is left.
    waitpid(dziecko, nullptr, 0);
    return wzrost;
}

// Compares red, green and blue only; alpha is ignored.
bool blisko(QColor a, QColor b, int tolerancja = 12)
{
    return std::abs(a.red() - b.red()) <= tolerancja && std::abs(a.green() - b.green()) <= tolerancja
           && std::abs(a.blue() - b.blue()) <= tolerancja;
}

} // namespace

TEST(Obraz, GoodPicturesDecodeAtTheirOwnSize)
{
    DrzewoDanych drzewo;
    drzewo.zapisz("logo.jpg", plikTestowy("logo.jpg"));
    QImage obraz;
    // The file is written in lower case and asked for in upper case.
    ASSERT_TRUE(czytajObraz(drzewo.sciezka("LOGO.JPG"), obraz)); // letter case does not count
    EXPECT_EQ(obraz.size(), QSize(120, 60));
    EXPECT_TRUE(blisko(obraz.pixelColor(118, 2), QColor(0x1f, 0x3a, 0x6e))) << obraz.pixelColor(118, 2).name().toStdString();
    EXPECT_TRUE(blisko(obraz.pixelColor(30, 30), QColor(0xe8, 0xb9, 0x31))) << obraz.pixelColor(30, 30).name().toStdString();

    // CMYK, as print shops deliver logos (stored inverted, with the Adobe marker).
    QString powod;
    ASSERT_TRUE(dekodujObraz(plikTestowy("czerwony_cmyk.jpg"), obraz, powod)) << powod.toStdString();
    EXPECT_EQ(obraz.size(), QSize(16, 8));
    // CMYK converted to RGB is allowed twice the default tolerance.
    EXPECT_TRUE(blisko(obraz.pixelColor(8, 4), QColor(0xc0, 0x30, 0x20), 24)) << obraz.pixelColor(8, 4).name().toStdString();

    QImage szary(30, 20, QImage::Format_Grayscale8);
    szary.fill(100);
    ASSERT_TRUE(dekodujObraz(zapisany(szary, "JPG"), obraz, powod)) << powod.toStdString();
    // A grey JPEG decodes to a one-channel format, not to RGB.
    EXPECT_EQ(obraz.format(), QImage::Format_Grayscale8);
    EXPECT_NEAR(qGray(obraz.pixel(15, 10)), 100, 3);

    QImage png(7, 5, QImage::Format_RGB32);
    png.fill(QColor(10, 200, 30));
    ASSERT_TRUE(dekodujObraz(zapisany(png, "PNG"), obraz, powod)) << powod.toStdString();
    EXPECT_EQ(obraz.size(), QSize(7, 5));
    // PNG is lossless, so the colour must match exactly.
    EXPECT_EQ(obraz.pixelColor(3, 3), QColor(10, 200, 30));
}

TEST(Obraz, BadFilesAreRefusedWithAReason)
{
    const QByteArray logo = plikTestowy("logo.jpg");
    // 5001 × 5000 is 25,005,000 pixels, just over the 25 million cap. 120 × 10001 is small in area
    // yet refused, so one side over 10000 is enough. A zero height is reported as corrupt rather
    // than too large.
    const struct {
        const char *opis;
        QByteArray dane;
        const char *powod; // a part of the reason
    } przypadki[] = {
        {"empty file", {}, "pusty"},
        {"text file", "To nie jest obrazek, tylko tekst.\r\n", "nie jest obrazkiem JPEG"},
        {"truncated JPEG", logo.left(logo.size() / 2), "niepełny"},
        {"JPEG start only", logo.left(3), "niepełny"},
        {"huge declared size", zWymiarami(logo, 20000, 20000), "20000 × 20000"},
        {"one side too long", zWymiarami(logo, 120, 10001), "120 × 10001"},
        {"zero height", zWymiarami(logo, 120, 0), "uszkodzony"},
        {"5001 × 5000", zWymiarami(logo, 5001, 5000), "5001 × 5000"},
        {"garbage after the marker", QByteArray("\xFF\xD8\xFF") + QByteArray(500, '\x5A'), "uszkodzony"},
        {"huge PNG", pngZWymiarami(50000, 50000), "50000 × 50000"},
        {"truncated PNG", zapisany(QImage(40, 40, QImage::Format_RGB32), "PNG").left(40), "niepełny"},
        {"PNG without its end", zapisany(QImage(40, 40, QImage::Format_RGB32), "PNG").chopped(12), "niepełny"},
        {"9999 × 9999 in 2 KB", zWymiarami(logo, 9999, 9999), "9999 × 9999 pikseli (najwięcej 25 mln pikseli"},
        {"beyond libjpeg's limit", zWymiarami(logo, 65535, 16), "65535 × 16"},
    };
    for (const auto &c : przypadki) {
        // A red 3 × 3 picture before each call shows that a refused file leaves the output exactly
        // as it was.
        QImage obraz(3, 3, QImage::Format_RGB32);
        obraz.fill(Qt::red);
        QString powod;
        EXPECT_FALSE(dekodujObraz(c.dane, obraz, powod)) << c.opis;
        EXPECT_TRUE(powod.contains(QString::fromUtf8(c.powod))) << c.opis << ": " << powod.toStdString();
        EXPECT_EQ(obraz.size(), QSize(3, 3)) << c.opis;
        EXPECT_EQ(obraz.pixelColor(1, 1), QColor(Qt::red)) << c.opis;
    }
}

TEST(Obraz, ACutPhotoIsRefusedAsIncomplete)
{
    for (const bool progresywne : {false, true}) {
        const QByteArray caly = zdjecie(1200, 900, progresywne);
        QImage obraz;
        QString powod;
        ASSERT_TRUE(dekodujObraz(caly, obraz, powod)) << powod.toStdString();
        // Cut at half, just before the last two bytes, and at nine tenths, each for both baseline
        // and progressive photos.
        for (const qsizetype dlugosc : {caly.size() / 2, caly.size() - 2, caly.size() * 9 / 10}) {
            QImage obcity(3, 3, QImage::Format_RGB32);
            EXPECT_FALSE(dekodujObraz(caly.left(dlugosc), obcity, powod)) << progresywne << " " << dlugosc;
            EXPECT_TRUE(powod.contains(QStringLiteral("niepełny"))) << powod.toStdString();
            EXPECT_EQ(obcity.size(), QSize(3, 3));
        }
    }
}

// 9999 × 9999 pixels at 3 bytes each is about 300 MB. The bound checked below is 4 MB of growth.
TEST(Obraz, RefusingAHugeOrCutPictureCostsNoMemory)
{
    // A 2 KB file whose header claims 9999 × 9999 (300 MB decoded), and a 12-megapixel photo cut in half:
    // both are refused from their structure, before anything is decoded.
    const QByteArray zdjecieUciete = zdjecie(4000, 3000, false);
    const struct {
        const char *opis;
        QByteArray dane;
    } przypadki[] = {
        {"9999 × 9999", zWymiarami(plikTestowy("logo.jpg"), 9999, 9999)},
        {"cut photo", zdjecieUciete.left(zdjecieUciete.size() / 2)},
        {"cut progressive photo", zdjecie(4000, 3000, true).chopped(1000)},
    };
    for (const auto &c : przypadki) {
        const long wzrost = wzrostPamieci(c.dane);
        // Zero or more means the child reported a refusal; -1 would mean the data was accepted and
        // -2 that no value came back.
        EXPECT_GE(wzrost, 0) << c.opis;
        EXPECT_LT(wzrost, 4 * 1024) << c.opis << ": the peak grew by " << wzrost << " kB";
    }
}

TEST(Obraz, TheLibrarysOwnTextIsOnlyADetail)
{
    // A marker the decoder does not know: the cause in Polish, libjpeg's English text apart.
    QByteArray zly = plikTestowy("logo.jpg");
    // Bytes 2 and 3, right after the start marker, become FF 02, a marker JPEG does not define.
    zly[2] = '\xFF';
    zly[3] = '\x02';
    QImage obraz;
    QString powod, szczegoly;
    EXPECT_FALSE(dekodujObraz(zly, obraz, powod, &szczegoly));
    EXPECT_EQ(powod, QStringLiteral("Plik JPEG jest uszkodzony i nie da się go odczytać jako obrazka."));
    EXPECT_FALSE(szczegoly.isEmpty());

    DrzewoDanych drzewo;
    drzewo.zapisz("logo.jpg", zly);
    const Wynik w = czytajObraz(drzewo.sciezka("logo.jpg"), obraz);
    // Reading from a file gives the same reason and detail as decoding the same bytes.
    EXPECT_EQ(w.powod, powod);
    EXPECT_EQ(w.szczegoly, szczegoly);
}

TEST(Obraz, FileThatCannotBeReadNamesTheFile)
{
    DrzewoDanych drzewo;
    QImage obraz;
    // A missing file fails with the file's name and a non-empty reason.
    const Wynik w = czytajObraz(drzewo.sciezka("brak.jpg"), obraz);
    EXPECT_FALSE(w);
    EXPECT_TRUE(w.plik.endsWith("brak.jpg"));
    EXPECT_FALSE(w.powod.isEmpty());
    drzewo.zapisz("tekst.jpg", "abc");
    const Wynik t = czytajObraz(drzewo.sciezka("tekst.jpg"), obraz);
    EXPECT_FALSE(t);
    // Text saved as .jpg is refused with a reason that mentions JPEG.
    EXPECT_TRUE(t.powod.contains("JPEG"));
}
