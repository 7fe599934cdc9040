#pragma once

#include "ShopCategory.h"
#include "ShopEditWindow.h"
#include "ShopProduct.h"

#include <QList>

#include <optional>

class QLineEdit;
class QPlainTextEdit;

// A category's window: name, code, description and one check box per
// product. Opened on a category it edits it (and can delete it); opened on
// none it makes a new one.
class AddCategoryWindowController : public ShopEditWindow {
    Q_OBJECT

public:
    static constexpr char kUpdateCategoryListing[] = "updateCategoryListing";

    AddCategoryWindowController(ShopLocation location, std::optional<ShopCategory> selectedCategory,
                                QWidget *parent = nullptr);

    const std::optional<ShopCategory> &selectedCategory() const { return selectedCategory_; }
    QLineEdit *categoryNameTextField() const { return categoryNameTextField_; }
    QLineEdit *categoryCodeTextField() const { return categoryCodeTextField_; }
    QPlainTextEdit *categoryDescriptionTextView() const { return categoryDescriptionTextView_; }
    const QList<ShopProduct> &productArray() const { return productArray_; }

    bool shouldMarkProduct(const ShopProduct &product) const;
    // The category, then its changed links; false (after an alert) when one
    // of them did not take effect.
    bool saveCategory();
    bool deleteCategory();

private:
    void windowDidLoad();

    std::optional<ShopCategory> selectedCategory_;
    QLineEdit *categoryNameTextField_;
    QLineEdit *categoryCodeTextField_;
    QPlainTextEdit *categoryDescriptionTextView_;
    QList<ShopProduct> productArray_;
    QList<ShopProduct> productArrayAlreadyAssociatedToCategory_;
};
