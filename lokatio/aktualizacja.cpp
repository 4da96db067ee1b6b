#include "lokatio/aktualizacja.h"

#include "common/plik.h"
#include "common/sciezki.h"

#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

QString aktualizacja::sciezkaPliku(const QString &korzen)
{
    return sciezka(korzen, QStringLiteral("\\Admini\\28.txt"));
}

Wynik aktualizacja::zapisz(const QString &korzen, const QByteArray &tresc)
{
    return plik::zastap(sciezkaPliku(korzen), tresc.left(NajwiekszyPlik));
}

Wynik aktualizacja::czytaj(const QString &korzen, Informacja &informacja)
{
    QStringList linie;
    if (Wynik w = plik::czytajLinie(sciezkaPliku(korzen), linie, NajwiekszyPlik); !w)
        return w;
    informacja = {linie.value(0), linie.value(1), linie.value(2)};
    return Wynik::sukces();
}

QString aktualizacja::komunikat(const QString &zainstalowana, const Informacja &informacja, const QString &witryna)
{
    const QString pobierz = QStringLiteral("\nPobierz aktualną wersje programu ") + informacja.opis;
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

aktualizacja::Polaczenie aktualizacja::stanPolaczenia()
{
    if (!QNetworkInformation::instance() && !QNetworkInformation::loadDefaultBackend())
        return Polaczenie::Nieznane;
    switch (QNetworkInformation::instance()->reachability()) {
    case QNetworkInformation::Reachability::Disconnected:
        return Polaczenie::Brak;
    case QNetworkInformation::Reachability::Unknown:
        return Polaczenie::Nieznane;
    default: // a local network counts, as the check has always counted it
        return Polaczenie::Jest;
    }
}

namespace {
// An error page is no update file, however long it is.
bool bezBledu(const QNetworkReply *odpowiedz)
{
    if (odpowiedz->error() != QNetworkReply::NoError)
        return false;
    const QVariant status = odpowiedz->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    return !status.isValid() || (status.toInt() >= 200 && status.toInt() < 300);
}
} // namespace

PobieranieAktualizacji::PobieranieAktualizacji(QObject *parent)
    : QObject(parent), m_limit(new QTimer(this))
{
    m_limit->setSingleShot(true);
    connect(m_limit, &QTimer::timeout, this, &PobieranieAktualizacji::przekroczonoCzas);
}

PobieranieAktualizacji::~PobieranieAktualizacji()
{
    if (m_odpowiedz) {
        m_odpowiedz->disconnect(this);
        m_odpowiedz->abort();
    }
}

bool PobieranieAktualizacji::pobierz(const QUrl &adres, int limitMs)
{
    if (trwa())
        return false;
    m_tresc.clear();
    m_uciete = false;
    m_poCzasie = false;
    QNetworkRequest zadanie(adres);
    zadanie.setTransferTimeout(limitMs);
    if (!m_siec)
        m_siec = new QNetworkAccessManager(this); // made at the first download, not with the window
    m_odpowiedz = m_siec->get(zadanie);
    connect(m_odpowiedz, &QNetworkReply::readyRead, this, &PobieranieAktualizacji::czytajDane);
    connect(m_odpowiedz, &QNetworkReply::finished, this, &PobieranieAktualizacji::koniecOdpowiedzi);
    m_limit->start(limitMs);
    return true;
}

void PobieranieAktualizacji::czytajDane()
{
    if (m_uciete || !bezBledu(m_odpowiedz))
        return;
    m_tresc += m_odpowiedz->read(aktualizacja::NajwiekszyPlik - m_tresc.size());
    if (m_tresc.size() >= aktualizacja::NajwiekszyPlik) {
        m_uciete = true;
        m_odpowiedz->abort();
    }
}

void PobieranieAktualizacji::przekroczonoCzas()
{
    if (!m_odpowiedz)
        return;
    m_poCzasie = true;
    m_odpowiedz->abort();
}

void PobieranieAktualizacji::koniecOdpowiedzi()
{
    QNetworkReply *odpowiedz = m_odpowiedz;
    m_odpowiedz = nullptr;
    m_limit->stop();
    const bool udane = m_uciete || (!m_poCzasie && bezBledu(odpowiedz));
    if (udane && !m_uciete)
        m_tresc += odpowiedz->read(aktualizacja::NajwiekszyPlik - m_tresc.size());
    odpowiedz->deleteLater();
    emit zakonczone(udane, udane ? m_tresc : QByteArray());
}
