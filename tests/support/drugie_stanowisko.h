#pragma once
// A second desk in a real process: this test program started again, running one test that is skipped
// in a normal run, with the shared data root in an environment variable. The parent hands it orders
// one at a time through small files in the data root and waits until each is done.
#include <QProcess>
#include <QString>
#include <QStringList>

class DrugieStanowisko {
public:
    // Starts `<this program> --gtest_filter=<test>` with zmienna=korzen in its environment.
    DrugieStanowisko(const QString &test, const char *zmienna, const QString &korzen,
                     const QStringList &przedProgramem = {});
    ~DrugieStanowisko(); // tells it to stop and waits

    // Sends an order and waits for the child to report it done (false on timeout or a dead child).
    bool zlec(const QString &polecenie, int czekajMs = 30000);
    // Tells the child to stop; its exit code (or -1) and everything it printed.
    int zakoncz();
    // Kills the child at once, as a power cut or a crash would end a desk.
    void zabij();
    QString wyjscie() const { return m_wyjscie; }

private:
    QString m_korzen;
    QProcess m_proces;
    QString m_wyjscie;
    int m_numer = 0;
    bool m_zakonczony = false;
};

// The child's side: the orders of the parent, one at a time.
class PoleceniaRodzica {
public:
    explicit PoleceniaRodzica(QString korzen) : m_korzen(std::move(korzen)) {}
    // The next order, or an empty text when the parent says stop (or is gone for a minute).
    QString nastepne();
    // Reports the last order done.
    void gotowe();

private:
    QString m_korzen;
    int m_numer = 0;
};

// Both processes wait here until each has arrived (files <nazwa>.<strona> in katalog).
void spotkanie(const QString &katalog, const QString &nazwa, bool rodzic);
