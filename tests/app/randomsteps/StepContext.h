#pragma once

#include <QByteArray>
#include <QDBusMessage>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>

class ScriptedDialogService;
class SKTAppDelegate;
class SKTWindowController;

// What the steps and the checkpoint checks reach of a launched edition: its
// front editor window, the application delegate, the dialogs' scripted answers, a script
// on the session bus, and the page's saving and reopening as the user does
// them.
class StepContext {
public:
    virtual ~StepContext() = default;

    // The front editor window; null when none is open.
    virtual SKTWindowController *window() const = 0;
    virtual SKTAppDelegate &application() = 0;
    virtual ScriptedDialogService &scriptedDialogs() = 0;
    // A picture file of the test's own, for open panels.
    virtual QString pictureToOpen() const = 0;
    // A script's call of the method of the front page; the answer.
    virtual QDBusMessage scriptCall(const QString &method, const QVariantList &arguments) = 0;

    // Runs the work the application put off (a text's height, a check for
    // overlaps, the inspector's news of the selection), as it runs while the
    // user pauses between commands: every step meets a page at rest, so that
    // a seed replays alike however fast the machine.
    virtual void settle() = 0;

    // The front page as saving writes it: every file of its own, its page
    // file and, in the editions that keep one, its style sheet, by name.
    virtual QMap<QString, QString> frontPageFiles() = 0;
    // The front page's package; empty while it has none.
    virtual QString frontPackage() const = 0;
    // File > Save of the front page, an untitled page into a package of the
    // test's own; false when the page was not saved.
    virtual bool saveFrontPage() = 0;
    // The page files of the front page's package (the page file and its
    // style sheet) as they are on disk now, by their names with the page's
    // name in the package left out.
    virtual QMap<QString, QByteArray> savedPageFiles() const = 0;
    // The stored originals of the pictures in the front page's package as
    // they are on disk now, by the package's path and the file's name.
    virtual QMap<QString, QByteArray> savedPictureOriginals() const = 0;
    // What the saved package lacks of the pictures its page names; empty
    // when it holds them all.
    virtual QStringList missingPictures() = 0;
    // The front page closed and opened again as the user opens it (a page
    // of a site with its site); false when it did not open.
    virtual bool reopenFrontPage() = 0;
    // What the application wrote into the folder the process stands in,
    // which each run starts empty: a file there lands beside those of every
    // other run of the process or of another one.
    virtual QStringList strayFiles() const = 0;
};
