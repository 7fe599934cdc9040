/*
 * Fills a form from an optional product and writes it back in stages: the database row, the photo
 * folder, then the category links. Each stage runs only if the one before succeeded, and listeners
 * are told through finish() at the very end. selectedProduct_ decides between insert and update,
 * and the product's ID ties the row, folder and links together. The check boxes and categoryArray_
 * share one order, which lets a box index stand for a category.
 */
#include "AddProductWindowController.h"

#include "PhotoWell.h"
#include "ProductPhotos.h"
#include "SQLController.h"
#include "ShopAlert.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

// The base class is initialised before the members, so selectedProduct can still be read for the
// title and the delete flag before it is moved into selectedProduct_.
AddProductWindowController::AddProductWindowController(ShopLocation location,
                                                       std::optional<ShopProduct> selectedProduct, QWidget *parent)
    : ShopEditWindow(std::move(location), selectedProduct ? tr("Edit Product") : tr("Add Product"), tr("Categories"),
                     selectedProduct.has_value(), parent),
      selectedProduct_(std::move(selectedProduct)), productNameTextField_(new QLineEdit),
      productCodeTextField_(new QLineEdit), productPriceField_(new QLineEdit),
      productDiscountPriceField_(new QLineEdit), productShortDescriptionField_(new QLineEdit),
      productDescriptionTextView_(new QPlainTextEdit)
{
    form()->addRow(tr("Name"), productNameTextField_);
    form()->addRow(tr("Code"), productCodeTextField_);
    form()->addRow(tr("Price"), productPriceField_);
    form()->addRow(tr("Discounted price"), productDiscountPriceField_);
    form()->addRow(tr("Short description"), productShortDescriptionField_);
    form()->addRow(tr("Description"), productDescriptionTextView_);
    auto *wells = new QHBoxLayout;
    // The loop variable is a reference to the pointer, so each new well is stored in its array
    // slot.
    for (PhotoWell *&well : imageViews_) {
        well = new PhotoWell;
        wells->addWidget(well);
    }
    wells->addStretch();
    form()->addRow(tr("Photos"), wells);
    // Comes last because it writes into the fields and wells made above.
    windowDidLoad();
}

void AddProductWindowController::windowDidLoad()
{
    connect(saveButton(), &QPushButton::clicked, this, &AddProductWindowController::saveProduct);
    // deleteButton() can be null, so it is checked before connecting.
    if (deleteButton())
        connect(deleteButton(), &QPushButton::clicked, this, &AddProductWindowController::deleteProduct);
    SQLController controller(location());
    if (selectedProduct_) {
        // An absent value is shown as an empty field.
        const auto text = [](const std::optional<QString> &value) { return value.value_or(QString()); };
        productNameTextField_->setText(text(selectedProduct_->Product_Name));
        productPriceField_->setText(text(selectedProduct_->Product_Price));
        productDiscountPriceField_->setText(text(selectedProduct_->Product_Discounted_Price));
        productShortDescriptionField_->setText(text(selectedProduct_->Product_Description_Short));
        productCodeTextField_->setText(text(selectedProduct_->Product_Code));
        productDescriptionTextView_->setPlainText(text(selectedProduct_->Product_Description));
        // Photo i goes into well i. At most five images may come back, because at() throws beyond
        // the last well.
        const QList<QImage> photos = ProductPhotos::load(location().photoFolder(selectedProduct_->Product_ID));
        for (int i = 0; i < photos.size(); ++i)
            imageViews_.at(i)->setImage(photos.at(i));
        // Has to be filled before the boxes are built, since shouldMarkCategory() reads it. For a
        // new product it stays empty and no box starts ticked.
        categoryArrayAlreadyAssociatedToProduct_ =
            controller.queryCategoriesAssociatedToProduct(*selectedProduct_).value_or(QList<ShopCategory>());
    }
    categoryArray_ = controller.queryProductCategories().value_or(QList<ShopCategory>());
    // Boxes are appended in categoryArray_ order, one per category, and saveLinks() relies on that
    // to turn a box index back into a category.
    QList<ShopCheckBoxTable::Box> boxes;
    for (const ShopCategory &category : std::as_const(categoryArray_))
        boxes.append({category.Product_Category_Name.value_or(QString()), shouldMarkCategory(category)});
    checkBoxTable()->setBoxes(boxes);
}

// Categories are compared by ID alone, so a renamed category still matches its link.
bool AddProductWindowController::shouldMarkCategory(const ShopCategory &category) const
{
    return std::any_of(categoryArrayAlreadyAssociatedToProduct_.begin(), categoryArrayAlreadyAssociatedToProduct_.end(),
                       [&](const ShopCategory &linked) { return linked.Product_Category_ID == category.Product_Category_ID; });
}

// Each character is judged by itself: "$1,299.50" becomes "1299.50".
void AddProductWindowController::validatePriceField()
{
    QString price = productPriceField_->text();
    price.removeIf([](QChar c) { return !c.isDigit() && c != u'.'; });
    productPriceField_->setText(price);
}

// Leaves Product_ID for the caller to set. An emptied field gives an empty string, not an absent
// value.
ShopProduct AddProductWindowController::productFromFields() const
{
    ShopProduct product;
    product.Product_Name = productNameTextField_->text();
    product.Product_Price = productPriceField_->text();
    product.Product_Description = productDescriptionTextView_->toPlainText();
    product.Product_Description_Short = productShortDescriptionField_->text();
    product.Product_Code = productCodeTextField_->text();
    product.Product_Discounted_Price = productDiscountPriceField_->text();
    return product;
}

bool AddProductWindowController::saveProduct()
{
    ShopProduct product = productFromFields();
    SQLController controller(location());
    if (selectedProduct_) {
        // The fields carry no ID, so the row's own is copied over; the photo folder and the links
        // below use it too.
        product.Product_ID = selectedProduct_->Product_ID;
        if (!ShopAlert::confirm(controller.updateProduct(product)))
            return false;
    } else {
        // The ID is fetched before the insert because the folder and links need the same one
        // afterwards.
        product.Product_ID = controller.queryforNextProductID();
        if (!ShopAlert::confirm(controller.addNewProduct(product)))
            return false;
        // Saved once: trying again after a later failure updates this row.
        selectedProduct_ = product;
    }
    // Every well adds an entry, even one without a photo, so the list has five entries and a
    // photo's position is its well.
    QList<QImage> photos;
    for (const PhotoWell *well : imageViews_)
        photos.append(well->image());
    // The row is already written here. A failure returns before finish(), so no listing update is
    // announced, and the next attempt takes the update branch.
    if (!ShopAlert::confirm(ProductPhotos::save(location().photoFolder(product.Product_ID), photos)))
        return false;
    if (!saveLinks(product))
        return false;
    finish(kUpdateProductListing);
    return true;
}

bool AddProductWindowController::saveLinks(const ShopProduct &product)
{
    SQLController controller(location());
    // The index is a box's position, valid for categoryArray_ as both were built together. The two
    // controller calls take product and category in opposite orders.
    return applyLinkChanges([&](int index, bool adding) {
        const ShopCategory &category = categoryArray_.at(index);
        return adding ? controller.addNewProductCategoryRelationship(product, category)
                      : controller.deleteCategoryProductRelationship(category, product);
    });
}

bool AddProductWindowController::deleteProduct()
{
    // With no product the test stops at once, so neither the database nor an alert is involved.
    if (!selectedProduct_ || !ShopAlert::confirm(SQLController(location()).deleteProduct(*selectedProduct_)))
        return false;
    finish(kUpdateProductListing);
    return true;
}
