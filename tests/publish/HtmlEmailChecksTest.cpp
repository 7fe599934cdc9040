/*
 * Checks the texts prepared before an HTML email is sent: the split of a typed recipient field,
 * the message for incomplete sender settings, and the confirmation summary. Each function is
 * called directly with literal values and needs no window or stored setting. The summary is
 * compared whole, so its wording, blank lines and order are all fixed here.
 */
#include "publish/HtmlEmailChecks.h"

#include <gtest/gtest.h>

TEST(HtmlEmailChecks, RecipientTextsSplitAtEveryCommaAfterAFinalOneIsDropped)
{
    const struct {
        const char *text;
        QStringList list;
    } cases[] = {
        {"", {}},
        {"a@x.org", {"a@x.org"}},
        {"a@x.org,b@x.org,", {"a@x.org", "b@x.org"}},
        {"a@x.org,,b@x.org", {"a@x.org", "", "b@x.org"}},
        {"a@x.org, b@x.org", {"a@x.org", " b@x.org"}},
        {",", {""}},
        {"a@x.org,,", {"a@x.org", ""}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(HtmlEmailChecks::prepMailingList(QString::fromUtf8(c.text)), c.list) << c.text;
}

TEST(HtmlEmailChecks, TheSenderCheckNamesTheFirstMissingSetting)
{
    EXPECT_EQ(HtmlEmailChecks::grabSendMailSettings("", "", true), "Sender Mail is missing");
    EXPECT_EQ(HtmlEmailChecks::grabSendMailSettings("", "smtp.x.org", false), "Sender Mail is missing");
    EXPECT_EQ(HtmlEmailChecks::grabSendMailSettings("a@x.org", "", true), "\nSender Mail Server is missing");
    // With both texts filled the last argument decides: true still asks for a password, while
    // false gives the empty text that means nothing is missing.
    EXPECT_TRUE(HtmlEmailChecks::grabSendMailSettings("a@x.org", "smtp.x.org", true)
                    .startsWith("\nSender Mail Password is missing"));
    EXPECT_EQ(HtmlEmailChecks::grabSendMailSettings("a@x.org", "smtp.x.org", false), "");
    EXPECT_TRUE(HtmlEmailChecks::incompleteSettingsText("\nSender Mail Server is missing")
                    .endsWith("mail server information.\n\nSender Mail Server is missing"));
}

TEST(HtmlEmailChecks, TheSummaryCountsTheRecipientsAndNamesTheSendersCopy)
{
    const QString note = "Note compatibility of HTML emails vary by mail client, always send a copy to yourself first "
                         "to test out the look and feel.";
    // Two To, one CC and one BCC make the total of 4; the sender's copy is not counted. The
    // subject holds "%1" because it must come through as typed, not be filled in like a
    // QString::arg placeholder.
    HtmlEmailChecks::Recipients recipients{{"b@x.org", " c@x.org"}, {"d@x.org"}, {"e@x.org"}};
    EXPECT_EQ(HtmlEmailChecks::prepSendMailAlertMsg("Ann", "a@x.org", "News %1 50%", recipients),
              note + "\n\nFrom: a@x.org\n\nSubject: News %1 50%\n\nTotal Number of Recipients: 4\n\n"
                     "The sender, Ann (a@x.org), will also receive a copy of this email\n\n"
                     "To:  b@x.org\nTo:   c@x.org\nCC:  d@x.org\nBCC: e@x.org\n");

    // Without To entries the total is 1 + 1 = 2: the sender's address put into the To field is not
    // counted either.
    recipients.to.clear();
    EXPECT_EQ(HtmlEmailChecks::prepSendMailAlertMsg("Ann", "a@x.org", "News", recipients),
              note + "\n\nFrom: a@x.org\n\nSubject: News\n\nTotal Number of Recipients: 2\n\n"
                     "There are NO RECIPIENTS specified in the To: field, a@x.org will be populated in the To: field "
                     "for this email.\n\nThe sender, Ann (a@x.org), will also receive a copy of this email\n\n"
                     "CC:  d@x.org\nBCC: e@x.org\n");
}
