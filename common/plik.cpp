#include "common/plik.h"

#include "common/cp1250.h"
#include "common/mapa_pliku.h"
#include "common/sciezki.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QLockFile>
#include <QThread>
#include <QSaveFile>

#include <optional>

#include <sys/stat.h>
#include <cerrno>
#include <cstring>
#include <time.h>

namespace plik {

namespace {
qint64 ns(const timespec &t) { return qint64(t.tv_sec) * 1000000000 + t.tv_nsec; }
Znacznik znacznikZ(const struct stat &st)
{
    return {qint64(st.st_size), ns(st.st_mtim), ns(st.st_ctim), quint64(st.st_ino), quint64(st.st_dev)};
}
} // namespace

struct Rekordy::Pamiec {
    std::unique_ptr<MapaPliku> mapa;
    QByteArray kopia;
};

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
    Zapis z(s, Zapis::Atomowo);
    z.dopisz(zawartosc);
    return z.zakoncz();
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

Wynik zapiszWprost(const QString &s, QByteArrayView zawartosc)
{
    Zapis z(s, Zapis::Wprost);
    z.dopisz(zawartosc);
    return z.zakoncz();
}

struct Zapis::Dane {
    QString sciezka;
    std::unique_ptr<QFileDevice> plik;
    std::optional<Wynik> blad;
};

Zapis::Zapis(const QString &s, Tryb tryb) : m_dane(std::make_unique<Dane>())
{
    m_dane->sciezka = s;
    if (tryb == Atomowo)
        m_dane->plik = std::make_unique<QSaveFile>(rozwiaz(s));
    else
        m_dane->plik = std::make_unique<QFile>(rozwiaz(s));
    if (!m_dane->plik->open(QIODevice::WriteOnly | QIODevice::Truncate))
        m_dane->blad = blad(s, *m_dane->plik);
}

Zapis::~Zapis()
{
    if (auto *z = qobject_cast<QSaveFile *>(m_dane->plik.get()); z && z->isOpen())
        z->cancelWriting();
}

void Zapis::dopisz(QByteArrayView bajty)
{
    if (!m_dane->blad && m_dane->plik->write(bajty.data(), bajty.size()) != bajty.size())
        m_dane->blad = blad(m_dane->sciezka, *m_dane->plik);
}

Wynik Zapis::zakoncz()
{
    if (m_dane->blad)
        return *m_dane->blad;
    auto *z = qobject_cast<QSaveFile *>(m_dane->plik.get());
    if (z ? !z->commit() : !m_dane->plik->flush())
        return blad(m_dane->sciezka, *m_dane->plik);
    if (!z)
        m_dane->plik->close();
    return Wynik::sukces();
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

Wynik czytajWszystkie(const QString &s, int rozmiar, Rekordy &rekordy, Znacznik *odczytany)
{
    QFile f(rozwiaz(s));
    if (Wynik w = otworz(f, s, QIODevice::ReadOnly | QIODevice::Unbuffered); !w)
        return w;
    struct stat st {};
    if (::fstat(f.handle(), &st) != 0)
        return Wynik::blad(s, QString::fromLocal8Bit(strerror(errno)));
    if (odczytany)
        *odczytany = znacznikZ(st);
    const qint64 dlugosc = st.st_size;
    auto pamiec = std::make_shared<Rekordy::Pamiec>();
    pamiec->mapa = MapaPliku::mapuj(f.handle(), dlugosc);
    const char *dane = nullptr;
    qint64 przeczytane = 0;
    if (pamiec->mapa) {
        dane = pamiec->mapa->dane();
        przeczytane = dlugosc;
    } else {
        // Read to the end: the file may have grown since its size was asked.
        pamiec->kopia.resize(dlugosc);
        for (;;) {
            if (przeczytane == pamiec->kopia.size())
                pamiec->kopia.resize(przeczytane + qMax<qint64>(przeczytane / 2, 1 << 16));
            const qint64 n = f.read(pamiec->kopia.data() + przeczytane, pamiec->kopia.size() - przeczytane);
            if (n < 0)
                return blad(s, f);
            if (n == 0)
                break;
            przeczytane += n;
        }
        pamiec->kopia.truncate(przeczytane);
        dane = pamiec->kopia.constData();
    }
    rekordy.m_pamiec = std::move(pamiec);
    rekordy.m_dane = dane;
    rekordy.m_dlugosc = przeczytane;
    rekordy.m_rozmiar = rozmiar;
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

Wynik czytajLinie(const QString &s, QStringList &linie, qint64 najwyzejBajtow)
{
    QFile f(rozwiaz(s));
    if (Wynik w = otworz(f, s, QIODevice::ReadOnly); !w)
        return w;
    const QByteArray b = najwyzejBajtow < 0 ? f.readAll() : f.read(najwyzejBajtow);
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

Rekordy::Rekordy(QByteArray bajty, int rozmiar) : m_rozmiar(rozmiar)
{
    auto pamiec = std::make_shared<Pamiec>();
    pamiec->kopia = std::move(bajty);
    m_dane = pamiec->kopia.constData();
    m_dlugosc = pamiec->kopia.size();
    m_pamiec = std::move(pamiec);
}

QList<QByteArray> Rekordy::lista() const
{
    QList<QByteArray> l;
    l.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        l.append((*this)[i].toByteArray());
    return l;
}

bool Rekordy::mapowane() const { return m_pamiec && m_pamiec->mapa; }

bool Rekordy::uszkodzone() const { return mapowane() && m_pamiec->mapa->uszkodzona(); }

bool znacznik(const QString &s, Znacznik &z)
{
    struct stat st {};
    if (::stat(QFile::encodeName(rozwiaz(s)).constData(), &st) != 0)
        return false;
    z = znacznikZ(st);
    return true;
}

qint64 terazNs()
{
    timespec t {};
    clock_gettime(CLOCK_REALTIME, &t);
    return ns(t);
}

Wynik PamiecRekordow::odswiez(const QString &s, int rozmiar)
{
    Znacznik teraz;
    if (plik::znacznik(s, teraz) && s == m_sciezka && rozmiar == m_rekordy.rozmiarRekordu() && !m_rekordy.uszkodzone()) {
        const bool tenSam = teraz.wezel == m_znacznik.wezel && teraz.urzadzenie == m_znacznik.urzadzenie &&
                            teraz.rozmiar == m_znacznik.rozmiar;
        if (m_rekordy.mapowane() ? tenSam : teraz == m_znacznik && m_pewne) {
            m_znacznik = teraz;
            return Wynik::sukces();
        }
    }
    zapomnij();
    const qint64 poczatek = terazNs();
    Rekordy r;
    Znacznik odczytany;
    if (Wynik w = czytajWszystkie(s, rozmiar, r, &odczytany); !w)
        return w;
    Znacznik po;
    m_sciezka = s;
    m_rekordy = std::move(r);
    m_znacznik = odczytany;
    // A copy is trusted only when the file had not changed for a while before it was read, and the
    // name still gives the same, unchanged file after it.
    m_pewne = plik::znacznik(s, po) && po == odczytany && odczytany.zmiana < poczatek - ZiarnoCzasuNs;
    return Wynik::sukces();
}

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
