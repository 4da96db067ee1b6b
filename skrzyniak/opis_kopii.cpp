/*
 * Reads and writes the description that marks an archive as a copy of one data root. The name of
 * its first entry carries the root's identity, the entry's time is the moment of the copy, and its
 * text repeats both for a reader. czytajOpis opens an archive and passes only the first header to
 * opisZNaglowka. That header is accepted only when its name matches the fixed pattern, it is a
 * plain file and its time is valid. tozsamoscKorzenia reads a root's identity file, creating it
 * first when asked, and checks that it holds one lowercase identifier.
 */
#include "skrzyniak/opis_kopii.h"

#include "common/plik.h"
#include "common/sciezki.h"
#include "ustawienia_budowy.h"

#include <QDir>
#include <QRegularExpression>
#include <QUuid>

namespace skrzyniak {

namespace {
const QString Folder = QStringLiteral(".skrzyniak/");

const QRegularExpression &wzorNazwy()
{
    // Anchored at both ends and case-sensitive: the name must be exactly ".skrzyniak/kopia_"
    // followed by 36 lowercase hex digits or dashes and ".txt".
    static const QRegularExpression w(QStringLiteral("^\\.skrzyniak/kopia_([0-9a-f-]{36})\\.txt$"));
    return w;
}
} // namespace

QString nazwaWpisuOpisu(const QString &korzenId) { return Folder + QStringLiteral("kopia_") + korzenId + QStringLiteral(".txt"); }

bool jestWpisemOpisu(const QString &nazwa)
{
    // Backslashes become slashes and the prefix is compared ignoring case, so ".SKRZYNIAK\x" also
    // counts. The bare folder name counts too, as the entry for the folder itself.
    return QString(nazwa).replace('\\', '/').startsWith(Folder, Qt::CaseInsensitive)
        || nazwa.compare(QLatin1String(".skrzyniak"), Qt::CaseInsensitive) == 0;
}

bool opisZNaglowka(const NaglowekWpisu &n, OpisKopii &o)
{
    const QRegularExpressionMatch m = wzorNazwy().match(n.nazwa);
    if (!m.hasMatch() || n.rodzaj != RodzajWpisu::Plik || !n.zmieniony.isValid())
        return false;
    o.korzenId = m.captured(1);
    o.chwila = n.zmieniony;
    return true;
}

QByteArray trescOpisu(const OpisKopii &o)
{
    return QStringLiteral("Kopia folderu danych pensjonatu (skrzyniak %1)\r\n"
                          "Folder danych: %2\r\n"
                          "Tożsamość folderu danych: %3\r\n"
                          "Utworzona: %4\r\n")
        .arg(budowa::wersja(), QDir::toNativeSeparators(o.korzen), o.korzenId,
             o.chwila.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss t")))
        .toUtf8();
}

bool czytajOpis(const QString &archiwum, OpisKopii &o, bool &szyfrowana)
{
    OdczytZip zip;
    NaglowekWpisu n;
    // Only the first entry is examined, so an archive whose description is not first is not
    // recognised as a copy.
    if (!zip.otworz(archiwum) || zip.nastepny(n) != OdczytZip::Wpis || !opisZNaglowka(n, o))
        return false;
    // Whether the copy is encrypted is judged from this first entry alone.
    szyfrowana = n.zaszyfrowany;
    return true;
}

Wynik tozsamoscKorzenia(const QString &korzen, bool utworz, QString &id)
{
    static const QRegularExpression wzor(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
    const QString s = sciezka(korzen, PlikTozsamosci);
    id.clear();
    if (!istnieje(s)) {
        if (!utworz)
            return Wynik::sukces();
        const QString nowy = QUuid::createUuid().toString(QUuid::WithoutBraces);
        // The file is then read back rather than `nowy` being returned, so whichever identifier
        // ended up in the file is the one used.
        if (Wynik w = plik::utworzGdyBrak(s, plik::tekstDoBajtow({nowy})); !w)
            return w;
    }
    QStringList linie;
    if (Wynik w = plik::czytajLinie(s, linie, 1024); !w)
        return w;
    // Only the first line counts; it is trimmed and lowered, so an identifier written in uppercase
    // is still accepted.
    const QString t = linie.value(0).trimmed().toLower();
    if (!wzor.match(t).hasMatch())
        return Wynik::blad(s, QStringLiteral("Plik tożsamości folderu danych jest uszkodzony (oczekiwano jednego "
                                             "identyfikatora). Usuń go, a następna kopia nada folderowi nowy."));
    id = t;
    return Wynik::sukces();
}

} // namespace skrzyniak
