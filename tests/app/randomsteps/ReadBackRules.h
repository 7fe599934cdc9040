#pragma once

#include <QString>

// What a page read back gives by rule rather than as it was written: a
// form page's radio buttons and checkboxes are rebuilt by the form builder
// from their place, numbers and section alone, so their box amounts and
// units, line height and border width are the builder's whatever the page
// wrote. A save before reading and one after compare alike once those
// declarations are taken out of both; nothing else is.
class ReadBackRules {
public:
    // The page text without the declarations reading does not take back.
    static QString withoutUnread(const QString &pageText);
};
