/*
 * Builds the preferences form once, in the constructor: four single-line fields, a code editor and
 * a Save button below them. It neither loads nor stores any values; other code reaches the widgets
 * through the accessors. The widgets are children of this window, which deletes them.
 */
#include "ResponsivePageSettingsWindowController.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The object name makes each field findable with findChild and in style sheets.
QLineEdit *field(const char *name, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    return edit;
}

} // namespace

ResponsivePageSettingsWindowController::ResponsivePageSettingsWindowController(QWidget *parent)
    : QWidget(parent, Qt::Window), pageTitleTextField_(field("pageTitleTextField", this)),
      pageFileNameTextField_(field("pageFileNameTextField", this)),
      metaKeywordsField_(field("metaKeywordsField", this)),
      metaDescriptionField_(field("metaDescriptionField", this)), headerTextView_(new QPlainTextEdit(this)),
      saveButton_(new QPushButton(tr("Save"), this))
{
    setWindowTitle(tr("Page Preferences"));
    // Code: a plain text editor keeps every character as typed.
    headerTextView_->setObjectName(QStringLiteral("headerTextView"));
    headerTextView_->setLineWrapMode(QPlainTextEdit::NoWrap);
    saveButton_->setDefault(true);

    auto *fields = new QFormLayout;
    fields->addRow(tr("Page Title:"), pageTitleTextField_);
    fields->addRow(tr("File Name:"), pageFileNameTextField_);
    fields->addRow(tr("Meta Keywords:"), metaKeywordsField_);
    fields->addRow(tr("Meta Description:"), metaDescriptionField_);
    fields->addRow(tr("Custom Header Code:"), headerTextView_);

    auto *layout = new QVBoxLayout(this);
    // The form and the button row are created without a parent; adding them to the window's layout
    // hands it their ownership.
    layout->addLayout(fields);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(saveButton_);
    layout->addLayout(buttons);
}
