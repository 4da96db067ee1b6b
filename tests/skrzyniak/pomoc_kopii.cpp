/*
 * Helpers for the copy tests. dzienPracy fills the data root in the current directory with a small
 * day's records, with Polish letters in texts and file names. zawartoscDrzewa and
 * zawartoscArchiwum turn a folder or a zip into a map from relative name to bytes, so trees and
 * archives compare with ==. zapiszSurowe writes a zip entry by entry through libarchive, with
 * regular files, directories and links. kopiaZOpisem uses it to build a minimal copy holding a
 * description entry for a root identity and one data file.
 */
#include "pomoc_kopii.h"

#include "common/koszty.h"
#include "common/plik_rejestru.h"
#include "common/plik.h"
#include "common/rekord_goscia.h"
#include "common/rekord_pobytu.h"
#include "common/sciezki.h"
#include "skrzyniak/archiwum_zip.h"
#include "skrzyniak/opis_kopii.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>

void dzienPracy()
{
    // The current directory is taken as the data root, so the caller must have changed into it
    // first.
    const QString korzen = QDir::currentPath();
    ASSERT_TRUE(utworzBazeGdyBrak(korzen, ZestawBazy::biezaca()).ok);
    const QStringList nazwiska = {"Nowak", "Żółkiewska", "Lis"};
    // Three stays, with ids 100, 101 and 102 in apartments 12, 13 and 14. Each appends one record
    // to umowy_n.dat and gets its cost registers, whose consumption is replaced by two lines, plus
    // a description file such as 100_szczegoly.dat.
    for (int i = 0; i < nazwiska.size(); ++i) {
        const QString id = QString::number(100 + i);
        RekordPobytu r;
        r.ustaw(RekordPobytu::Id, id);
        r.ustaw(RekordPobytu::Apartament, QString::number(12 + i));
        r.ustaw(RekordPobytu::Nazwisko, nazwiska[i]);
        ASSERT_TRUE(plik::dopisz(sciezka(korzen, "\\DANE\\umowy_n.dat"), RekordPobytu::Rozmiar, r.bajty()).ok);
        ASSERT_TRUE(koszty::utworzRejestryPobytu(korzen, id).ok);
        koszty::RejestrKosztow rejestr;
        rejestr.linie[0] = {"Obiad", "   45.00", " 8.00"};
        rejestr.linie[1] = {"Kawa (X2)", "   16.00", "23.00"};
        ASSERT_TRUE(koszty::PlikRejestru(korzen, id, koszty::Konsumpcja).zastap(rejestr).ok);
        ASSERT_TRUE(plik::zapiszLinie(sciezka(korzen, "\\OPISY\\" + id + "_szczegoly.dat"), {"Późny przyjazd"}).ok);
    }
    ASSERT_TRUE(plik::zapiszLinie(sciezka(korzen, "\\LOKATIO\\Łąka 1_apartament.dat"), {"Widok na łąkę"}).ok);
    RekordGoscia g;
    g.ustawWszystkie({"Nowak", "Jan", "Polna 1", "Kraków"});
    ASSERT_TRUE(goscie::dopisz(korzen, g.bajty()).ok);
    g.ustawWszystkie({"Żółkiewska", "Ewa", "Leśna 2", "Gdańsk"});
    ASSERT_TRUE(goscie::dopisz(korzen, g.bajty()).ok);
    ASSERT_TRUE(plik::zastap(sciezka(korzen, "FONT/font_biuro_2007.dat"), QByteArray(76, '\x07')).ok);
}

QMap<QString, QByteArray> zawartoscDrzewa(const QString &folder)
{
    QMap<QString, QByteArray> z;
    const QDir d(folder);
    // Hidden and system entries count too. Directories get a key ending in '/' with no bytes, so
    // an empty folder still shows in the map.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo f = it.nextFileInfo();
        const QString nazwa = d.relativeFilePath(f.filePath());
        if (f.isDir()) {
            z.insert(nazwa + '/', {});
        } else {
            QFile p(f.filePath());
            // A file that cannot be opened is reported and recorded with no bytes.
            EXPECT_TRUE(p.open(QIODevice::ReadOnly)) << nazwa.toStdString();
            z.insert(nazwa, p.readAll());
        }
    }
    return z;
}

QMap<QString, QByteArray> zawartoscArchiwum(const QString &archiwum)
{
    QMap<QString, QByteArray> z;
    skrzyniak::OdczytZip zip;
    EXPECT_TRUE(zip.otworz(archiwum)) << archiwum.toStdString();
    skrzyniak::NaglowekWpisu n;
    // Entries are read until nastepny returns anything other than Wpis, and each entry in 64 KiB
    // pieces until czytaj returns 0 or less. A later entry with the same name replaces the earlier
    // one in the map.
    while (zip.nastepny(n) == skrzyniak::OdczytZip::Wpis) {
        QByteArray dane;
        char bufor[65536];
        for (qsizetype k; (k = zip.czytaj(bufor, sizeof bufor)) > 0;)
            dane.append(bufor, k);
        z.insert(n.nazwa, dane);
    }
    return z;
}

void zapiszSurowe(const QString &archiwum, const QList<SurowyWpis> &wpisy)
{
    archive *a = archive_write_new();
    archive_write_set_format_zip(a);
    ASSERT_EQ(archive_write_open_filename(a, QFile::encodeName(archiwum).constData()), ARCHIVE_OK);
    for (const SurowyWpis &w : wpisy) {
        archive_entry *e = archive_entry_new();
        archive_entry_set_pathname(e, w.nazwa.constData());
        archive_entry_set_perm(e, 0644);
        // An invalid zmieniony leaves the entry's time as libarchive sets it by default.
        if (w.zmieniony.isValid())
            archive_entry_set_mtime(e, w.zmieniony.toSecsSinceEpoch(), 0);
        // dane is the content for Plik and the link target for both kinds of link. A hard link is
        // written as a regular entry naming that target, with no data of its own.
        switch (w.rodzaj) {
        case SurowyWpis::Plik:
            archive_entry_set_filetype(e, AE_IFREG);
            archive_entry_set_size(e, w.dane.size());
            break;
        case SurowyWpis::Katalog: archive_entry_set_filetype(e, AE_IFDIR); break;
        case SurowyWpis::Dowiazanie:
            archive_entry_set_filetype(e, AE_IFLNK);
            archive_entry_set_symlink(e, w.dane.constData());
            break;
        case SurowyWpis::TwardeDowiazanie:
            archive_entry_set_filetype(e, AE_IFREG);
            archive_entry_set_hardlink(e, w.dane.constData());
            break;
        }
        // Warnings from writing the header are accepted. Only Plik entries get their bytes
        // written.
        EXPECT_GE(archive_write_header(a, e), ARCHIVE_WARN) << archive_error_string(a);
        if (w.rodzaj == SurowyWpis::Plik)
            archive_write_data(a, w.dane.constData(), w.dane.size());
        archive_entry_free(e);
    }
    EXPECT_EQ(archive_write_close(a), ARCHIVE_OK);
    archive_write_free(a);
}

void kopiaZOpisem(const QString &archiwum, const QString &korzenId, const QDateTime &chwila)
{
    // Both entries carry the same time. The description entry's name comes from the root identity,
    // so a copy can be made to belong to this data root or to another one.
    zapiszSurowe(archiwum, {{skrzyniak::nazwaWpisuOpisu(korzenId).toUtf8(), SurowyWpis::Plik, "opis", chwila},
                            {"Dane/umowy_n.dat", SurowyWpis::Plik, "baza", chwila}});
}
