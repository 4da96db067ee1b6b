#pragma once
// Program launcher seam: starting another program without waiting, and the desktop's "open".
#include <QString>
#include <QStringList>

class Uruchamianie {
public:
    virtual ~Uruchamianie() = default;
    // Starts the program with an argument list (never through a shell); false when it could not start.
    virtual bool uruchom(const QString &program, const QStringList &argumenty, const QString &katalog = {}) = 0;
    // The desktop shell's "open" of a document, web address or mailto: address.
    virtual bool otworz(const QString &adres) = 0;
};

Uruchamianie &uruchamianie();
void ustawUruchamianie(Uruchamianie *u); // nullptr restores the real launcher
