#pragma once

#include "LaunchedAppTest.h"

#include "app/DocumentController.h"
#include "app/WelcomeWindowController.h"
#include "canvas/SKTGraphicView.h"
#include "codegen/PageGenerator.h"
#include "editor/SKTWindowController.h"
#include "editor/SideBarHost.h"
#include "editor/sidebar/DragIconView.h"

#include "support/ArchiveEntry.h"
#include "support/ScriptedDialogService.h"

#include <QDrag>
#include <QDropEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>

// Pages built in a launched edition's editor windows as the user builds
// them, saved with File > Save As and opened again with File > Open, the
// user's answers scripted.
class SavedPageTest : public LaunchedAppTest {
protected:
    void TearDown() override
    {
        closeApplication();
        AppTest::TearDown();
    }

    SKTWindowController *openNewPage()
    {
        delegate->documentController().openUntitledDocument();
        SKTWindowController *window = delegate->documentController().mainWindowController();
        EXPECT_TRUE(window && QTest::qWaitForWindowExposed(window));
        return window;
    }

    // Drags the side bar's tile of that title onto the canvas at the point,
    // as the user does.
    static bool dropTile(SKTWindowController *window, const QString &title, QPoint at)
    {
        for (DragIconView *tile : window->sideBar().gObjectPaletteIcons()) {
            if (tile->record().objectTitle != title)
                continue;
            const QPoint from(20, 20);
            const QPoint to = from + QPoint(QApplication::startDragDistance() + 5, 0);
            QTest::mousePress(tile, Qt::LeftButton, {}, from);
            QMouseEvent move(QEvent::MouseMove, QPointF(to), tile->mapToGlobal(QPointF(to)), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(tile, &move);
            const QDrag *drag = tile->findChild<QDrag *>();
            if (!drag)
                return false;
            SKTGraphicView *canvas = window->_graphicView();
            QDragEnterEvent enter(at, Qt::CopyAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(canvas, &enter);
            QDropEvent drop(at, Qt::CopyAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(canvas, &drop);
            return drop.isAccepted();
        }
        return false;
    }

    // File > Save As to the package of that name.
    QString saveAs(SKTWindowController *window, const QString &fileName)
    {
        const QString package = packages.filePath(fileName);
        dialogs.saveAnswers = {package};
        EXPECT_TRUE(choose(window, {"File", "Save As..."}));
        return package;
    }

    // The window closed, the package opened as the user opens a file; the
    // window it opens in.
    SKTWindowController *reopen(SKTWindowController *window, const QString &package)
    {
        window->close();
        EXPECT_TRUE(QTest::qWaitFor([this] { return delegate->documentController().documents().isEmpty(); }));
        delegate->openFiles({package});
        SKTWindowController *opened = delegate->documentController().mainWindowController();
        EXPECT_TRUE(opened && QTest::qWaitForWindowExposed(opened));
        return opened;
    }

    // The page file at the package's top, whatever the page was called.
    static QByteArray pageFileIn(const QString &package, const QString &extension)
    {
        for (const ArchiveEntry &entry : ArchiveEntry::readAll(package))
            if (!entry.name.contains(QLatin1Char('/')) && entry.name.endsWith(QLatin1Char('.') + extension))
                return entry.data;
        return {};
    }

    QStringList alertTexts() const
    {
        QStringList texts;
        for (const AlertRequest &alert : dialogs.alerts)
            texts << alert.message + QStringLiteral(": ") + alert.informativeText;
        return texts;
    }

    PageGenerator generator{[] { return true; }};
    ScopedSeam<CodeGenerationServices> generatorSeam{&generator};
    ScriptedDialogService dialogs;
    ScopedSeam<DialogService> dialogSeam{&dialogs};
    QTemporaryDir packages;
};
