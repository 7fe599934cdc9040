#pragma once

#include <QString>

class SKTDocument;
struct PageGenerationRun;

// The form code of a form page: the PHP block that checks a post on the
// server and mails it to the page's owner (PHP's mail(), or SMTP through
// PEAR's Mail when a server and user name are set), the validation script
// the form runs before posting, and the markers that carry the form
// settings in the page file.
//
// The mail goes only to the page's own addresses; a visitor's value becomes
// no header but a well-formed Reply-To. The page tells the visitor "sent"
// only after the mailer said so. The SMTP password is never in the text:
// the mailer takes it from the page's first line, which holds a placeholder
// that FormMailPassword (document/) fills in the copy that leaves the
// machine. That line opens the page, before anything the user wrote, so it
// is found by its place and no copy of it in the page's content is taken
// for it.
class FormMailer {
public:
    FormMailer() = delete;

    // Stores the cleaned submit button text into a form page's settings.
    static void prepare(SKTDocument &document);
    // The form code of the run's page ("" for a page that is no form page).
    // In the responsive layout the sections must be arranged first.
    static QString generateFormCode(PageGenerationRun &run);
    // The line that opens a form page whose mailer logs in, with its line
    // feed; "" for any other page.
    static QString passwordLine(const SKTDocument &document);

    // A message for a single-quoted alert of the validation script: an
    // apostrophe escaped, "{", "}", "(", ")", ";", "<", ">" removed,
    // backslashes and line breaks escaped.
    static QString cleanedMessage(const QString &message);
};
