#pragma once
// The window of skrzyniak: the copies in the chosen folder with their dates and sizes, making a copy
// with a progress bar, restoring one into a folder, removing all but the newest few.
#include "common/okna/okno_pomocnicze.h"
#include "common/wynik.h"
#include "skrzyniak/ustawienia_kopii.h"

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

    QString m_korzen;
    skrzyniak::UstawieniaKopii m_ustawienia;
    bool m_pracuje = false;
    int m_promile = -1;
    QLabel *m_folderDanych;
    QLabel *m_folderKopii;
    QTreeWidget *m_lista;
    QProgressBar *m_postep;
    QLabel *m_stan;
    QPushButton *m_zmienFolder;
    QPushButton *m_utworz;
    QPushButton *m_przywroc;
    QPushButton *m_usun;
    QPushButton *m_koniec;
};
