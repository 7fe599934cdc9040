/*
 * Puts a caption, the text line and the default Save button in one row of fixed size, where the
 * text line takes the spare width.
 */
#include "TooltipViewController.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TooltipViewController::TooltipViewController(QWidget *parent)
    : QWidget(parent), tooltipTextbox_(new QLineEdit(this)), saveButton_(new QPushButton(tr("Save"), this))
{
    setFixedSize(ViewSize);
    saveButton_->setDefault(true);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(new QLabel(tr("Tooltip"), this));
    layout->addWidget(tooltipTextbox_, 1);
    layout->addWidget(saveButton_);
}
