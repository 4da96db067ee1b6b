#pragma once
// Shared fixture of kalendor's window tests: a data tree with apartments, scripted dialogs, a fixed clock
// (17 December 2026) and the program's windows, driven by their objectNames, keys and the mouse.
#include "../pomoc_kalendora.h"
#include "kalendor/okna/okna.h"
#include "support/skrypt_dialogow.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

class OknoKalendarza : public ::testing::Test {
protected:
    pomoc::Kalendarz k{{"1", "2", "12", "Poddasze"}};
    SkryptDialogow dialogi;
    std::unique_ptr<OknaKalendora> okna;

    void TearDown() override { EXPECT_TRUE(dialogi.wszystkieZuzyte()) << dialogi.pokazane.join('\n').toStdString(); }

    void otworz()
    {
        okna = std::make_unique<OknaKalendora>(k.korzen());
        okna->terminarz.resize(1180, 560);
        okna->terminarz.show();
        QApplication::processEvents();
    }
    PlanRezerwacji &plan() { return okna->terminarz.plan(); }
    void klawisz(int key, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(&plan(), Qt::Key(key), m); }
    // A drag on the plan from the middle of one cell to the middle of another.
    void ciagnij(int wiersz1, const char *dzien1, int wiersz2, const char *dzien2)
    {
        QWidget *v = plan().viewport();
        const QPoint a = plan().komorka(wiersz1, pomoc::d(dzien1)).center();
        const QPoint b = plan().komorka(wiersz2, pomoc::d(dzien2)).center();
        QTest::mousePress(v, Qt::LeftButton, {}, a);
        QMouseEvent ruch(QEvent::MouseMove, b, v->mapToGlobal(b), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(v, &ruch);
        QTest::mouseRelease(v, Qt::LeftButton, {}, b);
    }
    template <class T = QWidget> T *w(QObject *okno, const char *nazwa)
    {
        T *x = okno->findChild<T *>(QString::fromLatin1(nazwa));
        EXPECT_NE(x, nullptr) << nazwa;
        return x;
    }
    QList<kalendor::Rezerwacja> naDysku() const
    {
        QList<kalendor::Rezerwacja> r;
        const QByteArray b = k.plikRezerwacji();
        for (qsizetype i = 0; i + 640 <= b.size(); i += 640)
            r.append(kalendor::zRekordu(QByteArrayView(b).sliced(i, 640)));
        return r;
    }
};
