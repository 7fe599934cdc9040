#pragma once

#include "codegen/PageGenerator.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"

#include <QFile>
#include <QString>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace codegen_test {

inline QString readDataFile(const QString &name)
{
    QFile file(QStringLiteral(QUIB_CODEGEN_DATA_DIR "/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return QString::fromUtf8(file.readAll());
}

// A page written by hand; its framework block stands on a line of its own as
// "@@FRAMEWORK_LINKS@@" (or "@@LOCAL_FRAMEWORK_LINKS@@").
inline QString golden(const QString &name)
{
    QString page = readDataFile(name);
    page.replace(QStringLiteral("@@FRAMEWORK_LINKS@@\n"), readDataFile(QStringLiteral("framework-links.txt")));
    page.replace(QStringLiteral("@@LOCAL_FRAMEWORK_LINKS@@\n"),
                 readDataFile(QStringLiteral("framework-links-local.txt")));
    return page;
}

// The page "index" of the web-site designer, saved as "index.html", with
// nothing on it.
inline void makePlainPage(SKTDocument &document)
{
    gAppDisplayName = QStringLiteral("HTML Quib Pro");
    gAppVersion = QStringLiteral("5.2");
    PageLocation &location = document.location();
    location.pageName = QStringLiteral("index");
    location.pageFileExtension = QStringLiteral("html");
    PageSettings &settings = document.pageSettings();
    settings.pageOfficialName = QStringLiteral("Home");
    settings.metaKeywords = QStringLiteral("boats, sails");
    settings.metaDescription = QStringLiteral("A page about boats");
    settings.encodingType = QStringLiteral("UTF-8");
}

// Generates the page's design form twice; the two texts must be the same.
inline QString generateTwice(SKTDocument &document, bool isInternetConnection = true)
{
    PageGenerator generator([isInternetConnection] { return isInternetConnection; });
    generator.generateSourceCode(&document, document.location().pageName, false, false);
    const QString first = gGeneratedSourceCode;
    generator.generateSourceCode(&document, document.location().pageName, false, false);
    EXPECT_EQ(gGeneratedSourceCode, first) << "a second run wrote another text";
    return first;
}

// What follows the page's closing tags: the marker lines.
inline QString markerLines(const QString &page)
{
    const QString end = QStringLiteral("</html>\n");
    return page.mid(page.indexOf(end) + end.size());
}

} // namespace codegen_test
