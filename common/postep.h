#pragma once
// Progress of a long file operation (opening, sorting or deleting in a large base): the core reports
// it now and then, whoever started the operation decides whether and how to show it.
#include <QtGlobal>

#include <functional>

// Called with the work done so far and the whole, in the same units (bytes); zrobione grows to calosc.
using Postep = std::function<void(qint64 zrobione, qint64 calosc)>;

// A part of a larger operation: reports its own progress [0, czesc] as [od, od + czesc] of `calosc`.
inline Postep etapPostepu(const Postep &postep, qint64 od, qint64 calosc)
{
    if (!postep)
        return {};
    return [postep, od, calosc](qint64 zrobione, qint64) { postep(qMin(od + zrobione, calosc), calosc); };
}
