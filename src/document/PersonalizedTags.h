#pragma once

#include "platform/MergeRecords.h"

#include <QString>
#include <QStringList>

class SKTDocument;

// Fills the personalisation tags of a page's text boxes from a merge record.
class PersonalizedTags {
public:
    PersonalizedTags() = delete;

    // First every tag with a value in the record is replaced by it (exact,
    // case-sensitive); then, line by line, the tags left are removed and a
    // line holding nothing else is dropped. Empty lines stay.
    static QString merged(const QString &text, const MergeRecord &record, const QStringList &tags);
    // Every text box of the page, with the edition's tag list; a text that
    // does not change is left alone.
    static void replacePersonalizedTags(SKTDocument &document, const MergeRecord &record);
};
