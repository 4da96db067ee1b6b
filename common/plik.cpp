#include "common/plik.h"

#include "common/cp1250.h"
#include "common/sciezki.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QLockFile>
#include <QThread>
#include <QSaveFile>

namespace plik {

Wynik blad(const QString &sciezka, const QFileDevice &f)
{
    return Wynik::blad(sciezka, przyczynaBledu(sciezka, f.errorString()), f.errorString());
}

namespace {
Wynik zaKrotki(const QString &sciezka) { return Wynik::blad(sciezka, przyczyny::zaKrotki()); }

Wynik otworz(QFile &f, const QString &sciezka, QIODevice::OpenMode tryb)
{
    if (!QFileInfo(f.fileName()).isFile())
        return Wynik::blad(sciezka, przyczyny::brakPliku());
    if (!f.open(tryb))
        return blad(sciezka, f);
    return Wynik::sukces();
}
} // namespace

Wynik zastap(const QString &s, const QByteArray &zawartosc)
{
    QSaveFile f(rozwiaz(s));
    if (!f.open(QIODevice::WriteOnly))
        return blad(s, f);
    if (f.write(zawartosc) != zawartosc.size()) {
        const Wynik w = blad(s, f);
        f.cancelWriting();
        return w;
    }
    if (!f.commit())
        return blad(s, f);
    return Wynik::sukces();
}

Wynik zastapRekordami(const QString &s, const QList<QByteArray> &rekordy)
{
    QByteArray wszystko;
    qsizetype razem = 0;
    for (const QByteArray &r : rekordy)
        razem += r.size();
    wszystko.reserve(razem);
    for (const QByteArray &r : rekordy)
        wszystko.append(r);
    return zastap(s, wszystko);
}

Wynik liczba(const QString &s, int rozmiar, qint64 &ile)
{
    QFile f(rozwiaz(s));
    if (Wynik w = otworz(f, s, QIODevice::ReadOnly); !w)
        return w;
    ile = f.size() / rozmiar;
    return Wynik::sukces();
}

Wynik czytaj(const QString &s, int rozmiar, qint64 k, QByteArray &rekord)
{
    QFile f(rozwiaz(s));
    if (Wynik w = otworz(f, s, QIODevice::ReadOnly); !w)
        return w;
    if (k < 0 || !f.seek(k * rozmiar))
        return zaKrotki(s);
    QByteArray r = f.read(rozmiar);
    if (r.size() != rozmiar)
        return r.isEmpty() && f.error() != QFileDevice::NoError ? blad(s, f) : zaKrotki(s);
    rekord = std::move(r);
    return Wynik::sukces();
}

Wynik czytajWszystkie(const QString &s, int rozmiar, QList<QByteArray> &rekordy)
{
    QFile f(rozwiaz(s));
    if (Wynik w = otworz(f, s, QIODevice::ReadOnly); !w)
        return w;
    const QByteArray wszystko = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return blad(s, f);
    const qint64 n = wszystko.size() / rozmiar;
    rekordy.clear();
    rekordy.reserve(n);
    for (qint64 i = 0; i < n; ++i)
        rekordy.append(wszystko.mid(i * rozmiar, rozmiar));
    return Wynik::sukces();
}

Wynik zapisz(const QString &s, int rozmiar, qint64 k, const QByteArray &rekord)
{
    QFile f(rozwiaz(s));
    if (Wynik w = otworz(f, s, QIODevice::ReadWrite); !w)
        return w;
    QByteArray r = rekord.left(rozmiar);
    r.resize(rozmiar, '\0');
    if (k < 0 || k > f.size() / rozmiar || !f.seek(k * rozmiar))
        return zaKrotki(s);
    if (f.write(r) != rozmiar || !f.flush())
        return blad(s, f);
    return Wynik::sukces();
}

Wynik dopisz(const QString &s, int rozmiar, const QByteArray &rekord)
{
    qint64 n = 0;
    if (Wynik w = liczba(s, rozmiar, n); !w)
        return w;
    return zapisz(s, rozmiar, n, rekord);
}

Wynik utworzGdyBrak(const QString &s, const QByteArray &domyslna)
{
    if (QFileInfo::exists(rozwiaz(s)))
        return Wynik::sukces();
    return zastap(s, domyslna);
}

QByteArray tekstDoBajtow(const QStringList &linie)
{
    QByteArray b;
    for (const QString &l : linie) {
        b.append(doCp1250(l));
        b.append("\r\n");
    }
    return b;
}

Wynik czytajLinie(const QString &s, QStringList &linie)
{
    QFile f(rozwiaz(s));
    if (Wynik w = otworz(f, s, QIODevice::ReadOnly); !w)
        return w;
    const QByteArray b = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return blad(s, f);
    linie.clear();
    qsizetype poczatek = 0;
    while (poczatek < b.size()) {
        qsizetype koniec = b.indexOf('\n', poczatek);
        const bool ostatnia = koniec < 0;
        if (ostatnia)
            koniec = b.size();
        qsizetype dl = koniec - poczatek;
        if (dl > 0 && b[koniec - 1] == '\r')
            --dl;
        linie.append(zCp1250(b.constData() + poczatek, dl));
        poczatek = koniec + 1;
    }
    return Wynik::sukces();
}

Wynik zapiszLinie(const QString &s, const QStringList &linie) { return zastap(s, tekstDoBajtow(linie)); }

} // namespace plik

struct BlokadaPliku::Dane {
    QLockFile blokada;
    explicit Dane(const QString &s) : blokada(s) {}
};

BlokadaPliku::BlokadaPliku(const QString &s, int czekajMs) : m_dane(new Dane(rozwiaz(s) + QStringLiteral(".lck")))
{
    m_dane->blokada.setStaleLockTime(30000);
    // Asked for in short steps: a rewrite holds the lock only briefly, and short steps find the gap
    // between two rewrites where the lock's own growing waits could miss it.
    QElapsedTimer czas;
    czas.start();
    while (!(m_wziete = m_dane->blokada.tryLock(0))) {
        m_zajeta = m_dane->blokada.error() == QLockFile::LockFailedError;
        if (!m_zajeta || czas.elapsed() >= czekajMs)
            break;
        QThread::msleep(5);
    }
}

Wynik BlokadaPliku::blad(const QString &s) const
{
    if (m_zajeta)
        return Wynik::blad(s, przyczyny::zajety());
    // The lock file could not be made beside the file: its directory is missing or closed to us.
    const bool katalog = QFileInfo(rozwiaz(s)).absoluteDir().exists();
    return Wynik::blad(s, katalog ? przyczyny::brakUprawnien() : przyczyny::brakPliku(),
                       QStringLiteral("blokada %1.lck").arg(QFileInfo(rozwiaz(s)).fileName()));
}

BlokadaPliku::~BlokadaPliku()
{
    if (m_wziete)
        m_dane->blokada.unlock();
    delete m_dane;
}
