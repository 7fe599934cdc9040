/*
 * Lays out a window with a read-only code view above a copy button; the widgets are children of
 * the window and are deleted with it.
 */
#include "SourceCodeWindowController.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

SourceCodeWindowController::SourceCodeWindowController(QWidget *parent)
    : QWidget(parent, Qt::Window),
      textView_(new QPlainTextEdit(this)),
      grabCodeButton_(new QPushButton(tr("Copy"), this))
{
    textView_->setReadOnly(true);
    // Wrapping affects the display only: toPlainText returns no line breaks for wrapped lines.
    textView_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    textView_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    auto *buttons = new QHBoxLayout;
    // The stretch takes up the free width and keeps the button at the trailing edge.
    buttons->addStretch();
    buttons->addWidget(grabCodeButton_);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(textView_);
    layout->addLayout(buttons);
    resize(800, 600);
}
