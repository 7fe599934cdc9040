/*
 * Builds the link editor's controls and lays them out in a three-column grid, all in the
 * constructor. Nothing is connected, filled or hidden here: the page pop-up starts empty and the
 * controls are reached through the accessors. The two tab bars serve as segmented controls and own
 * no pages.
 */
#include "HyperLinkViewController.h"

#include "QuibNSTextField.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

namespace {

// Tabs take their indexes from the order of the titles, so the first title is index 0. The parent
// owns the bar returned.
QTabBar *segments(const QStringList &titles, QWidget *parent)
{
    auto *control = new QTabBar(parent);
    control->setDrawBase(false);
    control->setExpanding(false);
    for (const QString &title : titles)
        control->addTab(title);
    return control;
}

} // namespace

// The order of the segment titles has to match the values listed in the header: "New Window" is
// index 1, which stands for "_blank".
HyperLinkViewController::HyperLinkViewController(QWidget *parent)
    : QWidget(parent),
      linkTextbox_(new QuibNSTextField(this)),
      saveLinkButton_(new QPushButton(tr("Save"), this)),
      linkOptionSegmentedControl_(segments({tr("Same Window"), tr("New Window"), tr("Parent Window")}, this)),
      selectPagePopButton_(new QComboBox(this)),
      linkTypeSegmentedControl_(segments({tr("Text"), tr("Whole Box")}, this)),
      applyLinkTextLabel_(new QLabel(tr("Link applies to"), this)),
      linkOptionTextLabel_(new QLabel(tr("Open in"), this)),
      onClickShowTextField_(new QLineEdit(this)),
      onClickHideTextField_(new QLineEdit(this)),
      onClickShowTextFieldLabel_(new QLabel(tr("On click, show"), this)),
      onClickHideTextFieldLabel_(new QLabel(tr("On click, hide"), this)),
      onClickFooterTextFieldLabel_(new QLabel(tr("Element IDs, separated by commas"), this))
{
    setMinimumSize(ViewWidth, ViewHeight);
    saveLinkButton_->setDefault(true);
    linkTextbox_->setPlaceholderText(tr("https://"));
    auto *layout = new QGridLayout(this);
    layout->addWidget(new QLabel(tr("Link"), this), 0, 0);
    layout->addWidget(linkTextbox_, 0, 1);
    layout->addWidget(selectPagePopButton_, 0, 2);
    layout->addWidget(linkOptionTextLabel_, 1, 0);
    // Spans columns 1 and 2, so that it runs under both the address field and the page pop-up.
    layout->addWidget(linkOptionSegmentedControl_, 1, 1, 1, 2);
    layout->addWidget(applyLinkTextLabel_, 2, 0);
    layout->addWidget(linkTypeSegmentedControl_, 2, 1, 1, 2);
    layout->addWidget(onClickShowTextFieldLabel_, 3, 0);
    layout->addWidget(onClickShowTextField_, 3, 1, 1, 2);
    layout->addWidget(onClickHideTextFieldLabel_, 4, 0);
    layout->addWidget(onClickHideTextField_, 4, 1, 1, 2);
    layout->addWidget(onClickFooterTextFieldLabel_, 5, 1);
    layout->addWidget(saveLinkButton_, 5, 2);
}
