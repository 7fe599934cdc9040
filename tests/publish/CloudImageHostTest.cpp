/*
 * Checks that a shared picture link turns into one that downloads directly: each ?dl=0 in these
 * links goes, even one inside the path, and the result ends in a single ?dl=1.
 */
#include "publish/CloudImageHost.h"

#include <gtest/gtest.h>

TEST(CloudImageHost, TheSharedLinkBecomesADirectDownload)
{
    const struct Case {
        const char *link;
        const char *expected;
    } cases[] = {
        {"https://www.dropbox.com/s/abc/pic.png?dl=0", "https://www.dropbox.com/s/abc/pic.png?dl=1"},
        {"https://www.dropbox.com/s/abc/pic.png", "https://www.dropbox.com/s/abc/pic.png?dl=1"},
        {"https://www.dropbox.com/s/abc?dl=0/pic.png?dl=0", "https://www.dropbox.com/s/abc/pic.png?dl=1"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CloudImageHost::directLink(QString::fromLatin1(c.link)), QLatin1String(c.expected)) << c.link;
}
