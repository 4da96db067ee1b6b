#pragma once
// Windows-1250, the code page of every stored text.
#include <QByteArray>
#include <QString>

QByteArray doCp1250(const QString &tekst);       // characters outside the code page become '?'
// The exact bytes of a text; false when a character lies outside the code page.
bool doCp1250Dokladnie(const QString &tekst, QByteArray &bajty);
QString zCp1250(const char *bajty, qsizetype n);
inline QString zCp1250(const QByteArray &b) { return zCp1250(b.constData(), b.size()); }
