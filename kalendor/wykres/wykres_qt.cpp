// The occupancy chart over Qt Charts, built as the library kalendor loads when its occupancy window
// first opens.
#include "kalendor/okna/wykres_oblozenia.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QPointer>
#include <QValueAxis>

namespace {

// Implements the chart interface on a QChartView that the chart keeps through a QPointer; the view
// is built with the parent widget it is given.
class WykresQt final : public kalendor::WykresOblozenia {
public:
    explicit WykresQt(QWidget *rodzic) : m_widok(new QChartView(rodzic))
    {
        m_widok->setObjectName(QStringLiteral("wykres"));
        m_widok->setAccessibleName(QStringLiteral("Wykres obłożenia"));
        m_widok->setRenderHint(QPainter::Antialiasing);
    }
    // The QPointer turns null once the parent destroys the view, so this delete then does nothing
    // instead of freeing it twice.
    ~WykresQt() override { delete m_widok; } // unless its window took it along already

    QWidget *widget() override { return m_widok; }

    // Each call builds a fresh chart; the QChart takes ownership of the series, the bar set and
    // the axes added to it.
    void pokaz(const QString &tytul, const QStringList &apartamenty, const QList<double> &procenty) override
    {
        auto *zestaw = new QBarSet(QStringLiteral("Obłożenie %"));
        zestaw->setColor(QColor(74, 134, 206));
        zestaw->append(procenty);
        auto *seria = new QBarSeries;
        seria->append(zestaw);
        auto *wykres = new QChart;
        wykres->addSeries(seria);
        wykres->setTitle(tytul);
        wykres->legend()->hide();
        auto *osX = new QBarCategoryAxis;
        osX->append(apartamenty);
        wykres->addAxis(osX, Qt::AlignBottom);
        seria->attachAxis(osX);
        auto *osY = new QValueAxis;
        // The value axis is fixed at 0 to 100 whatever the data, so months compare on one scale.
        osY->setRange(0, 100);
        osY->setLabelFormat(QStringLiteral("%d %%"));
        wykres->addAxis(osY, Qt::AlignLeft);
        seria->attachAxis(osY);
        // setChart releases the old chart without deleting it, so it is taken first and deleted
        // after the swap.
        QChart *stary = m_widok->chart();
        m_widok->setChart(wykres);
        delete stary;
    }

private:
    QPointer<QChartView> m_widok;
};

} // namespace

// Unmangled by extern "C" so the loader can look it up by name; the caller owns the returned
// object.
extern "C" Q_DECL_EXPORT kalendor::WykresOblozenia *kalendor_utworz_wykres(QWidget *rodzic) { return new WykresQt(rodzic); }
