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

// The file another program is started by: its name (with ".exe" on Windows) in the first of `katalogi`
// that holds it as an executable, else on the system's search path; the bare name when none has it,
// so that starting it fails quietly.
QString plikProgramu(const QString &nazwa, const QStringList &katalogi);
// The same, looked for in this program's own directory, then in the data root, then on the search path.
QString plikProgramu(const QString &nazwa, const QString &korzen);

Uruchamianie &uruchamianie();
void ustawUruchamianie(Uruchamianie *u); // nullptr restores the real launcher
