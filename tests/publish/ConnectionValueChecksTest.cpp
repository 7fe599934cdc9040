/*
 * Checks the plain string clean-ups for typed connection settings, namely ports, paths, server
 * addresses and base URLs, by comparing literal inputs with the exact text each one must become.
 */
#include "publish/ConnectionValueChecks.h"

#include <gtest/gtest.h>

TEST(ConnectionValueChecks, PortKeepsItsDigits)
{
    // Non-digits are dropped wherever they stand and the rest closes up, so text without digits
    // gives an empty string, not a zero.
    EXPECT_EQ(ConnectionValueChecks::portDigits("21 a2"), "212");
    EXPECT_EQ(ConnectionValueChecks::portDigits("port"), "");
    EXPECT_EQ(ConnectionValueChecks::portDigits(""), "");
}

TEST(ConnectionValueChecks, PathsLoseOneSlashAtEachEndAndKeepSpacesInsideNames)
{
    // Only one slash goes per end, so "//site//" becomes "/site/". Backslashes count as slashes,
    // and in " /My Site/ " the outer spaces do not shield the slashes from removal.
    const QList<std::pair<QString, QString>> cases = {
        {"/public_html/", "public_html"}, {"//site//", "/site/"}, {"my site", "my site"},
        {"\\www\\", "www"},              {"/", ""},              {"", ""},
        {"ftp.example.com/", "ftp.example.com"}, {" /My Site/ ", "My Site"},
    };
    for (const auto &[text, cleaned] : cases)
        EXPECT_EQ(ConnectionValueChecks::pathChecks(text), cleaned) << text.toStdString();
    // Server names and addresses hold no spaces at all.
    EXPECT_EQ(ConnectionValueChecks::addressChecks(" ftp. example.com/ "), "ftp.example.com");
}

TEST(ConnectionValueChecks, BaseUrlsGetAPrefixUnlessTheyStartWithHttp)
{
    const QList<std::pair<QString, QString>> cases = {
        {"https://example.com", "https://example.com"},
        {"http://example.com", "http://example.com"},
        {"HTTP://EXAMPLE.COM", "http://HTTP://EXAMPLE.COM"},
        {"example.com", "http://example.com"},
        {"a.co", "a.co"},
        {"", ""},
    };
    for (const auto &[text, checked] : cases)
        EXPECT_EQ(ConnectionValueChecks::URLCheck(text), checked) << text.toStdString();
    // The base URL gets the path clean-up first: no trailing slash is left.
    EXPECT_EQ(ConnectionValueChecks::URLCheck(ConnectionValueChecks::pathChecks("example.com/site/")),
              "http://example.com/site");
}
