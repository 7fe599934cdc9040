/*
 * Fixture for tests that drop or load pictures. SetUp points the work folder and the page path at
 * two temporary folders, the helpers write files and send drops, and the scripted dialog service
 * stands in for the user. TearDown resets the run-time state before the base class is torn down.
 */
#pragma once

#include "CanvasInteraction.h"

#include "editions/RuntimeState.h"
#include "factories/PictureSamples.h"
#include "model/datacentre/DataCentre.h"
#include "model/io/DragPasteboard.h"
#include "model/records/RecordPictures.h"
#include "model/records/TransformView.h"
#include "platform/UserDefaults.h"
#include "support/ScriptedDialogService.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>

#include <utility>
#include <vector>

// A canvas on a page saved in a site folder (where originals go), a private
// work folder, picture files at hand and the user's answers scripted.
class PictureCommandsTesting : public CanvasInteraction {
protected:
    void SetUp() override
    {
        CanvasInteraction::SetUp();
        // A fatal failure here ends SetUp and keeps the test body from running without its
        // folders.
        ASSERT_TRUE(work.isValid());
        ASSERT_TRUE(site.isValid());
        gWorkingFolderPath = work.path();
        document.location().pagePath = QDir(site.path()).filePath("home.html");
        ASSERT_TRUE(QDir(site.path()).mkdir("home"));
        canvas.setFrameSize(QSizeF(1200, 1600));
    }
    void TearDown() override
    {
        resetRuntimeState();
        // The standard defaults are shared, so a size limit set by one test would otherwise reach
        // the next.
        UserDefaults::standard().removeObjectForKey(DataCentre::kMaxImageSizeKey);
        CanvasInteraction::TearDown();
    }

    QString pageFile(const QString &name) const { return QDir(site.path()).filePath("home/" + name); }
    // PNG content whatever the name says: pictures are read by content.
    QString pictureFile(const QString &name, int width, int height)
    {
        const QString path = QDir(work.path()).filePath(name);
        QFile out(path);
        const QByteArray data = encodedPicture(samplePicture(width, height), "png");
        EXPECT_TRUE(out.open(QIODevice::WriteOnly) && out.write(data) == data.size());
        return path;
    }
    QString textFile(const QString &name)
    {
        const QString path = QDir(work.path()).filePath(name);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly) && out.write("no picture") > 0);
        return path;
    }

    // The enter event comes first, as in a real drag, and its point is rounded: 300.5 becomes 301,
    // while the drop keeps the fraction. Both events only point to the data, which must outlive
    // them.
    void dropItems(const QStringList &items, const QPointF &point)
    {
        const std::unique_ptr<QMimeData> data = DragPasteboard::mimeDataWithFileNames(items);
        QDragEnterEvent enter(point.toPoint(), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&canvas, &enter);
        QDropEvent event(point, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&canvas, &event);
    }

    // The spots of the pictures, as (row, column), in list order.
    static std::vector<std::pair<int, int>> spots(const TransformViewList &pictures)
    {
        std::vector<std::pair<int, int>> found;
        for (const TransformViewPointer &picture : pictures)
            found.emplace_back(picture->rowSpot(), picture->columnSpot());
        return found;
    }

    QTemporaryDir work;
    QTemporaryDir site;
    ScriptedDialogService dialogs;
    // Declared after dialogs because it holds its address: members are destroyed in reverse order,
    // so the seam goes first.
    ScopedSeam<DialogService> dialogSeam{&dialogs};
};
