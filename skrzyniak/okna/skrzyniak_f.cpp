#include "skrzyniak/okna/skrzyniak_f.h"

#include "common/okna/blad_pliku.h"
#include "common/okna/dialogi.h"
#include "common/okna/kontrolki.h"
#include "skrzyniak/konfiguracja.h"
#include "skrzyniak/kopia.h"
#include "skrzyniak/przywracanie.h"
#include "skrzyniak/zbior_kopii.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>

using namespace skrzyniak;

namespace {
constexpr int RolaSciezki = Qt::UserRole;
}

Tskrzyniak_f::Tskrzyniak_f(const QString &korzen, QWidget *parent)
    : OknoPomocnicze(parent, Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint), m_korzen(korzen)
{
    using namespace kontrolki;
    setObjectName(QStringLiteral("skrzyniak_f"));
    setWindowTitle(QStringLiteral("Skrzyniak – kopie danych"));
    setFixedSize(620, 430);

    etykieta(this, QStringLiteral("Label1"), QStringLiteral("Folder danych:"), {10, 12, 100, 20});
    m_folderDanych = etykietaWartosci(this, QStringLiteral("folderDanych"), {}, {110, 12, 500, 20});
    etykieta(this, QStringLiteral("Label2"), QStringLiteral("Folder kopii:"), {10, 40, 100, 20});
    m_folderKopii = etykietaWartosci(this, QStringLiteral("folderKopii"), {}, {110, 40, 360, 20});
    m_zmienFolder = przycisk(this, QStringLiteral("zmienFolder"), QStringLiteral("Zmień &folder…"), {480, 36, 130, 28});
    m_lista = tabela(this, QStringLiteral("listaKopii"), QStringLiteral("Kopie w folderze"),
                     {QStringLiteral("Kopia"), QStringLiteral("Data"), QStringLiteral("Rozmiar")}, {10, 72, 600, 236});
    m_lista->header()->resizeSection(0, 290);
    m_lista->header()->resizeSection(1, 170);
    m_lista->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    m_postep = pasekPostepu(this, QStringLiteral("postep"), QStringLiteral("Postęp"), {10, 316, 600, 22});
    m_stan = etykietaWartosci(this, QStringLiteral("stan"), {}, {10, 342, 600, 36});
    m_stan->setWordWrap(true);
    m_utworz = przycisk(this, QStringLiteral("utworzKopie"), QStringLiteral("&Utwórz kopię"), {10, 388, 140, 30});
    m_przywroc = przycisk(this, QStringLiteral("przywrocKopie"), QStringLiteral("&Przywróć kopię"), {158, 388, 140, 30});
    m_usun = przycisk(this, QStringLiteral("usunStarsze"), QStringLiteral("Usuń &starsze niż…"), {306, 388, 150, 30});
    m_koniec = przycisk(this, QStringLiteral("koniec"), QStringLiteral("&Koniec"), {490, 388, 120, 30});

    connect(m_zmienFolder, &QPushButton::clicked, this, &Tskrzyniak_f::zmienFolderClick);
    connect(m_utworz, &QPushButton::clicked, this, &Tskrzyniak_f::utworzKopieClick);
    connect(m_przywroc, &QPushButton::clicked, this, &Tskrzyniak_f::przywrocKopieClick);
    connect(m_usun, &QPushButton::clicked, this, &Tskrzyniak_f::usunStarszeClick);
    connect(m_koniec, &QPushButton::clicked, this, &Tskrzyniak_f::koniecClick);
}

bool Tskrzyniak_f::FormCreate()
{
    m_folderDanych->setText(QDir::toNativeSeparators(m_korzen));
    m_postep->setValue(0);
    m_stan->clear();
    if (Wynik w = czytajUstawienia(m_korzen, m_ustawienia); !w)
        pokazBladPliku(w);
    KonfiguracjaKopii k;
    if (Wynik w = czytajKonfiguracje(m_korzen, k); !w)
        m_stan->setText(QStringLiteral("%1: %2").arg(QFileInfo(w.plik).fileName(), w.powod));
    if (Wynik w = BudujListe(); !w)
        m_stan->setText(QStringLiteral("Folder kopii jest niedostępny: %1").arg(QDir::toNativeSeparators(w.plik)));
    return true;
}

Wynik Tskrzyniak_f::BudujListe(const QString &zaznaczyc)
{
    m_lista->clear();
    m_folderKopii->setText(m_ustawienia.folder.isEmpty() ? QStringLiteral("(nie wybrano)")
                                                         : QDir::toNativeSeparators(m_ustawienia.folder));
    if (m_ustawienia.folder.isEmpty())
        return Wynik::sukces();
    QList<KopiaWFolderze> kopie;
    if (Wynik w = listaKopii(m_ustawienia.folder, kopie); !w)
        return w;
    for (const KopiaWFolderze &k : kopie) {
        auto *e = new QTreeWidgetItem(m_lista, {k.nazwa, k.data.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                                                 opisRozmiaru(k.rozmiar)});
        e->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        e->setData(0, RolaSciezki, k.sciezka);
        if (k.sciezka == zaznaczyc)
            m_lista->setCurrentItem(e);
    }
    if (!m_lista->currentItem() && m_lista->topLevelItemCount() > 0)
        m_lista->setCurrentItem(m_lista->topLevelItem(0));
    return Wynik::sukces();
}

bool Tskrzyniak_f::wybierzFolderKopii()
{
    const std::optional<QString> folder = dialogi().wybierzFolder(
        QStringLiteral("Folder kopii"), m_ustawienia.folder.isEmpty() ? QDir::homePath() : m_ustawienia.folder);
    if (!folder)
        return false;
    UstawieniaKopii u = m_ustawienia;
    u.folder = QDir::fromNativeSeparators(*folder);
    if (Wynik w = zapiszUstawienia(m_korzen, u); !w) {
        pokazBladPliku(w);
        return false;
    }
    m_ustawienia = u;
    if (Wynik w = BudujListe(); !w)
        pokazBladPliku(w);
    return true;
}

void Tskrzyniak_f::zmienFolderClick()
{
    if (wybierzFolderKopii())
        m_stan->clear();
}

void Tskrzyniak_f::pracuje(bool tak)
{
    m_pracuje = tak;
    m_promile = -1;
    for (QWidget *w : {static_cast<QWidget *>(m_lista), static_cast<QWidget *>(m_zmienFolder),
                       static_cast<QWidget *>(m_utworz), static_cast<QWidget *>(m_przywroc),
                       static_cast<QWidget *>(m_usun), static_cast<QWidget *>(m_koniec)})
        w->setEnabled(!tak);
    if (tak)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void Tskrzyniak_f::pokazPostep(qint64 zrobione, qint64 razem)
{
    // Total 0: not known yet (the archive is being read through); the bar shows that work goes on.
    const int promile = razem > 0 ? int(zrobione * 1000 / razem) : -2;
    if (promile == m_promile)
        return;
    m_promile = promile;
    m_postep->setRange(0, razem > 0 ? 1000 : 0);
    m_postep->setValue(std::max(promile, 0));
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void Tskrzyniak_f::utworzKopieClick()
{
    if (m_ustawienia.folder.isEmpty() && !wybierzFolderKopii())
        return;
    m_stan->setText(QStringLiteral("Trwa zapisywanie kopii…"));
    pracuje(true);
    TworzenieKopii kopia;
    connect(&kopia, &TworzenieKopii::postep, this, &Tskrzyniak_f::pokazPostep);
    QString archiwum;
    const Wynik w = kopia.utworz(m_korzen, m_ustawienia.folder, archiwum);
    pracuje(false);
    if (!w) {
        m_postep->setValue(0);
        m_stan->setText(QStringLiteral("Kopia nie została utworzona."));
        pokazBladPliku(w);
        return;
    }
    m_stan->setText(QStringLiteral("Kopia zapisana i sprawdzona: %1").arg(QFileInfo(archiwum).fileName()));
    if (Wynik l = BudujListe(archiwum); !l)
        pokazBladPliku(l);
}

void Tskrzyniak_f::przywrocKopieClick()
{
    const QTreeWidgetItem *e = m_lista->currentItem();
    if (!e) {
        dialogi().informacja(QStringLiteral("Wybierz z listy kopię do przywrócenia."));
        return;
    }
    const QString archiwum = e->data(0, RolaSciezki).toString();
    const QString nazwa = e->text(0);
    const std::optional<QString> folder =
        dialogi().wybierzFolder(QStringLiteral("Folder, do którego przywrócić kopię"), QDir::homePath());
    if (!folder)
        return;
    const bool niepusty = folderNiepusty(*folder);
    if (niepusty
        && !dialogi().pytanie(QStringLiteral("Folder %1 nie jest pusty.\nPliki z kopii zastąpią w nim pliki o tych samych "
                                             "nazwach, pozostałe pliki zostaną.\n\nPrzywrócić kopię ?")
                                  .arg(QDir::toNativeSeparators(*folder))))
        return;
    m_stan->setText(QStringLiteral("Trwa przywracanie kopii…"));
    pracuje(true);
    PrzywracanieKopii p;
    connect(&p, &PrzywracanieKopii::postep, this, &Tskrzyniak_f::pokazPostep);
    const Wynik w = p.przywroc(archiwum, *folder, niepusty);
    pracuje(false);
    m_postep->setRange(0, 1000);
    if (!w) {
        m_postep->setValue(0);
        m_stan->setText(QStringLiteral("Kopia nie została przywrócona."));
        pokazBladPliku(w);
        return;
    }
    m_stan->setText(QStringLiteral("Kopia przywrócona do folderu %1").arg(QDir::toNativeSeparators(*folder)));
    if (QFileInfo(*folder).canonicalFilePath() == QFileInfo(m_korzen).canonicalFilePath()) {
        // Restored over this data root: the settings came back with the copy.
        if (Wynik u = czytajUstawienia(m_korzen, m_ustawienia); !u)
            pokazBladPliku(u);
        if (Wynik l = BudujListe(); !l)
            pokazBladPliku(l);
    }
    dialogi().informacja(QStringLiteral("Kopia %1 została przywrócona do folderu %2.")
                             .arg(nazwa, QDir::toNativeSeparators(*folder)));
}

void Tskrzyniak_f::usunStarszeClick()
{
    if (m_ustawienia.folder.isEmpty()) {
        dialogi().informacja(QStringLiteral("Najpierw wybierz folder kopii."));
        return;
    }
    const std::optional<QString> tekst = dialogi().wprowadz(
        QStringLiteral("Usuń starsze kopie"), QStringLiteral("Ile najnowszych kopii zostawić ?"),
        QString::number(m_ustawienia.zostaw));
    if (!tekst)
        return;
    bool ok = false;
    const int zostaw = tekst->trimmed().toInt(&ok);
    if (!ok || zostaw < 1) {
        dialogi().informacja(QStringLiteral("Podaj liczbę kopii większą od zera."));
        return;
    }
    UstawieniaKopii u = m_ustawienia;
    u.zostaw = zostaw;
    if (Wynik w = zapiszUstawienia(m_korzen, u); !w) {
        pokazBladPliku(w);
        return;
    }
    m_ustawienia = u;
    QList<KopiaWFolderze> kopie;
    if (Wynik w = listaKopii(m_ustawienia.folder, kopie); !w) {
        pokazBladPliku(w);
        return;
    }
    const QList<KopiaWFolderze> starsze = starszeNiz(kopie, zostaw);
    if (starsze.isEmpty()) {
        dialogi().informacja(QStringLiteral("Nie ma kopii do usunięcia: w folderze jest ich %1.").arg(kopie.size()));
        return;
    }
    if (!dialogi().pytanie(QStringLiteral("Usunąć starsze kopie (%1), od %2 do %3 ?\nZostaną najnowsze (%4).")
                               .arg(starsze.size())
                               .arg(starsze.last().data.toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                                    starsze.first().data.toString(QStringLiteral("yyyy-MM-dd HH:mm")))
                               .arg(kopie.size() - starsze.size())))
        return;
    QStringList usuniete;
    const Wynik w = usunStarsze(m_ustawienia.folder, zostaw, usuniete);
    const QString zaznaczona = m_lista->currentItem() ? m_lista->currentItem()->data(0, RolaSciezki).toString() : QString();
    if (Wynik l = BudujListe(zaznaczona); !l)
        pokazBladPliku(l);
    m_stan->setText(QStringLiteral("Usunięto starsze kopie: %1.").arg(usuniete.size()));
    pokazBladPliku(w);
}

void Tskrzyniak_f::koniecClick() { close(); }

void Tskrzyniak_f::closeEvent(QCloseEvent *e)
{
    if (m_pracuje)
        e->ignore();
    else
        e->accept();
}
