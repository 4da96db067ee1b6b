#pragma once
// The stay as the form edits it and as everything that bills, prints or exchanges it reads it: the
// settlement, the cash slips, the envelope, the guest exchange and the record written back.
//
// The texts are the form's (uncut; cut to their fields only when stored). The number of nights and the
// total follow from the dates and the price at every change, by the rules of the form:
// - both dates given: the nights value is the day-number difference and "Ile nocy" shows it; the
//   departure date empty: "Ile nocy" is empty (the nights value stays that of the last complete pair;
//   before any pair it is 0, so a price typed first totals 0.00, never a negative amount);
// - a price given: "Razem" is nights value × the price as it will be stored, "%8.2f".
// The price has one rule everywhere: its text read wholly as a number ("189..99", letters: 0), rounded
// to the two decimals it is stored with; so the form, the printouts and the file agree.
#include "common/gosc.h"
#include "common/rekord_pobytu.h"

#include <QString>
#include <array>

class Pobyt {
public:
    using Pole = RekordPobytu::Pole;

    Pobyt() = default;
    // A record as read: its texts, the nights and the total computed from them.
    static Pobyt zRekordu(const QByteArray &rekord);

    const QString &tekst(Pole p) const { return m_teksty[p]; }
    // Sets a field and computes what follows from it.
    void ustaw(Pole p, const QString &t);
    const QString &identyfikator() const { return m_teksty[RekordPobytu::Id]; }
    bool wolny() const { return m_teksty[RekordPobytu::Nazwisko].isEmpty(); } // no surname: a free apartment

    double noce() const { return m_noce; }
    // The price as it will be stored, and its stored text ("  150.00").
    double cena() const;
    QString cenaDoZapisu() const;
    // The price text a printout shows: the form's text when it is wholly a number (as typed, "150"),
    // otherwise the price as it will be stored ("    0.00"), never a damaged text beside a total of 0.
    QString cenaDoWydruku() const;
    // The lodging total as the form shows it, as a number.
    double razem() const;
    // "Cena" as it will be stored (what saving and "Zapamiętaj wpis" do on the form).
    void normalizujCene() { ustaw(RekordPobytu::Cena, cenaDoZapisu()); }

    // The record: the fields over `podstawa` (the record as last read; zero bytes for a new entry), each
    // cut to its capacity, the price as stored.
    QByteArray doRekordu(const QByteArray &podstawa = {}) const;
    // The same without touching the price: what check-out archives ("the price as typed").
    QByteArray doRekorduJakWpisano(const QByteArray &podstawa = {}) const;

    // The guest's seven texts (guest record order) and taking them from a guest.
    Gosc gosc() const;
    void ustawGoscia(const Gosc &g);

private:
    void przelicz();

    std::array<QString, RekordPobytu::LiczbaPol> m_teksty;
    double m_noce = 0;
};
