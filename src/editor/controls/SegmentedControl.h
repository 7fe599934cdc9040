#pragma once

#include "BindableControl.h"

#include <QIcon>
#include <QList>
#include <QWidget>

class QButtonGroup;
class QHBoxLayout;
class QToolButton;

// A row of segments of which at most one is chosen. Each segment shows a
// label or an icon and may have a fixed width (0: shares the rest). A click
// chooses its segment and is one edit, also on the segment already chosen.
class SegmentedControl : public QWidget, public BindableControl {
    Q_OBJECT

public:
    explicit SegmentedControl(QWidget *parent = nullptr);

    // Adds or removes segments at the end; new ones have no label.
    void setSegmentCount(int count);
    int segmentCount() const { return int(segments_.size()); }
    void setLabel(int segment, const QString &label);
    QString label(int segment) const;
    void setIcon(int segment, const QIcon &icon);
    void setSegmentWidth(int segment, int width);
    int segmentWidth(int segment) const;
    // -1 chooses none; other indexes outside the segments are ignored.
    void setSelectedSegment(int segment);
    int selectedSegment() const;

    QWidget *widget() override { return this; }
    QVariant controlValue() const override { return selectedSegment(); }
    void showValue(const QVariant &value) override;
    void showPlaceholder(const QString &) override { setSelectedSegment(-1); }
    QStringList titles() const override;

private:
    QToolButton *segment(int index) const;

    QHBoxLayout *layout_;
    QButtonGroup *group_;
    QList<QToolButton *> segments_;
};
