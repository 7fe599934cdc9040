/*
 * Lays out the import window and leaves the work to its owner, which connects the import button
 * and reads the address and the chosen encoding from the controls.
 */
#include "ImportPageWindowController.h"

#include "editor/controls/SegmentedControl.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr char kContext[] = "ImportPageWindowController";

QString text(const char *source) { return QCoreApplication::translate(kContext, source); }

} // namespace

ImportPageWindowController::ImportPageWindowController(QWidget *parent)
    : QWidget(parent, Qt::Window), urlTextField_(new QLineEdit(this)), encodingControl_(new SegmentedControl(this)),
      importButton_(new QPushButton(text("Import"), this))
{
    setWindowTitle(kTitle);
    urlTextField_->setPlaceholderText(QStringLiteral("http://www.example.com/index.html"));
    urlTextField_->setMinimumWidth(420);
    // The order matters: the import request carries the index of the selected segment, not its
    // label. UTF-8 is 0 and ASCII is 4, so moving an entry changes what a number means to the
    // import.
    const QStringList encodings{QStringLiteral("UTF-8"), QStringLiteral("UTF-16"), QStringLiteral("Windows-1251"),
                                QStringLiteral("GB 18030"), QStringLiteral("ASCII")};
    encodingControl_->setSegmentCount(int(encodings.size()));
    for (int segment = 0; segment < encodings.size(); ++segment)
        encodingControl_->setLabel(segment, encodings[segment]);
    encodingControl_->setSelectedSegment(0);
    importButton_->setDefault(true);

    auto *form = new QFormLayout;
    form->addRow(text("Page address:"), urlTextField_);
    form->addRow(text("Encoding:"), encodingControl_);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(importButton_);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    // A default button answers Return only in a QDialog, and this is a plain window. Going through
    // click() also means that Return does nothing while the button is disabled during a running
    // import.
    connect(urlTextField_, &QLineEdit::returnPressed, importButton_, &QPushButton::click);
}
