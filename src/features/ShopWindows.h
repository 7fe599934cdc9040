#pragma once

#include "ShopLocation.h"

#include "platform/OperationResult.h"

#include <QObject>
#include <QPointer>

class AboutShopWindowController;
class AddCategoryWindowController;
class AddProductWindowController;
class CategoryListWindowController;
class ProductListViewWindowController;

// The Shop menu's commands: each opens a new window of its kind and keeps
// it as the one opened last; the preview writes the catalogue and says
// where.
class ShopWindows : public QObject {
    Q_OBJECT

public:
    explicit ShopWindows(ShopLocation location = ShopLocation::standard());
    ~ShopWindows() override;

    void showShopProfile();
    void showProductListings();
    void showAddProduct();
    void showCategoryListings();
    void showAddCategory();
    void previewShop();
    OperationResult prepProductDatabase() const;

    // The windows opened last, while they are open.
    AboutShopWindowController *aboutShopWindowController() const;
    ProductListViewWindowController *productListViewWindowController() const;
    AddProductWindowController *addProductWindowController() const;
    CategoryListWindowController *categoryListWindowController() const;
    AddCategoryWindowController *addCategoryWindowController() const;

private:
    ShopLocation location_;
    QPointer<AboutShopWindowController> aboutShopWindowController_;
    QPointer<ProductListViewWindowController> productListViewWindowController_;
    QPointer<AddProductWindowController> addProductWindowController_;
    QPointer<CategoryListWindowController> categoryListWindowController_;
    QPointer<AddCategoryWindowController> addCategoryWindowController_;
};
