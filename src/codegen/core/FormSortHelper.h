#pragma once

#include <QString>

// One entry of a form page's mail: a field's value, or a label, with where
// its element stands (the mail sorts by the top edge).
struct FormSortHelper {
    // For a mail text PHP reads inside double quotes ("$form3<p>").
    QString formMessageBody;
    // For a mail text inside single quotes ("'.$form3.'<p>").
    QString formMessageBody_quote;
    // The markup of the field or label.
    QString formBodyString;
    int formYPosition = 0;
    int formXPosition = 0;
};
