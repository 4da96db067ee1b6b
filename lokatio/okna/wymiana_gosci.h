#pragma once
// The stay form's exchange with the guest base: "Wstaw dane" shows the guests over the form in the pick
// list `lista_gosci` and a double-click copies one guest's seven texts into the form; "Dopisz dane"
// appends the form's guest to the guest base; "Baza gości" starts the guest base program.
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class QLineEdit;
class QListView;
class QStringListModel;
class QWidget;

class WymianaGosci : public QObject {
    Q_OBJECT
public:
    // `pola`: the stay form's edits nazwisko, imie, adres, miejscowosc, wojewodztwo, poczta, telefon (the
    // guest record's field order). The pick list is created hidden on `panel2`.
    WymianaGosci(QWidget *panel2, const QList<QLineEdit *> &pola, std::function<QString()> korzen);

    void SpeedButton23Click();           // "Wstaw dane"
    void lista_gosciDblClick();          // take the selected guest
    void lista_gosciKeyPress(int znak);  // Esc (27) gives up picking
    void SpeedButton24Click();           // "Dopisz dane"
    void Bazagoci1Click();               // start klienci in the data root

    QListView *listaGosci() const { return m_lista; }
    QByteArray bufor() const { return m_bufor; }

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;

private:
    QList<QLineEdit *> m_pola;
    std::function<QString()> m_korzen;
    QListView *m_lista;
    QStringListModel *m_model;
    QList<QByteArray> m_pokazane; // the records behind the lines, as read by "Wstaw dane"
    QByteArray m_bufor;           // the guest record buffer
};
