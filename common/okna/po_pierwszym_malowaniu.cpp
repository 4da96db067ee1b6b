#include "common/okna/po_pierwszym_malowaniu.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

PoPierwszymMalowaniu::PoPierwszymMalowaniu(const QWidget &okno, std::function<void()> zrob)
    : m_okno(okno), m_zrob(std::move(zrob))
{
    QCoreApplication::instance()->installEventFilter(this);
}

PoPierwszymMalowaniu::~PoPierwszymMalowaniu() { przestanObserwowac(); }

void PoPierwszymMalowaniu::teraz()
{
    if (!m_zrob)
        return;
    przestanObserwowac();
    // Taken out first: the work may ask for itself again (a window it makes calls back).
    const std::function<void()> zrob = std::exchange(m_zrob, nullptr);
    zrob();
}

void PoPierwszymMalowaniu::anuluj()
{
    przestanObserwowac();
    m_zrob = nullptr;
}

void PoPierwszymMalowaniu::przestanObserwowac()
{
    if (m_obserwuje && QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
    m_obserwuje = false;
}

bool PoPierwszymMalowaniu::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    switch (zdarzenie->type()) {
    case QEvent::Paint:
        // An event of low priority: handled after whatever else was waiting when the painting ended.
        if (obiekt == &m_okno)
            QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::LowEventPriority);
        break;
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::Close:
        teraz();
        break;
    default:
        break;
    }
    return false;
}

void PoPierwszymMalowaniu::customEvent(QEvent *) { teraz(); }
