#pragma once
// Progress of a long file operation (opening, sorting or deleting in a large base): the core reports
// it now and then, whoever started the operation decides whether and how to show it.
#include <QtGlobal>

#include <algorithm>
#include <functional>

// Called with the work done so far and the whole, in the same units; zrobione grows to calosc.
using Postep = std::function<void(qint64 zrobione, qint64 calosc)>;

// Stage nr (from 0) of an operation made of `etapy` equal stages: the stage reports its own progress
// in any units, the whole is reported in thousandths of a stage.
inline Postep etapPostepu(const Postep &postep, int nr, int etapy)
{
    if (!postep)
        return {};
    return [postep, nr, etapy](qint64 zrobione, qint64 calosc) {
        const qint64 czesc = calosc > 0 ? std::clamp<qint64>(zrobione * 1000 / calosc, 0, 1000) : 1000;
        postep(nr * 1000 + czesc, etapy * 1000);
    };
}
