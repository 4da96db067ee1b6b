#pragma once
// Result of a file operation: checked at once by the caller; a failure carries the file and the reason.
#include <QString>

struct Wynik {
    bool ok = true;
    QString plik;   // the file the operation failed on
    QString powod;  // the system's reason, in words

    static Wynik sukces() { return {}; }
    static Wynik blad(const QString &plik, const QString &powod) { return {false, plik, powod}; }
    explicit operator bool() const { return ok; }
};

// The text of the standard file-error message: a Polish notice naming the file and the reason.
QString trescBleduPliku(const Wynik &w);
