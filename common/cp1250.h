#pragma once
// Windows-1250, the code page of every stored text.
#include <QByteArray>
#include <QString>

QByteArray doCp1250(const QString &tekst);       // characters outside the code page become '?'
QString zCp1250(const char *bajty, qsizetype n);
inline QString zCp1250(const QByteArray &b) { return zCp1250(b.constData(), b.size()); }
