#pragma once
// For the start-up benchmark only: with the environment variable LOKATIO_POMIAR_STARTU set, a program
// reports the first painting of its main window on standard output, as the line
// "pierwsze_malowanie <peak resident memory in kB>", and ends. Without the variable nothing changes.
// Header-only, so that the bare reference window of the benchmark reports the same way.
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <cstdio>

inline void zglaszajPierwszeMalowanie(QWidget &okno)
{
    if (!qEnvironmentVariableIsSet("LOKATIO_POMIAR_STARTU"))
        return;
    struct Obserwator : QObject {
        using QObject::QObject;
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (e->type() == QEvent::Paint) {
                o->removeEventFilter(this);
                // After this paint is done.
                QTimer::singleShot(0, [] {
                    QByteArray szczyt = "0";
                    QFile status(QStringLiteral("/proc/self/status"));
                    if (status.open(QIODevice::ReadOnly))
                        for (const QByteArray &l : status.readAll().split('\n'))
                            if (l.startsWith("VmHWM:"))
                                szczyt = l.mid(6).trimmed().split(' ').value(0);
                    std::printf("pierwsze_malowanie %s\n", szczyt.constData());
                    std::fflush(stdout);
                    QCoreApplication::exit(0);
                });
            }
            return false;
        }
    };
    okno.installEventFilter(new Obserwator(&okno));
}
