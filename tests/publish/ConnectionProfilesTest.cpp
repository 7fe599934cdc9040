/*
 * Exercises the stored list of server profiles: adding, choosing and deleting them, with the
 * password kept apart from the profile's entry. A profile is recognised again by fields that
 * include the server and the remote path but not the base URL, while profiles that differ only in
 * remote path can share one password. Choosing a profile copies it into the current settings,
 * which ConnectionSettings then reads.
 */
#include "support/PublishTestSupport.h"

#include "publish/ConnectionProfiles.h"

#include <gtest/gtest.h>

namespace {

// The tests vary single fields of this base, so whether two profiles match turns on the field that
// was changed.
QVariantMap profile(const QString &server, const QString &baseUrl = QStringLiteral("http://example.com"))
{
    return {{"server", server},           {"remotepath", "public_html"}, {"username", "ann"},
            {"baseurl", baseUrl},         {"portnumber", "21"},          {"connectionmode", "Passive"},
            {"connectiontype", "FTP"}};
}

class ConnectionProfilesTest : public PublishTest {};

} // namespace

TEST_F(ConnectionProfilesTest, TheSameProfileIsStoredOnceAndKeepsWhatItHad)
{
    EXPECT_TRUE(ConnectionProfiles::addProfile(profile("a.example"), "first"));
    EXPECT_FALSE(ConnectionProfiles::addProfile(profile("a.example"), "first"));
    // Only the base URL and the password differ, which does not make a new profile; the refused
    // call leaves the stored URL and password untouched.
    EXPECT_FALSE(ConnectionProfiles::addProfile(profile("a.example", "http://other.example"), "second"));
    EXPECT_TRUE(ConnectionProfiles::addProfile(profile("b.example"), "third"));

    const QVariantList stored = ConnectionProfiles::savedMailingListArray();
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored[0].toMap().value("baseurl"), "http://example.com");
    EXPECT_EQ(stored[1].toMap().value("server"), "b.example");
    EXPECT_EQ(ConnectionProfiles::passwordOf(stored[0].toMap()), "first");
    EXPECT_FALSE(stored[0].toMap().contains("password"));
    EXPECT_EQ(ConnectionProfiles::rowText(stored[0].toMap()), "FTP ann a.example\nhttp://example.com\npublic_html\n");
}

TEST_F(ConnectionProfilesTest, ChoosingMakesTheProfileCurrentAndRemovesWhatItLacks)
{
    setDefault(ConnectionKeys::baseurl, "http://old.example");
    setDefault(ConnectionKeys::connectiontype, "SFTP");
    ConnectionSettings::setCurrentPassword("old");
    QVariantMap chosen = profile("a.example");
    chosen.remove("baseurl");
    ASSERT_TRUE(ConnectionProfiles::addProfile(chosen, "pw"));

    // The old base URL must not survive next to the new server: a field the chosen profile lacks
    // is removed, so it reads back as a null string.
    ConnectionProfiles::chooseProfile(chosen);
    const ConnectionSettings current = ConnectionSettings::current();
    EXPECT_EQ(current.server, "a.example");
    EXPECT_EQ(current.username, "ann");
    EXPECT_EQ(current.remotepath, "public_html");
    EXPECT_EQ(current.portnumber, "21");
    EXPECT_EQ(current.connectionmode, "Passive");
    EXPECT_EQ(current.connectiontype, "FTP");
    EXPECT_TRUE(current.baseurl.isNull());
    EXPECT_EQ(current.password, "pw");
}

TEST_F(ConnectionProfilesTest, DeletingRemovesTheProfileAndAPasswordNoOtherShares)
{
    QVariantMap elsewhere = profile("a.example");
    elsewhere["remotepath"] = "www";
    ASSERT_TRUE(ConnectionProfiles::addProfile(profile("a.example"), "shared"));
    ASSERT_TRUE(ConnectionProfiles::addProfile(elsewhere, "shared"));
    ASSERT_TRUE(ConnectionProfiles::addProfile(profile("b.example"), "own"));

    // The profile in www still uses this password, so deleting its twin must leave it; the
    // password for b.example goes with its only profile.
    ConnectionProfiles::deleteProfile(profile("a.example"));
    EXPECT_EQ(ConnectionProfiles::passwordOf(elsewhere), "shared");
    ConnectionProfiles::deleteProfile(profile("b.example"));
    EXPECT_EQ(ConnectionProfiles::passwordOf(profile("b.example")), "");
    // Deleting a profile that is already gone changes nothing: the count below stays at one.
    ConnectionProfiles::deleteProfile(profile("b.example"));

    const QVariantList stored = ConnectionProfiles::savedMailingListArray();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0].toMap().value("remotepath"), "www");
}

TEST_F(ConnectionProfilesTest, APasswordStoredInAProfileByAnEarlierVersionMovesToTheKeyring)
{
    QVariantMap old = profile("a.example");
    old["password"] = "from-the-list";
    UserDefaults::standard().setObject(ConnectionKeys::savedMailingListArray, QVariantList{old});

    // Reading the list does the move and writes the list back without the password, so this call
    // has to come before the look into the stored defaults.
    const QVariantList stored = ConnectionProfiles::savedMailingListArray();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_FALSE(stored[0].toMap().contains("password"));
    EXPECT_FALSE(UserDefaults::standard()
                     .objectForKey(ConnectionKeys::savedMailingListArray)
                     .toList()[0]
                     .toMap()
                     .contains("password"));
    EXPECT_EQ(ConnectionProfiles::passwordOf(stored[0].toMap()), "from-the-list");
}
