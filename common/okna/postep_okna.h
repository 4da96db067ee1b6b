#pragma once
// The progress of a long file operation on screen: a Polish progress dialog naming the file, shown only
// once the operation has run for a second (short operations show nothing) and closed when it ends.
// Give funkcja() to the core operation; it reports through it.
#include "common/postep.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QString>

class QProgressDialog;
class QWidget;

class PostepOkna {
public:
    // opis: what is being done, e.g. "Sortowanie pliku umowy_n.dat…".
    PostepOkna(QWidget *rodzic, QString opis);
    ~PostepOkna();
    Postep funkcja();

    // How long an operation runs before the dialog appears (1000 ms; tests show it at once with 0).
    static void ustawProg(int ms);

    PostepOkna(const PostepOkna &) = delete;
    PostepOkna &operator=(const PostepOkna &) = delete;

private:
    void krok(qint64 zrobione, qint64 calosc);

    QWidget *m_rodzic;
    QString m_opis;
    QElapsedTimer m_czas;
    QPointer<QProgressDialog> m_okno;
};

// "Sortowanie pliku " + the file's name (as on disk) + "…".
QString opisPostepu(const QString &czynnosc, const QString &sciezkaPliku);
