/*
 * Lets the stay form exchange guests with the guest base through a pick list laid over the form.
 * SpeedButton23Click reads every guest record, keeps the records in m_pokazane and shows one line
 * per record. A double-click copies the chosen record into m_bufor, hides the list and emits
 * wybrano; Esc only hides the list. SpeedButton24Click writes the given guest over m_bufor and
 * appends the result to the base.
 */
#include "lokatio/okna/wymiana_gosci.h"

#include "common/okna/dialogi.h"
#include "common/rekord_goscia.h"
#include "common/sesja.h"
#include "common/uruchamianie.h"
#include "common/okna/blad_pliku.h"

#include <QKeyEvent>
#include <QListView>
#include <QStringListModel>

// The model is parented to this object and the list to panel2, so Qt deletes each with its parent.
// m_bufor starts as a zero-filled record of RekordGoscia::Rozmiar bytes.
WymianaGosci::WymianaGosci(QWidget *panel2, Sesja &sesja)
    : QObject(panel2), m_sesja(sesja), m_lista(new QListView(panel2)),
      m_model(new QStringListModel(this)), m_bufor(RekordGoscia::Rozmiar, '\0')
{
    m_lista->setObjectName(QStringLiteral("lista_gosci"));
    m_lista->setAccessibleName(QStringLiteral("Lista gości"));
    m_lista->setToolTip(QStringLiteral("Dwuklik wstawia dane gościa, Esc zamyka listę"));
    m_lista->setUniformItemSizes(true);
    m_lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lista->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lista->setModel(m_model);
    m_lista->hide();
    // The filter sees Esc before the list view handles the key itself.
    m_lista->installEventFilter(this);
    connect(m_lista, &QListView::doubleClicked, this, &WymianaGosci::lista_gosciDblClick);
}

void WymianaGosci::SpeedButton23Click()
{
    // Emptied first, so a failure below leaves no stale lines or records for a double-click to
    // take.
    m_model->setStringList({});
    m_pokazane.clear();
    const QString &korzen = m_sesja.korzen();
    // Either failure shows the file error and returns before the list is shown.
    if (Wynik w = goscie::utworzBazeGdyBrak(korzen); !w) {
        pokazBladPliku(w);
        return;
    }
    QList<QByteArray> rekordy;
    if (Wynik w = goscie::czytajWszystkie(korzen, rekordy); !w) {
        pokazBladPliku(w);
        return;
    }
    QStringList linie;
    linie.reserve(rekordy.size());
    for (const QByteArray &b : rekordy) {
        using R = RekordGoscia;
        const R r(b);
        // A line is surname, first name, address and town joined by single spaces. Lines keep the
        // records' order, so row i maps to m_pokazane[i].
        linie.append(r.tekst(R::Nazwisko) + ' ' + r.tekst(R::Imie) + ' ' + r.tekst(R::Adres) + ' ' +
                     r.tekst(R::Miejscowosc));
    }
    m_pokazane = rekordy;
    m_model->setStringList(linie);
    // The list has a fixed 633×600 size at the panel's top left and is raised so it covers the
    // form's other widgets.
    m_lista->setGeometry(0, 0, 633, 600);
    m_lista->raise();
    m_lista->show();
    m_lista->setFocus();
}

void WymianaGosci::lista_gosciDblClick()
{
    const QModelIndexList wybrane = m_lista->selectionModel()->selectedIndexes();
    if (wybrane.isEmpty())
        return; // no line: nothing taken, the list stays open
    // The record behind the line as it was listed: a sort or delete in the guest base since then
    // does not swap in another guest.
    const int i = wybrane.first().row();
    if (i < 0 || i >= m_pokazane.size())
        return;
    // m_bufor keeps the picked record, and a later "Dopisz dane" writes the form's guest over it.
    m_bufor = RekordGoscia(m_pokazane[i]).bajty();
    m_lista->hide();
    // The list is hidden before the signal is emitted, so it is already closed when the form takes
    // the guest's texts.
    emit wybrano(Gosc::zRekordu(m_bufor));
}

void WymianaGosci::lista_gosciKeyPress(int znak)
{
    // Only 27, the code eventFilter passes for Esc, does anything.
    if (znak == 27)
        m_lista->hide();
}

bool WymianaGosci::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    if (obiekt == m_lista && zdarzenie->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(zdarzenie)->key() == Qt::Key_Escape) {
        lista_gosciKeyPress(27);
        // Returning true consumes the key, so the view does not also act on Esc. Every other event
        // takes the default path.
        return true;
    }
    return QObject::eventFilter(obiekt, zdarzenie);
}

void WymianaGosci::SpeedButton24Click(const Gosc &gosc)
{
    // Declining the question leaves both m_bufor and the base untouched.
    if (!dialogi().pytanie(QStringLiteral("Dopisać dane do bazy gości?")))
        return;
    // The bytes after each text are those of the buffer's earlier content.
    m_bufor = gosc.doRekordu(m_bufor);
    if (Wynik w = goscie::dopisz(m_sesja.korzen(), m_bufor); !w)
        pokazBladPliku(w);
}

void WymianaGosci::Bazagoci1Click()
{
    const QString &korzen = m_sesja.korzen();
    // The program is started with no arguments, in the session's data root.
    uruchamianie().uruchom(plikProgramu(QStringLiteral("klienci")), {}, korzen);
}
