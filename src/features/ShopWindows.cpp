/*
 * Opens the shop's windows and reports the outcome of writing the catalogue. Each show command
 * builds a new window from the shared location_ and passes it to showFresh, which keeps and
 * displays it. The two list windows are also connected back to this object, so their add button
 * opens the matching edit window.
 */
#include "ShopWindows.h"

#include "AboutShopWindowController.h"
#include "AddCategoryWindowController.h"
#include "AddProductWindowController.h"
#include "CategoryListWindowController.h"
#include "ProductListViewWindowController.h"
#include "ShopCatalogue.h"

#include "platform/DialogService.h"

namespace {

// Replacing the kept pointer does not close the window it held before; that one stays open but can
// no longer be reached through the getters. Raising and activating bring the new window to the
// front.
template<typename Window>
void showFresh(QPointer<Window> &kept, Window *window)
{
    kept = window;
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

ShopWindows::ShopWindows(ShopLocation location) : location_(std::move(location)) {}

// The windows have no parent, so the ones kept go with their keeper.
ShopWindows::~ShopWindows()
{
    // A QPointer becomes null when its window is destroyed, so deleting one that has already gone
    // does nothing.
    delete aboutShopWindowController_;
    delete productListViewWindowController_;
    delete addProductWindowController_;
    delete categoryListWindowController_;
    delete addCategoryWindowController_;
}

AboutShopWindowController *ShopWindows::aboutShopWindowController() const { return aboutShopWindowController_; }

ProductListViewWindowController *ShopWindows::productListViewWindowController() const
{
    return productListViewWindowController_;
}

AddProductWindowController *ShopWindows::addProductWindowController() const { return addProductWindowController_; }

CategoryListWindowController *ShopWindows::categoryListWindowController() const
{
    return categoryListWindowController_;
}

AddCategoryWindowController *ShopWindows::addCategoryWindowController() const { return addCategoryWindowController_; }

void ShopWindows::showShopProfile() { showFresh(aboutShopWindowController_, new AboutShopWindowController(location_)); }

void ShopWindows::showProductListings()
{
    auto *window = new ProductListViewWindowController(location_);
    // The connection is made before the window is shown and ends by itself when either the list
    // window or this object is destroyed.
    connect(window, &ShopListWindow::addRequested, this, &ShopWindows::showAddProduct);
    showFresh(productListViewWindowController_, window);
}

void ShopWindows::showAddProduct()
{
    // The nullopt says that there is no existing product to edit, so the window starts a new one.
    showFresh(addProductWindowController_, new AddProductWindowController(location_, std::nullopt));
}

void ShopWindows::showCategoryListings()
{
    auto *window = new CategoryListWindowController(location_);
    connect(window, &ShopListWindow::addRequested, this, &ShopWindows::showAddCategory);
    showFresh(categoryListWindowController_, window);
}

void ShopWindows::showAddCategory()
{
    showFresh(addCategoryWindowController_, new AddCategoryWindowController(location_, std::nullopt));
}

// The catalogue object lives for this one call and works on the current location_.
OperationResult ShopWindows::prepProductDatabase() const { return ShopCatalogue(location_).prepProductDatabase(); }

void ShopWindows::previewShop()
{
    // The result tests true on success; errorText() is read in the failure branch, where it
    // becomes the alert's message.
    const OperationResult result = prepProductDatabase();
    if (result)
        DialogService::current().runAlert({tr("Shop catalogue written"),
                                           tr("The product catalogue is in %1.").arg(location_.cataloguePath()),
                                           {tr("OK")}, AlertRequest::Style::Informational});
    else
        DialogService::current().runAlert({tr("The shop catalogue could not be written"), result.errorText(),
                                           {tr("OK")}, AlertRequest::Style::Warning});
}
