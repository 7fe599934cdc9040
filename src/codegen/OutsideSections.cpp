/*
 * Counts the elements that no section cell would publish, by comparing rectangles. One count
 * serves three routes: an open page directly, pages noted while they are written, and pages read
 * back from a site's work folder. The noted counts live in one table for the whole process,
 * guarded by a mutex; reading stored pages neither uses nor changes it.
 */
#include "OutsideSections.h"

#include "grids/TableCode.h"

#include "document/PageFiles.h"
#include "document/PageOpening.h"
#include "document/SKTDocument.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTSlideshow.h"
#include "model/kinds/SKTTable.h"
#include "model/kinds/SKTText.h"
#include "model/datacentre/PageTextCodec.h"
#include "model/records/myTextView.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QRectF>

#include <algorithm>

namespace {

// The cells of the page's sections where the published page looks for
// what they hold.
QList<QRectF> sectionCells(const SKTDocument &page)
{
    QList<QRectF> cells;
    for (const SKTDocument::GraphicPtr &graphic : page.graphics()) {
        if (!graphic->isSection())
            continue;
        // The cast relies on isSection() being true for SKTTable objects only.
        for (const myTextViewPointer &cell : static_cast<const SKTTable &>(*graphic).cellHelperArray())
            cells << QRectF(cell->originX(), cell->originY(), cell->width(), cell->height());
    }
    return cells;
}

// Tells whether an element depends on a cell to be published. Kinds not named here, such as lines
// and galleries, fall through to the last test and answer false, so a new kind is not counted
// until it is added.
bool isPublishedFromACell(const SKTGraphic &graphic)
{
    if (graphic.isSection())
        return false;
    if (const auto *text = qobject_cast<const SKTText *>(&graphic))
        return text->textType() != SKTGraphic::HandleBarTextType;
    // A picture that belongs to a slideshow is left to the slideshow, which is tested itself;
    // counting both would report one loss twice.
    if (const auto *image = qobject_cast<const SKTImage *>(&graphic))
        return image->slideShowNumber() == SKTGraphic::NoMembership;
    if (const auto *table = qobject_cast<const SKTTable *>(&graphic))
        return !TableCode::standsOnItsOwn(*table);
    return qobject_cast<const SKTSlideshow *>(&graphic) != nullptr;
}

struct Noted {
    QMutex mutex;
    // Site work folder, then page name.
    QHash<QString, QHash<QString, int>> counts;
};

// Built on first use and kept until the program ends. Callers must hold the mutex while they touch
// the counts.
Noted &noted()
{
    static Noted instance;
    return instance;
}

QString pageNameOf(const QString &documentName) { return QFileInfo(documentName).completeBaseName(); }

} // namespace

int OutsideSections::count(const SKTDocument &page)
{
    const QList<QRectF> cells = sectionCells(page);
    return int(std::count_if(page.graphics().begin(), page.graphics().end(), [&](const SKTDocument::GraphicPtr &graphic) {
        if (!isPublishedFromACell(*graphic))
            return false;
        const QRectF bounds = graphic->bounds();
        // Touching is not enough: with a cell from x 0 to 300, an element starting at x 300 does
        // not intersect it and counts as outside. On a page without sections the list is empty, so
        // every element that needs a cell counts.
        return std::none_of(cells.begin(), cells.end(), [&](const QRectF &cell) { return cell.intersects(bounds); });
    }));
}

void OutsideSections::note(const SKTDocument &page)
{
    const PageLocation &location = page.location();
    // Counted before the lock is taken, so other threads wait only for the store. A later note for
    // the same page replaces the earlier number.
    const int outside = count(page);
    Noted &all = noted();
    const QMutexLocker lock(&all.mutex);
    all.counts[location.openWebsiteFolderTempPath][pageNameOf(location.pageName)] = outside;
}

int OutsideSections::countInSite(const QString &siteWorkFolder, const QStringList &documentNames)
{
    Noted &all = noted();
    const QMutexLocker lock(&all.mutex);
    const QHash<QString, int> site = all.counts.value(siteWorkFolder);
    int outside = 0;
    // A page never noted adds 0, and a name listed twice adds its count twice.
    for (const QString &name : documentNames)
        outside += site.value(pageNameOf(name));
    return outside;
}

int OutsideSections::countStored(const QString &siteWorkFolder, const QStringList &pageFileNames)
{
    int outside = 0;
    for (const QString &fileName : pageFileNames) {
        SKTDocument page;
        // A reference into the page, so these fields must be filled before PageFiles and
        // PageOpening use them. "home.html" gives the name "home" and the extension "html".
        PageLocation &location = page.location();
        location.pageName = QFileInfo(fileName).completeBaseName();
        location.pagePath = QDir(siteWorkFolder).filePath(fileName);
        location.pageFileExtension = QFileInfo(fileName).suffix();
        location.tempSavePathLocal = siteWorkFolder;
        location.openWebsiteFolderTempPath = siteWorkFolder;
        const std::optional<QString> text = PageTextCodec::readFile(PageFiles(location).storedDesignForm());
        if (!text)
            continue;
        // The elements must be in the page before count() walks its graphics.
        PageOpening::insertInFront(page, PageOpening::readElements(page, *text, location.pageName, siteWorkFolder,
                                                                   location.pagePath, fileName));
        outside += count(page);
    }
    return outside;
}
