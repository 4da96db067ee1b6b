#include "lokatio/okna/baza_goscie.h"

#include "browser/okna/wybor_wojewodztwa.h"
#include "lokatio/okna/baza.h"
#include "lokatio/okna/wymiana_gosci.h"

#include <QAction>
#include <QPushButton>

GoscieOkna podlaczWymianeGosci(Tbaza_f &okno)
{
    using R = RekordPobytu;
    const QList<QLineEdit *> pola = {okno.pole(R::Nazwisko),    okno.pole(R::Imie),   okno.pole(R::Adres),
                                     okno.pole(R::Miejscowosc), okno.pole(R::Wojewodztwo), okno.pole(R::Poczta),
                                     okno.pole(R::Telefon)};
    auto *wymiana = new WymianaGosci(okno.panel2(), pola, [&okno] { return okno.korzen(); });
    auto *wybor = new WyborWojewodztwa(okno.centralWidget(), okno.pole(R::Wojewodztwo));

    auto klik = [&okno](const char *nazwa, auto funkcja) {
        if (auto *b = okno.findChild<QPushButton *>(QString::fromLatin1(nazwa)))
            QObject::connect(b, &QPushButton::clicked, b, funkcja);
    };
    klik("SpeedButton23", [wymiana] { wymiana->SpeedButton23Click(); });
    klik("SpeedButton24", [wymiana] { wymiana->SpeedButton24Click(); });
    klik("Button3", [wybor] { wybor->pokaz(QRect(16, 16, 321, 593)); });
    if (auto *a = okno.findChild<QAction *>(QStringLiteral("Bazagoci1")))
        QObject::connect(a, &QAction::triggered, wymiana, [wymiana] { wymiana->Bazagoci1Click(); });
    return {wymiana, wybor};
}
