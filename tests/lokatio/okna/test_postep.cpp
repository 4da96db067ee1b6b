// Long work in a large base shows a Polish progress dialog naming the file once it has run for a
// second; here the second is cut to nothing so a small base shows it too.
#include "okno_bazy.h"

#include "common/okna/postep_okna.h"

#include <QApplication>
#include <QProgressDialog>

namespace {
// Notes the text of every progress dialog that appears.
class Obserwator : public QObject {
public:
    QStringList opisy;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show)
            if (auto *p = qobject_cast<QProgressDialog *>(o))
                opisy.append(p->labelText());
        return false;
    }
};
} // namespace

TEST_F(OknoBazy, PostepOtwieraniaSortowaniaIUsuwania)
{
    QList<QByteArray> b;
    for (int i = 1; i <= 20; ++i)
        b.append(pobyt(QString::number(i), QString::number(i), QStringLiteral("Gość%1").arg(i)));
    bazaZ(b);
    Obserwator obserwator;
    qApp->installEventFilter(&obserwator);
    uruchom(); // a whole second has not passed: no dialog
    EXPECT_TRUE(obserwator.opisy.isEmpty());

    PostepOkna::ustawProg(0);
    dialogi.tak().tak();
    okno->przegladarka()->sortuj(false);
    okno->SpeedButton4Click();
    PostepOkna::ustawProg(1000);
    qApp->removeEventFilter(&obserwator);
    EXPECT_TRUE(obserwator.opisy.contains("Sortowanie pliku umowy_n.dat…")) << obserwator.opisy.join('\n').toStdString();
    EXPECT_TRUE(obserwator.opisy.contains("Usuwanie wpisu z pliku umowy_n.dat…"));
    EXPECT_TRUE(obserwator.opisy.contains("Wczytywanie pliku umowy_n.dat…"));
    EXPECT_TRUE(okno->findChildren<QProgressDialog *>().isEmpty()); // closed when the work ended
}
