/*
 * A modal window listing the calendar's apartments from the session's apartment store, with a form
 * for the chosen apartment's number, beds and note. Each button builds an Apartament from the form
 * and calls the store (dodaj, zmien, usun or przesun). wynik then shows a file error or a refusal
 * and emits zmieniono only when something was written. After every action the whole list is read
 * from disk again and an apartment is reselected by key. Each tree row keeps its index into
 * m_apartamenty, which stays valid only until the next wczytaj.
 */
#include "kalendor/okna/apartamenty_f.h"

#include "common/okna/blad_pliku.h"
#include "common/okna/dialogi.h"
#include "common/okna/kontrolki.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kalendor {

Tapartamenty_f::Tapartamenty_f(Sesja &sesja, QWidget *rodzic) : OknoPomocnicze(rodzic), m_sesja(sesja)
{
    setObjectName(QStringLiteral("apartamenty_f"));
    setWindowTitle(QStringLiteral("Lista apartamentów"));
    setWindowModality(Qt::ApplicationModal);
    using namespace kontrolki;
    m_lista = tabela(this, QStringLiteral("apartamenty"), QStringLiteral("Apartamenty"),
                     {QStringLiteral("Numer"), QStringLiteral("Łóżka"), QStringLiteral("Uwagi")});
    m_numer = pole(this, QStringLiteral("numer"), QStringLiteral("Numer lub nazwa"));
    // The number and the note are capped at the record's capacities, so typed text fits the
    // fixed-size record.
    m_numer->setMaxLength(rekordApartamentu::PojemnoscNumeru);
    m_lozka = new QSpinBox(this);
    m_lozka->setObjectName(QStringLiteral("lozka"));
    m_lozka->setAccessibleName(QStringLiteral("Łóżka"));
    m_lozka->setRange(0, 99);
    m_uwagi = pole(this, QStringLiteral("uwagi"), QStringLiteral("Uwagi"));
    m_uwagi->setMaxLength(rekordApartamentu::PojemnoscUwag);
    auto *formularz = new QFormLayout;
    auto wiersz = [&](const QString &etykieta, QWidget *w) {
        auto *l = new QLabel(etykieta, this);
        l->setBuddy(w);
        formularz->addRow(l, w);
    };
    wiersz(QStringLiteral("&Numer lub nazwa:"), m_numer);
    wiersz(QStringLiteral("Ł&óżka:"), m_lozka);
    wiersz(QStringLiteral("&Uwagi:"), m_uwagi);
    auto *przyciski = new QHBoxLayout;
    // Each button gets the Latin-1 name as its object name and its slot as a member pointer.
    auto dodaj = [&](const char *nazwa, const QString &napis, void (Tapartamenty_f::*slot)()) {
        QPushButton *b = przycisk(this, QString::fromLatin1(nazwa), napis);
        connect(b, &QPushButton::clicked, this, slot);
        przyciski->addWidget(b);
    };
    dodaj("Dodaj", QStringLiteral("&Dodaj"), &Tapartamenty_f::DodajClick);
    dodaj("Zapisz", QStringLiteral("&Zapisz zmiany"), &Tapartamenty_f::ZapiszClick);
    dodaj("Usun", QStringLiteral("U&suń"), &Tapartamenty_f::UsunClick);
    dodaj("WGore", QStringLiteral("W &górę"), &Tapartamenty_f::WGoreClick);
    dodaj("WDol", QStringLiteral("W d&ół"), &Tapartamenty_f::WDolClick);
    QPushButton *powrot = przycisk(this, QStringLiteral("Powrot"), QStringLiteral("&Powrót"));
    connect(powrot, &QPushButton::clicked, this, &OknoPomocnicze::zamknij);
    przyciski->addWidget(powrot);
    auto *uklad = new QVBoxLayout(this);
    uklad->addWidget(m_lista, 1);
    uklad->addLayout(formularz);
    uklad->addLayout(przyciski);
    // Moving the current row refills the form from the apartment chosen.
    connect(m_lista, &QTreeWidget::currentItemChanged, this, &Tapartamenty_f::pokazWybrany);
    resize(560, 460);
}

bool Tapartamenty_f::FormCreate()
{
    wczytaj({});
    m_lista->setFocus();
    return true;
}

void Tapartamenty_f::wczytaj(const QString &zaznacz)
{
    // A failed read is shown, and the list is still rebuilt from whatever m_apartamenty then
    // holds.
    if (Wynik w = m_sesja.apartamenty.czytaj(m_apartamenty); !w)
        pokazBladPliku(w);
    m_lista->clear();
    QTreeWidgetItem *wybrany = nullptr;
    for (qsizetype i = 0; i < m_apartamenty.size(); ++i) {
        const Apartament &a = m_apartamenty[i];
        auto *w = new QTreeWidgetItem(m_lista, {a.numer, QString::number(a.lozka), a.uwagi});
        // The index into m_apartamenty is stored in the row; wybrany reads it back.
        w->setData(0, Qt::UserRole, qlonglong(i));
        // The comparison goes through kluczApartamentu; if several rows match, the last one is
        // selected.
        if (kluczApartamentu(a.numer) == kluczApartamentu(zaznacz))
            wybrany = w;
    }
    // The first row is the fallback. After clear() the current item is already null, so with an
    // empty list setting null emits no signal, and the form is cleared directly.
    if (!wybrany && m_lista->topLevelItemCount() > 0)
        wybrany = m_lista->topLevelItem(0);
    m_lista->setCurrentItem(wybrany);
    if (!wybrany)
        pokazWybrany();
}

const Apartament *Tapartamenty_f::wybrany() const
{
    const QTreeWidgetItem *w = m_lista->currentItem();
    // The pointer points into m_apartamenty and must not be used after the next wczytaj replaces
    // the list.
    return w ? &m_apartamenty[w->data(0, Qt::UserRole).toLongLong()] : nullptr;
}

void Tapartamenty_f::pokazWybrany()
{
    const Apartament *a = wybrany();
    m_numer->setText(a ? a->numer : QString());
    m_lozka->setValue(a ? a->lozka : 0);
    m_uwagi->setText(a ? a->uwagi : QString());
}

Apartament Tapartamenty_f::zPol() const { return {m_numer->text().trimmed(), m_lozka->value(), 0, m_uwagi->text(), {}}; }

bool Tapartamenty_f::wynik(const Wynik &w, const QString &odmowa)
{
    if (!w)
        pokazBladPliku(w);
    else if (!odmowa.isEmpty())
        dialogi().informacja(odmowa);
    // True only when the Wynik succeeded and there was no refusal; only then is zmieniono emitted.
    const bool zapisano = w && odmowa.isEmpty();
    if (zapisano)
        emit zmieniono();
    return zapisano;
}

void Tapartamenty_f::DodajClick()
{
    const Apartament a = zPol();
    // An apartment the form's values make invalid is reported and nothing is sent to the store.
    if (const QString u = usterkaNowegoApartamentu(a); !u.isEmpty()) {
        dialogi().informacja(u);
        return;
    }
    QString odmowa;
    const Wynik w = m_sesja.apartamenty.dodaj(a, odmowa);
    wynik(w, odmowa);
    wczytaj(a.numer);
}

void Tapartamenty_f::ZapiszClick()
{
    const Apartament *a = wybrany();
    if (!a)
        return;
    const Apartament nowy = zPol();
    if (const QString u = usterkaNowegoApartamentu(nowy); !u.isEmpty()) {
        dialogi().informacja(u);
        return;
    }
    QString odmowa;
    const Wynik w = m_sesja.apartamenty.zmien(*a, nowy, odmowa);
    // Worked out before wczytaj, while a still points into the old list: on success the new number
    // is reselected, otherwise the old one.
    const QString zaznacz = w && odmowa.isEmpty() ? nowy.numer : a->numer;
    wynik(w, odmowa);
    wczytaj(zaznacz);
}

void Tapartamenty_f::UsunClick()
{
    const Apartament *a = wybrany();
    if (!a || !dialogi().pytanie(QStringLiteral("Usunąć apartament %1 z listy?").arg(a->numer)))
        return;
    QString odmowa;
    const Wynik w = m_sesja.apartamenty.usun(*a, odmowa);
    wynik(w, odmowa);
    // After a removal the first row is selected.
    wczytaj({});
}

void Tapartamenty_f::WGoreClick()
{
    const Apartament *a = wybrany();
    if (!a)
        return;
    // The number is copied because wczytaj replaces the list that a points into.
    const QString numer = a->numer;
    QString odmowa;
    // -1 moves the apartment one place up; WDolClick passes 1.
    const Wynik w = m_sesja.apartamenty.przesun(*a, -1, odmowa);
    wynik(w, odmowa);
    wczytaj(numer);
}

void Tapartamenty_f::WDolClick()
{
    const Apartament *a = wybrany();
    if (!a)
        return;
    const QString numer = a->numer;
    QString odmowa;
    const Wynik w = m_sesja.apartamenty.przesun(*a, 1, odmowa);
    wynik(w, odmowa);
    wczytaj(numer);
}

} // namespace kalendor
