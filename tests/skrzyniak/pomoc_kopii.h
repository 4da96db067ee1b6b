#pragma once
// Helpers of the copy tests: a data root as lokatio leaves it after some work, the whole content of a
// folder tree, and archives read or written entry by entry (also ones no copy would ever hold).
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>

// A day's work in the data root in the current directory: three stays with their ledgers and detail
// notes, an apartment description, two guests and a print font, written as the programs write them.
void dzienPracy();

// Every folder ("Dane/") and file ("Dane/umowy_n.dat") under the folder with its content.
QMap<QString, QByteArray> zawartoscDrzewa(const QString &folder);

// Every entry of an archive with its data ("Dane/" for a folder).
QMap<QString, QByteArray> zawartoscArchiwum(const QString &archiwum);

// An archive written entry by entry as given, whatever the names and kinds.
struct SurowyWpis {
    QByteArray nazwa;
    enum { Plik, Katalog, Dowiazanie, TwardeDowiazanie } rodzaj = Plik;
    QByteArray dane; // the content, or the target of a link
    QDateTime zmieniony = {};
};
void zapiszSurowe(const QString &archiwum, const QList<SurowyWpis> &wpisy);

// A copy of the data root `korzenId` taken at `chwila`, as skrzyniak describes its copies, holding one
// small file.
void kopiaZOpisem(const QString &archiwum, const QString &korzenId, const QDateTime &chwila);
