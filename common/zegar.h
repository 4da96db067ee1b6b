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
