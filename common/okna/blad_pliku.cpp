/*
 * File errors either go straight to a dialog or, while any ZebraneBledyPliku lives, into the lists
 * below, which the last one to end shows as one message. The counter lets gatherers nest.
 * pokazBladPlikuRaz drops repeats before either path.
 */
#include "common/okna/blad_pliku.h"

#include "common/okna/dialogi.h"

#include <QDir>
#include <QSet>
#include <QStringList>

namespace {
int g_zbieranie = 0;        // how many ZebraneBledyPliku live
QStringList g_zebrane;      // the messages gathered, in order
QSet<QString> g_zebranePliki; // their files, as a file name compares (one separator, any letter case)

// For example "Dane\Ustaw.txt" and "dane/./ustaw.txt" both become "dane/ustaw.txt".
QString kluczPliku(const QString &plik) { return QDir::cleanPath(QString(plik).replace(u'\\', u'/')).toLower(); }
} // namespace

void pokazBladPliku(const Wynik &w)
{
    if (w.ok)
        return;
    if (g_zbieranie == 0) {
        dialogi().blad(trescBleduPliku(w));
        return;
    }
    const QString klucz = kluczPliku(w.plik);
    // A later error for the same file is dropped, even with another reason; the first is kept.
    if (g_zebranePliki.contains(klucz))
        return;
    g_zebranePliki.insert(klucz);
    g_zebrane.append(trescBleduPliku(w));
}

ZebraneBledyPliku::ZebraneBledyPliku() { ++g_zbieranie; }

ZebraneBledyPliku::~ZebraneBledyPliku()
{
    if (--g_zbieranie > 0 || g_zebrane.isEmpty())
        return;
    const QString tresc = QStringLiteral("Nie wszystkie pliki danych są w porządku. Program działa dalej: "
                                         "uszkodzonych plików nie zmieniono, a w miejsce uszkodzonych ustawień "
                                         "w tym uruchomieniu przyjęto wartości domyślne.\n\n") +
                          g_zebrane.join(QStringLiteral("\n\n"));
    // Cleared before the dialog, so the next gathering starts empty.
    g_zebrane.clear();
    g_zebranePliki.clear();
    dialogi().blad(tresc);
}

void pokazBladPlikuRaz(const Wynik &w)
{
    static QSet<QString> pokazane;
    if (w.ok)
        return;
    // The NUL keeps file and reason apart; the same file with a new reason is reported again.
    const QString klucz = w.plik + QChar(0) + w.powod;
    if (pokazane.contains(klucz))
        return;
    pokazane.insert(klucz);
    pokazBladPliku(w);
}
