/*
 * Finds the hand-made pages by bare file name, giving a path, the decoded text, or the sorted list
 * of names to loop over.
 */
#pragma once

#include "model/datacentre/PageTextCodec.h"
#include "support/TestData.h"

#include <QDir>
#include <QString>
#include <QStringList>

// The hand-made page files of tests/data/pages.
namespace PageFixtures {

inline QString path(const QString &name) { return QDir(TestData::path(QStringLiteral("tests/data/pages"))).filePath(name); }

// A file that gives no value reads as empty text, so a misspelt name does not fail here.
inline QString text(const QString &name) { return PageTextCodec::readFile(path(name)).value_or(QString()); }

inline QStringList all()
{
    return QDir(TestData::path(QStringLiteral("tests/data/pages"))).entryList(QDir::Files, QDir::Name);
}

} // namespace PageFixtures
