/*
 * Keeps a copy of the database's categories and feeds it to the list window as rows. The copy is
 * read once on construction and again on each category update notification.
 */
#include "CategoryListWindowController.h"

#include "AddCategoryWindowController.h"
#include "SQLController.h"

#include "platform/NotificationCenter.h"


CategoryListWindowController::CategoryListWindowController(ShopLocation location, QWidget *parent)
    : ShopListWindow(tr("Categories"), tr("Add Category"), parent), location_(std::move(location))
{
    reloadFromDatabase();
    NotificationCenter::defaultCenter().addObserver(this, QString::fromLatin1(AddCategoryWindowController::kUpdateCategoryListing),
                                                    [this](const Notification &) { reloadFromDatabase(); });
}

void CategoryListWindowController::reloadFromDatabase()
{
    // A query that yields no value leaves the list empty.
    categoryArray_ = SQLController(location_).queryProductCategories().value_or(QList<ShopCategory>());
    filterSearchString(QString());
}

// One row per category in array order, so that openElement() can use a row's index directly on
// categoryArray_.
QList<ShopListWindow::Row> CategoryListWindowController::rows() const
{
    QList<Row> all;
    for (const ShopCategory &category : categoryArray_)
        all.append({category.Product_Category_Name.value_or(QString()), category.Product_Category_Code.value_or(QString())});
    return all;
}

void CategoryListWindowController::openElement(int index)
{
    // The QPointer turns null if the window is destroyed; opening another category repoints it
    // without closing the earlier window.
    addCategoryWindowController_ = new AddCategoryWindowController(location_, categoryArray_.at(index));
    addCategoryWindowController_->show();
}
