#pragma once
// Envelope settings: where the sender, the receiver (for each of four envelope sizes) and the logo go.
// Kept once as the house defaults, in two files under the data root, and any number of times as named
// profiles (*.pro) in \Koperty. All values are texts as typed; the printout reads the numbers from them.
//
//   \ADMINI\dane_kop_1.dat      480 bytes: n1..n4 (80 each), l1..l4, g1..g4, od (5 each), l_n, g_n (50 each)
//   \ADMINI\dane_kop_log_1.dat  243 bytes: nazwa (230), l_log, g_log (5 each)
//   *.pro                       726 bytes: the 480 above, the logo fields, then three bytes: envelope
//                               size 1-4, "drukuj obrazek" 1/0, "drukuj poziomo" 1/0
// Every text is a short text field (length byte, Windows-1250 characters) cut to its width on writing.
#include "common/plik_rekordu.h"
#include "common/wynik.h"

#include <QByteArray>
#include <QString>
#include <array>

namespace koperta {

constexpr int RozmiarUstalen = 480;
constexpr int RozmiarLogo = 243;
constexpr int RozmiarProfilu = 726;
constexpr int LiczbaRozmiarow = 4;

// The defaults record: sender lines and positions, receiver positions per envelope size.
struct Ustalenia {
    static constexpr int Rozmiar = RozmiarUstalen;
    std::array<QString, 4> nadawca;                // n1..n4
    std::array<QString, LiczbaRozmiarow> lewe;     // l1..l4, receiver's left edge per size
    std::array<QString, LiczbaRozmiarow> gorne;    // g1..g4, receiver's top per size
    QString odstep;                                // od, line spacing
    QString lewyNadawcy, gornyNadawcy;             // l_n, g_n

    // What a new defaults file holds: sizes 50/100/150/200, spacing 5, sender at 5, 5, no sender lines.
    static Ustalenia domyslne();
    QByteArray doBajtow() const; // 480 bytes, zero after each text
    static Ustalenia zBajtow(const QByteArray &rekord); // missing bytes read as empty fields
    bool operator==(const Ustalenia &) const = default;
};

// The logo record: the picture file and its position (in its own unit, see the printout).
struct Logo {
    static constexpr int Rozmiar = RozmiarLogo;
    QString nazwa;        // full path of the picture
    QString lewy, gorny;  // l_log, g_log

    QByteArray doBajtow() const; // 243 bytes
    static Logo zBajtow(const QByteArray &rekord);
    bool operator==(const Logo &) const = default;
};

// A profile: both records and the three choices of the window. The choice bytes are kept as read, so a
// reader can leave the window alone for a value it does not know.
struct Profil {
    static constexpr int Rozmiar = RozmiarProfilu;
    Ustalenia ustalenia;
    Logo logo;
    quint8 rozmiar = 1;        // envelope size 1..4
    quint8 drukujObrazek = 0;  // 1 ticked, 0 not
    quint8 poziomo = 0;        // 1 ticked, 0 not

    QByteArray doBajtow() const; // 726 bytes
    static Profil zBajtow(const QByteArray &rekord);
    bool operator==(const Profil &) const = default;
};

QString sciezkaUstalen(const QString &korzen); // korzen + "\ADMINI\dane_kop_1.dat"
QString sciezkaLogo(const QString &korzen);    // korzen + "\ADMINI\dane_kop_log_1.dat"
QString katalogProfili(const QString &korzen); // korzen + "\Koperty"

// The two defaults files, each created when missing (the logo file as 243 zero bytes, the defaults file
// with Ustalenia::domyslne()); an existing file is never touched.
[[nodiscard]] Wynik utworzGdyBrak(const QString &korzen);

// The stores of the two defaults files and of a profile file.
PlikRekordu<Ustalenia> plikUstalen(const QString &korzen);
PlikRekordu<Logo> plikLogo(const QString &korzen);
inline PlikRekordu<Profil> plikProfilu(const QString &sciezka) { return PlikRekordu<Profil>(sciezka); }

// The defaults as stored: both records, and which of them were read (what zapiszDomyslne checks).
struct Domyslne {
    Ustalenia ustalenia;
    Logo logo;
    bool wczytaneUstalenia = false, wczytaneLogo = false;
};
// Reads the logo file, then the defaults file; a missing or short file is an error and the fields read
// before it stay filled in d.
[[nodiscard]] Wynik czytajDomyslne(const QString &korzen, Domyslne &d);

// Replaces both defaults files with new records, each under its lock, but only while each still holds
// the record `wczytane` read (texts compared): when another desk saved defaults in between, nothing is
// written and `zmienione` is set. A file missing or unreadable now counts as holding no record.
[[nodiscard]] Wynik zapiszDomyslne(const QString &korzen, const Ustalenia &u, const Logo &l, const Domyslne &wczytane,
                                   bool &zmienione);

} // namespace koperta
