#pragma once

#include "ShopCategory.h"
#include "ShopEditWindow.h"
#include "ShopProduct.h"

#include <QList>

#include <array>
#include <optional>

class PhotoWell;
class QLineEdit;
class QPlainTextEdit;

// A product's window: its texts, five photo wells and one check box per
// listed category. Opened on a product it edits it (and can delete it);
// opened on none it makes a new one.
class AddProductWindowController : public ShopEditWindow {
    Q_OBJECT

public:
    static constexpr char kUpdateProductListing[] = "updateProductListing";

    AddProductWindowController(ShopLocation location, std::optional<ShopProduct> selectedProduct,
                               QWidget *parent = nullptr);

    const std::optional<ShopProduct> &selectedProduct() const { return selectedProduct_; }
    QLineEdit *productNameTextField() const { return productNameTextField_; }
    QLineEdit *productCodeTextField() const { return productCodeTextField_; }
    QLineEdit *productPriceField() const { return productPriceField_; }
    QLineEdit *productDiscountPriceField() const { return productDiscountPriceField_; }
    QLineEdit *productShortDescriptionField() const { return productShortDescriptionField_; }
    QPlainTextEdit *productDescriptionTextView() const { return productDescriptionTextView_; }
    // The wells 1 to 5.
    PhotoWell *imageView(int number) const { return imageViews_.at(number - 1); }
    const QList<ShopCategory> &categoryArray() const { return categoryArray_; }

    bool shouldMarkCategory(const ShopCategory &category) const;
    // Keeps only the price's digits and points.
    void validatePriceField();
    // The product, then its photos, then its changed links; false (after an
    // alert) when one of them did not take effect.
    bool saveProduct();
    bool deleteProduct();

private:
    void windowDidLoad();
    ShopProduct productFromFields() const;
    bool saveLinks(const ShopProduct &product);

    std::optional<ShopProduct> selectedProduct_;
    QLineEdit *productNameTextField_;
    QLineEdit *productCodeTextField_;
    QLineEdit *productPriceField_;
    QLineEdit *productDiscountPriceField_;
    QLineEdit *productShortDescriptionField_;
    QPlainTextEdit *productDescriptionTextView_;
    std::array<PhotoWell *, 5> imageViews_;
    QList<ShopCategory> categoryArray_;
    QList<ShopCategory> categoryArrayAlreadyAssociatedToProduct_;
};
