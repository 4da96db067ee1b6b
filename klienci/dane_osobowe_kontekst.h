#pragma once
// What a pass over the data root learns from its base files (the guest base, the current and archive
// bases of stays), and the rules that follow from it: which stays are erased (their identifiers name
// the notes and ledgers that go with them), which phones and e-mails the people of the plan gave, and
// which surnames other guests share (a surname alone names a person in a free text only when no other
// guest bears it).
#include "klienci/dane_osobowe.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace dane_osobowe {

// The texts that name the plan's people in free text: first name and surname next to each other in
// either order, a phone they gave (its digits, with blanks or dashes between), an e-mail they gave, and
// the surname alone where no other guest bears it. Letter case does not count.
class Wzmianki {
public:
    void dodaj(const Osoba &o, const QStringList &telefony, const QStringList &poczty, bool samoNazwisko);
    bool puste() const { return m_wzorce.isEmpty(); }
    bool nazywa(const QString &tekst) const;
    // The text with every place that names a person replaced by "usunięto"; ile gets how many.
    QString zastap(const QString &tekst, int *ile = nullptr) const;
    // A file of an unknown kind: the first place of a surname of the plan's people (without regard to
    // whether others bear it), -1 when none.
    qsizetype wInnym(const QString &tekst) const;
    const QStringList &nazwiska() const { return m_nazwiska; }

private:
    QStringList m_wzorce;
    QRegularExpression m_wyrazenie;
    QStringList m_nazwiska;
};

// What the pass has learnt from the base files, and the rules that follow from it.
class Kontekst {
public:
    explicit Kontekst(const Plan &plan);
    const Plan &plan() const { return m_plan; }

    // Quick looks before a record's other fields are read: whether its surname is one of the plan's, its
    // identifier one of a stay the plan names, one of an erased stay.
    bool mozeOsoba(const QString &nazwisko) const;
    bool mozeWskazany(const QString &id) const;
    bool mozeKopia(const QString &id) const;
    // The person of the plan a guest or stay record belongs to (-1: none).
    int osobaRekordu(const QString &nazwisko, const QString &imie, const QString &telefon, const QString &poczta) const;
    // A stay of a base file named by the plan on its own.
    bool wskazany(const QString &baza, const QString &id, const QString &nazwisko, const QString &imie) const;
    // A copy of a stay record that is erased in its base (the same identifier and names).
    bool kopiaUsunietego(const QString &id, const QString &nazwisko, const QString &imie) const;

    // What the base files tell, as they are read.
    void gosc(int osoba, const QString &nazwisko, const QString &telefon, const QString &poczta);
    void pobyt(int osoba, const QString &id, const QString &nazwisko, const QString &imie, const QString &telefon,
               const QString &poczta);
    void innyGosc(const QString &nazwisko);
    void innyPobyt(const QString &id, const QString &nazwisko);
    // Once every base file is read: the free-text rules.
    void poBazach();

    const Wzmianki &wzmianki() const { return m_wzmianki; }
    // Whether a stay's note goes with it: the stay is erased and no stay kept bears its identifier.
    bool notatkaDoUsuniecia(const QString &id) const;
    QStringList usunietePobyty() const; // identifiers of the erased stays, for their ledgers
    // Surnames as written in the records that are erased (for the scratch file).
    QStringList nazwiskaUsuwanych() const;

private:
    Plan m_plan;
    struct Kontakty {
        QStringList telefony, poczty;
    };
    QList<Kontakty> m_kontakty; // per person of the plan
    QHash<QString, QList<int>> m_osoby;    // case-folded surname -> people of the plan
    QHash<QString, QList<int>> m_wskazane; // stay identifier -> stays the plan names
    QHash<QString, QList<QPair<QString, QString>>> m_usuniete; // id -> names of the erased stays
    QSet<QString> m_idInnych;
    QSet<QString> m_nazwiskaInnych; // case-folded
    QStringList m_nazwiskaUsuwanych;
    Wzmianki m_wzmianki;
};

} // namespace dane_osobowe
