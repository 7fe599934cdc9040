#pragma once

#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"
#include "editor/ActionBinding.h"
#include "editor/DocumentControllerServices.h"
#include "editor/EditorInspector.h"
#include "editor/EditorInspectorFactory.h"
#include "editor/SKTWindowController.h"
#include "model/datacentre/DataCentre.h"
#include "platform/ActionInvocation.h"
#include "platform/Seam.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

// An inspector that writes down what the window asks of it.
class RecordingInspector : public EditorInspector {
public:
    explicit RecordingInspector(QStringList &calls) : calls_(calls) {}
    void initializeInspectorElements() override { calls_ << "initializeInspectorElements"; }
    void createInspectorPanel() override { calls_ << "createInspectorPanel"; }
    void clearInspectorComponentViews() override { calls_ << "clearInspectorComponentViews"; }
    void showFormattingOptions() override { calls_ << "showFormattingOptions"; }
    void showLayers() override { calls_ << "showLayers"; }
    void unbindEverything() override { calls_ << "unbindEverything"; }
    void restoreBinding() override { calls_ << "restoreBinding"; }

private:
    QStringList &calls_;
};

// Gives every window an inspector that records into one list.
class RecordingInspectorFactory : public EditorInspectorFactory {
public:
    std::unique_ptr<EditorInspector> makeInspector(SKTWindowController &, QWidget &) override
    {
        return std::make_unique<RecordingInspector>(calls);
    }
    QStringList calls;
};

// The application's document controller, as far as the window asks it:
// the current document is the one a test names, further windows are
// counted.
class FakeDocumentController : public DocumentControllerServices {
public:
    SKTDocument *currentDocument() const override { return current; }
    void newDocumentWindow(SKTDocument *document) override { newWindowsFor << document; }
    SKTDocument *openDocumentWithContentsOfURL(const QString &path, const QString & = {}) override
    {
        openedPaths << path;
        return opened;
    }

    SKTDocument *current = nullptr;
    QList<SKTDocument *> newWindowsFor;
    // The packages asked to open, and the document each opening answers.
    QStringList openedPaths;
    SKTDocument *opened = nullptr;
};

// Validates the item as the router does: by the command family of the window
// that answers its action. Answers whether it is enabled.
inline bool validatedByTheWindow(SKTWindowController &window, QObject *item)
{
    QObject *family = ActionInvocation::answerer(&window, item->property(ActionBinding::ActionProperty).toString());
    bool enabled = false;
    if (family)
        QMetaObject::invokeMethod(family, "validateMenuItem", Q_RETURN_ARG(bool, enabled), Q_ARG(QObject *, item));
    return enabled;
}

// The responder chain as far as a side-bar click needs it: an action goes
// to the window.
class WindowActions : public ActionBinding {
public:
    explicit WindowActions(QObject &window) : window_(window) {}
    bool sendAction(const QString &action, QObject *sender) const override
    {
        return ActionInvocation::sendAction(&window_, action, sender);
    }

private:
    QObject &window_;
};

// A site-designer edition's window on a new page, with the page as the
// current document and an inspector that records.
class EditorWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gAppDisplayName = QStringLiteral("HTML Quib Pro");
        gZoomFactorList = DataCentre::zoomFactorLabels();
        gCanvasDefaultWidth = 1500;
        gCanvasDefaultHeight = 3000;
        gDefaultZoomFactor = 1.0f;
        gSidebarWidth = 200;
        gInspectorInitiallyExpanded = true;
        documents.current = &document;
    }
    void TearDown() override
    {
        resetEditionSettings();
        resetRuntimeState();
    }

    SKTDocument document;
    FakeDocumentController documents;
    ScopedSeam<DocumentControllerServices> documentsSeam{&documents};
    RecordingInspectorFactory inspectors;
    ScopedSeam<EditorInspectorFactory> inspectorSeam{&inspectors};
};
