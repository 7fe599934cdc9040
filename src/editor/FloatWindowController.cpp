/*
 * Hosts a picker in a dialog that sizes itself to fit it and, on ending, activates the window
 * again.
 */
#include "FloatWindowController.h"

#include "editor/inspector/FlippedNSView.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

FloatWindowController::FloatWindowController(QWidget *window)
    : QDialog(window), mainView_(new FlippedNSView(QRect(), this)), cancelButton_(new QPushButton(tr("Cancel"), this))
{
    setWindowModality(Qt::WindowModal);
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(mainView_);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancelButton_);
    layout->addLayout(buttons);
    mainView_->setFixedSize(0, 0);
}

void FloatWindowController::addToMainView(QWidget *view)
{
    view->setParent(mainView_);
    view->move(0, 0);
    // Shown before measuring, because childrenRect() leaves out hidden children. A 300x200 view
    // joined by a 250x260 one gives 300x260, and the layout's size constraint makes the dialog
    // follow.
    view->show();
    mainView_->setFixedSize(mainView_->childrenRect().united(view->geometry()).size());
}

void FloatWindowController::beginSheet() { open(); }

void FloatWindowController::done(int code)
{
    // The dialog is hidden first, so the window is activated with the sheet already gone.
    QDialog::done(code);
    if (QWidget *window = parentWidget())
        window->window()->activateWindow();
}
