#pragma once

#include "ShopCategory.h"
#include "ShopListWindow.h"
#include "ShopLocation.h"

#include <QPointer>

class AddCategoryWindowController;

// The listed categories, searchable by name and code; reloads whenever a
// category window saves or deletes.
class CategoryListWindowController : public ShopListWindow {
    Q_OBJECT

public:
    explicit CategoryListWindowController(ShopLocation location, QWidget *parent = nullptr);

    const QList<ShopCategory> &categoryArray() const { return categoryArray_; }
    QList<ShopCategory> searchArray() const { return shownOf(categoryArray_); }
    AddCategoryWindowController *addCategoryWindowController() const { return addCategoryWindowController_; }

    void reloadFromDatabase() override;
    // Opens the selected category in a new category window.
    void updateCategory() { openSelected(); }

protected:
    QList<Row> rows() const override;
    void openElement(int index) override;

private:
    ShopLocation location_;
    QList<ShopCategory> categoryArray_;
    QPointer<AddCategoryWindowController> addCategoryWindowController_;
};
