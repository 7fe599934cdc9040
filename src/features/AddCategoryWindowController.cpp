/*
 * Edits one category and its links to products, or makes a new one when opened without a category.
 * On opening it loads the products and the existing links and turns them into check boxes; saving
 * writes the category first, then the link changes. selectedCategory_ decides between insert and
 * update, and a product's position in productArray_ ties it to its check box.
 */
#include "AddCategoryWindowController.h"

#include "SQLController.h"
#include "ShopAlert.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

// The base class is initialised before the members, so its arguments still see selectedCategory
// whole; the move into selectedCategory_ comes after.
AddCategoryWindowController::AddCategoryWindowController(ShopLocation location,
                                                         std::optional<ShopCategory> selectedCategory, QWidget *parent)
    : ShopEditWindow(std::move(location), selectedCategory ? tr("Edit Category") : tr("Add Category"), tr("Products"),
                     selectedCategory.has_value(), parent),
      selectedCategory_(std::move(selectedCategory)), categoryNameTextField_(new QLineEdit),
      categoryCodeTextField_(new QLineEdit), categoryDescriptionTextView_(new QPlainTextEdit)
{
    form()->addRow(tr("Name"), categoryNameTextField_);
    form()->addRow(tr("Code"), categoryCodeTextField_);
    form()->addRow(tr("Description"), categoryDescriptionTextView_);
    windowDidLoad();
}

void AddCategoryWindowController::windowDidLoad()
{
    connect(saveButton(), &QPushButton::clicked, this, &AddCategoryWindowController::saveCategory);
    if (deleteButton())
        connect(deleteButton(), &QPushButton::clicked, this, &AddCategoryWindowController::deleteCategory);
    SQLController controller(location());
    if (selectedCategory_) {
        categoryNameTextField_->setText(selectedCategory_->Product_Category_Name.value_or(QString()));
        categoryCodeTextField_->setText(selectedCategory_->Product_Category_Code.value_or(QString()));
        categoryDescriptionTextView_->setPlainText(selectedCategory_->Product_Category_Description.value_or(QString()));
        // Must be loaded before the boxes are built, since shouldMarkProduct reads it. A failed
        // query counts as no links; a new category keeps the list empty, so no box starts checked.
        productArrayAlreadyAssociatedToCategory_ =
            controller.queryProductsAssociatedToCategory(*selectedCategory_).value_or(QList<ShopProduct>());
    }
    productArray_ = controller.queryProducts().value_or(QList<ShopProduct>());
    // Box i stands for productArray_.at(i), and saveCategory maps indexes back on that basis, so
    // neither list may be sorted or filtered alone.
    QList<ShopCheckBoxTable::Box> boxes;
    for (const ShopProduct &product : std::as_const(productArray_))
        boxes.append({product.Product_Name.value_or(QString()), shouldMarkProduct(product)});
    checkBoxTable()->setBoxes(boxes);
}

bool AddCategoryWindowController::shouldMarkProduct(const ShopProduct &product) const
{
    // Matches on Product_ID alone: with links to products 4 and 9, product 9 gives true and
    // product 5 false.
    return std::any_of(productArrayAlreadyAssociatedToCategory_.begin(), productArrayAlreadyAssociatedToCategory_.end(),
                       [&](const ShopProduct &linked) { return linked.Product_ID == product.Product_ID; });
}

bool AddCategoryWindowController::saveCategory()
{
    ShopCategory category;
    category.Product_Category_Name = categoryNameTextField_->text();
    category.Product_Category_Description = categoryDescriptionTextView_->toPlainText();
    category.Product_Category_Code = categoryCodeTextField_->text();
    category.Product_Category_Weight = ShopCategory::kListedWeight;
    SQLController controller(location());
    if (selectedCategory_) {
        category.Product_Category_ID = selectedCategory_->Product_Category_ID;
        if (!ShopAlert::confirm(controller.updateCategory(category)))
            return false;
    } else {
        category.Product_Category_ID = controller.queryforNextCategoryID();
        if (!ShopAlert::confirm(controller.addNewProductCategory(category)))
            return false;
        // Saved once: trying again after a later failure updates this row.
        selectedCategory_ = category;
    }
    // Index 2 with adding true links productArray_.at(2) to the category; with adding false it
    // removes that link.
    const bool linked = applyLinkChanges([&](int index, bool adding) {
        const ShopProduct &product = productArray_.at(index);
        return adding ? controller.addNewProductCategoryRelationship(product, category)
                      : controller.deleteCategoryProductRelationship(category, product);
    });
    // The window stays open here, with the category itself already written.
    if (!linked)
        return false;
    finish(kUpdateCategoryListing);
    return true;
}

bool AddCategoryWindowController::deleteCategory()
{
    // Without a category this returns false with no alert, and the || keeps the empty optional
    // from being dereferenced.
    if (!selectedCategory_ || !ShopAlert::confirm(SQLController(location()).deleteCategory(*selectedCategory_)))
        return false;
    finish(kUpdateCategoryListing);
    return true;
}
