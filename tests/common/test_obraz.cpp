// Picture files for printouts: a good JPEG (colour, grey, CMYK) and PNG decode; anything else is refused
// with a reason and leaves the picture as it was.
#include "common/obraz.h"
#include "support/srodowisko.h"

#include <QBuffer>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QByteArray plikTestowy(const QString &nazwa)
{
    QFile f(QStringLiteral(KATALOG_DANYCH_TESTOW "/") + nazwa);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nazwa.toStdString();
    return f.readAll();
}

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
    ASSERT_TRUE(czytajObraz(drzewo.sciezka("LOGO.JPG"), obraz)); // letter case does not count
    EXPECT_EQ(obraz.size(), QSize(120, 60));
    EXPECT_TRUE(blisko(obraz.pixelColor(118, 2), QColor(0x1f, 0x3a, 0x6e))) << obraz.pixelColor(118, 2).name().toStdString();
    EXPECT_TRUE(blisko(obraz.pixelColor(30, 30), QColor(0xe8, 0xb9, 0x31))) << obraz.pixelColor(30, 30).name().toStdString();

    // CMYK, as print shops deliver logos (stored inverted, with the Adobe marker).
    QString powod;
    ASSERT_TRUE(dekodujObraz(plikTestowy("czerwony_cmyk.jpg"), obraz, powod)) << powod.toStdString();
    EXPECT_EQ(obraz.size(), QSize(16, 8));
    EXPECT_TRUE(blisko(obraz.pixelColor(8, 4), QColor(0xc0, 0x30, 0x20), 24)) << obraz.pixelColor(8, 4).name().toStdString();

    QImage szary(30, 20, QImage::Format_Grayscale8);
    szary.fill(100);
    ASSERT_TRUE(dekodujObraz(zapisany(szary, "JPG"), obraz, powod)) << powod.toStdString();
    EXPECT_EQ(obraz.format(), QImage::Format_Grayscale8);
    EXPECT_NEAR(qGray(obraz.pixel(15, 10)), 100, 3);

    QImage png(7, 5, QImage::Format_RGB32);
    png.fill(QColor(10, 200, 30));
    ASSERT_TRUE(dekodujObraz(zapisany(png, "PNG"), obraz, powod)) << powod.toStdString();
    EXPECT_EQ(obraz.size(), QSize(7, 5));
    EXPECT_EQ(obraz.pixelColor(3, 3), QColor(10, 200, 30));
}

TEST(Obraz, BadFilesAreRefusedWithAReason)
{
    const QByteArray logo = plikTestowy("logo.jpg");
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
        {"garbage after the marker", QByteArray("\xFF\xD8\xFF") + QByteArray(500, '\x5A'), "uszkodzony"},
        {"huge PNG", pngZWymiarami(50000, 50000), "50000 × 50000"},
        {"truncated PNG", zapisany(QImage(40, 40, QImage::Format_RGB32), "PNG").left(40), "PNG"},
    };
    for (const auto &c : przypadki) {
        QImage obraz(3, 3, QImage::Format_RGB32);
        obraz.fill(Qt::red);
        QString powod;
        EXPECT_FALSE(dekodujObraz(c.dane, obraz, powod)) << c.opis;
        EXPECT_TRUE(powod.contains(QString::fromUtf8(c.powod))) << c.opis << ": " << powod.toStdString();
        EXPECT_EQ(obraz.size(), QSize(3, 3)) << c.opis;
        EXPECT_EQ(obraz.pixelColor(1, 1), QColor(Qt::red)) << c.opis;
    }
}

TEST(Obraz, FileThatCannotBeReadNamesTheFile)
{
    DrzewoDanych drzewo;
    QImage obraz;
    const Wynik w = czytajObraz(drzewo.sciezka("brak.jpg"), obraz);
    EXPECT_FALSE(w);
    EXPECT_TRUE(w.plik.endsWith("brak.jpg"));
    EXPECT_FALSE(w.powod.isEmpty());
    drzewo.zapisz("tekst.jpg", "abc");
    const Wynik t = czytajObraz(drzewo.sciezka("tekst.jpg"), obraz);
    EXPECT_FALSE(t);
    EXPECT_TRUE(t.powod.contains("JPEG"));
}
