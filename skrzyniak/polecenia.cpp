#include "skrzyniak/polecenia.h"

#include "skrzyniak/kopia.h"
#include "skrzyniak/przywracanie.h"
#include "skrzyniak/zbior_kopii.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace skrzyniak {

namespace {

const QString Uzycie = QStringLiteral(
    "Użycie:\n"
    "  skrzyniak                                   okno programu\n"
    "  skrzyniak --kopia FOLDER [--zostaw N]       kopia folderu danych (bieżącego) do FOLDERU\n"
    "  skrzyniak --przywroc ARCHIWUM FOLDER [--nadpisz]\n"
    "                                              przywrócenie kopii do FOLDERU\n"
    "  skrzyniak --lista FOLDER                    kopie w FOLDERZE, od najnowszej\n");

QString linia(const QString &sciezka, const QDateTime &data, qint64 rozmiar)
{
    return QStringLiteral("%1\t%2\t%3\n")
        .arg(QDir::toNativeSeparators(sciezka), data.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
        .arg(rozmiar);
}

int zle(QTextStream &bledy, const QString &co)
{
    bledy << co << '\n' << Uzycie;
    return ZleArgumenty;
}

int blad(QTextStream &bledy, const Wynik &w)
{
    bledy << trescBleduPliku(w) << '\n';
    return Niepowodzenie;
}

} // namespace

bool jestPoleceniem(const QStringList &a)
{
    // Every "--" word is ours (an unknown one gets the usage, not a window); Qt's options have one dash.
    return !a.isEmpty() && (a.first().startsWith(QLatin1String("--")) || a.first() == QLatin1String("-h"));
}

int wykonajPolecenie(const QStringList &a, const QString &katalogDanych, QTextStream &wyjscie, QTextStream &bledy)
{
    const QString polecenie = a.value(0);
    if (polecenie == QLatin1String("--pomoc") || polecenie == QLatin1String("-h") || polecenie == QLatin1String("--help")) {
        wyjscie << Uzycie;
        return Sukces;
    }
    if (polecenie == QLatin1String("--lista")) {
        if (a.size() != 2)
            return zle(bledy, QStringLiteral("--lista wymaga jednego folderu."));
        QList<KopiaWFolderze> kopie;
        if (Wynik w = listaKopii(a[1], kopie); !w)
            return blad(bledy, w);
        for (const KopiaWFolderze &k : kopie)
            wyjscie << linia(k.sciezka, k.data, k.rozmiar);
        return Sukces;
    }
    if (polecenie == QLatin1String("--kopia")) {
        int zostaw = 0;
        if (a.size() == 4 && a[2] == QLatin1String("--zostaw")) {
            bool ok = false;
            zostaw = a[3].toInt(&ok);
            if (!ok || zostaw < 1)
                return zle(bledy, QStringLiteral("--zostaw wymaga liczby kopii większej od zera."));
        } else if (a.size() != 2) {
            return zle(bledy, QStringLiteral("--kopia wymaga folderu kopii."));
        }
        TworzenieKopii kopia;
        QString archiwum;
        if (Wynik w = kopia.utworz(katalogDanych, a[1], archiwum); !w)
            return blad(bledy, w);
        const QFileInfo f(archiwum);
        wyjscie << linia(archiwum, dataZNazwy(f.fileName()), f.size());
        wyjscie.flush();
        QStringList usuniete;
        if (zostaw > 0)
            if (Wynik w = usunStarsze(a[1], zostaw, usuniete); !w)
                return blad(bledy, w);
        return Sukces;
    }
    if (polecenie == QLatin1String("--przywroc")) {
        const bool nadpisz = a.size() == 4 && a[3] == QLatin1String("--nadpisz");
        if (a.size() != 3 && !nadpisz)
            return zle(bledy, QStringLiteral("--przywroc wymaga archiwum i folderu."));
        PrzywracanieKopii p;
        if (Wynik w = p.przywroc(a[1], a[2], nadpisz); !w)
            return blad(bledy, w);
        return Sukces;
    }
    return zle(bledy, QStringLiteral("Nieznane polecenie: %1").arg(polecenie));
}

} // namespace skrzyniak
