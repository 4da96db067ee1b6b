#include "podrecznik/okna/zdjecia.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <cstdlib>
#include <memory>

namespace podrecznik {

struct Zdjecia::Dane {
    QString obrazy, drzewo, probka;
    std::unique_ptr<FolderZdjec> katalog;
    QTimer straznik;
    QString dialogDoZdjecia; // the picture the next modal dialog becomes
};

namespace {
constexpr int WysokoscPaska = 26;

// The plain-named folders of this run, removed by Zdjecia::blad too: std::exit runs no destructors.
QStringList &folderyDoUsuniecia()
{
    static QStringList f;
    return f;
}

// The window as a desktop shows it: its content under a plain title bar with its title.
QImage zPaskiem(const QImage &tresc, const QString &tytul)
{
    QImage obraz(tresc.width() + 2, tresc.height() + WysokoscPaska + 1, QImage::Format_RGB32);
    obraz.fill(QColor(0x5a, 0x64, 0x70));
    QPainter p(&obraz);
    p.fillRect(QRect(1, 1, tresc.width(), WysokoscPaska - 1), QColor(0x3c, 0x46, 0x54));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(13);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(10, 1, tresc.width() - 20, WysokoscPaska - 1), Qt::AlignVCenter | Qt::AlignLeft, tytul);
    p.drawImage(1, WysokoscPaska, tresc);
    return obraz;
}

// The folder of that name in `katalog`, in whatever letter case the tree tool spelled it; made when
// there is none, so the sample never gives the tree a second spelling of one folder.
QString podkatalog(const QString &katalog, const QString &nazwa)
{
    for (const QString &n : QDir(katalog).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (n.compare(nazwa, Qt::CaseInsensitive) == 0)
            return katalog + u'/' + n;
    QDir(katalog).mkdir(nazwa);
    return katalog + u'/' + nazwa;
}

bool kopiujDrzewo(const QString &z, const QString &do_)
{
    QDirIterator it(z, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString plik = it.next();
        QStringList czesci = QDir(z).relativeFilePath(plik).split(u'/');
        const QString nazwa = czesci.takeLast();
        QString katalog = do_;
        for (const QString &c : std::as_const(czesci))
            katalog = podkatalog(katalog, c);
        const QString cel = katalog + u'/' + nazwa;
        QFile::remove(cel);
        if (!QFile::copy(plik, cel) || !QFile(cel).setPermissions(QFile::ReadOwner | QFile::WriteOwner))
            return false;
    }
    return true;
}
} // namespace

FolderZdjec::FolderZdjec(const QString &nazwa)
{
    const QString prosty = QDir::tempPath() + u'/' + nazwa;
    // mkdir makes the folder only when nothing, not even a link, has that name yet.
    if (QDir().mkdir(prosty)) {
        m_sciezka = prosty;
        folderyDoUsuniecia().append(prosty);
        return;
    }
    m_tymczasowy = std::make_unique<QTemporaryDir>(prosty + QStringLiteral("-XXXXXX"));
    if (m_tymczasowy->isValid())
        m_sciezka = m_tymczasowy->path();
}

FolderZdjec::~FolderZdjec()
{
    if (m_tymczasowy || m_sciezka.isEmpty())
        return;
    QDir(m_sciezka).removeRecursively();
    folderyDoUsuniecia().removeAll(m_sciezka);
}

Zdjecia::Zdjecia(const QString &obrazy, const QString &drzewo, const QString &probka) : d(new Dane)
{
    d->obrazy = obrazy;
    d->drzewo = drzewo;
    d->probka = probka;
    QDir().mkpath(obrazy);
    // A modal dialog would wait for a user: the one a picture is wanted of is grabbed and closed, as
    // Cancel or No would close it; any other ends the run.
    d->straznik.setInterval(40);
    QObject::connect(&d->straznik, &QTimer::timeout, [this] { pilnujDialogow(); });
    d->straznik.start();
}

Zdjecia::~Zdjecia()
{
    QDir::setCurrent(QDir::tempPath()); // the data root goes away with the temporary folder
    delete d;
}

bool Zdjecia::przygotujKorzen(bool pusty)
{
    d->katalog.reset(); // a second root in one run takes the plain name again
    d->katalog = std::make_unique<FolderZdjec>(QStringLiteral("lokatio-dane"));
    const QString korzen = d->katalog->sciezka();
    if (korzen.isEmpty())
        return false;
    // The tree tool lays the folders down as an installation does; no manual is copied into the sample.
    QProcess drzewo;
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    srodowisko.insert(QStringLiteral("LOKATIO_PODRECZNIK"), QStringLiteral("/nonexistent"));
    drzewo.setProcessEnvironment(srodowisko);
    drzewo.start(QStringLiteral("bash"), {d->drzewo, korzen});
    if (!drzewo.waitForFinished(30000) || drzewo.exitStatus() != QProcess::NormalExit || drzewo.exitCode() != 0)
        return false;
    if (!pusty && !kopiujDrzewo(d->probka, korzen))
        return false;
    return QDir::setCurrent(korzen);
}

QString Zdjecia::korzen() const { return d->katalog ? d->katalog->sciezka() : QString(); }

void Zdjecia::odczekaj(int ms)
{
    QEventLoop petla;
    QTimer::singleShot(ms, &petla, &QEventLoop::quit);
    petla.exec();
}

void Zdjecia::zdjecie(QWidget &okno, const QString &nazwa)
{
    odczekaj();
    const QString plik = d->obrazy + u'/' + nazwa + QStringLiteral(".png");
    if (!zPaskiem(okno.grab().toImage(), okno.window()->windowTitle()).save(plik))
        blad(QStringLiteral("Nie można zapisać %1.").arg(plik));
}

void Zdjecia::zdjecieMenu(QWidget &okno, const QString &menu, const QString &wybrana, const QString &nazwa)
{
    QMenu &m = znajdz<QMenu>(okno, menu);
    QAction &a = znajdz<QAction>(okno, wybrana);
    // Opened from its menu bar, as a click on its title opens it: the title is lit, the menu below it.
    auto *pasek = okno.findChild<QMenuBar *>();
    if (pasek && pasek->actions().contains(m.menuAction()))
        pasek->setActiveAction(m.menuAction());
    else
        m.popup(okno.mapToGlobal(QPoint(0, 0)));
    odczekaj();
    m.setActiveAction(&a);
    odczekaj();
    QImage obraz = okno.grab().toImage();
    {
        QPainter p(&obraz);
        p.drawImage(m.mapToGlobal(QPoint(0, 0)) - okno.mapToGlobal(QPoint(0, 0)), m.grab().toImage());
    }
    m.hide();
    if (pasek)
        pasek->setActiveAction(nullptr);
    const QString plik = d->obrazy + u'/' + nazwa + QStringLiteral(".png");
    if (!zPaskiem(obraz, okno.windowTitle()).save(plik))
        blad(QStringLiteral("Nie można zapisać %1.").arg(plik));
}

void Zdjecia::zdjecieDialogu(const std::function<void()> &akcja, const QString &nazwa)
{
    d->dialogDoZdjecia = nazwa;
    akcja();
    if (!d->dialogDoZdjecia.isEmpty())
        blad(QStringLiteral("Nie otworzyło się okno dialogowe dla obrazka %1.").arg(nazwa));
}

void Zdjecia::pilnujDialogow()
{
    QWidget *w = QApplication::activeModalWidget();
    if (!w || !w->isVisible())
        return;
    if (d->dialogDoZdjecia.isEmpty()) {
        // A message nobody asked for means the windows are not in the state the chapters describe.
        auto *m = qobject_cast<QMessageBox *>(w);
        blad(QStringLiteral("Nieoczekiwane okno „%1”: %2").arg(w->windowTitle(), m ? m->text() : QString()));
    }
    const QString plik = d->obrazy + u'/' + d->dialogDoZdjecia + QStringLiteral(".png");
    d->dialogDoZdjecia.clear();
    if (!zPaskiem(w->grab().toImage(), w->windowTitle()).save(plik))
        blad(QStringLiteral("Nie można zapisać %1.").arg(plik));
    if (auto *dialog = qobject_cast<QDialog *>(w))
        dialog->reject();
    else
        w->close();
}

QObject *Zdjecia::szukaj(QWidget &okno, const QString &nazwa) const
{
    if (okno.objectName() == nazwa)
        return &okno;
    return okno.findChild<QObject *>(nazwa);
}

void Zdjecia::kliknij(QWidget &okno, const QString &przycisk)
{
    QAbstractButton &b = znajdz<QAbstractButton>(okno, przycisk);
    if (!b.isEnabled())
        blad(QStringLiteral("Przycisk %1 w oknie „%2” jest nieczynny.").arg(przycisk, okno.windowTitle()));
    b.click();
    odczekaj(30);
}

void Zdjecia::wybierz(QWidget &okno, const QString &akcja)
{
    znajdz<QAction>(okno, akcja).trigger();
    odczekaj(30);
}

void Zdjecia::blad(const QString &tekst)
{
    QTextStream(stderr) << "podrecznik_obrazy: " << tekst << '\n';
    QDir::setCurrent(QDir::rootPath());
    for (const QString &f : std::as_const(folderyDoUsuniecia()))
        QDir(f).removeRecursively();
    std::exit(1);
}

} // namespace podrecznik
