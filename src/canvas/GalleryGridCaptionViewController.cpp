/*
 * Lays out two labelled text fields above a default Save button in a widget of fixed size, leaving
 * the button's click and the fields' contents to its user.
 */
#include "GalleryGridCaptionViewController.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

GalleryGridCaptionViewController::GalleryGridCaptionViewController(QWidget *parent)
    : QWidget(parent),
      saveButton_(new QPushButton(tr("Save"), this)),
      captionTextField_(new QLineEdit(this)),
      linkTextField_(new QLineEdit(this))
{
    setFixedSize(ViewSize);
    saveButton_->setDefault(true);
    auto *layout = new QFormLayout(this);
    layout->addRow(tr("Caption"), captionTextField_);
    layout->addRow(tr("Link"), linkTextField_);
    layout->addRow(QString(), saveButton_);
}
