#pragma once

#include "platform/MergeRecords.h"

#include <QList>
#include <QString>
#include <QStringList>

class SKTWindowController;

// Mail merge into a site: one copy of the page shown per merge record,
// with the record's values in its tags, beside it in the site folder. The
// copies are made and filled apart from the window, which keeps showing the
// design page, so a second generation starts from the design again.
class PersonalizedPages {
public:
    explicit PersonalizedPages(SKTWindowController &window) : window_(window) {}

    // Checks the site and the records, saves the page shown and generates;
    // the records that could not be made are named in one alert at the end.
    void populatePersonalizedDocuments(const QList<MergeRecord> &records);

    // The copy's base name for the record at that index: first name, last
    // name, unique id, "_" and address number ("(null)" for a value the
    // record lacks) made safe for a file name; "contact%d" when nothing is
    // left. Never starts with a dot.
    static QString baseNameFor(const MergeRecord &record, int index);

private:
    // Whether the window edits a site; else explains and offers to open one.
    bool isEditorInMultiDocMode() const;
    // Copies the source page document to the target, filled from the
    // record; the reason when it could not.
    QString makeCopy(const QString &sourceName, const QString &targetName, const MergeRecord &record) const;

    SKTWindowController &window_;
};
