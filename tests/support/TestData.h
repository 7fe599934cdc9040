#pragma once

#include <QString>

// Where the tests' own files lie in the source tree, found at run time from
// the resources the build links to, so that no test program carries the
// path of its checkout.
namespace TestData {

QString sourceRoot();
// A path below the source tree's root, e.g. "tests/data/vcards".
QString path(const QString &relative);

} // namespace TestData
