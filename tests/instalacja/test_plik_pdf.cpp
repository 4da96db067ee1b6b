// A printout to a PDF file is proposed as Dokumenty/<document name>.pdf in the data root, with a printer
// installed (Qt's print dialog would propose the data root itself) or without; the kitchen's and the
// envelope's printouts have names of their own.
#include "common/okna/dialogi_qt.h"
#include "common/okna/wydruk.h"
#include "common/koszty.h"
#include "common/plik_rejestru.h"
#include "common/plik.h"
#include "common/rekord_pobytu.h"
#include "common/sciezki.h"
#include "common/sesja.h"
#include "kuchnia/okna/okna.h"
#include "lokatio/okna/okna.h"
#include "lokatio/okna/koperta.h"
#include "support/skrypt_dialogow.h"
#include "support/srodowisko.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>
#include <gtest/gtest.h>

TEST(PlikPdf, WDokumentachZDrukarkaIBezNiej)
{
    DrzewoDanych drzewo;
    const QString oczekiwany = drzewo.korzen() + "/Dokumenty/rozliczenie_Nowak_2008-03-05.pdf";
    EXPECT_EQ(plikPdfDokumentu("rozliczenie_Nowak_2008-03-05"), oczekiwany);

    // A printer of the system chosen (no file yet): Qt's own dialog, its "Print to File (PDF)" field.
    QPrinter printer;
    printer.setDocName("rozliczenie_Nowak_2008-03-05");
    ASSERT_TRUE(printer.outputFileName().isEmpty());
    QString proponowany;
    QTimer::singleShot(0, [&] {
        auto *d = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        if (auto *plik = d->findChild<QLineEdit *>("filename"))
            proponowany = plik->text();
        d->reject();
    });
    DialogiQt dialogi;
    EXPECT_EQ(dialogi.drukarkaZPodgladem(printer), KrokDruku::Anuluj);
    EXPECT_EQ(proponowany, oczekiwany);
}

TEST(PlikPdf, KuchniaIKopertaMajaNazwyDokumentow)
{
    DrzewoDanych drzewo;
    StalyZegar zegar;
    SkryptDialogow dialogi;
    {
        OknaLokatio lokatio; // its first start lays down the settings the printouts read
        ASSERT_TRUE(lokatio.gotowe());
    }
    RekordPobytu r;
    r.ustaw(RekordPobytu::Id, "100");
    r.ustaw(RekordPobytu::Apartament, "12");
    r.ustaw(RekordPobytu::Nazwisko, "Żółkiewska");
    ASSERT_TRUE(plik::zastap(sciezka(drzewo.korzen(), "\\DANE\\umowy_n.dat"), r.bajty()).ok);
    ASSERT_TRUE(koszty::utworzRejestryPobytu(drzewo.korzen(), "100").ok);
    {
        OknaKuchni okna;
        auto *goscie = okna.kuchnia.findChild<QListWidget *>("listagosci");
        const QList<QListWidgetItem *> gosc = goscie->findItems("Żółkiewska", Qt::MatchContains);
        ASSERT_EQ(gosc.size(), 1);
        goscie->setCurrentItem(gosc.first());
        okna.kuchnia.BitBtn7Click();
        dialogi.pdf({}); // cancelled: only the name matters here
        okna.kuchnia.BitBtn30Click(); // "Drukuj"
    }
    Sesja sesja(drzewo.korzen());
    Tkoperta_f koperta(sesja);
    koperta.FormCreate();
    koperta.findChild<QLineEdit *>("o2")->setText("Jan Nowak");
    dialogi.pdf({});
    koperta.SpeedButton4Click();
    EXPECT_EQ(dialogi.dokumenty, (QStringList{"konsumpcja_Żółkiewska_2008-03-05", "koperta_Jan_Nowak"}))
        << dialogi.dokumenty.join(", ").toStdString() << "\n" << dialogi.pokazane.join("\n").toStdString();
    EXPECT_TRUE(dialogi.wszystkieZuzyte());
}
