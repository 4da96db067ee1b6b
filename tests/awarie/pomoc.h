/*
 * Helpers shared by the single-fault tests: a fault plan armed for the lifetime of a scope, a plan
 * aimed at a data tree's root, a folder's file list and a stay record's bytes.
 */
#pragma once
// What the single-fault tests share: a plan armed for a scope, over a data tree.
#include "wstrzykiwanie.h"

#include "common/rekord_pobytu.h"
#include "support/srodowisko.h"

#include <QDir>
#include <QFile>

struct Uzbrojony {
    explicit Uzbrojony(awarie::Plan p) { awarie::uzbroj(p); }
    // Disarming in the destructor also undoes the plan when an assertion leaves the scope early.
    ~Uzbrojony() { awarie::rozbroj(); }
};

inline awarie::Plan plan(const DrzewoDanych &d, unsigned rodzaje, int ktory, int kod, const QByteArray &przyrostek = {})
{
    // The root is passed in the file system's byte encoding.
    return {QFile::encodeName(d.korzen()), rodzaje, ktory, kod, przyrostek};
}

inline QStringList pliki(const DrzewoDanych &d, const QString &katalog)
{
    // Hidden and system files are listed too; subfolders are not.
    return QDir(d.sciezka(katalog)).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

inline QByteArray pobyt(int id, const QString &apartament, const QString &nazwisko)
{
    RekordPobytu r;
    r.ustaw(RekordPobytu::Id, QString::number(id));
    r.ustaw(RekordPobytu::Apartament, apartament);
    r.ustaw(RekordPobytu::Nazwisko, nazwisko);
    return r.bajty();
}
