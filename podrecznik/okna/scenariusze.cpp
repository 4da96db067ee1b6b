#include "podrecznik/okna/scenariusze.h"

#include "common/okna/aplikacja.h"
#include "common/okna/blad_pliku.h"
#include "common/okna/dialogi_qt.h"
#include "common/wynik.h"
#include "common/zegar.h"
#include "kalendor/okna/okna.h"
#include "klienci/okna/okna.h"
#include "kuchnia/okna/dialogi_dotykowe.h"
#include "kuchnia/okna/okna.h"
#include "lokatio/okna/okna.h"
#include "skrzyniak/okna/skrzyniak_f.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QDir>
#include <QLineEdit>
#include <QMainWindow>
#include <QTableWidget>
#include <QTest>

#include <functional>

namespace podrecznik {
namespace {

// The morning the pictures show: the sample's stays run around it.
class ZegarZdjec : public Zegar {
public:
    ZegarZdjec() { ustawZegar(this); }
    ~ZegarZdjec() override { ustawZegar(nullptr); }
    QDateTime teraz() const override { return chwila; }
    QDateTime chwila{QDate(2026, 12, 17), QTime(10, 30)};
};

// Qt's dialogs, except that a folder asked for is the one given here.
class DialogiZdjec : public DialogiQt {
public:
    DialogiZdjec() { ustawDialogi(this); }
    ~DialogiZdjec() override { ustawDialogi(nullptr); }
    std::optional<QString> wybierzFolder(const QString &, const QString &) override { return folder; }
    QString folder;
};

// kuchnia's questions and print step, made for a finger, installed as its start installs them.
class DialogiKuchni : public DialogiDotykowe {
public:
    DialogiKuchni() { ustawDialogi(this); }
    ~DialogiKuchni() override { ustawDialogi(nullptr); }
};

// A top-level window of the program by its objectName.
QWidget &okno(const QString &nazwa)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == nazwa)
            return *w;
    Zdjecia::blad(QStringLiteral("Program nie ma okna %1.").arg(nazwa));
}

void wybierzWiersz(QAbstractItemView &lista, int wiersz)
{
    lista.setCurrentIndex(lista.model()->index(wiersz, 0));
}

// lokatio's first start in a new data root: one free entry.
void lokatioStart(Zdjecia &z)
{
    OknaLokatio okna;
    if (!okna.gotowe())
        Zdjecia::blad(QStringLiteral("lokatio nie uruchomił się w nowym folderze danych."));
    pokazNaSrodku(okna.baza);
    z.zdjecie(okna.baza, QStringLiteral("lokatio_start"));
}

void lokatio(Zdjecia &z)
{
    OknaLokatio okna;
    if (!okna.gotowe())
        Zdjecia::blad(QStringLiteral("lokatio nie uruchomił się na folderze przykładowym."));
    QMainWindow &baza = okna.baza;
    pokazNaSrodku(baza);
    z.zdjecie(baza, QStringLiteral("lokatio_glowne"));
    z.zdjecieMenu(baza, QStringLiteral("Dodatki1"), QStringLiteral("Opis1"), QStringLiteral("lokatio_dodatki"));

    // The filter panel with a surname fragment typed in.
    z.kliknij(baza, QStringLiteral("SpeedButton6"));
    z.znajdz<QLineEdit>(baza, QStringLiteral("nazwisko_s")).setText(QStringLiteral("ska"));
    z.zdjecie(baza, QStringLiteral("lokatio_filtr"));
    z.kliknij(baza, QStringLiteral("BitBtn11"));

    z.kliknij(baza, QStringLiteral("SpeedButton23"));
    z.zdjecie(baza, QStringLiteral("lokatio_lista_gosci"));
    QTest::keyClick(&z.znajdz<QWidget>(baza, QStringLiteral("lista_gosci")), Qt::Key_Escape);

    z.kliknij(baza, QStringLiteral("Button3"));
    z.zdjecie(baza, QStringLiteral("lokatio_wojewodztwa"));
    z.kliknij(baza, QStringLiteral("SpeedButton8"));

    // The consumption of the first stay, then the product list over an empty row.
    z.kliknij(baza, QStringLiteral("SpeedButton12"));
    z.zdjecie(baza, QStringLiteral("lokatio_konsumpcja"));
    auto &tabelka = z.znajdz<QTableWidget>(baza, QStringLiteral("tabelka"));
    tabelka.setCurrentCell(6, 1);
    tabelka.scrollToTop();
    // The grid's double-click signal, as a user's double click gives it: QTest's synthetic one comes
    // without the press before it, and the grid takes it for a press.
    emit tabelka.cellDoubleClicked(6, 1);
    if (!z.znajdz<QWidget>(baza, QStringLiteral("lista_konsumcji")).isVisible())
        Zdjecia::blad(QStringLiteral("Lista konsumpcji nie otworzyła się."));
    z.zdjecie(baza, QStringLiteral("lokatio_lista_konsumpcji"));
    QTest::keyClick(&z.znajdz<QWidget>(baza, QStringLiteral("lista_konsumcji")), Qt::Key_Escape);

    z.kliknij(baza, QStringLiteral("SpeedButton13"));
    z.kliknij(baza, QStringLiteral("SpeedButton26"));
    z.zdjecie(okno(QStringLiteral("kp_f")), QStringLiteral("lokatio_kp"));
    okno(QStringLiteral("kp_f")).hide();

    z.wybierz(baza, QStringLiteral("Definiowaniekonsumcji1"));
    z.zdjecie(okno(QStringLiteral("definicje_f")), QStringLiteral("lokatio_definicje"));
    okno(QStringLiteral("definicje_f")).hide();

    z.kliknij(baza, QStringLiteral("SpeedButton19"));
    z.zdjecie(okno(QStringLiteral("koperta_f")), QStringLiteral("koperta"));
    okno(QStringLiteral("koperta_f")).hide();

    z.wybierz(baza, QStringLiteral("Danefirmy1"));
    z.zdjecie(okno(QStringLiteral("firma_f")), QStringLiteral("firma"));
    okno(QStringLiteral("firma_f")).hide();

    z.kliknij(baza, QStringLiteral("SpeedButton9"));
    z.zdjecie(okno(QStringLiteral("logowania_f")), QStringLiteral("notatnik"));
    okno(QStringLiteral("logowania_f")).hide();

    z.wybierz(baza, QStringLiteral("Historiauruchomie1"));
    z.zdjecie(okno(QStringLiteral("histo_f")), QStringLiteral("historia"));
    okno(QStringLiteral("histo_f")).hide();

    z.wybierz(baza, QStringLiteral("Narzdziaadministratora1"));
    z.zdjecie(okno(QStringLiteral("narzedzia_f")), QStringLiteral("narzedzia"));
    okno(QStringLiteral("narzedzia_f")).hide();
}

// The kitchen: the guest list, the first stay's register, the keypad with two coffees typed.
void kuchnia(Zdjecia &z)
{
    DialogiKuchni dotykowe;
    OknaKuchni okna;
    QWidget &k = okno(QStringLiteral("kuchnia_f"));
    pokazNaSrodku(k);
    z.zdjecie(k, QStringLiteral("kuchnia_goscie"));
    wybierzWiersz(z.znajdz<QAbstractItemView>(k, QStringLiteral("listagosci")), 0);
    z.kliknij(k, QStringLiteral("BitBtn7"));
    wybierzWiersz(z.znajdz<QAbstractItemView>(k, QStringLiteral("produkty")), 1);
    z.zdjecie(k, QStringLiteral("kuchnia_rejestr"));
    z.kliknij(k, QStringLiteral("BitBtn2"));
    z.kliknij(k, QStringLiteral("BitBtn28"));
    z.kliknij(k, QStringLiteral("BitBtn19"));
    z.zdjecie(k, QStringLiteral("kuchnia_ilosc"));
    z.kliknij(k, QStringLiteral("BitBtn16"));
    z.zdjecieDialogu([&] { z.kliknij(k, QStringLiteral("BitBtn30")); }, QStringLiteral("kuchnia_drukowanie"));
}

void klienci(Zdjecia &z)
{
    OknaKlientow okna;
    QWidget &b = okno(QStringLiteral("baza_f"));
    pokazNaSrodku(b);
    z.zdjecie(b, QStringLiteral("klienci"));
    // The personal data of the guest on the form (the first one, Kowalska Anna), found everywhere.
    z.wybierz(b, QStringLiteral("DaneGoscia1"));
    z.zdjecie(okno(QStringLiteral("dane_osobowe_f")), QStringLiteral("klienci_dane_osobowe"));
}

// skrzyniak with two nightly copies in its folder, the newest chosen.
void skrzyniak(Zdjecia &z, ZegarZdjec &zegar)
{
    {
        OknaLokatio lokatio; // lokatio's start writes the copies' configuration, as at the guest house
    }
    FolderZdjec kopie(QStringLiteral("kopie-lokatio"));
    DialogiZdjec dialogi;
    dialogi.folder = kopie.sciezka();
    Tskrzyniak_f o(z.korzen());
    o.otworz();
    z.odczekaj();
    z.kliknij(o, QStringLiteral("zmienFolder"));
    const QDateTime teraz = zegar.chwila;
    for (int dzien : {15, 16}) {
        zegar.chwila = QDateTime(QDate(2026, 12, dzien), QTime(2, 30));
        z.kliknij(o, QStringLiteral("utworzKopie"));
    }
    zegar.chwila = teraz;
    z.zdjecie(o, QStringLiteral("skrzyniak"));
}

// The reservation calendar on today's month, one reservation opened, the month's occupancy.
void kalendor(Zdjecia &z)
{
    OknaKalendora okna(z.korzen());
    QWidget &t = okno(QStringLiteral("terminarz_f"));
    pokazNaSrodku(t);
    t.resize(t.width(), t.height() + 60); // every apartment in view, as on a desktop's larger window
    z.zdjecie(t, QStringLiteral("kalendor"));
    // The cursor to apartment 3 tomorrow, where a reservation begins.
    QWidget &plan = z.znajdz<QWidget>(t, QStringLiteral("plan"));
    plan.setFocus();
    for (Qt::Key k : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right})
        QTest::keyClick(&plan, k);
    // The sample's reservation is there: a plan that shows none would be pictured empty.
    if (const QString opis = z.znajdz<QLabel>(t, QStringLiteral("opisKursora")).text(); opis.endsWith(QLatin1String("wolny")))
        Zdjecia::blad(QStringLiteral("Plan rezerwacji nie pokazuje rezerwacji z próbki (%1).").arg(opis));
    z.zdjecieDialogu([&] { z.wybierz(t, QStringLiteral("Otworz1")); }, QStringLiteral("kalendor_rezerwacja"));
    z.wybierz(t, QStringLiteral("Oblozenie1"));
    QWidget &oblozenie = okno(QStringLiteral("oblozenie_f"));
    if (oblozenie.findChild<QWidget *>(QStringLiteral("brakWykresu")))
        Zdjecia::blad(QStringLiteral("Okno obłożenia nie znalazło biblioteki wykresu."));
    z.zdjecie(oblozenie, QStringLiteral("kalendor_oblozenie"));
}

// Two messages as the programs show them: a failed file operation and a file another desk holds.
void komunikaty(Zdjecia &z)
{
    const QString plik = QDir(z.korzen()).filePath(QStringLiteral("Koszty/12_konsumpcja_vat.dat"));
    z.zdjecieDialogu([&] { pokazBladPliku(Wynik::blad(plik, przyczyny::brakMiejsca(), qt_error_string(ENOSPC))); },
                     QStringLiteral("komunikat_bledu"));
    z.zdjecieDialogu(
        [&] {
            pokazBladPliku(Wynik::blad(QDir(z.korzen()).filePath(QStringLiteral("Dane/umowy_n.dat")),
                                       przyczyny::zajety() +
                                           QStringLiteral(" (Blokadę umowy_n.dat.lck trzyma program lokatio na "
                                                          "komputerze recepcja, proces 4711.)")));
        },
        QStringLiteral("komunikat_zajety"));
}

struct Scenariusz {
    QString nazwa;
    bool pustyKorzen;
    std::function<void(Zdjecia &, ZegarZdjec &)> przebieg;
};

const QList<Scenariusz> &wszystkie()
{
    static const QList<Scenariusz> s = {
        {QStringLiteral("lokatio-start"), true, [](Zdjecia &z, ZegarZdjec &) { lokatioStart(z); }},
        {QStringLiteral("lokatio"), false, [](Zdjecia &z, ZegarZdjec &) { lokatio(z); }},
        {QStringLiteral("kuchnia"), false, [](Zdjecia &z, ZegarZdjec &) { kuchnia(z); }},
        {QStringLiteral("klienci"), false, [](Zdjecia &z, ZegarZdjec &) { klienci(z); }},
        {QStringLiteral("skrzyniak"), false, [](Zdjecia &z, ZegarZdjec &c) { skrzyniak(z, c); }},
        {QStringLiteral("kalendor"), false, [](Zdjecia &z, ZegarZdjec &) { kalendor(z); }},
        {QStringLiteral("komunikaty"), false, [](Zdjecia &z, ZegarZdjec &) { komunikaty(z); }},
    };
    return s;
}

} // namespace

QStringList scenariusze()
{
    QStringList n;
    for (const Scenariusz &s : wszystkie())
        n.append(s.nazwa);
    return n;
}

bool uruchomScenariusz(const QString &nazwa, Zdjecia &z)
{
    for (const Scenariusz &s : wszystkie()) {
        if (s.nazwa != nazwa)
            continue;
        ZegarZdjec zegar;
        if (!z.przygotujKorzen(s.pustyKorzen))
            Zdjecia::blad(QStringLiteral("Nie można przygotować folderu danych."));
        s.przebieg(z, zegar);
        return true;
    }
    return false;
}

} // namespace podrecznik
