/*
 * Implements Dialogi for unattended runs, so browser code that asks the user can be driven without
 * a person at the screen.
 */
#pragma once
// The benchmarks' dialogs: every question answered with Yes, every notice silent, errors to stderr.
#include "common/okna/dialogi.h"

#include <cstdio>

class OdpowiedziTak : public Dialogi {
public:
    bool pytanie(const QString &) override { return true; }
    bool pytanieZTytulem(const QString &, const QString &) override { return true; }
    void informacja(const QString &) override {}
    void blad(const QString &t) override { std::fprintf(stderr, "blad: %s\n", qPrintable(t)); }
    // Input and font dialogs hand back the value passed in, as if accepted unchanged; the printer
    // and file dialogs report cancellation.
    std::optional<QString> wprowadz(const QString &, const QString &, const QString &w) override { return w; }
    std::optional<WyborCzcionki> czcionka(const WyborCzcionki &w) override { return w; }
    bool drukarka(QPrinter &) override { return false; }
    std::optional<QString> otworzPlik(const QString &, const QString &, const QString &) override { return {}; }
    std::optional<QString> zapiszPlik(const QString &, const QString &, const QString &) override { return {}; }
    std::optional<QString> wybierzFolder(const QString &, const QString &) override { return {}; }
};
