#pragma once
// The occupancy bar chart. It is drawn with Qt Charts in a library of its own (kalendor/wykres), loaded
// when the occupancy window first opens: Qt Charts, with the OpenGL libraries it brings, is then not
// loaded at every start of kalendor.
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class QWidget;

namespace kalendor {

class WykresOblozenia {
public:
    virtual ~WykresOblozenia() = default; // takes its widget along
    // The chart's widget, a child of the window it was made for.
    virtual QWidget *widget() = 0;
    // One bar for each apartment: its share of the month's nights, 0 to 100 %.
    virtual void pokaz(const QString &tytul, const QStringList &apartamenty, const QList<double> &procenty) = 0;
};

// Loads the library (beside the program, never looked up elsewhere) and makes a chart in `rodzic`;
// nothing when the library cannot be loaded.
std::unique_ptr<WykresOblozenia> wczytajWykres(QWidget *rodzic);

// The library's one entry point, an extern "C" function of this type and name.
using UtworzWykres = WykresOblozenia *(QWidget *rodzic);
inline constexpr char NazwaUtworzWykres[] = "kalendor_utworz_wykres";

} // namespace kalendor
