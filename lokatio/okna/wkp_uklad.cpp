// Construction of the cash document window: controls, their places and their signals.
#include "lokatio/okna/wkp.h"
#include "common/okna/kontrolki.h"

#include "common/okna/pole_kwoty.h"

#include <QFont>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTimer>

namespace {

// Key rules of the grid's cell editor: in the amount column a comma becomes a point and only digits,
// the point, backspace and Enter get through, and neither typing nor pasting leaves a second point or
// anything that is not a number; Enter in either column also runs the window's Enter rule after the
// cell has been committed.
class DelegatTabeli : public QStyledItemDelegate {
public:
    DelegatTabeli(Tkp_f *okno, QTableWidget *tabela) : QStyledItemDelegate(tabela), m_okno(okno), m_tabela(tabela) {}

    QWidget *createEditor(QWidget *rodzic, const QStyleOptionViewItem &opcje, const QModelIndex &indeks) const override
    {
        QWidget *edytor = QStyledItemDelegate::createEditor(rodzic, opcje, indeks);
        if (auto *pole = qobject_cast<QLineEdit *>(edytor); pole && indeks.column() == 1)
            ograniczDoKwoty(pole);
        return edytor;
    }

protected:
    bool eventFilter(QObject *edytor, QEvent *zdarzenie) override
    {
        if (zdarzenie->type() != QEvent::KeyPress)
            return QStyledItemDelegate::eventFilter(edytor, zdarzenie);
        auto *klawisz = static_cast<QKeyEvent *>(zdarzenie);
        const bool enter = klawisz->key() == Qt::Key_Return || klawisz->key() == Qt::Key_Enter;
        if (enter) {
            // The cell is committed by a queued call; the Enter rule runs after it, on the committed text.
            const bool wynik = QStyledItemDelegate::eventFilter(edytor, zdarzenie);
            QMetaObject::invokeMethod(m_okno, [okno = m_okno] { okno->tabelaEnter(); }, Qt::QueuedConnection);
            return wynik;
        }
        if (m_tabela->currentColumn() == 1 && !przepuscic(*klawisz)) {
            if (klawisz->text() == QStringLiteral(","))
                if (auto *pole = qobject_cast<QLineEdit *>(edytor))
                    pole->insert(QStringLiteral("."));
            return true;
        }
        return QStyledItemDelegate::eventFilter(edytor, zdarzenie);
    }

private:
    static bool przepuscic(const QKeyEvent &k)
    {
        if (k.key() == Qt::Key_Backspace)
            return true;
        const QString t = k.text();
        if (t.size() != 1)
            return false; // arrows, Delete and the like type nothing: discarded as in the amount rule
        const QChar c = t.at(0);
        return (c >= u'0' && c <= u'9') || c == u'.';
    }

    Tkp_f *m_okno;
    QTableWidget *m_tabela;
};

const QStringList &tekstPomocy()
{
    static const QStringList t{
        QStringLiteral("1. Możesz poprawić lub edytować dane wystawcy lub odbiorcy dokumentu. Uruchom przycisk Edycja."),
        QStringLiteral("2. Wypełniając pola Tytułem, możesz informacje do poszczególnych pól wpisywać \"ręcznie\", ale "
                       "możesz też wcześniej "),
        QStringLiteral("przygotować zestaw stałych treści. Uruchom przycisk edytora treści i w powstałym okienku wpisz "
                       "najczęściej występujące "),
        QStringLiteral("treści, pamietając aby każda treść napisana została od nowego wiersza."),
        QStringLiteral("3. Generując nowy dokument, zamiast ręcznego wpisywania treści w polach Tytułem, uruchom przycisk "
                       "wstawiania stałej "),
        QStringLiteral("treści i z powstałej listy wybierz właściwą. Aby zaniechać wstawiania, naciśnij klawisz ESC."),
        QStringLiteral("4. Przygotowany dokument możesz zapisać. W przyszłości będzie można go wczytać bez konieczności "
                       "redagowania go od "),
        QStringLiteral("nowa. Tworzysz w ten sposób bibliotekę gotowych dokumentów."),
        QStringLiteral("5. Przygotowując kolejny, nowy dokument, możesz wczytać zapamiętany wcześniej o ile jego treść "
                       "jest identyczna."),
        QString(),
        QStringLiteral("6. Aby zredagowany dokument wydrukować, należy nacisnąć klawisz druku, pamiętając że druk może "
                       "być kolorowy lub "),
        QStringLiteral("czarno-biały."),
        QStringLiteral("7. Przed wydrukiem nie zapomnij o wpisaniu rozszerzenia numeratora ( np /2006). Raz wpisene "
                       "rozszerzenie będzie "),
        QStringLiteral("pamiętane."),
        QStringLiteral("8. Wpisz numer kolejny dokumentu. Numer ten od tej pory będzie automatycznie zwiększany o jeden. "
                       "Jeżeli dokument Kp "),
        QStringLiteral("lub Kw był tworzony w pewnych sytuacjach poza programem, pamiętaj o wpisaniu poprawnego, "
                       "aktualnego numeru."),
    };
    return t;
}

} // namespace

Tkp_f::Tkp_f(Sesja &sesja, QWidget *parent) : OknoPomocnicze(parent), m_sesja(sesja)
{
    setObjectName(QStringLiteral("kp_f"));
    setWindowTitle(QStringLiteral("Dokument KP/KW"));
    setFixedSize(629, 515);
    zbuduj();
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(100);
    connect(m_timer, &QTimer::timeout, this, &Tkp_f::Timer1Timer);
    m_timer->start();
}

QPushButton *Tkp_f::przycisk(const QString &nazwa, const QString &napis, const QRect &miejsce, QWidget *rodzic)
{
    return kontrolki::przycisk(rodzic ? rodzic : this, nazwa, napis, miejsce);
}

QLabel *Tkp_f::etykieta(const QString &nazwa, const QString &tekst, const QRect &miejsce, QWidget *rodzic)
{
    return kontrolki::etykieta(rodzic ? rodzic : this, nazwa, tekst, miejsce);
}

QLineEdit *Tkp_f::pole(const QString &nazwa, const QString &dostepna, const QRect &miejsce, QWidget *rodzic)
{
    return kontrolki::pole(rodzic ? rodzic : this, nazwa, dostepna, miejsce);
}

QFrame *Tkp_f::blok(const QString &nazwa, const QString &dostepna, std::array<QLabel *, 4> &linie, int pierwsza,
                    const QRect &miejsce)
{
    auto *f = new QFrame(this);
    f->setObjectName(nazwa);
    f->setAccessibleName(dostepna);
    f->setFrameShape(QFrame::Box);
    f->setGeometry(miejsce);
    for (int i = 0; i < 4; ++i) {
        linie[i] = kontrolki::etykietaWartosci(f, QStringLiteral("Label%1").arg(pierwsza + i), QString(),
                                               QRect(8, 4 + 19 * i, 212, 18));
    }
    return f;
}

void Tkp_f::zbuduj()
{
    // Kind of the document, number and date.
    m_panel1 = new QFrame(this);
    m_panel1->setObjectName(QStringLiteral("Panel1"));
    m_panel1->setFrameShape(QFrame::Panel);
    m_panel1->setFrameShadow(QFrame::Raised);
    m_panel1->setGeometry(8, 8, 250, 40);
    m_tytul = kontrolki::etykietaWartosci(m_panel1, QStringLiteral("Panel1Caption"), QStringLiteral("Dowód wpłaty"),
                                          QRect(2, 2, 246, 36));
    QFont duza = m_tytul->font();
    duza.setPointSize(16);
    duza.setItalic(true);
    duza.setBold(true);
    m_tytul->setFont(duza);
    m_tytul->setAlignment(Qt::AlignCenter);
    m_panel1->setAccessibleName(QStringLiteral("Rodzaj dokumentu"));

    etykieta(QStringLiteral("LabelNumer"), QStringLiteral("Numer"), QRect(272, 18, 44, 20));
    m_numerkp = pole(QStringLiteral("numerkp"), QStringLiteral("Numer"), QRect(316, 16, 64, 24));
    etykieta(QStringLiteral("LabelUkosnik"), QStringLiteral("/"), QRect(384, 18, 8, 20));
    m_rozszerzeniekp = pole(QStringLiteral("rozszerzeniekp"), QStringLiteral("Rozszerzenie numeru"), QRect(394, 16, 72, 24));
    m_rozszerzeniekp->setMaxLength(kasa::PojemnoscRozszerzenia);
    etykieta(QStringLiteral("LabelData"), QStringLiteral("Data"), QRect(480, 18, 34, 20));
    m_data = pole(QStringLiteral("data"), QStringLiteral("Data"), QRect(516, 16, 105, 24));

    // Issuer and counterparty blocks.
    etykieta(QStringLiteral("Label7"), QStringLiteral("Wystawca"), QRect(8, 54, 200, 18));
    QFrame *ramkaWystawcy = blok(QStringLiteral("ramkaWystawcy"), QStringLiteral("Wystawca"), m_wystawca, 3, QRect(8, 72, 300, 84));
    QPushButton *edytujWystawce =
        przycisk(QStringLiteral("SpeedButton7"), QStringLiteral("Edytuj"), QRect(226, 52, 70, 24), ramkaWystawcy);
    connect(edytujWystawce, &QPushButton::clicked, this, &Tkp_f::SpeedButton7Click);
    m_label8 = etykieta(QStringLiteral("Label8"), QStringLiteral("Od kogo"), QRect(321, 54, 200, 18));
    QFrame *ramkaKontrahenta =
        blok(QStringLiteral("ramkaKontrahenta"), QStringLiteral("Kontrahent"), m_kontrahent, 9, QRect(321, 72, 300, 84));
    QPushButton *edytujKontrahenta =
        przycisk(QStringLiteral("SpeedButton8"), QStringLiteral("Edytuj"), QRect(226, 52, 70, 24), ramkaKontrahenta);
    connect(edytujKontrahenta, &QPushButton::clicked, this, &Tkp_f::SpeedButton8Click);
    edytujWystawce->setAccessibleName(QStringLiteral("Edytuj wystawcę"));
    edytujKontrahenta->setAccessibleName(QStringLiteral("Edytuj kontrahenta"));

    // The ten lines of the document.
    etykieta(QStringLiteral("Label13"), QStringLiteral("Tytułem :"), QRect(10, 162, 200, 18));
    etykieta(QStringLiteral("Label14"), QStringLiteral("Kwota :"), QRect(474, 162, 140, 18));
    m_tabela = new QTableWidget(kasa::LiczbaWierszy, 2, this);
    m_tabela->setObjectName(QStringLiteral("tabela"));
    m_tabela->setAccessibleName(QStringLiteral("Tytułem i kwota"));
    m_tabela->setGeometry(8, 180, 613, 184);
    m_tabela->horizontalHeader()->hide();
    m_tabela->verticalHeader()->hide();
    m_tabela->verticalHeader()->setDefaultSectionSize(18);
    m_tabela->setColumnWidth(0, 464);
    m_tabela->horizontalHeader()->setStretchLastSection(true);
    m_tabela->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tabela->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont staloszerokosciowa(QStringLiteral("Courier New"));
    staloszerokosciowa.setStyleHint(QFont::Monospace);
    staloszerokosciowa.setPointSize(10);
    m_tabela->setFont(staloszerokosciowa);
    m_tabela->setEditTriggers(QAbstractItemView::AllEditTriggers);
    m_tabela->setItemDelegate(new DelegatTabeli(this, m_tabela));
    m_tabela->installEventFilter(this);
    for (int r = 0; r < kasa::LiczbaWierszy; ++r)
        for (int c = 0; c < 2; ++c)
            m_tabela->setItem(r, c, new QTableWidgetItem);
    m_tabela->setCurrentCell(0, 0);

    m_lista = new QListWidget(this);
    m_lista->setObjectName(QStringLiteral("lista"));
    m_lista->setAccessibleName(QStringLiteral("Stałe treści"));
    m_lista->setGeometry(8, 180, 464, 184);
    m_lista->hide();
    m_lista->installEventFilter(this);
    connect(m_lista, &QListWidget::itemDoubleClicked, this, [this] { listaDblClick(); });

    // Texts and saved documents.
    connect(przycisk(QStringLiteral("SpeedButton6"), QStringLiteral("Wstaw treść"), QRect(8, 372, 160, 24)), &QPushButton::clicked, this, &Tkp_f::SpeedButton6Click);
    connect(przycisk(QStringLiteral("SpeedButton5"), QStringLiteral("Edytor treści"), QRect(8, 400, 160, 24)), &QPushButton::clicked, this, &Tkp_f::SpeedButton5Click);
    connect(przycisk(QStringLiteral("SpeedButton4"), QStringLiteral("Czytaj dokument"), QRect(8, 428, 160, 24)), &QPushButton::clicked, this, &Tkp_f::SpeedButton4Click);
    connect(przycisk(QStringLiteral("SpeedButton3"), QStringLiteral("Zapisz dokument"), QRect(8, 456, 160, 24)), &QPushButton::clicked, this, &Tkp_f::SpeedButton3Click);

    // Numbering explanation.
    auto *memo2 = new QPlainTextEdit(this);
    memo2->setObjectName(QStringLiteral("Memo2"));
    memo2->setAccessibleName(QStringLiteral("Objaśnienie numeracji"));
    memo2->setReadOnly(true);
    memo2->setFrameShape(QFrame::NoFrame);
    memo2->viewport()->setAutoFillBackground(false);
    memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont mala = memo2->font();
    mala.setPointSize(8);
    memo2->setFont(mala);
    memo2->setPlainText(QStringLiteral("Aby dokonać zmiany numeratora lub \nrozszerzenia, wpisz nowe wartości a \n"
                                       "nastepnie uruchom przycisk Zapisz \nparametry Nowe wartości będą \n"
                                       "obowiązywały podczas wydruku."));
    QTextCursor kursor(memo2->document());
    kursor.select(QTextCursor::Document);
    QTextBlockFormat wysrodkowany;
    wysrodkowany.setAlignment(Qt::AlignHCenter);
    kursor.mergeBlockFormat(wysrodkowany);
    memo2->setGeometry(176, 370, 240, 82);
    m_zapiszParametry = przycisk(QStringLiteral("SpeedButton15"), QStringLiteral("Zapisz parametry"), QRect(216, 456, 160, 24));
    connect(m_zapiszParametry, &QPushButton::clicked, this, &Tkp_f::SpeedButton15Click);
    m_zapiszParametry->setEnabled(false);

    // Total, cash, change and colour.
    etykieta(QStringLiteral("LabelRazem"), QStringLiteral("Razem"), QRect(428, 374, 60, 20));
    m_razem = pole(QStringLiteral("razem"), QStringLiteral("Razem"), QRect(490, 372, 131, 24));
    m_razem->setReadOnly(true);
    etykieta(QStringLiteral("LabelGotowka"), QStringLiteral("Gotówka"), QRect(428, 402, 60, 20));
    m_gotowka = pole(QStringLiteral("gotowka"), QStringLiteral("Gotówka"), QRect(490, 400, 131, 24));
    etykieta(QStringLiteral("LabelReszta"), QStringLiteral("Reszta"), QRect(428, 430, 60, 20));
    m_reszta = pole(QStringLiteral("reszta"), QStringLiteral("Reszta"), QRect(490, 428, 131, 24));
    for (QLineEdit *e : {m_razem, m_gotowka, m_reszta}) {
        e->setFont(staloszerokosciowa);
        e->setAlignment(Qt::AlignRight);
    }
    m_k1 = new QRadioButton(QStringLiteral("Czarny"), this);
    m_k1->setObjectName(QStringLiteral("k1"));
    m_k1->setAccessibleName(QStringLiteral("Czarny"));
    m_k1->setGeometry(490, 458, 64, 20);
    m_k2 = new QRadioButton(QStringLiteral("Kolor"), this);
    m_k2->setObjectName(QStringLiteral("k2"));
    m_k2->setAccessibleName(QStringLiteral("Kolor"));
    m_k2->setGeometry(558, 458, 64, 20);
    m_gotowka->installEventFilter(this);
    connect(m_gotowka, &QLineEdit::returnPressed, this, &Tkp_f::gotowkaKeyPress);

    // Actions.
    const int y = 485;
    connect(przycisk(QStringLiteral("SpeedButton13"), QStringLiteral("Drukuj dokument"), QRect(8, y, 128, 24)), &QPushButton::clicked, this, &Tkp_f::SpeedButton13Click);
    connect(przycisk(QStringLiteral("SpeedButton14"), QStringLiteral("Wyczyść dokument"), QRect(140, y, 128, 24)), &QPushButton::clicked, this, &Tkp_f::SpeedButton14Click);
    connect(przycisk(QStringLiteral("SpeedButton2"), QStringLiteral("Kalkulator"), QRect(272, y, 110, 24)), &QPushButton::clicked, this, &Tkp_f::SpeedButton2Click);
    connect(przycisk(QStringLiteral("SpeedButton11"), QStringLiteral("Pomoc"), QRect(386, y, 110, 24)), &QPushButton::clicked, this, &Tkp_f::SpeedButton11Click);
    connect(przycisk(QStringLiteral("SpeedButton1"), QStringLiteral("Powrót"), QRect(511, y, 110, 24)), &QPushButton::clicked, this, &Tkp_f::SpeedButton1Click);

    // Block editor.
    m_panel2 = new QFrame(this);
    m_panel2->setObjectName(QStringLiteral("Panel2"));
    m_panel2->setAccessibleName(QStringLiteral("Edycja danych"));
    m_panel2->setFrameShape(QFrame::Panel);
    m_panel2->setFrameShadow(QFrame::Raised);
    m_panel2->setAutoFillBackground(true);
    m_panel2->setGeometry(96, 56, 413, 273);
    QLabel *naglowek = etykieta(QStringLiteral("LabelEdycja"), QStringLiteral("Edycja danych"), QRect(16, 10, 380, 24), m_panel2);
    QFont pogrubiona = naglowek->font();
    pogrubiona.setBold(true);
    pogrubiona.setPointSize(12);
    naglowek->setFont(pogrubiona);
    m_label21 = etykieta(QStringLiteral("Label21"), QStringLiteral("Kto"), QRect(16, 42, 380, 20), m_panel2);
    for (int i = 0; i < 4; ++i)
        m_pola[i] = pole(QStringLiteral("pole%1").arg(i + 1), QStringLiteral("Wiersz %1").arg(i + 1),
                         QRect(16, 68 + 32 * i, 381, 26), m_panel2);
    connect(przycisk(QStringLiteral("SpeedButton9"), QStringLiteral("Wstaw"), QRect(16, 230, 120, 28), m_panel2), &QPushButton::clicked, this, &Tkp_f::SpeedButton9Click);
    connect(przycisk(QStringLiteral("SpeedButton10"), QStringLiteral("Zaniechaj"), QRect(277, 230, 120, 28), m_panel2), &QPushButton::clicked, this, &Tkp_f::SpeedButton10Click);
    m_panel2->hide();

    // Help.
    m_panel3 = new QFrame(this);
    m_panel3->setObjectName(QStringLiteral("Panel3"));
    m_panel3->setAccessibleName(QStringLiteral("Pomoc"));
    m_panel3->setFrameShape(QFrame::Panel);
    m_panel3->setFrameShadow(QFrame::Raised);
    m_panel3->setAutoFillBackground(true);
    m_panel3->setGeometry(8, 8, 613, 293);
    auto *memo1 = new QPlainTextEdit(m_panel3);
    memo1->setObjectName(QStringLiteral("Memo1"));
    memo1->setAccessibleName(QStringLiteral("Pomoc"));
    memo1->setReadOnly(true);
    memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo1->setPlainText(tekstPomocy().join(u'\n'));
    memo1->setGeometry(6, 6, 601, 245);
    connect(przycisk(QStringLiteral("SpeedButton12"), QStringLiteral("Koniec pomocy"), QRect(463, 259, 144, 26), m_panel3), &QPushButton::clicked, this, &Tkp_f::SpeedButton12Click);
    m_panel3->hide();
}
