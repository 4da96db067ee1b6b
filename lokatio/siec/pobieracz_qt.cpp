// The update download over Qt Network, built as the library lokatio loads at its first download.
#include "lokatio/pobieracz.h"

#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

// Holds at most one download at a time. Each new download or the destructor first lets the
// previous reply go, so a single reply pointer is all the state there is.
class PobieraczQt final : public aktualizacja::Pobieracz {
public:
    ~PobieraczQt() override { zwolnijOdpowiedz(); }

    void pobierz(const QUrl &adres, int limitMs, std::function<void()> gotowe, std::function<void()> koniec) override
    {
        // Releasing the old reply first stops its readyRead/finished from reaching the new
        // download's callbacks.
        zwolnijOdpowiedz();
        QNetworkRequest zadanie(adres);
        zadanie.setTransferTimeout(limitMs);
        m_odpowiedz = m_siec.get(zadanie);
        // The reply is the context object, so both callbacks stop being called once the reply is
        // disconnected or deleted.
        QObject::connect(m_odpowiedz, &QNetworkReply::readyRead, m_odpowiedz, std::move(gotowe));
        QObject::connect(m_odpowiedz, &QNetworkReply::finished, m_odpowiedz, std::move(koniec));
    }

    QByteArray czytaj(qint64 najwiecej) override { return m_odpowiedz ? m_odpowiedz->read(najwiecej) : QByteArray(); }

    bool bezBledu() const override
    {
        if (!m_odpowiedz || m_odpowiedz->error() != QNetworkReply::NoError)
            return false;
        const QVariant status = m_odpowiedz->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // A reply with no HTTP status (a non-HTTP scheme) counts as good when Qt saw no error;
        // with a status, only 2xx passes: 204 is true, 404 is false.
        return !status.isValid() || (status.toInt() >= 200 && status.toInt() < 300);
    }

    void przerwij() override
    {
        if (m_odpowiedz)
            m_odpowiedz->abort();
    }

    aktualizacja::Polaczenie stanPolaczenia() override
    {
        using aktualizacja::Polaczenie;
        // The default backend is loaded on first use; without one the state stays unknown.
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

private:
    // The reply of the last download goes quietly: it calls nothing after this.
    void zwolnijOdpowiedz()
    {
        if (!m_odpowiedz)
            return;
        // Disconnecting before abort matters: abort emits finished, which would otherwise still
        // call the old koniec.
        m_odpowiedz->disconnect();
        m_odpowiedz->abort();
        // Deferred deletion keeps the reply alive in case it is still inside one of its own
        // signals.
        m_odpowiedz->deleteLater();
        m_odpowiedz = nullptr;
    }

    QNetworkAccessManager m_siec;
    QNetworkReply *m_odpowiedz = nullptr;
};

} // namespace

// Returns a new instance that the caller owns; extern "C" keeps the symbol name unmangled so the
// loader can look it up.
extern "C" Q_DECL_EXPORT aktualizacja::Pobieracz *lokatio_utworz_pobieracz() { return new PobieraczQt; }
