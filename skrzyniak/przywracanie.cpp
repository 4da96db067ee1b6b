#include "skrzyniak/przywracanie.h"

#include "common/plik.h"
#include "common/sciezki.h"
#include "skrzyniak/spis_archiwum.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <map>
#include <memory>

namespace skrzyniak {

namespace {

// The bases the programs lock while they write them: held by another program, the folder is in use.
const char *const BazyProgramow[] = {"\\DANE\\umowy_n.dat", "\\DANE\\umowy_ar.dat", "\\DANE\\persona.dat"};

// The parts of an entry's name: "/" and "\" both separate, empty and "." parts drop out.
QStringList czesciNazwy(const QString &nazwa)
{
    QStringList czesci = QString(nazwa).replace('\\', '/').split('/', Qt::SkipEmptyParts);
    czesci.removeAll(QStringLiteral("."));
    return czesci;
}

class Przywracanie {
public:
    Przywracanie(const QString &folder) : m_folder(QFileInfo(folder).absoluteFilePath()) {}

    Wynik przygotuj(bool nadpisz)
    {
        if (!QDir().mkpath(m_folder))
            return Wynik::blad(m_folder, QStringLiteral("Nie można utworzyć folderu."));
        if (!nadpisz && folderNiepusty(m_folder))
            return Wynik::blad(m_folder, QStringLiteral("Folder nie jest pusty; kopia nie została przywrócona, "
                                                        "aby nie zastąpić jego plików."));
        m_kanoniczny = QFileInfo(m_folder).canonicalFilePath();
        for (const char *baza : BazyProgramow) {
            const QString s = sciezka(m_folder, QString::fromLatin1(baza));
            if (!istnieje(s))
                continue;
            auto blokada = std::make_unique<BlokadaPliku>(s, 2000);
            if (blokada->zajeta())
                return Wynik::blad(s, QStringLiteral("Folder danych jest w tej chwili używany przez program (lokatio, "
                                                     "kuchnia lub klienci). Zamknij programy pracujące na tym folderze "
                                                     "i spróbuj ponownie."));
            if (blokada->wziete())
                m_blokady[rozwiaz(s)] = std::move(blokada);
        }
        return Wynik::sukces();
    }

    // The path of an entry in the folder, its folders made; never a place outside the folder.
    Wynik miejsce(const QString &nazwa, bool katalog, QString &cel)
    {
        cel = rozwiaz(m_folder + '/' + czesciNazwy(nazwa).join('/'));
        const QString katalogWpisu = katalog ? cel : QFileInfo(cel).absolutePath();
        QString istniejacy = katalogWpisu;
        while (!QFileInfo::exists(istniejacy))
            istniejacy = QFileInfo(istniejacy).absolutePath();
        if (!wSrodku(istniejacy) || !QDir().mkpath(katalogWpisu) || !wSrodku(katalogWpisu))
            return Wynik::blad(cel, QStringLiteral("Nie można utworzyć folderu w miejscu przywracania."));
        if (!katalog && QFileInfo(cel).isSymLink())
            return Wynik::blad(cel, QStringLiteral("W miejscu pliku jest dowiązanie; plik nie został przywrócony."));
        return Wynik::sukces();
    }

    // Replaces the file whole with the current entry's data, under the lock its writers take.
    Wynik zapiszPlik(OdczytZip &zip, const QString &cel, const QDateTime &zmieniony, const std::function<void(qint64)> &postep)
    {
        std::unique_ptr<BlokadaPliku> wlasna;
        if (!m_blokady.count(cel)) {
            wlasna = std::make_unique<BlokadaPliku>(cel);
            if (wlasna->zajeta())
                return wlasna->blad(cel);
        }
        QSaveFile f(cel);
        f.setDirectWriteFallback(false);
        if (!f.open(QIODevice::WriteOnly))
            return Wynik::blad(cel, f.errorString());
        QByteArray bufor(256 * 1024, Qt::Uninitialized);
        for (qsizetype n; (n = zip.czytaj(bufor.data(), bufor.size())) != 0;) {
            if (n < 0)
                return Wynik::blad(cel, QStringLiteral("Archiwum kopii jest uszkodzone: %1").arg(zip.blad()));
            if (f.write(bufor.constData(), n) != n)
                return Wynik::blad(cel, f.errorString());
            postep(n);
        }
        if (!f.commit())
            return Wynik::blad(cel, f.errorString());
        QFile gotowy(cel);
        if (zmieniony.isValid() && gotowy.open(QIODevice::ReadOnly))
            gotowy.setFileTime(zmieniony, QFileDevice::FileModificationTime);
        return Wynik::sukces();
    }

private:
    QString m_folder, m_kanoniczny;
    std::map<QString, std::unique_ptr<BlokadaPliku>> m_blokady;

    bool wSrodku(const QString &sciezka) const
    {
        const QString k = QFileInfo(sciezka).canonicalFilePath();
        return !k.isEmpty() && (k == m_kanoniczny || k.startsWith(m_kanoniczny + '/'));
    }
};

} // namespace

QString powodOdrzucenia(const NaglowekWpisu &n)
{
    if (n.rodzaj == RodzajWpisu::Dowiazanie || n.twardeDowiazanie)
        return QStringLiteral("dowiązanie");
    if (n.rodzaj == RodzajWpisu::Inny)
        return QStringLiteral("ani plik, ani folder");
    const QString s = QString(n.nazwa).replace('\\', '/');
    if (s.startsWith('/'))
        return QStringLiteral("ścieżka bezwzględna");
    if (s.size() >= 2 && s[1] == ':')
        return QStringLiteral("nazwa z literą dysku");
    const QStringList czesci = czesciNazwy(s);
    if (czesci.contains(QStringLiteral("..")))
        return QStringLiteral("wyjście poza folder przez „..”");
    if (czesci.isEmpty() && n.rodzaj == RodzajWpisu::Plik)
        return QStringLiteral("pusta nazwa");
    return {};
}

bool folderNiepusty(const QString &folder)
{
    return !QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty();
}

Wynik PrzywracanieKopii::przywroc(const QString &archiwum, const QString &folder, bool nadpisz)
{
    emit postep(0, 0);
    QList<WpisSpisu> spis;
    if (Wynik w = spisArchiwum(archiwum, spis); !w)
        return w;
    qint64 razem = 0, zrobione = 0;
    for (const WpisSpisu &w : spis) {
        if (const QString powod = powodOdrzucenia(w.naglowek); !powod.isEmpty())
            return Wynik::blad(archiwum, QStringLiteral("Archiwum zawiera niedozwoloną pozycję „%1” (%2); nic nie "
                                                        "zostało przywrócone.")
                                             .arg(w.naglowek.nazwa, powod));
        razem += w.dlugosc;
    }

    Przywracanie p(folder);
    if (Wynik w = p.przygotuj(nadpisz); !w)
        return w;
    emit postep(0, razem);
    const auto dodaj = [&](qint64 n) {
        zrobione += n;
        emit postep(zrobione, std::max(razem, zrobione));
    };
    OdczytZip zip;
    if (!zip.otworz(archiwum))
        return Wynik::blad(archiwum, QStringLiteral("Nie można odczytać archiwum kopii: %1").arg(zip.blad()));
    for (NaglowekWpisu n;;) {
        const OdczytZip::Stan s = zip.nastepny(n);
        if (s == OdczytZip::Koniec)
            break;
        // The archive was read through and found sound a moment ago; it is checked again as it is used.
        if (s == OdczytZip::Blad)
            return Wynik::blad(archiwum, QStringLiteral("Archiwum kopii jest uszkodzone: %1").arg(zip.blad()));
        if (const QString powod = powodOdrzucenia(n); !powod.isEmpty())
            return Wynik::blad(archiwum, QStringLiteral("Archiwum zmieniło się w trakcie przywracania."));
        const bool katalog = n.rodzaj == RodzajWpisu::Katalog;
        QString cel;
        if (Wynik w = p.miejsce(n.nazwa, katalog, cel); !w)
            return w;
        if (!katalog)
            if (Wynik w = p.zapiszPlik(zip, cel, n.zmieniony, dodaj); !w)
                return w;
    }
    return Wynik::sukces();
}

} // namespace skrzyniak
