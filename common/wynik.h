#pragma once
// Result of a file operation: checked at once by the caller; a failure carries the file, the cause in
// Polish and the system's own text as a detail. A result is never dropped unread: the type is nodiscard.
// WynikZ<T> is the result of an operation that gives a value: the value on success, the failure otherwise.
#include <QString>

#include <optional>
#include <type_traits>
#include <utility>

struct [[nodiscard]] Wynik {
    bool ok = true;
    QString plik;      // the file the operation failed on
    QString powod;     // the cause, in Polish (one of the texts below, or the caller's own)
    QString szczegoly; // the system's own text, shown only as a detail

    static Wynik sukces() { return {}; }
    static Wynik blad(const QString &plik, const QString &powod, const QString &szczegoly = {})
    {
        return {false, plik, powod, szczegoly};
    }
    explicit operator bool() const { return ok; }
};

template <class T> class [[nodiscard]] WynikZ : public Wynik {
public:
    WynikZ(T wartosc) : m_wartosc(std::move(wartosc)) {}
    // A failure; a success handed over this way carries a default value.
    WynikZ(Wynik w) : Wynik(std::move(w))
    {
        if constexpr (std::is_default_constructible_v<T>)
            if (ok)
                m_wartosc.emplace();
    }

    bool maWartosc() const { return m_wartosc.has_value(); }
    // The value; only on success.
    const T &wartosc() const & { return *m_wartosc; }
    T &wartosc() & { return *m_wartosc; }
    T &&wartosc() && { return std::move(*m_wartosc); }
    const T &operator*() const & { return *m_wartosc; }
    T &operator*() & { return *m_wartosc; }
    T &&operator*() && { return std::move(*m_wartosc); }
    const T *operator->() const { return &*m_wartosc; }
    T *operator->() { return &*m_wartosc; }
    // The value on success, `inna` on a failure.
    T wartoscLub(T inna) const & { return m_wartosc ? *m_wartosc : std::move(inna); }
    // The failure alone, to hand on to a caller expecting another value (or none).
    const Wynik &wynik() const { return *this; }

private:
    std::optional<T> m_wartosc;
};

// The common causes of a file error, as the message names them.
namespace przyczyny {
QString brakPliku();      // "Nie znaleziono pliku lub katalogu."
QString brakKatalogu();   // "Nie znaleziono katalogu pliku."
QString brakUprawnien();  // "Brak uprawnień do pliku lub katalogu."
QString brakMiejsca();    // "Brak miejsca na dysku."
QString zaKrotki();       // "Plik jest krótszy niż oczekiwany rekord."
QString zajety();         // "Plik jest zajęty przez inny program lub inne stanowisko; spróbuj ponownie."
QString inna();           // "Nie udało się odczytać lub zapisać pliku."
QString tylkoDoOdczytu(); // "Dysk lub katalog jest tylko do odczytu."
QString bladZapisu();     // "Błąd zapisu na dysk: ..." (the disk did not take or confirm the data)
QString bladOdczytu();    // "Błąd odczytu z dysku: ..."
} // namespace przyczyny

// The one mapping of a system error number (errno) to its cause in Polish, for every store and the
// lock. zapis: the number came from writing, syncing, renaming or closing after writing (an I/O error
// is then a failed write), not from reading. A missing file whose directory is missing too is named so.
QString przyczynaKodu(const QString &sciezka, int kod, bool zapis);
// A failed system call on the file: its cause in Polish, the system's own text as a detail.
Wynik bladSystemu(const QString &sciezka, int kod, bool zapis);

// The cause of a failed operation on the file, from the system's text of the failure and what is on
// disk now: a missing file or directory, no permission, a full disk, a file in use; otherwise inna().
QString przyczynaBledu(const QString &sciezka, const QString &tekstSystemu);

// The text of the standard file-error message: a Polish notice naming the file and the cause, with the
// system's text as a detail.
QString trescBleduPliku(const Wynik &w);
