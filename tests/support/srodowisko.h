#pragma once
// Test fixtures for the seams and the data tree.
#include "common/uruchamianie.h"
#include "common/zegar.h"

#include <QByteArray>
#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

// A fixed "now"; installs itself for its lifetime.
class StalyZegar : public Zegar {
public:
    explicit StalyZegar(QDateTime chwila = QDateTime(QDate(2008, 3, 5), QTime(12, 0)));
    ~StalyZegar() override;
    QDateTime teraz() const override { return chwila; }
    QDateTime chwila;
};

// Records every program start and shell open instead of doing it; installs itself for its lifetime.
class ZapisUruchomien : public Uruchamianie {
public:
    ZapisUruchomien();
    ~ZapisUruchomien() override;
    bool uruchom(const QString &program, const QStringList &argumenty, const QString &katalog) override;
    bool otworz(const QString &plik) override;
    bool otworzAdres(const QUrl &adres) override;
    QStringList zapis; // "program arg1 arg2 @dir", "open: file" or "adres: url"
    struct Start {
        QString program;
        QStringList argumenty;
        QString katalog;
    };
    QList<Start> starty; // every program start, its arguments one by one
    bool wynik = true;
};

// An environment variable set to `wartosc` for the lifetime of the object (then as it was, or unset).
class ZmiennaSrodowiska {
public:
    ZmiennaSrodowiska(const char *nazwa, const QString &wartosc)
        : m_nazwa(nazwa), m_byla(qEnvironmentVariableIsSet(nazwa)), m_poprzednia(qgetenv(nazwa))
    {
        qputenv(nazwa, wartosc.toLocal8Bit());
    }
    ~ZmiennaSrodowiska() { m_byla ? qputenv(m_nazwa, m_poprzednia) : qunsetenv(m_nazwa); }
    ZmiennaSrodowiska(const ZmiennaSrodowiska &) = delete;
    ZmiennaSrodowiska &operator=(const ZmiennaSrodowiska &) = delete;

private:
    const char *m_nazwa;
    bool m_byla;
    QByteArray m_poprzednia;
};

// The system's search path (PATH) set to `sciezka` for the lifetime of the object.
struct SciezkaSzukania : ZmiennaSrodowiska {
    explicit SciezkaSzukania(const QString &sciezka) : ZmiennaSrodowiska("PATH", sciezka) {}
};

// A temporary data root laid down as the install step lays it (directories spelled as the backup
// configuration spells them); it becomes the current directory for its lifetime.
class DrzewoDanych {
public:
    explicit DrzewoDanych(bool zKatalogami = true);
    ~DrzewoDanych();
    QString korzen() const { return m_dir.path(); }
    QString sciezka(const QString &wzgledna) const; // resolved like the programs resolve it
    QByteArray bajty(const QString &wzgledna) const; // whole file content, empty if missing
    void zapisz(const QString &wzgledna, const QByteArray &bajty) const;
    bool istnieje(const QString &wzgledna) const;

private:
    QTemporaryDir m_dir;
    QString m_poprzedni;
};

// The directories of the data tree, as the install step creates them.
QStringList katalogiDrzewa();

// The text of a PDF as pdftotext lays it out (one string, pages joined); empty when the tool is
// missing or the file cannot be read.
QString tekstPdf(const QString &pdf);

// Runs the event loop with the action started in it; the status the loop ended with, or -1 when the
// action left it running for `ms`.
int petlaPo(const std::function<void()> &akcja, int ms = 15000);

// Runs the event loop until the condition holds (true) or the time is up (false).
bool czekajNa(const std::function<bool()> &warunek, int ms = 5000);

// Where a test run leaves printouts for a person to look at: $LOKATIO_ARTEFAKTY, else "artefakty" beside
// the test programs' directory in the build tree. Created when missing.
QString katalogArtefaktow();
