#pragma once
// The update check: the update file fetched from the maker's web server and kept as Admini\28.txt, and
// the message it gives for the installed version. The file is only read and shown, never run; only
// its first three lines count (the newest version, "k" or "d", what to download).
#include "common/wynik.h"
#include "lokatio/pobieracz.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

class QTimer;

namespace aktualizacja {

// A longer download or file is cut to this many bytes: three short lines fit many times over.
constexpr qint64 NajwiekszyPlik = 16 * 1024;

QString sciezkaPliku(const QString &korzen); // korzen + "\Admini\28.txt"

struct Informacja {
    QString wersja; // line 1: the newest version, compared exactly (letter case counts)
    QString rodzaj; // line 2: "k" (this is the newest) or "d" (free update)
    QString opis;   // line 3: what to download
};

// Replaces the update file with the downloaded text at once (cut to NajwiekszyPlik).
[[nodiscard]] Wynik zapisz(const QString &korzen, const QByteArray &tresc);
// The first three lines of the update file (missing lines are empty); only its beginning is read.
[[nodiscard]] Wynik czytaj(const QString &korzen, Informacja &informacja);

// The message for the installed version (empty: no message at all).
QString komunikat(const QString &zainstalowana, const Informacja &informacja, const QString &witryna);

} // namespace aktualizacja

// Downloads the update file without blocking the event loop; gives up after a time limit. A body
// longer than NajwiekszyPlik is cut there and the rest is not fetched.
class PobieranieAktualizacji : public QObject {
    Q_OBJECT
public:
    explicit PobieranieAktualizacji(QObject *parent = nullptr);
    ~PobieranieAktualizacji() override;

    // Starts the download; false (and nothing done) while another one is under way, which lasts until
    // the slots of zakonczone have returned.
    bool pobierz(const QUrl &adres, int limitMs);
    bool trwa() const { return m_trwa; }
    QTimer *limit() const { return m_limit; }
    // The time limit ran out: the download is given up as failed.
    void przekroczonoCzas();
    // The system's view of the network (Nieznane when the network library cannot be loaded).
    aktualizacja::Polaczenie stanPolaczenia();

signals:
    // Once per download: success with the (possibly cut) body, or failure.
    void zakonczone(bool udane, const QByteArray &tresc);

private:
    aktualizacja::Pobieracz *pobieracz();
    void czytajDane();
    void koniecOdpowiedzi();

    std::unique_ptr<aktualizacja::Pobieracz> m_pobieracz; // loaded at the first need
    bool m_trwa = false;
    QTimer *m_limit;
    QByteArray m_tresc;
    bool m_uciete = false;   // the body reached NajwiekszyPlik and the rest was dropped
    bool m_poCzasie = false; // the time limit ran out
    bool m_konczy = false;   // zakonczone is being emitted
};
