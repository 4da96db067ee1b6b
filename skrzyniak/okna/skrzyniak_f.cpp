/*
 * The window for the copies of one data root: it lists the archives in the chosen folder, makes a
 * new copy, restores a chosen one and removes older ones. m_ustawienia holds the stored settings
 * (folder, encryption, how many to keep). Each change is saved from a copy of them with
 * zapiszUstawienia first and replaces m_ustawienia only once saved, so a failed save leaves the
 * window as it was. BudujListe rebuilds the list from the folder after every change that can alter
 * it. Making and restoring run on this thread between pracuje(true) and pracuje(false); their
 * postep signal drives pokazPostep, which keeps the window painted.
 */
#include "skrzyniak/okna/skrzyniak_f.h"

#include "common/okna/blad_pliku.h"
#include "common/okna/dialogi.h"
#include "common/okna/kontrolki.h"
#include "skrzyniak/konfiguracja.h"
#include "skrzyniak/kopia.h"
#include "skrzyniak/opis_kopii.h"
#include "skrzyniak/przywracanie.h"
#include "skrzyniak/zbior_kopii.h"

#include <QApplication>
#include <QCheckBox>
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
// The item data role in which each row keeps its archive's full path; column 0 shows only the
// name, and restoring and keeping the selection read the path back from here.
constexpr int RolaSciezki = Qt::UserRole;
}

Tskrzyniak_f::Tskrzyniak_f(const QString &korzen, QWidget *parent)
    : OknoPomocnicze(parent, Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint), m_korzen(korzen)
{
    using namespace kontrolki;
    setObjectName(QStringLiteral("skrzyniak_f"));
    setWindowTitle(QStringLiteral("Skrzyniak – kopie danych"));
    // Every control below is placed at a fixed position, so the window cannot be resized.
    setFixedSize(620, 440);

    etykieta(this, QStringLiteral("Label1"), QStringLiteral("Folder danych:"), {10, 12, 100, 20});
    m_folderDanych = etykietaWartosci(this, QStringLiteral("folderDanych"), {}, {110, 12, 500, 20});
    etykieta(this, QStringLiteral("Label2"), QStringLiteral("Folder kopii:"), {10, 40, 100, 20});
    m_folderKopii = etykietaWartosci(this, QStringLiteral("folderKopii"), {}, {110, 40, 360, 20});
    m_zmienFolder = przycisk(this, QStringLiteral("zmienFolder"), QStringLiteral("Zmień &folder…"), {480, 36, 130, 28});
    m_lista = tabela(this, QStringLiteral("listaKopii"), QStringLiteral("Kopie w folderze"),
                     {QStringLiteral("Kopia"), QStringLiteral("Data"), QStringLiteral("Rozmiar"), QStringLiteral("Uwagi")},
                     {10, 72, 600, 224});
    m_lista->header()->resizeSection(0, 245);
    m_lista->header()->resizeSection(1, 135);
    m_lista->header()->resizeSection(2, 80);
    // The size column's header is aligned right, like its cells (see BudujListe).
    m_lista->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    m_szyfruj = pole_wyboru(this, QStringLiteral("szyfruj"), QStringLiteral("Sz&yfruj nowe kopie hasłem (AES-256)"),
                            {10, 302, 600, 22});
    m_postep = pasekPostepu(this, QStringLiteral("postep"), QStringLiteral("Postęp"), {10, 328, 600, 22});
    m_stan = etykietaWartosci(this, QStringLiteral("stan"), {}, {10, 352, 600, 38});
    // Wrapped because after a copy the status holds its name and each remark of
    // TworzenieKopii::uwagi on lines of their own.
    m_stan->setWordWrap(true);
    m_utworz = przycisk(this, QStringLiteral("utworzKopie"), QStringLiteral("&Utwórz kopię"), {10, 398, 140, 30});
    m_przywroc = przycisk(this, QStringLiteral("przywrocKopie"), QStringLiteral("&Przywróć kopię"), {158, 398, 140, 30});
    m_usun = przycisk(this, QStringLiteral("usunStarsze"), QStringLiteral("Usuń &starsze niż…"), {306, 398, 150, 30});
    m_koniec = przycisk(this, QStringLiteral("koniec"), QStringLiteral("&Koniec"), {490, 398, 120, 30});

    connect(m_zmienFolder, &QPushButton::clicked, this, &Tskrzyniak_f::zmienFolderClick);
    connect(m_szyfruj, &QCheckBox::clicked, this, &Tskrzyniak_f::szyfrujClick);
    connect(m_utworz, &QPushButton::clicked, this, &Tskrzyniak_f::utworzKopieClick);
    connect(m_przywroc, &QPushButton::clicked, this, &Tskrzyniak_f::przywrocKopieClick);
    connect(m_usun, &QPushButton::clicked, this, &Tskrzyniak_f::usunStarszeClick);
    connect(m_koniec, &QPushButton::clicked, this, &Tskrzyniak_f::koniecClick);
}

// Fills the window from the data root. The status line keeps the last message set: an unreachable
// folder of copies replaces the configuration's message. It returns true even when something could
// not be read, so the window opens anyway.
bool Tskrzyniak_f::FormCreate()
{
    m_folderDanych->setText(QDir::toNativeSeparators(m_korzen));
    m_postep->setValue(0);
    m_stan->clear();
    // A failure is shown, and the window goes on with m_ustawienia as it then is.
    if (Wynik w = czytajUstawienia(m_korzen, m_ustawienia); !w)
        pokazBladPliku(w);
    m_szyfruj->setChecked(m_ustawienia.szyfruj);
    KonfiguracjaKopii k;
    if (Wynik w = czytajKonfiguracje(m_korzen, k); !w)
        m_stan->setText(QStringLiteral("%1: %2").arg(QFileInfo(w.plik).fileName(), w.powod));
    else
        m_stan->setText(uwagaOPrzeniesieniu(k));
    if (Wynik w = BudujListe(); !w)
        m_stan->setText(QStringLiteral("Folder kopii jest niedostępny: %1").arg(QDir::toNativeSeparators(w.plik)));
    return true;
}

// With no folder chosen the list stays empty and this succeeds. `zaznaczyc` names the archive path
// whose row is selected afterwards.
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
    QString korzenId;
    // An identity that cannot be read leaves korzenId empty; each described copy that carries an
    // identity is then marked as of another data root.
    if (Wynik w = tozsamoscKorzenia(m_korzen, false, korzenId); !w)
        korzenId.clear();
    for (const KopiaWFolderze &k : kopie) {
        QStringList uwagi;
        if (k.szyfrowana)
            uwagi.append(QStringLiteral("zaszyfrowana"));
        // An undescribed copy gets only "bez opisu": it has no identity to compare.
        if (!k.opisana)
            uwagi.append(QStringLiteral("bez opisu"));
        else if (k.korzenId != korzenId)
            uwagi.append(QStringLiteral("innego folderu danych"));
        auto *e = new QTreeWidgetItem(m_lista, {k.nazwa, k.data.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                                                 opisRozmiaru(k.rozmiar), uwagi.join(QStringLiteral(", "))});
        e->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        e->setToolTip(3, e->text(3)); // the whole remark, should the column cut it
        e->setData(0, RolaSciezki, k.sciezka);
        if (k.sciezka == zaznaczyc)
            m_lista->setCurrentItem(e);
    }
    // When no row matched `zaznaczyc` (or it was empty), the first is selected, so restoring has a
    // target whenever the list is not empty.
    if (!m_lista->currentItem() && m_lista->topLevelItemCount() > 0)
        m_lista->setCurrentItem(m_lista->topLevelItem(0));
    return Wynik::sukces();
}

// Returns true once the folder is saved in the settings, even if its list then cannot be built
// (that error is shown); false on cancel or a failed save.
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

void Tskrzyniak_f::szyfrujClick()
{
    // The receptionist ticked or cleared "Szyfruj nowe kopie hasłem".
    UstawieniaKopii u = m_ustawienia;
    u.szyfruj = m_szyfruj->isChecked();
    if (Wynik w = zapiszUstawienia(m_korzen, u); !w) {
        // The box goes back to the stored value so that it never shows a setting that was not
        // saved.
        m_szyfruj->setChecked(m_ustawienia.szyfruj);
        pokazBladPliku(w);
        return;
    }
    m_ustawienia = u;
}

// A password too short or repeated differently is reported and gives nullopt, like a cancel, so no
// copy is made. Example: "abc" has 3 characters, fewer than 8, and is refused before the
// repetition is asked.
std::optional<QString> Tskrzyniak_f::noweHaslo()
{
    constexpr int NajkrotszeHaslo = 8;
    const std::optional<QString> haslo = dialogi().haslo(
        QStringLiteral("Hasło kopii"), QStringLiteral("Hasło, którym zostanie zaszyfrowana kopia (co najmniej %1 znaków):")
                                           .arg(NajkrotszeHaslo));
    if (!haslo)
        return std::nullopt;
    if (haslo->size() < NajkrotszeHaslo) {
        dialogi().informacja(QStringLiteral("Hasło musi mieć co najmniej %1 znaków; kopia nie została utworzona.")
                                 .arg(NajkrotszeHaslo));
        return std::nullopt;
    }
    const std::optional<QString> powtorzone = dialogi().haslo(QStringLiteral("Hasło kopii"), QStringLiteral("Powtórz hasło:"));
    if (!powtorzone)
        return std::nullopt;
    if (*powtorzone != *haslo) {
        dialogi().informacja(QStringLiteral("Powtórzone hasło jest inne; kopia nie została utworzona."));
        return std::nullopt;
    }
    return haslo;
}

// Each call with true must be followed by one with false: the override cursor is pushed and popped
// in pairs. m_promile is reset so that the first report of the next task is not skipped as
// unchanged.
void Tskrzyniak_f::pracuje(bool tak)
{
    m_pracuje = tak;
    m_promile = -1;
    for (QWidget *w : {static_cast<QWidget *>(m_lista), static_cast<QWidget *>(m_zmienFolder), static_cast<QWidget *>(m_szyfruj),
                       static_cast<QWidget *>(m_utworz), static_cast<QWidget *>(m_przywroc),
                       static_cast<QWidget *>(m_usun), static_cast<QWidget *>(m_koniec)})
        w->setEnabled(!tak);
    if (tak)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

// Redraws only when the per-mille value changes. Example: zrobione 250, razem 1000 gives 250;
// razem 0 gives -2 and the range 0..0, a bar that only shows activity.
void Tskrzyniak_f::pokazPostep(qint64 zrobione, qint64 razem)
{
    // Total 0: not known yet (the archive is being read through); the bar shows that work goes on.
    const int promile = razem > 0 ? int(zrobione * 1000 / razem) : -2;
    if (promile == m_promile)
        return;
    m_promile = promile;
    m_postep->setRange(0, razem > 0 ? 1000 : 0);
    m_postep->setValue(std::max(promile, 0));
    // The work runs on this thread: this keeps the window painted, while clicks and keys are held
    // back.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// With no folder chosen yet the user is asked for one first, and a cancel ends here. With
// encryption on, a password is asked for each copy.
void Tskrzyniak_f::utworzKopieClick()
{
    if (m_ustawienia.folder.isEmpty() && !wybierzFolderKopii())
        return;
    OpcjeKopii opcje;
    if (m_ustawienia.szyfruj) {
        const std::optional<QString> haslo = noweHaslo();
        if (!haslo)
            return;
        opcje.haslo = *haslo;
    }
    m_stan->setText(QStringLiteral("Trwa zapisywanie kopii…"));
    pracuje(true);
    TworzenieKopii kopia;
    // The TworzenieKopii object lives only for this call, and so does its connection to the bar.
    connect(&kopia, &TworzenieKopii::postep, this, &Tskrzyniak_f::pokazPostep);
    QString archiwum;
    const Wynik w = kopia.utworz(m_korzen, m_ustawienia.folder, archiwum, opcje);
    // Controls are enabled again before any message, on success and failure alike.
    pracuje(false);
    if (!w) {
        m_postep->setValue(0);
        m_stan->setText(QStringLiteral("Kopia nie została utworzona."));
        pokazBladPliku(w);
        return;
    }
    m_stan->setText((QStringList{QStringLiteral("Kopia zapisana i sprawdzona: %1%2")
                                     .arg(QFileInfo(archiwum).fileName(),
                                          opcje.haslo.isEmpty() ? QString() : QStringLiteral(" (zaszyfrowana)"))}
                     + kopia.uwagi())
                        .join('\n'));
    // The new archive's row is selected.
    if (Wynik l = BudujListe(archiwum); !l)
        pokazBladPliku(l);
}

// The target folder is always asked for, starting at the home folder. Only an encrypted archive
// asks for a password.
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
    // A non-empty folder needs consent, and its being non-empty goes into the options.
    if (niepusty
        && !dialogi().pytanie(QStringLiteral("Folder %1 nie jest pusty.\nPliki z kopii zastąpią w nim pliki o tych samych "
                                             "nazwach, pozostałe pliki zostaną.\n\nPrzywrócić kopię ?")
                                  .arg(QDir::toNativeSeparators(*folder))))
        return;
    OpcjePrzywracania opcje{niepusty, {}};
    if (PrzywracanieKopii::zaszyfrowana(archiwum)) {
        const std::optional<QString> haslo =
            dialogi().haslo(QStringLiteral("Hasło kopii"), QStringLiteral("Kopia %1 jest zaszyfrowana. Hasło:").arg(nazwa));
        if (!haslo)
            return;
        opcje.haslo = *haslo;
    }
    m_stan->setText(QStringLiteral("Trwa przywracanie kopii…"));
    pracuje(true);
    PrzywracanieKopii p;
    connect(&p, &PrzywracanieKopii::postep, this, &Tskrzyniak_f::pokazPostep);
    const Wynik w = p.przywroc(archiwum, *folder, opcje);
    pracuje(false);
    // A read-through with a total of 0 leaves the bar at the range 0..0; the normal range is set
    // again.
    m_postep->setRange(0, 1000);
    if (!w) {
        m_postep->setValue(0);
        m_stan->setText(QStringLiteral("Kopia nie została przywrócona."));
        // A wrong password is known by its reason text and told in plain words instead of as a
        // file error.
        if (w.powod.contains(przyczynyArchiwum::zleHaslo()))
            dialogi().informacja(QStringLiteral("Nieprawidłowe hasło kopii %1; nic nie zostało przywrócone.").arg(nazwa));
        else
            pokazBladPliku(w);
        return;
    }
    m_stan->setText(QStringLiteral("Kopia przywrócona do folderu %1").arg(QDir::toNativeSeparators(*folder)));
    // Canonical paths are compared, so the data root reached under another path counts too. The
    // restore replaced the settings there, so they are read again and the list rebuilt.
    if (QFileInfo(*folder).canonicalFilePath() == QFileInfo(m_korzen).canonicalFilePath()) {
        // Restored over this data root: the settings came back with the copy.
        if (Wynik u = czytajUstawienia(m_korzen, m_ustawienia); !u)
            pokazBladPliku(u);
        if (Wynik l = BudujListe(); !l)
            pokazBladPliku(l);
    }
    QString tekst = QStringLiteral("Kopia %1 została przywrócona do folderu %2.").arg(nazwa, QDir::toNativeSeparators(*folder));
    if (const RaportPrzywracania &r = p.raport(); !r.odlozone.isEmpty())
        tekst += QStringLiteral("\n\nPliki późniejszych pobytów, których nie ma w kopii (%1), odłożono do folderu %2, "
                                "aby nowe pobyty ich nie przejęły.")
                     .arg(r.odlozone.size())
                     .arg(r.folderOdlozonych);
    dialogi().informacja(tekst);
}

// The number must be a whole number of at least 1 after trimming: " 3 " gives 3, while "0" and "x"
// are refused.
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
    // The number is stored before anything is removed, so it stays the default even if the user
    // then declines.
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
    QString korzenId;
    // Without the root's identity no copy can be matched to this data root, so nothing is offered
    // for removal.
    if (Wynik w = tozsamoscKorzenia(m_korzen, false, korzenId); !w) {
        pokazBladPliku(w);
        return;
    }
    const QList<KopiaWFolderze> starsze = starszeNiz(kopie, zostaw, korzenId);
    // Described copies of this data root; an empty identity counts none.
    const qsizetype tegoFolderu =
        std::count_if(kopie.cbegin(), kopie.cend(), [&](const KopiaWFolderze &k) { return k.opisana && k.korzenId == korzenId && !korzenId.isEmpty(); });
    if (starsze.isEmpty()) {
        dialogi().informacja(QStringLiteral("Nie ma kopii do usunięcia: w folderze jest ich %1 z tego folderu danych.")
                                 .arg(tegoFolderu));
        return;
    }
    // The number left is the count of this root's copies minus the ones removed: with 7 of them
    // and 3 older, 4 stay.
    if (!dialogi().pytanie(QStringLiteral("Usunąć starsze kopie (%1), od %2 do %3 ?\nZostaną najnowsze (%4).")
                               .arg(starsze.size())
                               .arg(starsze.last().data.toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                                    starsze.first().data.toString(QStringLiteral("yyyy-MM-dd HH:mm")))
                               .arg(tegoFolderu - starsze.size())))
        return;
    QStringList usuniete;
    // usunStarsze gets the same count and identity and decides again on the folder as it is now.
    // The list keeps the selected row, and the count is shown before w goes to pokazBladPliku,
    // whether or not w is a failure.
    const Wynik w = usunStarsze(m_ustawienia.folder, zostaw, korzenId, {}, usuniete);
    const QString zaznaczona = m_lista->currentItem() ? m_lista->currentItem()->data(0, RolaSciezki).toString() : QString();
    if (Wynik l = BudujListe(zaznaczona); !l)
        pokazBladPliku(l);
    m_stan->setText(QStringLiteral("Usunięto starsze kopie: %1.").arg(usuniete.size()));
    pokazBladPliku(w);
}

void Tskrzyniak_f::koniecClick() { close(); }

// A close is refused while a copy or restore runs; Koniec is disabled then too.
void Tskrzyniak_f::closeEvent(QCloseEvent *e)
{
    if (m_pracuje)
        e->ignore();
    else
        e->accept();
}
