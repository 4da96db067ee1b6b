#pragma once
// The stay form's exchange with the guest base: "Wstaw dane" shows the guests over the form in the pick
// list `lista_gosci` and a double-click hands one guest to the form; "Dopisz dane" appends the form's
// guest to the guest base; "Baza gości" starts the guest base program.
#include "common/gosc.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

class QListView;
class QStringListModel;
class QWidget;
class Sesja;

class WymianaGosci : public QObject {
    Q_OBJECT
public:
    // The pick list is created hidden on `panel2`; the guest base is the session's.
    WymianaGosci(QWidget *panel2, Sesja &sesja);

    void SpeedButton23Click();                // "Wstaw dane"
    void lista_gosciDblClick();               // take the selected guest
    void lista_gosciKeyPress(int znak);       // Esc (27) gives up picking
    void SpeedButton24Click(const Gosc &gosc); // "Dopisz dane": the form's guest
    void Bazagoci1Click();                    // start klienci in the data root

    QListView *listaGosci() const { return m_lista; }
    QByteArray bufor() const { return m_bufor; }

signals:
    // A guest was picked: the form takes its seven texts.
    void wybrano(const Gosc &gosc);

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;

private:
    Sesja &m_sesja;
    QListView *m_lista;
    QStringListModel *m_model;
    QList<QByteArray> m_pokazane; // the records behind the lines, as read by "Wstaw dane"
    QByteArray m_bufor;           // the guest record buffer
};
