#pragma once
// The window of skrzyniak: the copies in the chosen folder with their dates and sizes, making a copy
// with a progress bar (encrypted under a passphrase asked twice, when chosen), restoring one into a
// folder (asking for the passphrase of an encrypted one), removing all but the newest few copies of this
// data root.
#include "common/okna/okno_pomocnicze.h"
#include "common/wynik.h"
#include "skrzyniak/ustawienia_kopii.h"

#include <optional>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;

class Tskrzyniak_f : public OknoPomocnicze {
    Q_OBJECT
public:
    // `korzen`: the data root, the directory the program was started in.
    explicit Tskrzyniak_f(const QString &korzen, QWidget *parent = nullptr);

    // Reads the settings and the backup configuration and lists the copies.
    bool FormCreate() override;

    void zmienFolderClick();
    void szyfrujClick();
    void utworzKopieClick();
    void przywrocKopieClick();
    void usunStarszeClick();
    void koniecClick();

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    // Asks for the folder of the copies and keeps it in the settings; false on Cancel or a failure.
    bool wybierzFolderKopii();
    Wynik BudujListe(const QString &zaznaczyc = {});
    void pracuje(bool tak);
    void pokazPostep(qint64 zrobione, qint64 razem);
    // The passphrase of a new encrypted copy, typed twice; empty optional when given up.
    std::optional<QString> noweHaslo();

    QString m_korzen;
    skrzyniak::UstawieniaKopii m_ustawienia;
    bool m_pracuje = false;
    int m_promile = -1;
    QLabel *m_folderDanych;
    QLabel *m_folderKopii;
    QTreeWidget *m_lista;
    QCheckBox *m_szyfruj;
    QProgressBar *m_postep;
    QLabel *m_stan;
    QPushButton *m_zmienFolder;
    QPushButton *m_utworz;
    QPushButton *m_przywroc;
    QPushButton *m_usun;
    QPushButton *m_koniec;
};
