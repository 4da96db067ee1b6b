#pragma once
// The record editor beside the record browser: "Dodaj wpis" / "Zaniechaj", "Zapisz" (a new record
// appended, a changed one written in place), "Usuń z listy", "Zapamiętaj wpis" and "Wstaw wpis". One
// editor for the stay register of lokatio and the guest base of klienci; each gives its form (which
// loads a record into its model and writes the model back) and the store of its other files.
//
// A change is never last-writer-wins: a record another desk changed since it was shown gets this desk's
// changes merged field by field; when both changed one field differently the user is shown both texts
// and chooses. When the browser follows a change of the base made elsewhere, the form is loaded again
// only while it holds no unsaved edits; a record that is gone is named.
#include "browser/magazyn_wpisow.h"
#include "common/wynik.h"

#include <QByteArray>
#include <QObject>

class Przegladarka;
class QPushButton;

// The form of a record kind, as the editor uses it.
class FormularzWpisu {
public:
    virtual ~FormularzWpisu() = default;
    // A record read from the base: its model on the form (PodstawDoFormatki).
    virtual void pokaz(const QByteArray &rekord) = 0;
    // "Dodaj wpis": the form emptied for the record a new one starts as (an identifier, or nothing).
    virtual void pokazNowy(const QByteArray &rekord) = 0;
    // CzyscPola.
    virtual void czysc() = 0;
    // PodstawDoPliku: the form's model as a record over `podstawa` (the record as last read; empty for a
    // new one); the price the form shows is normalised as stored.
    virtual QByteArray podstawDoPliku(const QByteArray &podstawa) = 0;
    // Whether the user changed the form since it was last loaded or saved; "Wstaw wpis" counts as a change.
    virtual bool zmieniony() const = 0;
    virtual void oznaczZmieniony() = 0;
    // The record shown, read again after another desk changed it: by default shown as any record.
    virtual void odswiez(const QByteArray &rekord) { pokaz(rekord); }
};

class EdytorWpisu : public QObject {
    Q_OBJECT
public:
    // `dodaj`: the "Dodaj wpis" button, whose caption and accessible name follow adding mode (the window
    // connects its click to its own handler, which calls SpeedButton7Click).
    EdytorWpisu(Przegladarka &przegladarka, FormularzWpisu &formularz, const MagazynWpisow &magazyn,
                QPushButton *dodaj, QObject *rodzic = nullptr);

    void SpeedButton7Click(); // "Dodaj wpis" / "Zaniechaj"
    void SpeedButton5Click(); // "Zapisz"
    void SpeedButton4Click(); // "Usuń z listy"
    void e1Click();           // "Zapamiętaj wpis"
    void e2Click();           // "Wstaw wpis"

    void zakonczDodawanie();
    bool dodawanie() const { return m_dodawanie; }
    // A data root that cannot be written: nothing that writes is done.
    void ustawTylkoDoOdczytu(bool tak) { m_tylkoDoOdczytu = tak; }

signals:
    void dodawanieZmienione(bool dodawanie);
    // A record of the base was written (new or changed): the list was built again and it is shown.
    void zapisano();

private:
    void rozpocznijDodawanie();
    // The form after the browser followed a change made elsewhere.
    void wpisZmienionyGdzieIndziej(const QByteArray &teraz);
    void wpisZniknal(qint64 gdzie);

    Przegladarka &m_przegladarka;
    FormularzWpisu &m_formularz;
    const MagazynWpisow &m_magazyn;
    QPushButton *m_dodaj;
    bool m_dodawanie = false;
    bool m_tylkoDoOdczytu = false;
};
