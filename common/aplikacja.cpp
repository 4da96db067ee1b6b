/*
 * Makes Polish the default locale and installs Qt's own Polish base translation when it loads.
 */
#include "common/aplikacja.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void przygotujAplikacje(QApplication &app)
{
    const QLocale polski(QLocale::Polish, QLocale::Poland);
    QLocale::setDefault(polski);
    // Parented to app, so it outlives this function; if loading fails it is never installed.
    auto *tlumacz = new QTranslator(&app);
    if (tlumacz->load(polski, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(tlumacz);
}
