#pragma once
// Program launcher seam: starting another program without waiting, the desktop's "open" of a local
// document, and of a web or mail address.
#include <QString>
#include <QStringList>
#include <QUrl>

class Uruchamianie {
public:
    virtual ~Uruchamianie() = default;
    // Starts the program with an argument list (never through a shell); false when it could not start.
    virtual bool uruchom(const QString &program, const QStringList &argumenty, const QString &katalog = {}) = 0;
    // The desktop shell's "open" of a local document (a path, always taken as one).
    virtual bool otworz(const QString &plik) = 0;
    // The desktop's browser or mail program on an https: or mailto: address; any other address (a file:
    // one among them) is refused. Never looked up as a path.
    virtual bool otworzAdres(const QUrl &adres) = 0;
};

// Whether the address may go to the desktop: https: with a host, or mailto: with an address.
bool adresDoOtwarcia(const QUrl &adres);
// The maker's web page (a build setting) as an https: address; empty (invalid) for anything else.
QUrl adresWitryny(const QString &www);
// A new mail to the address (a build setting): mailto: with the address alone; empty (invalid) when it
// is not one plain address (no spaces, one "@", nothing that would add headers).
QUrl adresPoczty(const QString &email);

// The file another program is started by: its name (with ".exe" on Windows) in the first of `katalogi`
// that holds it as an executable, else on the system's search path; when none has it, its path in the
// first of `katalogi`, so that starting it fails quietly and no other place is ever searched.
QString plikProgramu(const QString &nazwa, const QStringList &katalogi);
// The same in this program's own directory, then on the search path: never in the current directory
// or the data root, a shared folder whoever can write to could plant a program of that name in.
QString plikProgramu(const QString &nazwa);

Uruchamianie &uruchamianie();
void ustawUruchamianie(Uruchamianie *u); // nullptr restores the real launcher
