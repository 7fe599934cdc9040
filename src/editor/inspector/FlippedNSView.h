#pragma once

#include <QWidget>

// A plain view that holds controls at positions from its top left corner: the
// tabbed inspector's pages. Qt's views already count from the top left; the
// class tells pages apart from the other views of the inspector column.
class FlippedNSView : public QWidget {
    Q_OBJECT

public:
    explicit FlippedNSView(const QRect &frame, QWidget *parent = nullptr);
};
