#pragma once

#include "platform/MergeRecords.h"

#include <QString>
#include <QStringList>

class SKTDocument;

// Fills the personalisation tags of a page's text boxes from a merge record.
class PersonalizedTags {
public:
    PersonalizedTags() = delete;

    // In one pass over the text, every tag (exact, case-sensitive) becomes
    // the record's value, or nothing when the record has none; a value is
    // written as it stands, even one that holds a tag. A line of the text
    // left with nothing is dropped; empty lines stay.
    static QString merged(const QString &text, const MergeRecord &record, const QStringList &tags);
    // Every text box of the page, with the edition's tag list; a text that
    // does not change is left alone.
    static void replacePersonalizedTags(SKTDocument &document, const MergeRecord &record);
};
