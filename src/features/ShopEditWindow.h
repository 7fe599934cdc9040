#pragma once

#include "ShopCheckBoxTable.h"
#include "ShopLocation.h"

#include "platform/OperationResult.h"

#include <QWidget>

#include <functional>

class QFormLayout;
class QPushButton;

// What the product and category windows share: a form of fields, a table
// of check boxes for the links, a save button and, when an existing record
// is edited, a delete button. After a save or delete that took effect the
// window posts its notification and closes; otherwise it stays open.
class ShopEditWindow : public QWidget {
    Q_OBJECT

public:
    ShopCheckBoxTable *checkBoxTable() const { return checkBoxTable_; }
    QPushButton *saveButton() const { return saveButton_; }
    // None for a new record.
    QPushButton *deleteButton() const { return deleteButton_; }
    const ShopLocation &location() const { return location_; }

protected:
    ShopEditWindow(ShopLocation location, const QString &title, const QString &linksTitle, bool editing,
                   QWidget *parent);

    QFormLayout *form() const { return form_; }
    // Adds (adding) or removes the link of each box the user changed; false,
    // after an alert, at the first change that does not take effect.
    bool applyLinkChanges(const std::function<OperationResult(int index, bool adding)> &change);
    // Posts the notification (this window as its sender) and closes.
    void finish(const char *notificationName);

private:
    ShopLocation location_;
    QFormLayout *form_;
    ShopCheckBoxTable *checkBoxTable_;
    QPushButton *saveButton_;
    QPushButton *deleteButton_ = nullptr;
};
