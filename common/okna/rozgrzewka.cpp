#include "common/okna/rozgrzewka.h"

#include <QCollator>
#include <QLocale>

#include <fontconfig/fontconfig.h>

RozgrzewkaStartu::RozgrzewkaStartu()
    : m_watek([] {
          // Qt's font database calls FcInit() at the first font it needs: made here, the configuration is
          // then only looked up. Two threads that initialise at once each build one and one is kept, so a
          // late thread costs time but never changes the outcome.
          FcInit();
          // ICU caches the opened collation data; the program's first QCollator then opens it from memory.
          QCollator polski{QLocale(QLocale::Polish, QLocale::Poland)};
          (void)polski.compare(QStringLiteral("ą"), QStringLiteral("b"));
      })
{
}

RozgrzewkaStartu::~RozgrzewkaStartu()
{
    m_watek.join();
}
