/*
 * Restores a zip copy into a folder in stages, so that a failure leaves the target as it was.
 * Przywracanie::wykonaj runs the stages in a fixed order. przejrzyj checks every header and the
 * central directory without writing anything. przygotujFolder checks free space, makes or checks
 * the target, takes the root exclusively and locks the programs' bases. rozpakuj writes every
 * entry into a hidden working folder inside the target while computing CRCs, and
 * sprawdzRozpakowane reads them back. odlozNowsze and wstaw then move files into place, each move
 * recorded in a Dziennik that undoes them in reverse unless committed after the changed folders
 * are synced.
 */
#include "skrzyniak/przywracanie.h"

#include "common/plik.h"
#include "common/pole.h"
#include "common/sciezki.h"
#include "common/uzycie_korzenia.h"
#include "common/zegar.h"
#include "skrzyniak/katalog_zip.h"
#include "skrzyniak/opis_kopii.h"
#include "skrzyniak/suma_kontrolna.h"
#include "skrzyniak/zbior_kopii.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <memory>
#include <thread>
#include <unistd.h>

namespace skrzyniak {

namespace {

// The hidden working folder is made inside the target with this prefix. usunPrzerwane removes
// other folders that carry it, and jestFolderemRoboczym lets callers recognise them.
const QString PrzedrostekRoboczego = QStringLiteral(".skrzyniak-przywracanie-");

// The bases the programs lock while they write them: held by another program, the folder is in use.
const char *const BazyProgramow[] = {"\\DANE\\umowy_n.dat", "\\DANE\\umowy_ar.dat", "\\DANE\\persona.dat"};
// The folders of files named by a stay identifier ("<identifier>_..."): cost ledgers, detail notes.
const char *const FolderyPobytow[] = {"Koszty", "Opisy"};
// The stay counter, read from the copy as a 4-byte integer at offset 0.
const QString LicznikPobytow = QStringLiteral("\\ADMINI\\id_n.dat");

// The parts of an entry's name: "/" and "\" both separate, empty and "." parts drop out.
QStringList czesciNazwy(const QString &nazwa)
{
    // For example "a\\./b//c" becomes ["a","b","c"]. ".." is kept so that powodOdrzucenia can see
    // it.
    QStringList czesci = QString(nazwa).replace('\\', '/').split('/', Qt::SkipEmptyParts);
    czesci.removeAll(QStringLiteral("."));
    return czesci;
}

QString nieprzywrocona(const QString &powod) { return powod + QStringLiteral(" Nic nie zostało przywrócone."); }

// An entry to write: its name relative to the target and what the archive says of it.
struct Pozycja {
    QString nazwa; // parts joined by "/"
    bool katalog = false;
    qint64 rozmiar = 0;
    QDateTime zmieniony;
    // Computed while writing and compared with a second CRC taken when the file is read back.
    quint32 crc = 0; // of the data written
};

// A new file written straight through the system, so that a failure carries the system's own cause.
struct PlikDoZapisu {
    explicit PlikDoZapisu(const QString &sciezka)
        : fd(::open(QFile::encodeName(sciezka).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666))
    {
    }
    ~PlikDoZapisu()
    {
        if (fd >= 0)
            ::close(fd);
    }
    bool zapisz(const char *b, qsizetype n)
    {
        while (n > 0) {
            // A partial write continues from where it stopped, and EINTR is retried.
            const ssize_t r = ::write(fd, b, size_t(n));
            if (r < 0 && errno == EINTR)
                continue;
            if (r <= 0) {
                // A write that takes no bytes is reported as ENOSPC, so errno always holds a
                // cause.
                if (r == 0)
                    errno = ENOSPC;
                return false;
            }
            b += r;
            n -= r;
        }
        return true;
    }
    // Dated as the archive dates it, its data on their way to the disk (see PartiaPlikow).
    void zakoncz(const QDateTime &zmieniony) const
    {
        if (zmieniony.isValid()) {
            // Only the modification time is set, to whole seconds; UTIME_OMIT leaves the access
            // time unchanged.
            const timespec czasy[2] = {{0, UTIME_OMIT}, {time_t(zmieniony.toSecsSinceEpoch()), 0}};
            ::futimens(fd, czasy);
        }
        ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE); // only a start: the sync below waits
    }
    // On the disk and closed.
    bool synchronizuj()
    {
        if (::fsync(fd) != 0)
            return false;
        // fd is set to -1 before closing, so the destructor never closes it a second time, even
        // when close fails.
        const int f = fd;
        fd = -1;
        return ::close(f) == 0;
    }
    int fd;
};

// Files written and still open, synced together: each one's data set off to the disk as it is
// finished, then all synced at once from a few threads, so that one flush of the disk and one commit of
// the file system's journal serve many files instead of one each. Kept to a number of open files.
class PartiaPlikow {
public:
    // At most 128 files are held open before a forced sync, using up to 8 threads.
    static constexpr size_t Najwiecej = 128;
    static constexpr size_t Watki = 8;

    void dodaj(std::unique_ptr<PlikDoZapisu> f, const QString &sciezka)
    {
        m_pliki.push_back({std::move(f), sciezka});
    }
    bool pelna() const { return m_pliki.size() >= Najwiecej; }
    // Every file on the disk and closed: false with the first that is not in `sciezka`, and errno.
    bool synchronizuj(QString &sciezka)
    {
        std::vector<int> kody(m_pliki.size(), 0);
        // With 20 files there are 8 threads: thread w syncs indices w, w+8 and w+16, and the
        // calling thread takes index 0. With 3 files there are 3 threads. An empty batch uses none
        // and returns true.
        const size_t watki = std::min(Watki, m_pliki.size());
        const auto synchronizujCo = [&](size_t pierwszy) {
            for (size_t i = pierwszy; i < m_pliki.size(); i += watki)
                kody[i] = m_pliki[i].first->synchronizuj() ? 0 : errno;
        };
        std::vector<std::thread> pomocnicy;
        for (size_t w = 1; w < watki; ++w)
            pomocnicy.emplace_back(synchronizujCo, w);
        if (watki > 0)
            synchronizujCo(0);
        for (std::thread &t : pomocnicy)
            t.join();
        // The first failure in list order is reported. On failure the list is not cleared, and
        // files still open are closed by their destructors.
        for (size_t i = 0; i < m_pliki.size(); ++i)
            if (kody[i]) {
                sciezka = m_pliki[i].second;
                errno = kody[i];
                return false;
            }
        m_pliki.clear();
        return true;
    }

private:
    std::vector<std::pair<std::unique_ptr<PlikDoZapisu>, QString>> m_pliki;
};

// The files moved into the target and what to undo should a later one fail.
class Dziennik {
public:
    // An uncommitted journal undoes its steps when it is destroyed. wykonaj holds it as a local,
    // so every early return after it rolls back.
    ~Dziennik()
    {
        if (!m_zatwierdzony)
            wycofaj();
    }
    // `a` is where the file was and `b` is where it went; undo renames it back.
    void przeniesiony(const QString &z, const QString &do_) { m_kroki.push_back({Przeniesienie, z, do_}); }
    void utworzonyKatalog(const QString &k) { m_kroki.push_back({Katalog, k, {}}); }
    // `poprzedni` is where the old file was saved, empty when nothing was there. Undo then deletes
    // the new file, or renames the old one back.
    void zastapiony(const QString &cel, const QString &poprzedni) { m_kroki.push_back({Zastapienie, cel, poprzedni}); }
    void zatwierdz() { m_zatwierdzony = true; }

private:
    enum Rodzaj { Przeniesienie, Katalog, Zastapienie };
    struct Krok {
        Rodzaj rodzaj;
        QString a, b;
    };
    std::vector<Krok> m_kroki;
    bool m_zatwierdzony = false;

    void wycofaj()
    {
        // Steps are undone newest first, so files leave a new folder before rmdir removes it;
        // rmdir removes only empty folders. Results of the undo calls are not checked.
        for (auto k = m_kroki.rbegin(); k != m_kroki.rend(); ++k) {
            const QByteArray a = QFile::encodeName(k->a), b = QFile::encodeName(k->b);
            switch (k->rodzaj) {
            case Przeniesienie: std::rename(b.constData(), a.constData()); break;
            case Katalog: ::rmdir(a.constData()); break;
            case Zastapienie:
                if (k->b.isEmpty())
                    ::unlink(a.constData());
                else
                    std::rename(b.constData(), a.constData());
                break;
            }
        }
    }
};

class Przywracanie {
public:
    Przywracanie(const QString &archiwum, const QString &folder, const OpcjePrzywracania &o,
                 const std::function<void(qint64, qint64)> &postep)
        : m_archiwum(archiwum), m_folder(QFileInfo(folder).absoluteFilePath()), m_opcje(o), m_postep(postep)
    {
    }
    ~Przywracanie()
    {
        // The working folder goes first. Then, if the restore created the target and did not
        // finish, the outermost folder it made is removed with everything in it.
        m_roboczy.reset();
        if (!m_utworzony.isEmpty() && !m_gotowe)
            QDir(m_utworzony).removeRecursively();
    }

    // Filled by odlozNowsze and handed out by PrzywracanieKopii only on success.
    RaportPrzywracania raport;

    Wynik wykonaj()
    {
        if (Wynik w = przejrzyj(); !w)
            return w;
        if (Wynik w = przygotujFolder(); !w)
            return w;
        if (Wynik w = rozpakuj(); !w)
            return w;
        if (Wynik w = sprawdzRozpakowane(); !w)
            return w;
        Dziennik dziennik;
        if (Wynik w = odlozNowsze(dziennik); !w)
            return w;
        if (Wynik w = wstaw(dziennik); !w)
            return w;
        if (Wynik w = synchronizujFoldery(); !w)
            return w; // the files moved go back
        dziennik.zatwierdz();
        m_gotowe = true;
        // Runs only after the restore has succeeded and been committed.
        usunPrzerwane();
        return Wynik::sukces();
    }

private:
    // m_kanoniczny is the resolved target, used by wSrodku. m_utworzony is the outermost folder
    // this restore made, empty when the target already existed.
    QString m_archiwum, m_folder, m_kanoniczny, m_utworzony;
    OpcjePrzywracania m_opcje;
    std::function<void(qint64, qint64)> m_postep;
    QList<Pozycja> m_pozycje;
    // m_razem is the sum of file sizes as the headers state them.
    qint64 m_razem = 0, m_zrobione = 0;
    std::unique_ptr<QTemporaryDir> m_roboczy;
    std::unique_ptr<UzycieKorzenia> m_uzycie;
    std::vector<std::unique_ptr<BlokadaPliku>> m_blokady;
    QSet<QString> m_zmienioneFoldery; // whose lists of names the restore changed
    // Filled on demand by miejscePliku and updated by wstaw as files arrive.
    QHash<QString, QHash<QString, QString>> m_nazwyWFolderach; // folder: case-folded name -> name on disk
    bool m_gotowe = false;

    // The working folders of restores cut short (killed, a power cut) hold superseded files only once
    // this restore has put every file of its copy in place; no other restore runs while this one
    // holds the root.
    void usunPrzerwane() const
    {
        // This restore's own working folder still exists at this point, so it is skipped by name.
        const QString wlasny = QFileInfo(m_roboczy->path()).fileName();
        for (const QString &n : QDir(m_folder).entryList({PrzedrostekRoboczego + '*'}, QDir::Dirs | QDir::Hidden))
            if (n != wlasny)
                QDir(m_folder + '/' + n).removeRecursively();
    }

    // The names moved and made are on the disk before the restore counts as done: a folder whose sync
    // the disk does not confirm fails the restore, and everything moved goes back.
    Wynik synchronizujFoldery() const
    {
        for (const QString &f : m_zmienioneFoldery)
            if (const int kod = plik::synchronizujFolder(f))
                return bladSystemu(f, kod);
        return Wynik::sukces();
    }

    void dodaj(qint64 n)
    {
        m_zrobione += n;
        // The total is twice the size, once for writing and once for reading back, and never less
        // than what is done. For a 10 MB copy, writing reaches 10 of 20 and the read-back reaches
        // 20 of 20.
        m_postep(m_zrobione, std::max(2 * m_razem, m_zrobione));
    }

    Wynik bladArchiwum(const OdczytZip &zip, const QString &co = QStringLiteral("Nie można odczytać archiwum kopii."))
    {
        Wynik w = zip.blad(m_archiwum, co);
        w.powod = nieprzywrocona(w.powod);
        return w;
    }

    // The archive's headers and its central directory, before anything is written.
    Wynik przejrzyj()
    {
        OdczytZip zip;
        // This first pass reads headers without the passphrase; encryption is only noted.
        if (!zip.otworz(m_archiwum))
            return bladArchiwum(zip);
        QHash<QString, QString> nazwy; // case-folded name: as stored
        bool zaszyfrowana = false;
        for (NaglowekWpisu n;;) {
            const OdczytZip::Stan s = zip.nastepny(n);
            if (s == OdczytZip::Koniec)
                break;
            if (s == OdczytZip::Blad)
                return bladArchiwum(zip);
            // Every entry is checked, description entries included.
            if (const QString powod = powodOdrzucenia(n); !powod.isEmpty())
                return Wynik::blad(m_archiwum, nieprzywrocona(QStringLiteral("Archiwum zawiera niedozwoloną pozycję "
                                                                             "„%1” (%2).")
                                                                  .arg(n.nazwa, powod)));
            zaszyfrowana = zaszyfrowana || n.zaszyfrowany;
            // Description entries still count toward `zaszyfrowana` but are never restored.
            if (jestWpisemOpisu(n.nazwa))
                continue;
            const QString nazwa = czesciNazwy(n.nazwa).join('/');
            // A name that is empty after clean-up, such as a "./" folder entry, is skipped; a file
            // with such a name was already refused.
            if (nazwa.isEmpty())
                continue;
            // Names are compared case-folded, so "Dane/A.dat" and "dane/a.DAT" clash, as do "a/b"
            // and "a\\b" once joined. The restore then fails.
            const QString klucz = nazwa.toCaseFolded();
            if (const auto b = nazwy.constFind(klucz); b != nazwy.cend())
                return Wynik::blad(m_archiwum, nieprzywrocona(QStringLiteral("Archiwum zawiera dwie pozycje o tej samej "
                                                                             "nazwie: „%1” i „%2” (wielkość liter nie "
                                                                             "ma znaczenia w folderze danych).")
                                                                  .arg(*b, n.nazwa)));
            nazwy.insert(klucz, n.nazwa);
            const bool katalog = n.rodzaj == RodzajWpisu::Katalog;
            // Folder entries add no size.
            m_pozycje.append({nazwa, katalog, katalog ? 0 : n.rozmiar, n.zmieniony, {}});
            m_razem += katalog ? 0 : n.rozmiar;
        }
        // An encrypted copy without a passphrase fails here, before anything is written. Whether
        // the passphrase is right is only found when the data is read.
        if (zaszyfrowana && m_opcje.haslo.isEmpty())
            return Wynik::blad(m_archiwum, nieprzywrocona(przyczynyArchiwum::potrzebneHaslo()));
        QList<PozycjaKatalogu> katalog;
        // The central directory is also read and checked with sprawdzGranice before anything is
        // written.
        if (Wynik w = czytajKatalogZip(m_archiwum, katalog); !w)
            return w;
        return sprawdzGranice(m_archiwum, katalog);
    }

    Wynik przygotujFolder()
    {
        QString istniejacy = m_folder;
        // Climbs to the nearest existing ancestor, since the target may not exist yet and the disk
        // is queried through it.
        while (!QFileInfo::exists(istniejacy) && QFileInfo(istniejacy).absolutePath() != istniejacy)
            istniejacy = QFileInfo(istniejacy).absolutePath();
        const QStorageInfo dysk(istniejacy);
        constexpr qint64 Zapas = 1024 * 1024;
        // The copy needs its unpacked size plus 1 MiB free. The check is skipped when free space
        // is unknown (an invalid or negative result).
        if (dysk.isValid() && dysk.bytesAvailable() >= 0 && dysk.bytesAvailable() < m_razem + Zapas)
            return Wynik::blad(m_folder, nieprzywrocona(QStringLiteral("%1 Kopia po rozpakowaniu zajmie %2, a na dysku "
                                                                       "jest wolne %3.")
                                                            .arg(przyczyny::brakMiejsca(), opisRozmiaru(m_razem),
                                                                 opisRozmiaru(dysk.bytesAvailable()))));
        if (!QFileInfo(m_folder).isDir()) {
            if (QFileInfo::exists(m_folder))
                return Wynik::blad(m_folder, nieprzywrocona(QStringLiteral("W miejscu folderu jest plik.")));
            QString pierwszy = m_folder; // the outermost folder this restore makes, removed on a failure
            // For target /a/b/c with only /a existing, `pierwszy` becomes /a/b. It is removed on
            // failure, and /a is marked for sync.
            while (!QFileInfo::exists(QFileInfo(pierwszy).absolutePath()))
                pierwszy = QFileInfo(pierwszy).absolutePath();
            if (!QDir().mkpath(m_folder))
                return Wynik::blad(m_folder, nieprzywrocona(QStringLiteral("Nie można utworzyć folderu.")));
            m_utworzony = pierwszy;
            m_zmienioneFoldery.insert(QFileInfo(pierwszy).absolutePath());
        } else if (!m_opcje.nadpisz && folderNiepusty(m_folder)) {
            return Wynik::blad(m_folder, QStringLiteral("Folder nie jest pusty; kopia nie została przywrócona, aby nie "
                                                        "zastąpić jego plików."));
        }
        // Resolved only now, once the target is sure to exist; wSrodku compares against it.
        m_kanoniczny = QFileInfo(m_folder).canonicalFilePath();
        // The exclusive use is held in a member, so it lasts until this object is destroyed.
        if (Wynik w = UzycieKorzenia::wylacznie(m_folder, QStringLiteral("skrzyniak (przywracanie kopii)"), m_uzycie); !w)
            return w;
        for (const char *baza : BazyProgramow) {
            const QString s = sciezka(m_folder, QString::fromLatin1(baza));
            if (!istnieje(s))
                continue;
            // Each base present must be lockable. The locks are kept in m_blokady for the whole
            // restore, so the programs cannot open them meanwhile.
            auto blokada = std::make_unique<BlokadaPliku>(s, 2000);
            if (blokada->zajeta())
                return Wynik::blad(s, QStringLiteral("Folder danych jest w tej chwili używany przez program (lokatio, "
                                                     "kuchnia lub klienci). Zamknij programy pracujące na tym folderze "
                                                     "i spróbuj ponownie."));
            m_blokady.push_back(std::move(blokada));
        }
        // The working folder lies inside the target, so the moves into place are renames within
        // the target. QTemporaryDir replaces "XXXXXX" with a unique suffix.
        m_roboczy = std::make_unique<QTemporaryDir>(m_folder + '/' + PrzedrostekRoboczego + QStringLiteral("XXXXXX"));
        if (!m_roboczy->isValid())
            return Wynik::blad(m_folder, nieprzywrocona(QStringLiteral("Nie można utworzyć folderu roboczego "
                                                                       "przywracania.")),
                               m_roboczy->errorString());
        return Wynik::sukces();
    }

    // New files go under "nowe/"; replaced ones go under "poprzednie/" (see wstaw).
    QString wRoboczym(const QString &nazwa) const { return m_roboczy->path() + QStringLiteral("/nowe/") + nazwa; }

    // Every entry written into the working folder; the archive's own checks run as it is read, and no
    // entry may bring more than it stated.
    Wynik rozpakuj()
    {
        m_postep(0, 2 * m_razem);
        OdczytZip zip;
        zip.ustawHaslo(m_opcje.haslo);
        if (!zip.otworz(m_archiwum))
            return bladArchiwum(zip);
        // Maps each name from the first pass to its position. The second pass must meet the same
        // names.
        QHash<QString, qsizetype> indeks;
        for (qsizetype i = 0; i < m_pozycje.size(); ++i)
            indeks.insert(m_pozycje[i].nazwa, i);
        QByteArray bufor(256 * 1024, Qt::Uninitialized);
        if (!QDir().mkpath(wRoboczym({})))
            return Wynik::blad(wRoboczym({}), nieprzywrocona(QStringLiteral("Nie można utworzyć folderu roboczego.")));
        PartiaPlikow partia;
        QString niezsynchronizowany;
        for (NaglowekWpisu n;;) {
            const OdczytZip::Stan s = zip.nastepny(n);
            if (s == OdczytZip::Koniec)
                break;
            if (s == OdczytZip::Blad)
                return bladArchiwum(zip);
            if (jestWpisemOpisu(n.nazwa))
                continue;
            const auto i = indeks.constFind(czesciNazwy(n.nazwa).join('/'));
            // An entry not seen in the first pass, or one refused now, means the archive changed
            // between the two reads.
            if (i == indeks.cend() || !powodOdrzucenia(n).isEmpty())
                return Wynik::blad(m_archiwum, nieprzywrocona(QStringLiteral("Archiwum zmieniło się w trakcie "
                                                                             "przywracania.")));
            Pozycja &p = m_pozycje[*i];
            const QString cel = wRoboczym(p.nazwa);
            if (p.katalog) {
                if (!QDir().mkpath(cel))
                    return Wynik::blad(cel, nieprzywrocona(QStringLiteral("Nie można utworzyć folderu.")));
                continue;
            }
            if (!QDir().mkpath(QFileInfo(cel).absolutePath()))
                return Wynik::blad(cel, nieprzywrocona(QStringLiteral("Nie można utworzyć folderu.")));
            auto f = std::make_unique<PlikDoZapisu>(cel);
            if (f->fd < 0)
                return bladSystemu(cel, errno);
            SumaKontrolna suma;
            qint64 dlugosc = 0;
            for (qsizetype k; (k = zip.czytaj(bufor.data(), bufor.size())) != 0;) {
                if (k < 0)
                    return bladArchiwum(zip, QStringLiteral("Nie można odczytać pozycji „%1”.").arg(n.nazwa));
                dlugosc += k;
                // The check runs as the data arrives, so an entry cannot write past its stated
                // size, the size the free-space check counted.
                if (dlugosc > p.rozmiar)
                    return Wynik::blad(m_archiwum, nieprzywrocona(QStringLiteral("Pozycja „%1” rozpakowuje się do "
                                                                                 "większego rozmiaru, niż podaje "
                                                                                 "archiwum (%2).")
                                                                      .arg(n.nazwa, opisRozmiaru(p.rozmiar))));
                if (!f->zapisz(bufor.constData(), k))
                    return bladSystemu(cel, errno);
                suma.dodaj(bufor.constData(), k);
                dodaj(k);
            }
            // A short entry fails too, e.g. 900 bytes where the header stated 1000.
            if (dlugosc != p.rozmiar)
                return Wynik::blad(m_archiwum, nieprzywrocona(QStringLiteral("Pozycja „%1” ma %2 bajtów zamiast %3.")
                                                                  .arg(n.nazwa)
                                                                  .arg(dlugosc)
                                                                  .arg(p.rozmiar)));
            // Finished before joining the batch, so writeback starts while later entries are still
            // being read.
            f->zakoncz(p.zmieniony);
            p.crc = suma.wartosc();
            partia.dodaj(std::move(f), cel);
            // Synced as soon as the batch holds 128 files, which keeps the number of open files
            // bounded.
            if (partia.pelna() && !partia.synchronizuj(niezsynchronizowany))
                return bladSystemu(niezsynchronizowany, errno);
        }
        // The last, partial batch; an empty batch passes.
        if (!partia.synchronizuj(niezsynchronizowany))
            return bladSystemu(niezsynchronizowany, errno);
        return Wynik::sukces();
    }

    // A failed system call on a file of the restore: its cause, the target named.
    Wynik bladSystemu(const QString &sciezka, int kod) const
    {
        Wynik w = ::bladSystemu(sciezka, kod, true);
        // The target folder is named as the file of the error, not the path inside the working
        // folder.
        w.plik = m_folder;
        w.powod = nieprzywrocona(w.powod);
        return w;
    }

    // What lies in the working folder is what the archive holds, read back from the disk.
    Wynik sprawdzRozpakowane()
    {
        QByteArray bufor(256 * 1024, Qt::Uninitialized);
        for (const Pozycja &p : std::as_const(m_pozycje)) {
            if (p.katalog)
                continue;
            QFile f(wRoboczym(p.nazwa));
            if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
                return Wynik::blad(m_folder, nieprzywrocona(przyczynaBledu(f.fileName(), f.errorString())),
                                   f.errorString());
            SumaKontrolna suma;
            qint64 dlugosc = 0, n;
            while ((n = f.read(bufor.data(), bufor.size())) > 0) {
                suma.dodaj(bufor.constData(), n);
                dlugosc += n;
            }
            // Fails on a read error, on a different length, or on a CRC different from the one
            // computed while writing.
            if (n < 0 || dlugosc != p.rozmiar || suma.wartosc() != p.crc)
                return Wynik::blad(m_folder, nieprzywrocona(QStringLiteral("Plik „%1” zapisany na dysku różni się od "
                                                                           "kopii.")
                                                                .arg(p.nazwa)));
            // This is the second half of the progress.
            dodaj(p.rozmiar);
        }
        return Wynik::sukces();
    }

    bool wSrodku(const QString &sciezka) const
    {
        // A path that does not exist resolves to empty and counts as outside. Links are resolved,
        // so one that leads outside the target is outside.
        const QString k = QFileInfo(sciezka).canonicalFilePath();
        return !k.isEmpty() && (k == m_kanoniczny || k.startsWith(m_kanoniczny + '/'));
    }

    // The counter of the copy, -1 when it holds none; one that cannot be read fails the restore, since
    // what its rollback would hand out again could not be set aside.
    Wynik licznikKopii(qint64 &licznik) const
    {
        licznik = -1;
        const QString s = sciezka(wRoboczym({}), LicznikPobytow);
        // A missing counter, or one shorter than 4 bytes, means the copy holds none (-1).
        if (!istnieje(s) || QFileInfo(rozwiaz(s)).size() < 4)
            return Wynik::sukces();
        QByteArray r;
        if (Wynik w = plik::czytaj(s, 4, 0, r); !w) {
            w.plik = m_folder;
            w.powod = nieprzywrocona(w.powod);
            return w;
        }
        licznik = czytajInt(r, 0);
        return Wynik::sukces();
    }

    // Ledgers and notes of stays the restored counter would hand out again, which the copy does not
    // hold: moved into a dated folder.
    Wynik odlozNowsze(Dziennik &dziennik)
    {
        qint64 licznik = -1;
        if (Wynik w = licznikKopii(licznik); !w)
            return w;
        // With no counter, or one below 1, nothing is set aside.
        if (licznik < 1)
            return Wynik::sukces();
        QSet<QString> wKopii;
        for (const Pozycja &p : std::as_const(m_pozycje))
            wKopii.insert(p.nazwa.toCaseFolded());
        // "152_koszty.dat" gives 152; names without leading digits and an underscore are skipped.
        static const QRegularExpression wzor(QStringLiteral("^(\\d+)_"));
        // Every file set aside by this restore shares one folder, named from zegar()'s current
        // time.
        const QString odlozone = QStringLiteral("Odlozone_przy_przywracaniu_")
            + zegar().teraz().toString(QStringLiteral("yyyy-MM-dd_HHmmss"));
        for (const char *f : FolderyPobytow) {
            // These folders are read from the target, i.e. the data being replaced, not from the
            // copy.
            const QString folder = rozwiaz(m_folder + '/' + QLatin1String(f));
            if (!QFileInfo(folder).isDir())
                continue;
            const QString nazwaFolderu = QFileInfo(folder).fileName();
            for (const QFileInfo &e : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
                const QRegularExpressionMatch m = wzor.match(e.fileName());
                bool ok = false;
                const qint64 id = m.hasMatch() ? m.captured(1).toLongLong(&ok) : -1;
                const QString nazwa = nazwaFolderu + '/' + e.fileName();
                // With a copy counter of 150, "149_x" stays. "150_x", absent from the copy, goes
                // to Odlozone_…/Koszty/150_x. "151_x", present in the copy, stays to be replaced.
                if (!ok || id < licznik || wKopii.contains(nazwa.toCaseFolded()))
                    continue;
                const QString cel = m_folder + '/' + odlozone + '/' + nazwa;
                // Made through utworzFoldery, so the new folders are journaled and removed on
                // rollback.
                if (Wynik w = utworzFoldery(QFileInfo(cel).absolutePath(), dziennik); !w)
                    return w;
                if (std::rename(QFile::encodeName(e.absoluteFilePath()).constData(), QFile::encodeName(cel).constData()) != 0)
                    return Wynik::blad(e.absoluteFilePath(), nieprzywrocona(przyczynaBledu(e.absoluteFilePath(),
                                                                                          qt_error_string(errno))));
                dziennik.przeniesiony(e.absoluteFilePath(), cel);
                // Both the folder left and the folder entered are synced before the restore counts
                // as done.
                m_zmienioneFoldery << folder << QFileInfo(cel).absolutePath();
                raport.odlozone.append(nazwa);
            }
        }
        if (!raport.odlozone.isEmpty())
            raport.folderOdlozonych = odlozone;
        return Wynik::sukces();
    }

    // Moves the entries into the target, folders first; every file replaced keeps its old content in
    // the working folder until the last is in place.
    Wynik wstaw(Dziennik &dziennik)
    {
        const QString poprzednie = m_roboczy->path() + QStringLiteral("/poprzednie/");
        if (!QDir().mkpath(poprzednie))
            return Wynik::blad(poprzednie, nieprzywrocona(QStringLiteral("Nie można utworzyć folderu roboczego.")));
        QList<Pozycja> kolejnosc = m_pozycje;
        // Folders come before files, and shallower entries before deeper ones. The sort is stable,
        // so ties keep archive order, and empty folders from the copy get made as well.
        std::stable_sort(kolejnosc.begin(), kolejnosc.end(), [](const Pozycja &a, const Pozycja &b) {
            return a.katalog != b.katalog ? a.katalog : a.nazwa.count('/') < b.nazwa.count('/');
        });
        int numer = 0;
        for (const Pozycja &p : std::as_const(kolejnosc)) {
            // A folder's path is resolved with rozwiaz. A file's place comes from miejscePliku,
            // which reuses an existing name that differs only in letter case.
            const QString cel = p.katalog ? rozwiaz(m_folder + '/' + p.nazwa) : miejscePliku(p.nazwa);
            const QString folderCelu = p.katalog ? cel : QFileInfo(cel).absolutePath();
            if (Wynik w = utworzFoldery(folderCelu, dziennik); !w)
                return w;
            if (p.katalog)
                continue;
            const QFileInfo c(cel);
            // isSymLink looks at the link itself. A link or folder standing where a file goes
            // fails the restore instead of being replaced.
            if (c.isSymLink())
                return Wynik::blad(cel, nieprzywrocona(QStringLiteral("W miejscu pliku jest dowiązanie.")));
            if (c.isDir())
                return Wynik::blad(cel, nieprzywrocona(QStringLiteral("W miejscu pliku jest folder.")));
            QString kopiaPoprzedniego;
            if (c.exists()) {
                // Numbered names keep two replaced files from colliding in "poprzednie/". The old
                // content stays there until the working folder is removed.
                kopiaPoprzedniego = poprzednie + QString::number(numer++);
                if (std::rename(QFile::encodeName(cel).constData(), QFile::encodeName(kopiaPoprzedniego).constData()) != 0)
                    return Wynik::blad(cel, nieprzywrocona(przyczynaBledu(cel, qt_error_string(errno))));
            }
            // Recorded before the move into place, even when nothing was there. If that move
            // fails, rollback still restores the old file or unlinks the new one.
            dziennik.zastapiony(cel, kopiaPoprzedniego);
            if (std::rename(QFile::encodeName(wRoboczym(p.nazwa)).constData(), QFile::encodeName(cel).constData()) != 0)
                return Wynik::blad(cel, nieprzywrocona(przyczynaBledu(cel, qt_error_string(errno))));
            m_zmienioneFoldery.insert(folderCelu);
            // Keeps the cached listing current, so later files in the same folder see the name
            // just added.
            if (const auto f = m_nazwyWFolderach.find(folderCelu); f != m_nazwyWFolderach.end())
                dopiszNazwe(*f, QFileInfo(cel).fileName());
        }
        return Wynik::sukces();
    }

    // Where a file of the copy goes, as rozwiaz() finds it (a file there under the name in another letter
    // case is the one replaced); each folder is listed once, not once for every file put into it.
    QString miejscePliku(const QString &nazwa)
    {
        const qsizetype ukosnik = nazwa.lastIndexOf('/');
        // "Koszty/x.dat" gives the resolved Koszty folder and "x.dat". A name without a slash goes
        // straight into the target.
        const QString folder = ukosnik < 0 ? m_folder : rozwiaz(m_folder + '/' + nazwa.left(ukosnik));
        const QString plik = nazwa.mid(ukosnik + 1);
        const QString wprost = folder + '/' + plik;
        // If the exact name exists, or the folder is not there yet, the direct path is used
        // without listing the folder.
        if (QFileInfo::exists(wprost) || !QFileInfo(folder).isDir())
            return wprost;
        auto f = m_nazwyWFolderach.find(folder);
        if (f == m_nazwyWFolderach.end()) {
            f = m_nazwyWFolderach.insert(folder, {});
            for (QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
                 it.hasNext();) {
                it.next();
                dopiszNazwe(*f, it.fileName());
            }
        }
        // If the disk holds "X.DAT" and the copy has "x.dat", X.DAT is replaced and keeps its
        // spelling on the disk. With no match, the copy's name is used.
        return folder + '/' + f->value(plik.toCaseFolded(), plik);
    }

    // Of several names in one folder that differ in letter case only, the first by code units stands.
    static void dopiszNazwe(QHash<QString, QString> &nazwy, const QString &nazwa)
    {
        QString &n = nazwy[nazwa.toCaseFolded()];
        // The smallest name by UTF-16 code units wins, so the result does not depend on listing
        // order: "A.dat" beats "a.dat".
        if (n.isNull() || nazwa < n)
            n = nazwa;
    }

    // The folder and those above it up to the target, made where missing; never one outside the target.
    Wynik utworzFoldery(const QString &folder, Dziennik &dziennik)
    {
        QStringList brakujace;
        QString k = folder;
        // Climbs to the first existing ancestor, gathering the missing folders outermost first.
        while (!QFileInfo::exists(k)) {
            brakujace.prepend(k);
            k = QFileInfo(k).absolutePath();
        }
        // That ancestor must be a folder inside the target once resolved, so nothing is created
        // outside it.
        if (!wSrodku(k) || !QFileInfo(k).isDir())
            return Wynik::blad(folder, nieprzywrocona(QStringLiteral("Nie można utworzyć folderu w miejscu "
                                                                     "przywracania.")));
        for (const QString &b : std::as_const(brakujace)) {
            // Folders are made one level at a time, so each is journaled and rollback can rmdir
            // them innermost first.
            if (!QDir().mkdir(b))
                return Wynik::blad(b, nieprzywrocona(QStringLiteral("Nie można utworzyć folderu.")));
            dziennik.utworzonyKatalog(b);
            m_zmienioneFoldery.insert(QFileInfo(b).absolutePath());
        }
        return Wynik::sukces();
    }
};

} // namespace

QString powodOdrzucenia(const NaglowekWpisu &n)
{
    // Symbolic and hard links are both refused, as is anything that is neither a file nor a
    // folder.
    if (n.rodzaj == RodzajWpisu::Dowiazanie || n.twardeDowiazanie)
        return QStringLiteral("dowiązanie");
    if (n.rodzaj == RodzajWpisu::Inny)
        return QStringLiteral("ani plik, ani folder");
    const QString s = QString(n.nazwa).replace('\\', '/');
    if (s.startsWith('/'))
        return QStringLiteral("ścieżka bezwzględna");
    // A colon as the second character, e.g. "C:foo", is refused.
    if (s.size() >= 2 && s[1] == ':')
        return QStringLiteral("nazwa z literą dysku");
    const QStringList czesci = czesciNazwy(s);
    if (czesci.contains(QStringLiteral("..")))
        return QStringLiteral("wyjście poza folder przez „..”");
    // A folder entry with an empty name is allowed and later skipped; a file entry with one is
    // not.
    if (czesci.isEmpty() && n.rodzaj == RodzajWpisu::Plik)
        return QStringLiteral("pusta nazwa");
    return {};
}

bool folderNiepusty(const QString &folder)
{
    // Hidden and system entries count, so a single dotfile makes the folder non-empty.
    return !QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty();
}

bool jestFolderemRoboczym(const QString &nazwa) { return nazwa.startsWith(PrzedrostekRoboczego); }

bool PrzywracanieKopii::zaszyfrowana(const QString &archiwum)
{
    OdczytZip zip;
    NaglowekWpisu n;
    if (!zip.otworz(archiwum))
        return false;
    // Stops at the first encrypted entry, or at the end or an error. An archive that cannot be
    // opened counts as not encrypted.
    while (zip.nastepny(n) == OdczytZip::Wpis)
        if (n.zaszyfrowany)
            return true;
    return false;
}

Wynik PrzywracanieKopii::przywroc(const QString &archiwum, const QString &folder, const OpcjePrzywracania &opcje)
{
    m_raport = {};
    // Progress starts at 0 of 0 before any work is done.
    emit postep(0, 0);
    Przywracanie p(archiwum, folder, opcje, [this](qint64 z, qint64 r) { emit postep(z, r); });
    const Wynik w = p.wykonaj();
    // The report is kept only on success; after a failure it stays empty, as cleared above.
    if (w)
        m_raport = p.raport;
    return w;
}

} // namespace skrzyniak
