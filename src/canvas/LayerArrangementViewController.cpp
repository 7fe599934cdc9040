/*
 * Puts a label, the index field and the save button in one row, where the stretch of 1 gives the
 * field the width the other two leave over.
 */
#include "LayerArrangementViewController.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

LayerArrangementViewController::LayerArrangementViewController(QWidget *parent)
    : QWidget(parent), zindexTextbox_(new QLineEdit(this)), saveButton_(new QPushButton(tr("Save"), this))
{
    setFixedSize(ViewSize);
    saveButton_->setDefault(true);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(new QLabel(tr("Layer"), this));
    layout->addWidget(zindexTextbox_, 1);
    layout->addWidget(saveButton_);
}
