/*
 * Fetches pages from a local HTTP test server and from unusable addresses, to pin down how a
 * response tells a good answer, an HTTP error and a failed transfer apart.
 */
#include "platform/HttpFetch.h"
#include "support/TestServer.h"

#include <QFile>

#include <gtest/gtest.h>

TEST(HttpFetch, AnswersTheBodyAndStatusOrWhyNothingCame)
{
    const auto server = TestServer::start(TestServer::Kind::Http);
    ASSERT_TRUE(server);
    QFile file(server->filePath("page.html"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Test file");
    file.close();
    const QString base = QStringLiteral("http://127.0.0.1:%1/").arg(server->port());

    const HttpFetch::Response found = HttpFetch::get(base + QStringLiteral("page.html"));
    EXPECT_TRUE(found.succeeded());
    EXPECT_EQ(found.body, "Test file");

    // An error status still counts as a completed transfer: with 404 only succeeded() turns false.
    const HttpFetch::Response missing = HttpFetch::get(base + QStringLiteral("missing.html"));
    EXPECT_TRUE(missing.transferred);
    EXPECT_EQ(missing.status, 404);
    EXPECT_FALSE(missing.succeeded());

    // A refused port, a relative address, a file: address and a null string must all end with an
    // error text.
    for (const QString &unusable : {QStringLiteral("http://127.0.0.1:1/page.html"), QStringLiteral("page.html"),
                                    QStringLiteral("file:///etc/passwd"), QString()}) {
        const HttpFetch::Response response = HttpFetch::get(unusable);
        EXPECT_FALSE(response.transferred) << unusable.toStdString();
        EXPECT_FALSE(response.error.isEmpty());
    }
}
