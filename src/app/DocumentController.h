#pragma once

#include "editor/DocumentControllerServices.h"

#include <QList>
#include <QObject>

#include <memory>
#include <optional>
#include <vector>

class DocumentWindowServices;
class GraphicViewWindowServices;
class SharingWindowServices;
class SKTDocument;
class SKTWindowController;
class WindowControllerServices;

// The application's shared document controller: it keeps the open page
// documents and their editor windows, one window per document unless the
// user asks for more, and closes a document with its last window. The
// window in front is the main window; its document is the current one, and
// it answers the window seams while it is in front.
class DocumentController : public QObject, public DocumentControllerServices {
    Q_OBJECT

public:
    explicit DocumentController(QObject *parent = nullptr);
    ~DocumentController() override;

    // A new empty page of the running edition, in its window, shown.
    SKTDocument *openUntitledDocument();
    // The page document of the package, read and shown in a window of its
    // own; null when it cannot be read, after telling the user why. A page
    // is edited in one window only: when a window shows the package
    // already, that window comes forward with its document.
    SKTDocument *openDocumentWithContentsOfURL(const QString &path, const QString &siteFolder = {}) override;
    // The Open command: a package of the edition's kind or a form page
    // chosen in the open panel replaces the page of the main window, once
    // the question about its unsaved changes allows it (a page that cannot
    // be read is reported and the window keeps its page); with no editor
    // window the package opens in a new one. A package another window
    // shows brings that window forward instead; a page of another site
    // than the main window's opens in a window of its own.
    void openDocument();
    // The open document whose package is that one, shown in a window; null
    // when no window shows it.
    SKTDocument *documentShowing(const QString &packagePath) const;
    bool showWindowOfPackage(const QString &packagePath, const SKTDocument *except) override;
    // Closes the windows of the pages read from packages in the folder,
    // each after the question about its unsaved changes (a page saved on
    // that question closes too); false, with the rest left open, when the
    // user keeps one.
    bool closeDocumentsInFolder(const QString &folderPath);
    // Takes the document in and shows it in its window.
    SKTDocument *addDocument(std::unique_ptr<SKTDocument> document);
    // Makes the document's window, unless it has one already.
    void makeWindowControllers(SKTDocument *document);
    void newDocumentWindow(SKTDocument *document) override;

    QList<SKTDocument *> documents() const;
    QList<SKTWindowController *> windowControllers(const SKTDocument *document) const;
    SKTWindowController *mainWindowController() const;
    SKTDocument *currentDocument() const override;

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // A document was taken in, before its window shows.
    void documentAdded(SKTDocument *document);
    // The document's last window has gone and the document has left the
    // list; it is destroyed right after.
    void documentRemoved(SKTDocument *document);
    // A window was made for a document, before it shows.
    void windowControllerAdded(SKTWindowController *window);
    // Another window came to the front; null when the main window closed.
    void mainWindowChanged(SKTWindowController *window);
    // The last editor window is gone, with its document.
    void lastWindowClosed();

private:
    static std::optional<QString> askForPackage();
    static void reportOpeningFailure(const QString &errorText);
    SKTWindowController *shownWindow(const SKTDocument *document) const;
    // Whether the package lies in the site the document's window shows, or
    // the window shows no site.
    bool isOfShownSite(const QString &packagePath, const SKTDocument *shown) const;
    SKTWindowController *addWindowController(SKTDocument *document);
    void showWindow(SKTWindowController *window);
    void makeMain(SKTWindowController *window);
    struct WindowSeams {
        WindowControllerServices *elements;
        DocumentWindowServices *document;
        GraphicViewWindowServices *canvas;
        SharingWindowServices *sharing;
    };
    void windowControllerClosed(SKTDocument *document, const SKTWindowController *closed, const WindowSeams &seams);
    bool canCloseWindow(const SKTWindowController *window) const;

    // A window leaves these records as it is destroyed (windowControllerClosed),
    // so plain pointers keep it: a guarded pointer still holds it then, and
    // reading one casts an object that is no longer a window controller.
    struct OpenDocument {
        std::unique_ptr<SKTDocument> document;
        QList<SKTWindowController *> windows;
    };
    OpenDocument *find(const SKTDocument *document);
    const OpenDocument *find(const SKTDocument *document) const;

    std::vector<OpenDocument> documents_;
    SKTWindowController *mainWindow_ = nullptr;
};
