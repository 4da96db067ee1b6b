#pragma once
// A data root that holds one guest's data everywhere the suite keeps it, beside other guests, for the
// personal-data tests of the core and of the window: Jan Grzegżółka in the guest base (twice, once in
// another letter case), in a current stay and two archived ones, in the list and remembered-entry files,
// the scratch file, a stay's detail note, other notes and texts, the envelope defaults, a cash document,
// a guest card, a ledger line, two reservations of kalendor (one of them checked in as his stay 2); a
// copy of skrzyniak inside the data root holds him too.
#include "common/cp1250.h"
#include "common/firma.h"
#include "common/koszty.h"
#include "common/plik_rejestru.h"
#include "common/pole.h"
#include "common/rekord_goscia.h"
#include "common/rekord_pobytu.h"
#include "kalendor/rezerwacja.h"
#include "lokatio/dokument_kasowy.h"
#include "lokatio/koperta_ustawienia.h"
#include "skrzyniak/ustawienia_kopii.h"
#include "support/srodowisko.h"

#include <QDirIterator>
#include <QFile>
#include <ostream>

// Texts in failure messages as text.
inline void PrintTo(const QString &s, std::ostream *o) { *o << '"' << s.toStdString() << '"'; }

namespace danych_osobowych {

inline const QString Nazwisko = QStringLiteral("Grzegżółka");
inline const QString Imie = QStringLiteral("Jan");
inline const QString Telefon = QStringLiteral("600 100 200");
inline const QString Poczta = QStringLiteral("jan.g@poczta.pl");
inline const QString Kopia = QStringLiteral("Kopie/kopia_lokatio_2026-11-03_023000.zip");

inline QByteArray gosc(const QStringList &t)
{
    RekordGoscia r;
    r.ustawWszystkie(t);
    return r.bajty();
}

// A stay: identifier, apartment, first name, surname, address, town, phone, e-mail, from, to, nights,
// price, total, payment form, first line of remarks.
inline QByteArray pobyt(const QStringList &t)
{
    using P = RekordPobytu;
    const P::Pole pola[] = {P::Id,      P::Apartament, P::Imie,   P::Nazwisko, P::Adres,
                            P::Miejscowosc, P::Telefon, P::Poczta, P::Oddaty, P::Dodaty,
                            P::Ilenocy, P::Cena,       P::Razem,  P::Formaplatnosci, P::Uwaga1};
    P r;
    for (int i = 0; i < t.size(); ++i)
        r.ustaw(pola[i], t[i]);
    return r.bajty();
}

inline QByteArray pobytJana(const QString &id, const QString &od, const QString &doD)
{
    return pobyt({id, "12", Imie, Nazwisko, "Długa 5", "Zakopane", Telefon, Poczta, od, doD, "4", "  150.00",
                  "  600.00", "Karta", "dowód ABC123456"});
}

// The lines of a text file in Windows-1250 with CR LF.
inline QByteArray tekst(const QStringList &l) { return doCp1250(l.join("\r\n") + "\r\n"); }

inline koszty::RejestrKosztow rejestr(const QString &opis, const QString &kwota, const QString &stawka)
{
    koszty::RejestrKosztow r;
    r.linie[0] = {opis, kwota, stawka};
    return r;
}

inline QByteArray rezerwacja(qint32 numer, kalendor::Status status, const QString &apartament, const QDate &od,
                             const QDate &doD, const QString &imie, const QString &nazwisko, const QString &idPobytu = {})
{
    kalendor::Rezerwacja r;
    r.numer = numer;
    r.status = status;
    r.apartament = apartament;
    r.przyjazd = od;
    r.wyjazd = doD;
    r.cenaGrosze = 15000;
    r.imie = imie;
    r.nazwisko = nazwisko;
    if (nazwisko == Nazwisko) {
        r.telefon = Telefon;
        r.poczta = Poczta;
        r.uwagi = "Prosi o łóżeczko dla dziecka";
    }
    r.idPobytu = idPobytu;
    r.zapisano = "2026-12-01 10:00:00";
    return kalendor::doRekordu(r);
}

struct Uklad {
    QByteArray persona, biezaca, archiwum, rezerwacje;
};

// Lays the data root down and gives the three base files as written.
inline Uklad poloz(const DrzewoDanych &d)
{
    Uklad u;
    u.persona = gosc({"Kowalski", "Piotr", "Polna 1", "Kraków", "małopolskie", "p.k@x.pl", "601 000 001"}) +
                gosc({Nazwisko, Imie, "Długa 5", "Zakopane", "małopolskie", Poczta, Telefon}) +
                gosc({"Nowak", "Anna", "Krótka 2", "Nowy Targ", "", "anna@x.pl", "602 000 002"}) +
                gosc({"GRZEGŻÓŁKA", "jan", "Długa 5", "Zakopane"});
    QByteArray pierwszy(RekordPobytu::Rozmiar, '\0');
    wpiszPole(pierwszy, 0, 10, "1");
    u.biezaca = pierwszy +
                pobyt({"5", "7", "Piotr", "Kowalski", "Polna 1", "Kraków", "601 000 001", "", "2026-12-10",
                       "2026-12-20", "10", "  100.00", " 1000.00", "Gotówka"}) +
                pobytJana("7", "2026-12-15", "2026-12-18");
    // The second archived stay of Jan: its first name was once typed with the surname, so old bytes after
    // the length byte still name him.
    QByteArray stary = pobytJana("4", "2024-05-01", "2024-05-02");
    wpiszPole(stary, RekordPobytu::pole(RekordPobytu::Imie).offset, 30, Imie + " " + Nazwisko);
    wpiszPole(stary, RekordPobytu::pole(RekordPobytu::Imie).offset, 30, Imie.toUpper());
    wpiszPole(stary, RekordPobytu::pole(RekordPobytu::Nazwisko).offset, 30, Nazwisko.toUpper());
    u.archiwum = QByteArray(RekordPobytu::Rozmiar, '\0') + pobytJana("2", "2019-07-01", "2019-07-05") +
                 pobyt({"3", "4", "Anna", "Nowak", "Krótka 2", "Nowy Targ", "602 000 002", "anna@x.pl", "2020-01-01",
                        "2020-01-03", "2", "  120.00", "  240.00", "Przelew"}) +
                 stary;
    d.zapisz("\\DANE\\persona.dat", u.persona);
    d.zapisz("\\DANE\\persona_lista.dat", u.persona);
    d.zapisz("\\DANE\\spis.bak", u.persona);
    d.zapisz("\\DANE\\wpis_goscie.dat", gosc({Nazwisko, Imie, "Długa 5", "Zakopane", "", Poczta, Telefon}));
    d.zapisz("\\DANE\\umowy_n.dat", u.biezaca);
    d.zapisz("\\DANE\\umowy_n_lista.dat", u.biezaca);
    d.zapisz("\\DANE\\wpis.dat", pobytJana("7", "2026-12-15", "2026-12-18"));
    d.zapisz("\\DANE\\wpis_pam.dat", pobytJana("2", "2019-07-01", "2019-07-05"));
    d.zapisz("\\DANE\\umowy_ar.dat", u.archiwum);
    d.zapisz("\\DANE\\umowy_ar_lista.dat", u.archiwum);
    d.zapisz("\\OPISY\\2_szczegoly.dat", tekst({"Alergia na orzechy.", "Pokój od strony ogrodu."}));
    d.zapisz("\\OPISY\\3_szczegoly.dat", tekst({"Odwiedził ją Jan Grzegżółka.", "Bez uwag."}));
    d.zapisz("\\LOKATIO\\12_apartament.dat", tekst({"Ulubiony apartament: Grzegżółka Jan (tel. 600-100-200)."}));
    d.zapisz("\\ADMINI\\notatnik_n.dat", tekst({"Kontakt: JAN.G@poczta.pl", "Pamiętać o Nowak Anna."}));
    d.zapisz("\\ADMINI\\goscie.dat", tekst({"Grzegżółka – stały gość, zawsze apartament 12."}));
    DaneFirmy firma;
    firma.linie = {"Pensjonat Pod Lipą", "ul. Lipowa 1", "34-500 Zakopane", "736-000-00-00", "", ""};
    d.zapisz("\\ADMINI\\firma.dat", firma.doBajtow());
    koperta::Ustalenia k = koperta::Ustalenia::domyslne();
    k.nadawca = {"Pensjonat Pod Lipą", "ul. Lipowa 1", "34-500 Zakopane", "Jan Grzegżółka"};
    d.zapisz("\\ADMINI\\dane_kop_1.dat", k.doBajtow());
    kasa::Tabela t;
    t.tytuly[0] = "Zaliczka od Jan Grzegżółka";
    t.kwoty[0] = "  200.00";
    d.zapisz("\\DOKUMENTY\\zaliczka.kpw", kasa::doBajtow(t));
    d.zapisz("\\DOKUMENTY\\karta_jana.txt",
             tekst({Nazwisko + " " + Imie, "", "Adres Długa 5", "Miejscowość Zakopane", "Województwo małopolskie",
                    "E-mail " + Poczta, "Telefon " + Telefon}));
    (void)koszty::utworzRejestryPobytu(d.korzen(), "2");
    (void)koszty::PlikRejestru(d.korzen(), "2", koszty::Konsumpcja).zastap(rejestr("Obiad", "  100.00", " 8.00"));
    (void)koszty::PlikRejestru(d.korzen(), "2", koszty::Transport).zastap(rejestr("Taxi dla Grzegżółka", "   50.00", "23.00"));
    QDir(d.korzen()).mkdir("Kalendor");
    u.rezerwacje = rezerwacja(1, kalendor::Status::Potwierdzona, "12", {2027, 1, 10}, {2027, 1, 12}, Imie, Nazwisko) +
                   rezerwacja(2, kalendor::Status::Wstepna, "4", {2027, 2, 1}, {2027, 2, 3}, "Anna", "Nowak") +
                   rezerwacja(3, kalendor::Status::Zameldowana, "12", {2019, 7, 1}, {2019, 7, 5}, Imie, Nazwisko, "2");
    d.zapisz("\\KALENDOR\\rezerwacje.dat", u.rezerwacje);
    // skrzyniak keeps its copies in a folder inside the data root.
    QDir(d.korzen()).mkdir("Kopie");
    d.zapisz(Kopia, doCp1250("PK... " + Nazwisko + " " + Telefon));
    (void)skrzyniak::zapiszUstawienia(d.korzen(), {d.korzen() + "/Kopie", 10});
    return u;
}

// The files of the data root (copies excepted) whose bytes name Jan: his surname in any letter case,
// his phone or his e-mail, in Windows-1250.
inline QStringList plikiZJanem(const QString &korzen)
{
    const QList<QByteArray> szukane{doCp1250(Nazwisko), doCp1250(Nazwisko.toUpper()), doCp1250(Nazwisko.toLower()),
                                    "600 100 200", "600-100-200", "jan.g@poczta", "JAN.G@poczta"};
    QStringList z;
    QDirIterator it(korzen, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString s = it.next();
        if (s.contains("/Kopie/"))
            continue;
        QFile f(s);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray b = f.readAll();
        for (const QByteArray &x : szukane)
            if (b.contains(x)) {
                z.append(s.mid(korzen.size()));
                break;
            }
    }
    z.sort();
    return z;
}

// Every file of the tree with its bytes, to see that nothing changed.
inline QMap<QString, QByteArray> stan(const QString &korzen)
{
    QMap<QString, QByteArray> m;
    QDirIterator it(korzen, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString s = it.next();
        QFile f(s);
        if (f.open(QIODevice::ReadOnly))
            m.insert(s.mid(korzen.size()), f.readAll());
    }
    return m;
}

} // namespace danych_osobowych
