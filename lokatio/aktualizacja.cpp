/*
 * Keeps the update file, turns it into a message, and downloads it through a network library
 * loaded at run time. The aktualizacja functions write the file cut to NajwiekszyPlik, read its
 * first three lines and choose the message. In PobieranieAktualizacji, pobierz resets the state
 * and hands two callbacks to the Pobieracz. czytajDane collects the body up to the size limit, the
 * single-shot timer aborts a slow transfer, and koniecOdpowiedzi emits zakonczone and clears
 * m_trwa. The flags m_trwa, m_uciete, m_poCzasie and m_konczy are shared across these callbacks.
 */
#include "lokatio/aktualizacja.h"

#include "common/plik.h"
#include "common/sciezki.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QTimer>

QString aktualizacja::sciezkaPliku(const QString &korzen)
{
    return sciezka(korzen, QStringLiteral("\\Admini\\28.txt"));
}

Wynik aktualizacja::zapisz(const QString &korzen, const QByteArray &tresc)
{
    // Cutting the content first means the written file holds at most NajwiekszyPlik bytes.
    return plik::zastap(sciezkaPliku(korzen), tresc.left(NajwiekszyPlik));
}

Wynik aktualizacja::czytaj(const QString &korzen, Informacja &informacja)
{
    QStringList linie;
    if (Wynik w = plik::czytajLinie(sciezkaPliku(korzen), linie, NajwiekszyPlik); !w)
        return w;
    // Missing lines read as empty through value(), so a one-line file yields an empty rodzaj and
    // an empty opis.
    informacja = {linie.value(0), linie.value(1), linie.value(2)};
    return Wynik::sukces();
}

QString aktualizacja::komunikat(const QString &zainstalowana, const Informacja &informacja, const QString &witryna)
{
    const QString pobierz = QStringLiteral("\nPobierz aktualną wersje programu ") + informacja.opis;
    // A version mismatch wins whatever rodzaj says: installed "3.1" against a file holding "3.2"
    // and "k" still gives the paid-update message. With equal versions only "k" and "d" give a
    // message.
    if (informacja.wersja != zainstalowana)
        return QStringLiteral("Na stronie ") + witryna + QStringLiteral(" znajduję się nowa, płatna aktualizacja programu.") +
               pobierz;
    if (informacja.rodzaj == QLatin1String("k"))
        return QStringLiteral("Posiadasz aktualną wersje programu.");
    if (informacja.rodzaj == QLatin1String("d"))
        return QStringLiteral("Na stronie ") + witryna +
               QStringLiteral(" znajduję się nowa, darmowa aktualizacja programu.") + pobierz;
    return {};
}

std::unique_ptr<aktualizacja::Pobieracz> aktualizacja::wczytajPobieracz()
{
    // Beside the program, where the build and the installation put it; never looked up elsewhere.
    QLibrary biblioteka(QCoreApplication::applicationDirPath() + QStringLiteral("/" LOKATIO_MODUL_SIECI));
    // resolve gives null when the library or the symbol is absent, which yields an empty pointer.
    // The library stays loaded after biblioteka goes out of scope, because QLibrary's destructor
    // does not unload it.
    auto *utworz = reinterpret_cast<UtworzPobieracz *>(biblioteka.resolve(NazwaUtworzPobieracz));
    return std::unique_ptr<Pobieracz>(utworz ? utworz() : nullptr);
}

PobieranieAktualizacji::PobieranieAktualizacji(QObject *parent)
    : QObject(parent), m_limit(new QTimer(this))
{
    // Single-shot, so each start gives at most one timeout.
    m_limit->setSingleShot(true);
    connect(m_limit, &QTimer::timeout, this, &PobieranieAktualizacji::przekroczonoCzas);
}

PobieranieAktualizacji::~PobieranieAktualizacji() = default; // the transfer goes with its Pobieracz, quietly

aktualizacja::Pobieracz *PobieranieAktualizacji::pobieracz()
{
    // A failed load leaves m_pobieracz empty, so the next call tries to load the library again.
    if (!m_pobieracz)
        m_pobieracz = aktualizacja::wczytajPobieracz();
    return m_pobieracz.get();
}

aktualizacja::Polaczenie PobieranieAktualizacji::stanPolaczenia()
{
    aktualizacja::Pobieracz *p = pobieracz();
    return p ? p->stanPolaczenia() : aktualizacja::Polaczenie::Nieznane;
}

bool PobieranieAktualizacji::pobierz(const QUrl &adres, int limitMs)
{
    // m_trwa stays true until the slots of zakonczone have returned, so a call made from such a
    // slot is refused.
    if (trwa())
        return false;
    m_tresc.clear();
    m_uciete = false;
    m_poCzasie = false;
    m_trwa = true;
    aktualizacja::Pobieracz *p = pobieracz();
    if (!p) { // without the network library nothing can be fetched: a failed download, told as one
        // Queued, so zakonczone(false) arrives after pobierz has returned, through the same path
        // as any failed download. p is null there, so udane is false; the timer is not started.
        QMetaObject::invokeMethod(this, &PobieranieAktualizacji::koniecOdpowiedzi, Qt::QueuedConnection);
        return true;
    }
    p->pobierz(adres, limitMs, [this] { czytajDane(); }, [this] { koniecOdpowiedzi(); });
    m_limit->start(limitMs);
    return true;
}

void PobieranieAktualizacji::czytajDane()
{
    // After the cut or an error nothing more is collected. Only the remaining room is read, e.g.
    // 16384 - 16000 = 384 bytes.
    if (m_uciete || !m_pobieracz->bezBledu())
        return;
    m_tresc += m_pobieracz->czytaj(aktualizacja::NajwiekszyPlik - m_tresc.size());
    if (m_tresc.size() >= aktualizacja::NajwiekszyPlik) {
        m_uciete = true;
        m_pobieracz->przerwij();
    }
}

void PobieranieAktualizacji::przekroczonoCzas()
{
    // A timeout after the download has ended, or with no library loaded, is ignored. Setting
    // m_poCzasie makes the ending count as a failure.
    if (!m_trwa || !m_pobieracz)
        return;
    m_poCzasie = true;
    m_pobieracz->przerwij();
}

void PobieranieAktualizacji::koniecOdpowiedzi()
{
    // m_konczy stops a nested end callback while the slots run; m_trwa stops a second ending of a
    // finished download.
    if (!m_trwa || m_konczy)
        return;
    m_konczy = true;
    m_limit->stop();
    aktualizacja::Pobieracz *p = m_pobieracz.get();
    // A cut body counts as success even though its transfer was aborted. Otherwise success needs
    // no timeout and no transfer error, after which the remaining bytes, up to the limit, are
    // read.
    const bool udane = p && (m_uciete || (!m_poCzasie && p->bezBledu()));
    if (udane && !m_uciete)
        m_tresc += p->czytaj(aktualizacja::NajwiekszyPlik - m_tresc.size());
    // The download is under way until its result has been handled: a message shown meanwhile runs the
    // event loop inside the transfer's own signal, and a new transfer would replace the one on the stack.
    emit zakonczone(udane, udane ? m_tresc : QByteArray());
    m_konczy = false;
    m_trwa = false;
}
