#pragma once

#include <QPointF>
#include <QString>

// What the page list hands its drops to: a page of the list dropped at a
// point of the list, or a page document from outside that the user agreed
// to copy into the site.
class PageListingDropDelegate {
public:
    virtual void rearrangePageOrder(const QString &pageName, const QPointF &dropPoint) = 0;
    virtual void grabDraggedInPage(const QString &pagePath) = 0;

protected:
    ~PageListingDropDelegate() = default;
};
