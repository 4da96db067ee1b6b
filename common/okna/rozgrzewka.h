#pragma once
// A program's start on two cores. Before its first painting a program waits for two pieces of work
// that do not depend on it: the system's font configuration (some 8 ms: its files parsed, the font
// caches mapped) and the Polish collation (1-3 ms: ICU's data). Both are kept process-wide by their
// libraries, so doing them once on a thread of their own, while Qt starts and the windows are made,
// leaves the main thread only their lookup.
#include <thread>

class RozgrzewkaStartu {
public:
    // Call first thing in main(), before the QApplication is made.
    RozgrzewkaStartu();
    // Waits for the thread (it is long done by then).
    ~RozgrzewkaStartu();

    RozgrzewkaStartu(const RozgrzewkaStartu &) = delete;
    RozgrzewkaStartu &operator=(const RozgrzewkaStartu &) = delete;

private:
    std::thread m_watek;
};
