#pragma once
// The rows every base of the record browser is measured by (the stays of lokatio, the guests of
// klienci): reading the base file, the list built in a shown window, sorting up and down, deleting an
// entry, a filtered list and a search without a hit, each against cp, cp + fsync or grep -F -c.
#include "browser/okna/przegladarka.h"
#include "common/plik.h"
#include "pomiar.h"

#include <QApplication>
#include <QLineEdit>

#include <memory>

namespace pomiar {

inline void pokaz() { QApplication::processEvents(); }

// What the rows are taken on: the browser's parameters and files, the view and key it opens with, the
// keys sorted by (1-based, as wybierzKlucz) and the text typed into each filter (by index).
struct UstawieniaListy {
    ParametryPrzegladarki parametry;
    PlikiListy pliki;
    int widok = 1, klucz = 1;
    int kluczRosnacy = 1, kluczMalejacy = 2;
    QStringList filtry;
};

// The lines the list had, and after the filter.
struct Linie {
    int liczbaLinii = 0, poFiltrze = 0;
};

inline Linie zmierzListe(Porownania &tabela, const Korzen &korzen, const UstawieniaListy &u)
{
    const QString katalog = korzen.katalog.path();
    const QString cp = QStringLiteral("cp");
    const QString cpSync = QStringLiteral("cp + fsync kopii");
    auto kopia = [&] { return pomiar::cp(korzen.baza); };
    auto kopiaISync = [&] { return pomiar::cp(korzen.baza, true); };

    // Reading the base file: every record is looked at once.
    Linie w;
    std::vector<plik::Rekordy> przeczytane;
    tabela.porownaj(QStringLiteral("odczyt pliku bazy (czytajWszystkie)"), 0.7, cp, kopia, [&] {
        return pomiar::ms([&] {
            plik::Rekordy r;
            if (!plik::czytajWszystkie(korzen.baza, u.parametry.rozmiarRekordu, r))
                std::exit(2);
            quint64 suma = 0;
            for (qsizetype i = 0; i < r.size(); ++i)
                suma += quint8(r[i][0]);
            if (suma == 1)
                std::printf(" ");
            przeczytane.push_back(std::move(r));
        });
    });
    przeczytane.clear();

    // The list built on opening a base, in a shown window.
    QWidget okno;
    okno.resize(400, 600);
    std::unique_ptr<Przegladarka> p;
    tabela.porownaj(QStringLiteral("budowa listy z widokiem (BudujListe)"), 1.5, cp, kopia, [&] {
        p.reset();
        p = std::make_unique<Przegladarka>(u.parametry, &okno);
        p->lista()->setGeometry(0, 0, 400, 600);
        p->otworz(katalog, u.pliki, u.widok, u.klucz);
        okno.show();
        pokaz();
        return pomiar::ms([&] {
            (void)p->budujListe();
            pokaz();
        });
    });

    p->wybierzKlucz(u.kluczRosnacy);
    tabela.porownaj(QStringLiteral("sortowanie rosnace (%1) + przebudowa").arg(u.parametry.klucze[u.kluczRosnacy - 1].podpis), 4, cpSync, kopiaISync, [&] {
        return pomiar::ms([&] {
            p->sortuj(false);
            pokaz();
        });
    });
    p->wybierzKlucz(u.kluczMalejacy);
    tabela.porownaj(QStringLiteral("sortowanie malejace (%1) + przebudowa").arg(u.parametry.klucze[u.kluczMalejacy - 1].podpis), 4, cpSync, kopiaISync, [&] {
        return pomiar::ms([&] {
            p->sortuj(true);
            pokaz();
        });
    });
    tabela.porownaj(QStringLiteral("usuniecie wpisu + przebudowa"), 3, cpSync, kopiaISync, [&] {
        p->zaznacz(p->liczbaLinii() / 2);
        p->listaClick();
        return pomiar::ms([&] {
            p->usunWpis();
            pokaz();
        });
    });

    for (int i = 0; i < p->parametry().filtry.size(); ++i)
        p->edycjaFiltru(i)->setText(u.filtry.value(i));
    QStringList wpisane = u.filtry;
    wpisane.removeAll(QString());
    tabela.porownaj(QStringLiteral("lista przefiltrowana (%1)").arg(wpisane.join(QStringLiteral(" + "))), 1.5, cp, kopia, [&] {
        return pomiar::ms([&] {
            p->budujPrzefiltrowana();
            pokaz();
        });
    });
    w.poFiltrze = p->liczbaLinii();

    // Search over all lines, against grep -F -c over a text file of the same lines.
    p->budujBezFiltrow();
    const QString linie = katalog + QStringLiteral("/linie.txt");
    {
        QFile f(linie);
        if (!f.open(QIODevice::WriteOnly) || f.write(p->linie().join('\n').toUtf8() + '\n') < 0)
            std::exit(2);
    }
    const QString brak = QStringLiteral("brak takiego tekstu");
    tabela.porownaj(QStringLiteral("szukanie bez trafienia (cala lista)"), 1.0, QStringLiteral("grep -F -c"),
                    [&] { return pomiar::grepF(brak, linie); },
                    [&] {
                        p->zaznacz(-1);
                        p->coszukac()->setText(brak);
                        return pomiar::ms([&] { p->szukajTekstu(); });
                    });
    w.liczbaLinii = p->liczbaLinii();
    return w;
}

} // namespace pomiar
