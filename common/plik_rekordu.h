#pragma once
// The store of a file that holds one record: company data, print settings, fonts, envelope defaults,
// cash-document numbering, the network setting, the identifier counter. One store for all of them: it
// owns the path, reads record 0 and decodes it, writes the file as a whole (atomically), creates it with
// its default when missing, and changes it under its lock as an operation on what is on disk now.
//
// A record type T says how it is stored: T::Rozmiar bytes, T::zBajtow(bytes) decodes (bytes missing at
// the end read as zero), t.doBajtow() encodes a whole record.
#include "common/blokada_pliku.h"
#include "common/plik.h"
#include "common/sciezki.h"
#include "common/wynik.h"

#include <QByteArray>
#include <QString>
#include <concepts>

template <class T>
concept RekordPliku = requires(const T &t, const QByteArray &b) {
    { T::Rozmiar } -> std::convertible_to<int>;
    { T::zBajtow(b) } -> std::same_as<T>;
    { t.doBajtow() } -> std::same_as<QByteArray>;
};

template <RekordPliku T> class PlikRekordu {
public:
    explicit PlikRekordu(QString sciezka) : m_sciezka(std::move(sciezka)) {}

    const QString &sciezka() const { return m_sciezka; }
    bool istnieje() const { return ::istnieje(m_sciezka); }

    // The record; a missing file, or one shorter than a record, is an error.
    WynikZ<T> czytaj() const
    {
        QByteArray b;
        if (Wynik w = plik::czytaj(m_sciezka, T::Rozmiar, 0, b); !w)
            return w;
        return T::zBajtow(b);
    }
    // The record, or `brak` when there is no file (which is no error).
    WynikZ<T> czytajLub(const T &brak) const
    {
        if (!istnieje())
            return brak;
        return czytaj();
    }
    // Replaces the file with the one record; a failure leaves the old file.
    Wynik zapisz(const T &t) const { return plik::zastap(m_sciezka, t.doBajtow()); }
    // Creates the file holding `domyslny` when it is missing; an existing file is never touched.
    Wynik utworzGdyBrak(const T &domyslny) const { return plik::utworzGdyBrak(m_sciezka, domyslny.doBajtow()); }

    // Under the file's lock: reads the record, lets `zmiana` change it (a failure it returns leaves the
    // file as it is) and writes it back. Gives the record as read; desks that change the file at once
    // each get their own.
    template <class Zmiana> WynikZ<T> zmien(Zmiana &&zmiana) const
    {
        BlokadaPliku blokada(m_sciezka);
        if (!blokada.wziete())
            return blokada.blad(m_sciezka);
        WynikZ<T> przed = czytaj();
        if (!przed)
            return przed;
        T po = *przed;
        if (Wynik w = zmiana(po); !w)
            return w;
        if (Wynik w = zapisz(po); !w)
            return w;
        return przed;
    }

private:
    QString m_sciezka;
};
