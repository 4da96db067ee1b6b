// podrecznik_pdf: typesets the user manual lokatio.pdf from its Markdown chapters (run by the build).
//   podrecznik_pdf --wyjscie PLIK.pdf --obrazy FOLDER --wersja WERSJA ROZDZIAŁ.md...
#include "podrecznik/skladanie/sklad.h"

#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen"); // no display is needed to typeset
    QGuiApplication app(argc, argv);
    QTextStream bledy(stderr);

    UstawieniaSkladu u;
    QStringList a = app.arguments().mid(1);
    while (!a.isEmpty()) {
        const QString s = a.takeFirst();
        QString *wartosc = s == QLatin1String("--wyjscie") ? &u.wyjscie
                           : s == QLatin1String("--obrazy") ? &u.obrazy
                           : s == QLatin1String("--wersja") ? &u.wersja
                                                            : nullptr;
        if (!wartosc) {
            u.rozdzialy.append(s);
            continue;
        }
        if (a.isEmpty()) {
            bledy << s << " wymaga wartości.\n";
            return 2;
        }
        *wartosc = a.takeFirst();
    }
    if (u.wyjscie.isEmpty() || u.rozdzialy.isEmpty()) {
        bledy << "Użycie: podrecznik_pdf --wyjscie PLIK.pdf --obrazy FOLDER --wersja WERSJA ROZDZIAŁ.md...\n";
        return 2;
    }
    if (const QString blad = zlozPodrecznik(u); !blad.isEmpty()) {
        bledy << "podrecznik_pdf: " << blad << '\n';
        return 1;
    }
    return 0;
}
