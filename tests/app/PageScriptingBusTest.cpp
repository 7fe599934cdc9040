/*
 * Launches the application in the test process, offers its open pages on a private D-Bus session
 * bus, and drives them through a second connection that plays the script. The fixture sends each
 * call from a worker thread, which blocks for the reply while the main thread keeps waiting and
 * answers, so both ends can share one process. Tests make a PageScriptingBus on the application's
 * connection, send calls by object path, method and arguments, and then check the reply and the
 * document behind it. The last test exercises the numbering of pages directly, with no bus at all.
 */
#include "RecordedCommandTest.h"

#include "app/DocumentController.h"
#include "app/PageScriptingBus.h"
#include "app/PageScriptingObject.h"
#include "app/WelcomeWindowController.h"
#include "document/SKTDocument.h"
#include "editor/SKTWindowController.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTLine.h"
#include "model/kinds/SKTText.h"
#include "model/text/TextStorage.h"

#include "support/ArchiveEntry.h"
#include "support/PrivateSessionBus.h"
#include "support/TestWait.h"

#include <QAction>
#include <QBuffer>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusMetaType>
#include <QDBusReply>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>

#include <chrono>
#include <future>

namespace {

using namespace std::chrono_literals;

const QString kIdentifier = QStringLiteral("org.quib.test");
// This is the identifier with ".Page" added, and the error names the tests expect begin with the
// same identifier, so the literals have to change together.
const QString kInterface = QStringLiteral("org.quib.test.Page");

// The application launched with its pages offered on a private bus, and a
// script's own connection to that bus.
class PageScriptingBusTest : public RecordedCommandTest {
protected:
    void SetUp() override
    {
        // A failed ASSERT here skips the test body but still runs TearDown, which therefore has to
        // cope with a null bus and with connections that were never made.
        RecordedCommandTest::SetUp();
        bus = PrivateSessionBus::start();
        ASSERT_TRUE(bus);
        // Qt keeps connections by name for the whole process and hands back an existing one when a
        // name is reused. TearDown must drop both names, or the next test would get a connection
        // to a bus that is gone.
        application = QDBusConnection::connectToBus(bus->address(), QStringLiteral("application"));
        script = QDBusConnection::connectToBus(bus->address(), QStringLiteral("script"));
        ASSERT_TRUE(application.isConnected() && script.isConnected());
    }

    void TearDown() override
    {
        // The application closes while its connection and the bus still exist; the connection
        // names go next and the bus last.
        closeApplication();
        QDBusConnection::disconnectFromBus(QStringLiteral("application"));
        QDBusConnection::disconnectFromBus(QStringLiteral("script"));
        bus.reset();
        RecordedCommandTest::TearDown();
    }

    // Runs the script's calls on a thread of their own, as another program
    // would make them, while this thread answers them.
    template <typename Script>
    static auto runScript(Script script)
    {
        // The async policy is needed: a deferred task would never report ready, and run on this
        // thread it would block the thread that has to answer it.
        auto done = std::async(std::launch::async, std::move(script));
        // Asking with a zero wait returns at once, so the main thread stays free to answer between
        // polls. Running out of time is recorded as a failure, and get() then still waits for the
        // script to finish.
        EXPECT_TRUE(TestWait::until([&done] { return done.wait_for(0ms) == std::future_status::ready; }, 60000));
        return done.get();
    }

    QDBusMessage call(const QString &path, const QString &method, const QVariantList &arguments) const
    {
        // A local copy lets the lambda capture the connection by value instead of reaching through
        // the fixture from the other thread.
        QDBusConnection connection = script;
        return runScript([=] {
            // The interface is built on the worker because its constructor may introspect the
            // remote object with a blocking call, which this same process has to answer.
            QDBusInterface page(kIdentifier, path, kInterface, connection);
            return page.callWithArgumentList(QDBus::Block, method, arguments);
        });
    }

    static QAction *editMenuItem(SKTWindowController *window, const QString &title)
    {
        // Looks through every top-level menu, not just Edit, one level deep, and gives the first
        // item whose text matches exactly, or null.
        for (QAction *menu : window->menuBar()->actions())
            if (menu->menu())
                for (QAction *item : menu->menu()->actions())
                    if (item->text() == title)
                        return item;
        return nullptr;
    }

    std::unique_ptr<PrivateSessionBus> bus;
    QDBusConnection application{QString()};
    QDBusConnection script{QString()};
};

// A script makes a text area on the open page, counts it, finds it by range,
// reads its fill colour back as three components and deletes it; Edit > Undo
// in the page's window and undo in the document take each call back.
TEST_F(PageScriptingBusTest, ScriptsDriveTheOpenPageAndUndoTakesTheirCallsBack)
{
    launch("HTML Quib Pro");
    SKTDocument *page = delegate->documentController().openUntitledDocument();
    SKTWindowController *window = delegate->documentController().mainWindowController();
    // The page was opened before this object was made and is still reachable as /pages/1. As a
    // local it is destroyed before TearDown closes the application and its connection.
    const PageScriptingBus scripting(delegate->documentController(), kIdentifier, application);
    ASSERT_EQ(scripting.serviceName(), kIdentifier);

    // The components are 16-bit, from 0 to 65535. The middle one shows lost precision: squeezed
    // through 8 bits, 32768 would become 128 and come back as 128 * 257 = 32896.
    const QList<quint16> teal{0, 32768, 65535};
    const QVariantMap properties{{"bounds", "{{40, 40}, {200, 60}}"},
                                 {"fillColor", QVariant::fromValue(teal)},
                                 {"textString", "Made by a script"}};
    const QDBusMessage made = call("/pages/1", "Make", {"textAreas", 0, properties});
    ASSERT_EQ(made.type(), QDBusMessage::ReplyMessage) << made.errorMessage().toStdString();
    EXPECT_EQ(made.arguments().value(0), 0) << "its index in the graphics";
    ASSERT_EQ(page->graphicsCount(), 1);
    // The pointer is kept to the end of the test, where undoing the deletion must bring back this
    // very object and not an equal copy.
    auto *text = qobject_cast<SKTText *>(page->graphicAt(0));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->bounds(), QRectF(40, 40, 200, 60));

    EXPECT_EQ(call("/pages/1", "Count", {"textAreas"}).arguments(), QVariantList{1});
    // The first argument names the collection the answer is counted in, so text area 0 comes back
    // as its index among the graphics.
    const QDBusMessage range = call("/pages/1", "Range", {"graphics", "textAreas", 0, "", -1});
    EXPECT_EQ(qdbus_cast<QList<int>>(range.arguments().value(0)), QList<int>{0});
    const QDBusMessage read = call("/pages/1", "Properties", {"textAreas", 0});
    // Arrays and maps arrive still packed as D-Bus arguments and need qdbus_cast. The colour
    // inside the map is packed in its turn, so it is cast again below.
    const QVariantMap dictionary = qdbus_cast<QVariantMap>(read.arguments().value(0));
    EXPECT_EQ(dictionary.value("className"), "SKTText");
    EXPECT_EQ(qdbus_cast<QList<quint16>>(dictionary.value("fillColor")), teal);

    // The menu title carries the name of the scripted call, so finding it also shows that the call
    // registered a named undo step.
    QAction *undo = editMenuItem(window, "Undo Make");
    ASSERT_TRUE(undo && undo->isEnabled());
    undo->trigger();
    EXPECT_EQ(page->graphicsCount(), 0);
    EXPECT_EQ(call("/pages/1", "Count", {"textAreas"}).arguments(), QVariantList{0});

    // Redo puts the text area back so that there is something for Delete to remove.
    page->undoManager().redo();
    const QDBusMessage removed = call("/pages/1", "Delete", {"textAreas", 0});
    ASSERT_EQ(removed.type(), QDBusMessage::ReplyMessage) << removed.errorMessage().toStdString();
    EXPECT_EQ(page->graphicsCount(), 0);
    page->undoManager().undo();
    EXPECT_EQ(page->graphicAt(0), text) << "the same text area is back";
}

// Failures come back as errors of the application's own names carrying
// their texts; nothing changes.
TEST_F(PageScriptingBusTest, FailuresComeBackAsErrorsWithTheirTexts)
{
    launch("HTML Quib Pro");
    SKTDocument *page = delegate->documentController().openUntitledDocument();
    const PageScriptingBus scripting(delegate->documentController(), kIdentifier, application);

    // The page stays empty, so index 0 finds nothing in a known collection. The Relative case also
    // names a missing line, yet the wrong position word is what gets reported. An object path is a
    // valid D-Bus value but not a plain one, so Make refuses it. Texts are compared whole, which
    // makes their wording part of what scripts can rely on.
    const struct {
        const char *method;
        QVariantList arguments;
        const char *error;
        const char *text;
    } cases[] = {
        {"Delete", {"circles", 0}, "org.quib.test.Error.Failed", "Could not find the given circle in the graphics."},
        {"Properties", {"images", 0}, "org.quib.test.Error.Failed", "Could not find the given image in the graphics."},
        {"Count", {"ovals"}, "org.quib.test.Error.UnknownCollection", "A page has no elements called \"ovals\"."},
        {"Range", {"circles", "", -1, "", -1}, "org.quib.test.Error.NoAnswer",
         "The specifier names no element of the page."},
        {"Relative", {"graphics", "above", "lines", 0}, "org.freedesktop.DBus.Error.InvalidArgs",
         "The position is \"before\" or \"after\"."},
        {"Make", {"images", 0, QVariantMap{{"bounds", QVariant::fromValue(QDBusObjectPath("/pages"))}}},
         "org.quib.test.Error.Failed",
         "The properties are not plain values, or hold a picture beyond the size a page takes."},
    };
    for (const auto &c : cases) {
        const QDBusMessage answer = call("/pages/1", c.method, c.arguments);
        EXPECT_EQ(answer.errorName(), c.error) << c.method;
        EXPECT_EQ(answer.errorMessage(), c.text) << c.method;
    }
    QDBusConnection connection = script;
    // The message is sent directly because a QDBusInterface would first try to introspect an
    // object that does not exist.
    const QDBusMessage noPage = runScript([connection] {
        return connection.call(QDBusMessage::createMethodCall(kIdentifier, "/pages/2", kInterface, "Count")
                               << QStringLiteral("graphics"));
    });
    EXPECT_EQ(noPage.errorName(), "org.freedesktop.DBus.Error.UnknownObject");
    EXPECT_EQ(page->graphicsCount(), 0);
    // A refused call must not leave an empty undo step behind, even a Make that failed on its
    // properties.
    EXPECT_FALSE(page->undoManager().canUndo());
}

// What a script makes on a saved page is made as from the menu, and each
// call that changes the page is one undo step that marks it edited; the
// page saved, closed and opened again still has what was made. Kinds the
// page files cannot keep are refused with an error and never drawn.
TEST_F(PageScriptingBusTest, WhatAScriptMakesIsKeptAndWhatAPageCannotKeepIsRefused)
{
    launch("HTML Quib Pro");
    SKTWindowController *window = savedPage(openNewPage(), QStringLiteral("scripted.vorezevu"));
    ASSERT_NE(window, nullptr);
    const PageScriptingBus scripting(delegate->documentController(), kIdentifier, application);
    // Besides recording a failure, this returns whether the call was answered, so a recorded
    // command can pass the result on.
    const auto answered = [this](const char *method, const QVariantList &arguments) {
        const QDBusMessage answer = call("/pages/1", method, arguments);
        EXPECT_EQ(answer.type(), QDBusMessage::ReplyMessage) << answer.errorMessage().toStdString();
        return answer.type() == QDBusMessage::ReplyMessage;
    };
    // The window is captured by reference, so after the page is reopened the same lambda saves the
    // new window. Saving between steps clears the edited mark, so the next mark comes from the
    // next call.
    const auto save = [&] {
        EXPECT_TRUE(choose(window, {"File", "Save"}));
        EXPECT_FALSE(window->document()->isDocumentEdited());
    };

    // "graphics" can be counted and searched but names no single kind to make, so it is refused
    // along with the shapes.
    for (const char *unkept : {"rectangles", "circles", "graphics"}) {
        const QDBusMessage refused = call("/pages/1", "Make", {unkept, 0, QVariantMap{{"bounds", "{{0, 0}, {50, 50}}"}}});
        EXPECT_EQ(refused.errorName(), "org.quib.test.Error.Failed") << unkept;
        EXPECT_TRUE(refused.errorMessage().startsWith("A page cannot keep")) << refused.errorMessage().toStdString();
    }
    EXPECT_EQ(window->document()->graphicsCount(), 0) << "nothing drawn to be lost";
    EXPECT_FALSE(window->document()->isDocumentEdited());

    EXPECT_TRUE(runRecorded(window, [&] {
        return answered("Make", {"textAreas", 0,
                                 QVariantMap{{"bounds", "{{40, 40}, {200, 60}}"}, {"textString", "Made by a script"}}});
    }));
    // value(0) gives null for an empty list, so a missing text area fails the assertion below
    // instead of reading past the end.
    auto *made = qobject_cast<SKTText *>(window->document()->textAreas().value(0));
    ASSERT_NE(made, nullptr);
    // The script gave neither a text type nor a font size, so both values come from the way the
    // application makes a text box.
    EXPECT_EQ(made->textType(), QStringLiteral("Text")) << "a text box as the menu makes it";
    EXPECT_GT(made->fontSize(), 0);
    save();
    EXPECT_TRUE(runRecorded(window, [&] {
        return answered("Make", {"lines", 0, QVariantMap{{"beginPoint", "{300, 40}"}, {"endPoint", "{500, 40}"}}});
    }));
    save();

    // Closing the page frees number 1 and the reopened page takes it, so the calls below still go
    // to /pages/1. Graphics are fetched anew because earlier pointers belong to the closed
    // document.
    window = reopen(window, window->document()->fileURL());
    ASSERT_NE(window, nullptr);
    const QList<SKTText *> texts = window->document()->textAreas();
    ASSERT_EQ(texts.size(), 1) << "the text area was saved";
    EXPECT_EQ(texts[0]->contents().string(), "Made by a script");
    EXPECT_EQ(texts[0]->bounds().topLeft(), QPointF(40, 40));
    EXPECT_EQ(window->document()->lines().size(), 1) << "the line was saved";
    for (const char *kind : {"textAreas", "lines"}) {
        SCOPED_TRACE(kind);
        EXPECT_TRUE(runRecorded(window, [&] { return answered("Delete", {kind, 0}); }));
        save();
    }
}

// Pictures a script makes under names the page cannot keep (none, one the
// reader refuses, another picture's) take names of their own, as new
// pictures do: saved, each is written under its own name and comes back as
// it was made.
TEST_F(PageScriptingBusTest, ScriptedPicturesTakeNamesOfTheirOwn)
{
    launch("HTML Quib Pro");
    SKTWindowController *window = savedPage(openNewPage(), QStringLiteral("pictures.vorezevu"));
    ASSERT_NE(window, nullptr);
    const PageScriptingBus scripting(delegate->documentController(), kIdentifier, application);
    // In order: no name, a name with a space, one that climbs out of its folder, and one in the
    // form of a generated name, which can clash with the name an earlier picture was given.
    const QVariantMap names[] = {{}, {{"imageName", "my photo"}}, {{"imageName", "../up"}}, {{"imageName", "image0"}}};
    // One solid colour for each picture shows whether contents were swapped or overwritten; PNG is
    // lossless, so the colours can be compared exactly.
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::magenta};
    for (int i = 0; i < 4; ++i) {
        QImage picture(20, 10, QImage::Format_RGB32);
        picture.fill(colours[i]);
        QByteArray png;
        QBuffer buffer(&png);
        ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "PNG"));
        QVariantMap properties = names[i];
        properties.insert("contents", png);
        // The pictures start at x = 0, 40, 80 and 120. Their names will change, so this position
        // is what identifies them after reopening.
        properties.insert("bounds", QStringLiteral("{{%1, 40}, {20, 10}}").arg(40 * i));
        const QDBusMessage made = call("/pages/1", "Make", {"images", 0, properties});
        ASSERT_EQ(made.type(), QDBusMessage::ReplyMessage) << made.errorMessage().toStdString();
    }
    EXPECT_TRUE(choose(window, {"File", "Save"}));
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << alertTexts().join('\n').toStdString();

    window = reopen(window, window->document()->fileURL());
    ASSERT_NE(window, nullptr);
    QList<SKTImage *> pictures = window->document()->images();
    ASSERT_EQ(pictures.size(), 4);
    // Sorting by x restores the order of making, so index i matches colours[i] whatever order the
    // page lists its images in.
    std::sort(pictures.begin(), pictures.end(),
              [](const SKTImage *a, const SKTImage *b) { return a->bounds().x() < b->bounds().x(); });
    QSet<QString> distinct;
    const QStringList stored = ArchiveEntry::namesIn(window->document()->fileURL());
    for (int i = 0; i < 4; ++i) {
        // A picture without a name yields a string that fails the pattern below, rather than an
        // exception.
        const QString name = pictures[i]->imageName().value_or(QString());
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^image\\d+$")).match(name).hasMatch());
        distinct << name;
        EXPECT_TRUE(stored.contains(name + QStringLiteral("@2x.PNG"))) << stored.join(' ').toStdString();
        EXPECT_EQ(pictures[i]->bounds(), QRectF(40 * i, 40, 20, 10));
        EXPECT_EQ(pictures[i]->_contents().pixelColor(5, 5), colours[i]) << "its own picture";
    }
    EXPECT_EQ(distinct.size(), 4);
}

// The identifier is the service while no other copy holds it; a second copy
// appends its process id. Without a bus nothing is offered.
TEST_F(PageScriptingBusTest, ASecondCopyTakesItsProcessIdAndNoBusOffersNothing)
{
    DocumentController documents;
    const PageScriptingBus first(documents, kIdentifier, application);
    // A bus name belongs to one connection, so two connections of this process can stand for two
    // running copies. Both share the process id: with id 4321 the second would be
    // org.quib.test.p4321. The "p" is needed because a part of a bus name may not start with a
    // digit.
    const PageScriptingBus second(documents, kIdentifier, script);
    EXPECT_EQ(first.serviceName(), kIdentifier);
    EXPECT_EQ(second.serviceName(), QStringLiteral("org.quib.test.p%1").arg(QCoreApplication::applicationPid()));

    // No connection was ever opened under this name, so the object gets a disconnected one and
    // must report that it holds no service.
    const PageScriptingBus none(documents, kIdentifier, QDBusConnection(QStringLiteral("no bus")));
    EXPECT_TRUE(none.serviceName().isEmpty());
}

// A page keeps its number while it is open; a page opened later takes the
// lowest number free.
TEST(PageScriptingObject, NumbersPagesFromOneReusingFreedNumbers)
{
    // The documents are declared first, so they outlive the object that is given their addresses.
    SKTDocument a, b, c;
    PageScriptingObject pages(kIdentifier);
    EXPECT_EQ(pages.addPage(&a), "/pages/1");
    EXPECT_EQ(pages.addPage(&b), "/pages/2");
    // Adding a page again returns the path it already has instead of using up a number.
    EXPECT_EQ(pages.addPage(&a), "/pages/1");
    pages.removePage(&a);
    // Removing a frees 1 while b keeps 2, so c gets 1 rather than 3.
    EXPECT_EQ(pages.addPage(&c), "/pages/1");
    // Child nodes are listed by their names relative to /pages, which is how D-Bus browsers walk
    // down to the pages.
    EXPECT_EQ(pages.introspect("/pages"), R"(<node name="1"/><node name="2"/>)");
    EXPECT_TRUE(pages.introspect("/pages/2").startsWith(R"(<interface name="org.quib.test.Page">)"));
    EXPECT_TRUE(pages.introspect("/pages/3").isEmpty());
}

} // namespace
