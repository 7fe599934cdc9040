/*
 * Fills a small form from the stored shop profile when built and writes both fields back when the
 * button is clicked. Each of the two steps makes its own SQLController from the kept location_.
 */
#include "AboutShopWindowController.h"

#include "SQLController.h"
#include "ShopAlert.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

AboutShopWindowController::AboutShopWindowController(ShopLocation location, QWidget *parent)
    : QWidget(parent, Qt::Window), location_(std::move(location)), shopNameTextField_(new QLineEdit),
      shopTagLineTextField_(new QLineEdit), saveShopProfileButton_(new QPushButton(tr("Save")))
{
    setWindowTitle(tr("Shop Profile"));
    // Closing the window deletes it, so it must be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QFormLayout(this);
    layout->addRow(tr("Shop name"), shopNameTextField_);
    layout->addRow(tr("Tagline"), shopTagLineTextField_);
    layout->addRow(saveShopProfileButton_);
    resize(420, 140);
    connect(saveShopProfileButton_, &QPushButton::clicked, this, &AboutShopWindowController::saveShopSettings);

    const std::optional<Shop> shop = SQLController(location_).queryShopProfile();
    if (shop) {
        shopNameTextField_->setText(shop->shop_Name.value_or(QString()));
        shopTagLineTextField_->setText(shop->shop_Tagline.value_or(QString()));
    }
}

bool AboutShopWindowController::saveShopSettings()
{
    SQLController controller(location_);
    // The && stops at a failed name, leaving the tagline unwritten; a failed tagline does not undo
    // the name here.
    return ShopAlert::confirm(controller.updateShopProfile(QStringLiteral("Shop_Name"), shopNameTextField_->text()))
           && ShopAlert::confirm(controller.updateShopProfile(QStringLiteral("Shop_Tagline"), shopTagLineTextField_->text()));
}
