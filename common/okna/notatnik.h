#pragma once
#include "common/okna/korzen_okna.h"
// Notepad window: the one plain-text editor of the programs. The caller names a file (relative to
// the data root, "\ADMINI\notatnik_n.dat") and a caption; the window loads the file into Memo1 in the
// print font, prints it on "Drukuj" and writes it back on "Powrót".
#include "common/okna/okno_pomocnicze.h"

#include <QString>
#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class Sesja;

class Tlogowania_f : public OknoPomocnicze {
    Q_OBJECT
public:
    // Resolves the data root into its argument; false when the program has to end (an unreachable
    // server in lokatio: korzenSprawdzony). klienci and kuchnia take the current directory.
    using RegulaKorzenia = std::function<bool(QString &)>;
    // The print font is the session's.
    Tlogowania_f(const Sesja &sesja, RegulaKorzenia regula, QWidget *parent = nullptr);

    // Opening parameters, set by the caller before FormCreate.
    QString plik;  // relative to the data root, beginning with a backslash
    QString tytul; // window caption and heading of the printout

    // Initialisation (also run once at program start with no file set). False when the program has to
    // end; then nothing else was done.
    bool FormCreate() override;
    // The caller's protocol: set the parameters, enable, initialise, show without blocking.
    void otworz(const QString &plikWzgledny, const QString &podpis);
    using OknoPomocnicze::otworz;
    void SpeedButton3Click(); // "Drukuj"
    void SpeedButton4Click(); // "Powrót": save and close; a failed save keeps the window open

    QString korzen() const { return m_korzen; }
    QString sciezkaPliku() const; // data root + file

private:
    QStringList linieMemo() const;

    const Sesja &m_sesja;
    RegulaKorzenia m_regula;
    QString m_korzen;
    bool m_wczytany = false; // the file is in the memo
    QLabel *m_etykieta = nullptr;
    QPlainTextEdit *m_memo = nullptr;
    QPushButton *m_drukuj = nullptr;
    QPushButton *m_powrot = nullptr;
};
