/*
 * Shows a searchable list and turns the user's clicks into calls on the derived list. Typing runs
 * filterSearchString, which asks rows() for the full list and records in shownIndexes_ which
 * elements match. openSelected uses that record to get from a table row back to the element.
 */
#include "ShopListWindow.h"

#include "platform/SearchFolding.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

// The table starts empty: rows() is pure virtual and cannot be called during construction, so a
// derived class has to fill the list afterwards.
ShopListWindow::ShopListWindow(const QString &title, const QString &addTitle, QWidget *parent)
    : QWidget(parent, Qt::Window), searchField_(new QLineEdit), listingView_(new QTableWidget(0, 1)),
      addButton_(new QPushButton(addTitle)), updateButton_(new QPushButton(tr("Edit"))),
      refreshButton_(new QPushButton(tr("Refresh"))), buttonRow_(new QHBoxLayout)
{
    setWindowTitle(title);
    setAttribute(Qt::WA_DeleteOnClose);
    searchField_->setPlaceholderText(tr("Search"));
    searchField_->setClearButtonEnabled(true);
    listingView_->horizontalHeader()->hide();
    listingView_->horizontalHeader()->setStretchLastSection(true);
    listingView_->verticalHeader()->hide();
    listingView_->verticalHeader()->setDefaultSectionSize(kRowHeight);
    listingView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    listingView_->setSelectionBehavior(QAbstractItemView::SelectRows);
    listingView_->setSelectionMode(QAbstractItemView::SingleSelection);
    listingView_->setWordWrap(true);
    listingView_->setFont(QFont(QStringLiteral("Heiti TC"), 11));

    buttonRow_->addWidget(addButton_);
    buttonRow_->addWidget(updateButton_);
    buttonRow_->addWidget(refreshButton_);
    buttonRow_->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(searchField_);
    layout->addWidget(listingView_);
    layout->addLayout(buttonRow_);
    resize(420, 520);

    connect(searchField_, &QLineEdit::textChanged, this, &ShopListWindow::filterSearchString);
    connect(addButton_, &QPushButton::clicked, this, &ShopListWindow::addRequested);
    connect(updateButton_, &QPushButton::clicked, this, &ShopListWindow::openSelected);
    connect(refreshButton_, &QPushButton::clicked, this, &ShopListWindow::reloadFromDatabase);
    connect(listingView_, &QTableWidget::cellDoubleClicked, this, &ShopListWindow::openSelected);
}

void ShopListWindow::filterSearchString(const QString &text)
{
    const QString search = SearchFolding::folded(text);
    const QList<Row> all = rows();
    shownIndexes_.clear();
    for (int i = 0; i < all.size(); ++i) {
        // Joining name and code with a space lets one search cover both: "Tea" with code "T1" is
        // searched as "Tea T1".
        if (SearchFolding::matches(SearchFolding::folded(all.at(i).name + u' ' + all.at(i).code), search))
            shownIndexes_.append(i);
    }
    listingView_->clearContents();
    listingView_->setRowCount(int(shownIndexes_.size()));
    // A row number is a position in shownIndexes_, not in the full list. If elements 1 and 3
    // match, row 1 shows element 3.
    for (int row = 0; row < shownIndexes_.size(); ++row)
        listingView_->setItem(row, 0, new QTableWidgetItem(all.at(shownIndexes_.at(row)).name));
}

void ShopListWindow::openSelected()
{
    const int row = listingView_->currentRow();
    // currentRow() is -1 without a current cell, and a cell can stay current after its selection
    // is cleared, so both are tested before an element is opened.
    if (row >= 0 && row < shownIndexes_.size() && !listingView_->selectedItems().isEmpty())
        openElement(shownIndexes_.at(row));
}
