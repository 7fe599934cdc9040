/*
 * Lists the products of one shop location and opens, imports and refreshes them. The array read
 * from the database is the single source for the rows, and a position in it identifies the product
 * to edit. It is read again when the window is built, after an import, and whenever the product
 * update notification arrives. Import leads through an alert either to the chosen file or to a
 * sample that the user can save.
 */
#include "ProductListViewWindowController.h"

#include "AddProductWindowController.h"
#include "ProductImport.h"
#include "SQLController.h"

#include "model/datacentre/DataCentre.h"
#include "platform/AtomicFile.h"
#include "platform/DialogService.h"
#include "platform/NotificationCenter.h"

#include <QDebug>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>

ProductListViewWindowController::ProductListViewWindowController(ShopLocation location, QWidget *parent)
    : ShopListWindow(tr("Products"), tr("Add Product"), parent), location_(std::move(location)),
      importProductButton_(new QPushButton(tr("Import...")))
{
    buttonRow()->addWidget(importProductButton_);
    connect(importProductButton_, &QPushButton::clicked, this, &ProductListViewWindowController::importProducts);
    reloadFromDatabase();
    // Lets a product saved elsewhere show up in this list without the window being reopened.
    NotificationCenter::defaultCenter().addObserver(this, QString::fromLatin1(AddProductWindowController::kUpdateProductListing),
                                                    [this](const Notification &) { reloadFromDatabase(); });
}

void ProductListViewWindowController::reloadFromDatabase()
{
    // A failed query gives an empty list, the same as a shop without products. The array is
    // replaced before the filter is reset, so that the list is built from the new products.
    productArray_ = SQLController(location_).queryProducts().value_or(QList<ShopProduct>());
    filterSearchString(QString());
}

// Gives one row per product in array order, missing fields as empty text. Leaving a product out or
// sorting here would break the match with the index that openElement uses.
QList<ShopListWindow::Row> ProductListViewWindowController::rows() const
{
    QList<Row> all;
    for (const ShopProduct &product : productArray_)
        all.append({product.Product_Name.value_or(QString()), product.Product_Code.value_or(QString())});
    return all;
}

void ProductListViewWindowController::openElement(int index)
{
    // The index must lie within productArray_, since at() does not accept others.
    addProductWindowController_ = new AddProductWindowController(location_, productArray_.at(index));
    addProductWindowController_->show();
}

void ProductListViewWindowController::importProducts()
{
    const auto answer = DialogService::current().runAlert(
        {tr("Import Products"),
         tr("Multiple products can be batch imported from a text or CSV file.  File needs to follow a specific "
            "import format, please see sample import file for correct format."),
         {tr("Import"), tr("Show Sample Import File"), tr("Cancel")},
         AlertRequest::Style::Warning});
    // Buttons are numbered in the order listed above, so Cancel is 2; it and a missing answer both
    // do nothing.
    if (answer == 0)
        importFromChosenFile();
    else if (answer == 1)
        showSampleImportFile();
}

void ProductListViewWindowController::showSampleImportFile()
{
    qInfo() << "show sample csv format";
    const std::optional<QString> sample = DataCentre::readBundleFile(QString::fromLatin1(kSampleFileName), QStringLiteral("txt"));
    // Checked before the save panel opens, so the user is not asked for a place when there is
    // nothing to save.
    if (!sample) {
        DialogService::current().runAlert({tr("The sample import file is missing"), QString::fromLatin1(kSampleFileName),
                                           {tr("OK")}, AlertRequest::Style::Warning});
        return;
    }
    SavePanelRequest request;
    request.proposedName = QString::fromLatin1(kSampleFileName);
    request.allowedExtensions = {QStringLiteral("txt"), QStringLiteral("TXT"), QStringLiteral("csv"), QStringLiteral("CSV")};
    std::optional<QString> chosen = DialogService::current().runSavePanel(request);
    if (!chosen)
        return;
    // A name typed without an ending gets one: products becomes products.txt, while products.csv
    // stays as typed.
    if (QFileInfo(*chosen).suffix().isEmpty())
        chosen->append(QStringLiteral(".txt"));
    if (OperationResult written = AtomicFile::write(*chosen, sample->toUtf8()); !written)
        DialogService::current().runAlert({tr("The sample file could not be written"), written.errorText(), {tr("OK")},
                                           AlertRequest::Style::Warning});
}

void ProductListViewWindowController::importFromChosenFile()
{
    qInfo() << "import";
    OpenPanelRequest request;
    request.title = tr("Select import file");
    request.prompt = tr("Select");
    request.allowedExtensions = {QStringLiteral("csv"), QStringLiteral("CSV"), QStringLiteral("txt"), QStringLiteral("TXT")};
    const std::optional<QStringList> chosen = DialogService::current().runOpenPanel(request);
    if (!chosen || chosen->isEmpty())
        return;
    // Uses the location of this window, so the products go into the same shop that the list shows.
    SQLController controller(location_);
    const ProductImport::Count imported = ProductImport::importFile(chosen->first(), controller);
    // Reloaded before the result alert, so the new products are already listed behind it. This
    // also runs when nothing was added.
    reloadFromDatabase();
    QString counted = tr("%n product(s) imported.", nullptr, imported.added);
    // The second line appears only when lines were rejected; a file with three good lines and one
    // short one reports 3 imported and 1 skipped. A file that could not be read reports 0
    // imported.
    if (imported.skipped > 0)
        counted += QLatin1Char('\n') + tr("%n line(s) skipped.", nullptr, imported.skipped);
    DialogService::current().runAlert(
        {tr("Import Products"), counted, {tr("OK")}, AlertRequest::Style::Informational});
}
