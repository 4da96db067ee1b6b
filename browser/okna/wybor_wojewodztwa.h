#pragma once
// The voivodeship picker beside the `wojewodztwo` field ("?"): the panel `Panel17` with "Lista województw",
// the sorted list `listaw` and "Zaniechaj wyboru". The field stays free text; the picker only helps to
// type a correct name. One class for the stay form and the guest base; the caller gives the place.
#include <QObject>
#include <QRect>
#include <QStringList>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

// The sixteen names, in the Polish collation without regard to case.
QStringList wojewodztwaPosortowane();

class WyborWojewodztwa : public QObject {
    Q_OBJECT
public:
    // The panel is created hidden as a child of `rodzic`; a picked name goes into `wojewodztwo`.
    WyborWojewodztwa(QWidget *rodzic, QLineEdit *wojewodztwo);

    // "?": picker mode := 1; place the panel, fill the list, show it.
    void pokaz(const QRect &miejsce);
    // Double-click on a name: in picker mode the name goes into the field; the panel hides. With no line
    // selected nothing is taken and the panel stays open.
    void listawDblClick();
    // "Zaniechaj wyboru": hide the panel, change nothing.
    void SpeedButton8Click();

    int trybWyboru() const { return m_tryb; }
    QFrame *panel() const { return m_panel; }
    QListWidget *listaw() const { return m_lista; }
    QPushButton *przyciskZaniechaj() const { return m_zaniechaj; }

private:
    QLineEdit *m_pole;
    QFrame *m_panel;
    QLabel *m_tytul;
    QListWidget *m_lista;
    QPushButton *m_zaniechaj;
    int m_tryb = 0;
};
