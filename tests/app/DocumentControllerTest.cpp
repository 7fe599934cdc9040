/*
 * Drives a DocumentController through opening, adding, activating and closing editor windows, and
 * checks after each step which documents, windows and main window it reports. The first test walks
 * one controller from its first untitled page down to no windows at all, so each step depends on
 * the state the previous one left. The second listens to mainWindowChanged and captures the page's
 * window list from inside the signal, at the moment no window is in front. Closings are followed
 * through QPointers, which turn null once the window object is destroyed.
 */
#include "AppTestSupport.h"

#include "app/DocumentController.h"
#include "document/SKTDocument.h"
#include "editor/SKTWindowController.h"
#include "model/core/WindowControllerServices.h"
#include "support/TestWait.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSignalSpy>
#include <QTest>

#include <optional>

namespace {

using DocumentControllerTest = AppTest;

// One window per document unless the user asks for another; the window in
// front is the main window, whose document is the current one and which
// answers the window seams; a document closes with its last window.
TEST_F(DocumentControllerTest, KeepsDocumentsWithTheirWindows)
{
    applyEdition("HTML Quib Pro");
    // The spy keeps the signal's argument as a QVariant, which needs the pointer type registered;
    // the last announcement is read back from it below.
    qRegisterMetaType<SKTWindowController *>();
    DocumentController documents;
    QSignalSpy mainChanges(&documents, &DocumentController::mainWindowChanged);

    SKTDocument *first = documents.openUntitledDocument();
    SKTWindowController *firstWindow = documents.mainWindowController();
    ASSERT_EQ(documents.windowControllers(first), QList<SKTWindowController *>{firstWindow});
    documents.makeWindowControllers(first);
    EXPECT_EQ(documents.windowControllers(first).size(), 1) << "a document with a window gets no other";

    // Unlike makeWindowControllers, this adds a window even though the document already has one.
    documents.newDocumentWindow(first);
    const QList<SKTWindowController *> firstWindows = documents.windowControllers(first);
    ASSERT_EQ(firstWindows.size(), 2);
    QPointer<SKTWindowController> secondWindow = firstWindows[1];
    EXPECT_EQ(secondWindow->document(), first);
    EXPECT_EQ(documents.mainWindowController(), secondWindow);

    SKTDocument *other = documents.openUntitledDocument();
    EXPECT_EQ(documents.documents(), (QList<SKTDocument *>{first, other}));
    EXPECT_EQ(documents.currentDocument(), other);
    EXPECT_EQ(&WindowControllerServices::current(),
              static_cast<WindowControllerServices *>(documents.mainWindowController()));

    // sendEvent delivers the activation before it returns, so the checks below need no wait and no
    // help from the window system.
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(firstWindow, &activate);
    EXPECT_EQ(documents.mainWindowController(), firstWindow);
    EXPECT_EQ(documents.currentDocument(), first);
    // One change each for the first page, its second window, the other page and the activation: 1
    // + 1 + 1 + 1 = 4.
    EXPECT_EQ(mainChanges.count(), 4);

    QPointer<SKTWindowController> otherWindow = documents.windowControllers(other).first();
    otherWindow->close();
    ASSERT_TRUE(TestWait::until([&] { return otherWindow.isNull(); }));
    EXPECT_EQ(documents.documents(), QList<SKTDocument *>{first});
    secondWindow->close();
    ASSERT_TRUE(TestWait::until([&] { return secondWindow.isNull(); }));
    EXPECT_EQ(documents.documents(), QList<SKTDocument *>{first}) << "the page is still open in its first window";

    // The raw pointer would dangle once the window is destroyed, so the wait watches a QPointer
    // taken before the close.
    QPointer<SKTWindowController> closing = firstWindow;
    closing->close();
    ASSERT_TRUE(TestWait::until([&] { return closing.isNull(); }));
    EXPECT_TRUE(documents.documents().isEmpty());
    EXPECT_EQ(documents.mainWindowController(), nullptr);
    EXPECT_EQ(documents.currentDocument(), nullptr);
    EXPECT_EQ(mainChanges.last().first().value<SKTWindowController *>(), nullptr);
    EXPECT_FALSE(WindowControllerServices::isInstalled());
}

// Whoever hears that the main window closed finds it among the page's
// windows no more: it is half destroyed by then.
TEST_F(DocumentControllerTest, ClosedMainWindowIsGoneWhenItsClosingIsHeard)
{
    applyEdition("HTML Quib Pro");
    DocumentController documents;
    SKTDocument *page = documents.openUntitledDocument();
    SKTWindowController *staying = documents.mainWindowController();
    documents.newDocumentWindow(page);
    QPointer<SKTWindowController> closing = documents.mainWindowController();
    ASSERT_NE(closing, staying);
    // Empty until a null main window is announced, which tells a signal that never came from one
    // that found no windows.
    std::optional<QList<SKTWindowController *>> heard;
    QObject::connect(&documents, &DocumentController::mainWindowChanged, &documents,
                     [&](SKTWindowController *window) {
                         // An announcement that names a window is skipped, so it can't overwrite
                         // the list taken at the null one.
                         if (!window)
                             heard = documents.windowControllers(page);
                     });

    closing->close();
    ASSERT_TRUE(TestWait::until([&] { return closing.isNull(); }));
    ASSERT_TRUE(heard.has_value());
    EXPECT_EQ(*heard, QList<SKTWindowController *>{staying});
}

} // namespace
