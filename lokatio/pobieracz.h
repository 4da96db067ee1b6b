#pragma once
// The network side of the update download. It lives in a library of its own (lokatio/siec), loaded at
// the first download: Qt's network stack, with the Kerberos and proxy libraries it brings, is then not
// loaded at every start of the program.
#include <QByteArray>
#include <QUrl>

#include <functional>
#include <memory>

namespace aktualizacja {

enum class Polaczenie { Brak, Jest, Nieznane };

// One HTTP GET at a time.
class Pobieracz {
public:
    virtual ~Pobieracz() = default;
    // Starts fetching `adres`; the transfer gives up after `limitMs` without data. `gotowe` is called
    // whenever a part of the body can be read, `koniec` once when the transfer has ended in any way
    // (within przerwij() too). Nothing is called after the Pobieracz is destroyed.
    virtual void pobierz(const QUrl &adres, int limitMs, std::function<void()> gotowe,
                         std::function<void()> koniec) = 0;
    // Up to `najwiecej` bytes of the body received so far.
    virtual QByteArray czytaj(qint64 najwiecej) = 0;
    // No transfer error so far and, once known, an HTTP status of success: an error page is no body.
    virtual bool bezBledu() const = 0;
    virtual void przerwij() = 0;
    // The system's view of the network: Brak only when it knows the computer is not connected.
    virtual Polaczenie stanPolaczenia() = 0;
};

// Loads the library and makes a Pobieracz; nothing when the library cannot be loaded.
std::unique_ptr<Pobieracz> wczytajPobieracz();

// The library's one entry point, an extern "C" function of this type and name.
using UtworzPobieracz = Pobieracz *();
inline constexpr char NazwaUtworzPobieracz[] = "lokatio_utworz_pobieracz";

} // namespace aktualizacja
