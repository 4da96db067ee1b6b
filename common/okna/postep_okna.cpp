/*
 * Shows a window-modal progress dialog for a long operation, but only once the operation has
 * outlasted the shared threshold. funkcja hands out a callback bound to this object. Each call to
 * krok first checks the time since construction; once past the threshold, it builds the dialog and
 * from then on sets its value on a 0..1000 scale.
 */
#include "common/okna/postep_okna.h"

#include "common/sciezki.h"

#include <QFileInfo>
#include <QProgressDialog>

#include <algorithm>
#include <atomic>

namespace {
std::atomic<int> g_prog{1000};
constexpr int Skala = 1000;
} // namespace

void PostepOkna::ustawProg(int ms) { g_prog = ms; }

PostepOkna::PostepOkna(QWidget *rodzic, QString opis) : m_rodzic(rodzic), m_opis(std::move(opis)) { m_czas.start(); }

PostepOkna::~PostepOkna() { delete m_okno.data(); }

Postep PostepOkna::funkcja()
{
    return [this](qint64 zrobione, qint64 calosc) { krok(zrobione, calosc); };
}

// For example, 3 of 12 done gives 3*1000/12 = 250. A calosc of 0 or less gives 0, and out-of-range
// results are clamped to 0..1000.
void PostepOkna::krok(qint64 zrobione, qint64 calosc)
{
    if (!m_okno) {
        if (m_czas.elapsed() < g_prog.load())
            return;
        m_okno = new QProgressDialog(m_opis, QString(), 0, Skala, m_rodzic);
        m_okno->setObjectName(QStringLiteral("postep"));
        m_okno->setWindowTitle(QStringLiteral("Proszę czekać"));
        m_okno->setAccessibleName(m_opis);
        m_okno->setWindowModality(Qt::WindowModal);
        m_okno->setMinimumDuration(0);
        m_okno->setAutoClose(false);
        m_okno->setAutoReset(false);
        m_okno->show();
    }
    // Modal: setting the value lets the dialog paint while the work goes on.
    m_okno->setValue(calosc > 0 ? int(std::clamp<qint64>(zrobione * Skala / calosc, 0, Skala)) : 0);
}

QString opisPostepu(const QString &czynnosc, const QString &sciezkaPliku)
{
    return czynnosc + QStringLiteral(" ") + QFileInfo(rozwiaz(sciezkaPliku)).fileName() + QStringLiteral("…");
}
