/*
 * Builds the row from checkable tool buttons and leaves the choice to an exclusive button group. A
 * button's id in the group is its position in segments_, which holds because segments come and go
 * only at the end; selectedSegment relies on it. Clicks announce an edit, while selections made by
 * code set the checked state silently.
 */
#include "SegmentedControl.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QToolButton>

SegmentedControl::SegmentedControl(QWidget *parent)
    : QWidget(parent), layout_(new QHBoxLayout(this)), group_(new QButtonGroup(this))
{
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    group_->setExclusive(true);
    // Qt sends idClicked for a click, not for setChecked, so showing a value is no edit.
    connect(group_, &QButtonGroup::idClicked, this, [this] { emit editSignals()->edited(); });
}

void SegmentedControl::setSegmentCount(int count)
{
    count = qMax(0, count);
    // Deleting a button also takes it out of the layout and the group. If it was the chosen one,
    // no segment is chosen afterwards.
    while (segments_.size() > count)
        delete segments_.takeLast();
    while (segments_.size() < count) {
        auto *button = new QToolButton(this);
        button->setCheckable(true);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        group_->addButton(button, int(segments_.size()));
        layout_->addWidget(button);
        segments_.append(button);
    }
}

// Gives null for an index outside the row, which the callers take as nothing to do.
QToolButton *SegmentedControl::segment(int index) const
{
    return index >= 0 && index < segments_.size() ? segments_.at(index) : nullptr;
}

// A segment without a label centres its icon.
void SegmentedControl::setLabel(int index, const QString &label)
{
    if (QToolButton *button = segment(index)) {
        button->setText(label);
        button->setToolButtonStyle(label.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
    }
}

QString SegmentedControl::label(int index) const
{
    const QToolButton *button = segment(index);
    return button ? button->text() : QString();
}

void SegmentedControl::setIcon(int index, const QIcon &icon)
{
    if (QToolButton *button = segment(index))
        button->setIcon(icon);
}

void SegmentedControl::setSegmentWidth(int index, int width)
{
    QToolButton *button = segment(index);
    if (!button)
        return;
    if (width > 0) {
        button->setFixedWidth(width);
    } else {
        // A fixed width sets both limits, so both have to be released for the segment to share the
        // space again.
        button->setMinimumWidth(0);
        button->setMaximumWidth(QWIDGETSIZE_MAX);
    }
}

int SegmentedControl::segmentWidth(int index) const
{
    const QToolButton *button = segment(index);
    // Equal limits are the mark of a fixed width; a segment free to stretch reports 0.
    return button && button->minimumWidth() == button->maximumWidth() ? button->minimumWidth() : 0;
}

void SegmentedControl::setSelectedSegment(int index)
{
    if (QToolButton *button = segment(index)) {
        button->setChecked(true);
        return;
    }
    if (index != -1)
        return;
    // An exclusive group keeps its checked button: let go of it for a moment.
    if (QAbstractButton *checked = group_->checkedButton()) {
        // The order matters: the group refuses to uncheck its button while exclusive, and
        // exclusivity must be back before the next click.
        group_->setExclusive(false);
        checked->setChecked(false);
        group_->setExclusive(true);
    }
}

// The group gives -1 when no button is checked.
int SegmentedControl::selectedSegment() const { return group_->checkedId(); }

void SegmentedControl::showValue(const QVariant &value)
{
    bool isNumber = false;
    const int index = value.toInt(&isNumber);
    // An index outside the row clears the choice here, where setSelectedSegment would ignore it:
    // with three segments, a value of 7 chooses none instead of leaving the earlier one.
    setSelectedSegment(isNumber && segment(index) ? index : -1);
}

QStringList SegmentedControl::titles() const
{
    QStringList labels;
    for (const QToolButton *button : segments_)
        labels << button->text();
    return labels;
}
