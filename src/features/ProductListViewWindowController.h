#pragma once

#include "ShopListWindow.h"
#include "ShopLocation.h"
#include "ShopProduct.h"

#include <QPointer>

class AddProductWindowController;

// Every product, searchable by name and code, with the import from a text
// file; reloads whenever a product window saves or deletes.
class ProductListViewWindowController : public ShopListWindow {
    Q_OBJECT

public:
    static constexpr char kSampleFileName[] = "sampleProductFile";

    explicit ProductListViewWindowController(ShopLocation location, QWidget *parent = nullptr);

    QPushButton *importProductButton() const { return importProductButton_; }
    const QList<ShopProduct> &productArray() const { return productArray_; }
    QList<ShopProduct> searchArray() const { return shownOf(productArray_); }
    AddProductWindowController *addProductWindowController() const { return addProductWindowController_; }

    void reloadFromDatabase() override;
    // Opens the selected product in a new product window.
    void updateProduct() { openSelected(); }
    // Asks whether to import a file or save the sample file, then does it and
    // tells how many products were imported.
    void importProducts();

protected:
    QList<Row> rows() const override;
    void openElement(int index) override;

private:
    void showSampleImportFile();
    void importFromChosenFile();

    ShopLocation location_;
    QPushButton *importProductButton_;
    QList<ShopProduct> productArray_;
    QPointer<AddProductWindowController> addProductWindowController_;
};
