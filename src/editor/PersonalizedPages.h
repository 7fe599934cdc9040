#pragma once

#include "platform/MergeRecords.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class HiddenWindow;
class PagePackingQueue;
class SKTWindowController;

// Mail merge into the open site: one copy of the page shown per merge
// record, beside it in the site folder, its tags filled with the record's
// values. The window's own document is pointed at each copy in turn, one
// record per turn of the event loop, behind the progress window with the
// editor window hidden, each copy's pictures and package written by
// worker threads meanwhile; then the window shows the design page again, so
// that generating again starts from the design. The records whose copy
// could not be made are named once at the end.
class PersonalizedPages : public QObject {
    Q_OBJECT

public:
    ~PersonalizedPages() override;

    // Checks the window's mode, the records and the page shown (a copy
    // these records make is refused); then starts a run and answers it, or
    // explains why not and answers null.
    static PersonalizedPages *populatePersonalizedDocuments(SKTWindowController &window,
                                                            const QList<MergeRecord> &records);

    // The copy's base name for the record at that index: first name, last
    // name, unique id, "_" and address number ("(null)" for a value the
    // record lacks) made safe for a file name; "contact%d" when nothing is
    // left. Never starts with a dot.
    static QString baseNameFor(const MergeRecord &record, int index);

signals:
    void finished();

private:
    PersonalizedPages(SKTWindowController &window, QList<MergeRecord> records, QStringList copyNames);

    // Saves the page shown, which keeps its tags, and starts the copies.
    void proceedToGeneratePersonalizedLabels(const QString &sourceName);
    void makeNextCopy();
    // The reason the copy could not be made or filled, or "".
    QString makeCopy(const QString &copyName, const MergeRecord &record);
    // An earlier copy of the target's name goes first.
    QString duplicateDocument(const QString &sourceName, const QString &targetName) const;
    void finish();

    QPointer<SKTWindowController> window_;
    QList<MergeRecord> records_;
    QStringList copyNames_;
    QString sourceName_;
    int index_ = 0;
    QStringList failures_;
    std::unique_ptr<HiddenWindow> hidden_;
    std::unique_ptr<PagePackingQueue> packing_;
};
