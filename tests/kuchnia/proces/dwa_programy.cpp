// A helper program of the kitchen's process tests, run in a data tree given on its command line:
//   kuchnia <tree> <n>   the kitchen window books n lines "Kawa (X i)" onto the first stay's register,
//                        each through "Wstaw", the keypad and "Ok";
//   lokatio <tree> <key> lokatio's cost panel opens the consumption view of <key> and saves it over and
//                        over until the file <tree>/stop appears;
//   koniec <tree>        the kitchen starts and its "Koniec" is answered Yes inside the event loop.
// Every question is answered Yes; notices and file errors are counted and reported on exit.
#include "common/okna/aplikacja.h"
#include "common/okna/dialogi.h"
#include "kuchnia/okna/okna.h"
#include "lokatio/okna/panel_kosztow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QListWidget>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <cstdio>

namespace {

class ZawszeTak : public Dialogi {
public:
    int informacje = 0, bledy = 0;
    bool pytanie(const QString &) override { return true; }
    bool pytanieZTytulem(const QString &, const QString &) override { return true; }
    void informacja(const QString &) override { ++informacje; }
    void blad(const QString &t) override
    {
        ++bledy;
        std::fprintf(stderr, "%s\n", qPrintable(t));
    }
    std::optional<QString> wprowadz(const QString &, const QString &, const QString &) override { return {}; }
    std::optional<WyborCzcionki> czcionka(const WyborCzcionki &) override { return {}; }
    bool drukarka(QPrinter &) override { return false; }
    std::optional<QString> otworzPlik(const QString &, const QString &, const QString &) override { return {}; }
    std::optional<QString> zapiszPlik(const QString &, const QString &, const QString &) override { return {}; }
    std::optional<QString> wybierzFolder(const QString &, const QString &) override { return {}; }
};

int ksieguj(int ile, ZawszeTak &d)
{
    OknaKuchni okna;
    Tkuchnia_f &k = okna.kuchnia;
    k.findChild<QListWidget *>("listagosci")->setCurrentRow(0);
    k.BitBtn7Click();
    int zaksiegowane = 0;
    for (int i = 1; i <= ile; ++i) {
        k.findChild<QListWidget *>("produkty")->setCurrentRow(0);
        k.BitBtn2Click();
        for (QChar c : QString::number(i))
            k.klawisz(c);
        // A lock held too long by the other program shows a file error and keeps the keypad open: try again.
        for (int proba = 0; proba < 5 && k.findChild<QFrame *>("Panel2")->isVisibleTo(&k); ++proba)
            k.BitBtn15Click();
        if (!k.findChild<QFrame *>("Panel2")->isVisibleTo(&k))
            ++zaksiegowane;
        QCoreApplication::processEvents();
    }
    std::printf("zaksiegowane %d bledy %d\n", zaksiegowane, d.bledy);
    return zaksiegowane == ile ? 0 : 1;
}

int zapisuj(const QString &klucz, ZawszeTak &d)
{
    QWidget okno;
    auto *panel3 = new QFrame(&okno);
    PanelKosztow panel(panel3, {}, [&] { return klucz; }, [] { return QDir::currentPath(); });
    panel.otworzKategorie(1);
    std::printf("gotowy\n");
    std::fflush(stdout);
    int zapisy = 0;
    while (!QFile::exists("stop")) {
        if (panel.SpeedButton17Click())
            ++zapisy;
        QCoreApplication::processEvents();
    }
    std::printf("zapisy %d ponownie %d bledy %d\n", zapisy, d.informacje, d.bledy);
    return 0;
}

int koniec()
{
    OknaKuchni okna;
    pokazNaSrodku(okna.kuchnia);
    QTimer::singleShot(0, &okna.kuchnia, &Tkuchnia_f::BitBtn1Click);
    return QApplication::exec();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    przygotujAplikacje(app);
    const QStringList a = app.arguments();
    if (a.size() < 3 || !QDir::setCurrent(a[2]))
        return 2;
    ZawszeTak dialogi;
    ustawDialogi(&dialogi);
    if (a[1] == "kuchnia" && a.size() > 3)
        return ksieguj(a[3].toInt(), dialogi);
    if (a[1] == "lokatio" && a.size() > 3)
        return zapisuj(a[3], dialogi);
    if (a[1] == "koniec")
        return koniec();
    return 2;
}
