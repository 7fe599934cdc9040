/*
 * Builds the form: a labelled row for each pop-up and the add button beneath them. The pop-ups
 * stay empty here, and the children belong to this widget, which deletes them.
 */
#include "MultiplyViewController.h"

#include <QComboBox>
#include <QFormLayout>
#include <QPushButton>

MultiplyViewController::MultiplyViewController(QWidget *parent)
    : QWidget(parent),
      popupButton_(new QComboBox(this)),
      sizePopUpButton_(new QComboBox(this)),
      distancePopUpButton_(new QComboBox(this)),
      lineTypePopUpButton_(new QComboBox(this)),
      degreePopUpButton_(new QComboBox(this)),
      addButton_(new QPushButton(tr("Add"), this))
{
    setFixedSize(ViewSize);
    addButton_->setDefault(true);
    auto *layout = new QFormLayout(this);
    layout->addRow(tr("Number"), popupButton_);
    layout->addRow(tr("Size"), sizePopUpButton_);
    layout->addRow(tr("Distance"), distancePopUpButton_);
    layout->addRow(tr("Line"), lineTypePopUpButton_);
    layout->addRow(tr("Degrees"), degreePopUpButton_);
    // Without a label the button spans both columns of the form.
    layout->addRow(addButton_);
}
