/*
 * Edits the texts of gDefaultTextBoxPalette through a table of line edits. Construction makes one
 * field per entry of gTextPaletteSampleTexts and one row per palette entry, and the same index
 * ties field, row, palette entry and sample text together in every method. Saving copies the
 * fields into the palette and the user defaults, while resetting copies the sample texts into
 * palette and fields. Both hide the window and keep it for further use.
 */
#include "CustomizeCategoriesWindowController.h"

#include "editions/EditionSettings.h"
#include "editions/EditionSetup.h"
#include "editions/RuntimeState.h"
#include "platform/SettingsAlert.h"
#include "platform/UserDefaults.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kLabelColumnWidth = 100;
constexpr int kDescriptionColumnWidth = 250;

// Fields are made per sample text and entries per palette slot: only the
// shorter of the two is ever paired.
qsizetype pairedCount(qsizetype fields) { return std::min(fields, gDefaultTextBoxPalette.size()); }

} // namespace

CustomizeCategoriesWindowController::CustomizeCategoriesWindowController(QWidget *parent)
    : QWidget(parent, Qt::Window), tableView_(new QTableWidget(this)), saveButton_(new QPushButton(tr("Save"), this)),
      resetButton_(new QPushButton(tr("Reset"), this))
{
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(resetButton_);
    buttons->addWidget(saveButton_);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tableView_);
    layout->addLayout(buttons);
    connect(saveButton_, &QPushButton::clicked, this, [this] { saveCategories(); });
    connect(resetButton_, &QPushButton::clicked, this, [this] { resetCategories(); });
    windowDidLoad();
}

void CustomizeCategoriesWindowController::windowDidLoad()
{
    setWindowTitle(tr("Customize Category Title"));
    // The fields must exist before the rows are filled, because descriptionView looks them up by
    // row.
    for (qsizetype i = 0; i < gTextPaletteSampleTexts.size(); ++i)
        fields_.append(new QLineEdit(this));

    tableView_->setColumnCount(2);
    tableView_->setHorizontalHeaderLabels({tr("Category"), tr("Description")});
    tableView_->setColumnWidth(0, kLabelColumnWidth);
    tableView_->setColumnWidth(1, kDescriptionColumnWidth);
    tableView_->verticalHeader()->hide();
    tableView_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tableView_->verticalHeader()->setDefaultSectionSize(kRowHeight);
    tableView_->setSelectionMode(QAbstractItemView::NoSelection);
    // Rows follow the palette, not the fields: with 12 entries and 10 sample texts there are 12
    // rows, and the last two have a label but no field.
    tableView_->setRowCount(int(gDefaultTextBoxPalette.size()));
    for (int row = 0; row < tableView_->rowCount(); ++row) {
        tableView_->setCellWidget(row, 0, labelView(row));
        if (QWidget *description = descriptionView(row))
            tableView_->setCellWidget(row, 1, description);
    }
    resize(kLabelColumnWidth + kDescriptionColumnWidth + 40, 480);
}

QWidget *CustomizeCategoriesWindowController::labelView(int row) const
{
    // Rows are numbered from 0, so the first label reads "Category 0".
    return new QLabel(tr("Category %1").arg(row));
}

QWidget *CustomizeCategoriesWindowController::descriptionView(int row)
{
    // A null result tells windowDidLoad to leave the description cell empty.
    if (row >= fields_.size())
        return nullptr;
    const ShapeSelectionView &entry = gDefaultTextBoxPalette.at(row);
    QLineEdit *field = fields_.at(row);
    field->setText(entry.textString);
    if (entry.font)
        field->setFont(*entry.font);
    // Starting from the field's own palette changes just the text and background colours and keeps
    // its other roles.
    QPalette colours = field->palette();
    colours.setColor(QPalette::Text, entry.textColor);
    colours.setColor(QPalette::Base, entry.fillColor);
    field->setPalette(colours);
    return field;
}

void CustomizeCategoriesWindowController::saveCategories()
{
    QStringList texts;
    // Stops at the shorter list: 12 fields and 10 entries store 10 texts. Position i in the stored
    // list belongs to palette entry i, so the order must not change.
    for (qsizetype i = 0; i < pairedCount(fields_.size()); ++i) {
        gDefaultTextBoxPalette[i].textString = fields_.at(i)->text();
        texts.append(gDefaultTextBoxPalette[i].textString);
    }
    UserDefaults &defaults = UserDefaults::standard();
    defaults.setObject(EditionSetup::kTextCategoryOverRideKey, true);
    defaults.setObject(EditionSetup::kCustomTextCategoryDescriptionsKey, texts);
    // Comes after both keys are set, so the override and its texts are saved together.
    SettingsAlert::saveNow();
    hide();
}

void CustomizeCategoriesWindowController::resetCategories()
{
    // Only the override is switched off; the stored descriptions remain under their own key.
    UserDefaults::standard().setObject(EditionSetup::kTextCategoryOverRideKey, false);
    SettingsAlert::saveNow();
    // The sample texts are a global whose length is read afresh here, so they bound the loop as
    // well. With 12 fields, 10 entries and 8 sample texts, the first 8 are reset.
    const qsizetype count = std::min(pairedCount(fields_.size()), gTextPaletteSampleTexts.size());
    for (qsizetype i = 0; i < count; ++i) {
        gDefaultTextBoxPalette[i].textString = gTextPaletteSampleTexts.at(i);
        fields_.at(i)->setText(gTextPaletteSampleTexts.at(i));
    }
    hide();
}
