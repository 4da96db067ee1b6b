#pragma once
// Clock seam: the programs ask this for "now", tests fix it.
#include <QDateTime>

class Zegar {
public:
    virtual ~Zegar() = default;
    virtual QDateTime teraz() const = 0;
};

Zegar &zegar();
void ustawZegar(Zegar *z); // nullptr restores the system clock

// A time in the long time format of the clocks and the run history ("14:05:09").
QString tekstCzasu(const QTime &czas);
