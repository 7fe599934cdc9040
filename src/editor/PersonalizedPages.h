#pragma once

#include "document/SitePage.h"
#include "platform/MergeRecords.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class HiddenWindow;
class PagePackingQueue;
class ProgressIndicatorWindowController;
class QTemporaryDir;
class SKTWindowController;

// Mail merge into the open site: one copy of the page shown per merge
// record, beside it in the site folder, its tags filled with the record's
// values. The window's own document is pointed at each copy in turn, one
// record per turn of the event loop, behind the progress window with the
// editor window hidden, each copy's pictures and package written by
// worker threads meanwhile; then the window shows the design page again, so
// that generating again starts from the design. The records whose copy
// could not be made are named once at the end.
//
// The progress window offers to stop: the copies made so far go, and the
// earlier copies they replaced (kept aside in the site folder until the run
// ends) come back, so the site is as it was before the run.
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

    // Stops the run once the copy under way is made, and takes the run's
    // copies back.
    void cancel();

signals:
    void finished();

private:
    PersonalizedPages(SKTWindowController &window, QList<MergeRecord> records, QStringList copyNames);

    // Saves the page shown, which keeps its tags, and starts the copies.
    void proceedToGeneratePersonalizedLabels(const QString &sourceName);
    void makeNextCopy();
    // The reason the copy could not be made or filled, or "".
    QString makeCopy(const QString &copyName, const MergeRecord &record);
    // The copy placed and listed, the earlier copy of its name put aside
    // first; none when it could not be made.
    std::optional<SitePage> placeCopy(const QString &copyName);
    // Moves an earlier copy into the folder of earlier copies; false when
    // it stays where it is.
    bool putAside(const QString &targetName);
    // Every copy of the run goes and the earlier ones come back; the
    // reasons for what could not be undone.
    QStringList takeBack();
    void showProgress(int done, const QString &text);
    void finish();

    QPointer<SKTWindowController> window_;
    QList<MergeRecord> records_;
    QStringList copyNames_;
    QString sourceName_;
    int index_ = 0;
    bool cancelled_ = false;
    QStringList failures_;
    // The names of the run's copies written to the site so far, and the
    // earlier copies put aside in a hidden folder of the site.
    QSet<QString> written_;
    QSet<QString> putAside_;
    std::unique_ptr<QTemporaryDir> earlierCopies_;
    QPointer<ProgressIndicatorWindowController> progress_;
    std::unique_ptr<HiddenWindow> hidden_;
    std::unique_ptr<PagePackingQueue> packing_;
};
