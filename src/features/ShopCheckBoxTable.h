#pragma once

#include <QList>
#include <QString>
#include <QTableWidget>

class QCheckBox;

// The check boxes of an edit window, one per category or product. Each box
// remembers in its tag whether it was checked at opening, so that saving
// changes only the links the user changed.
class ShopCheckBoxTable : public QTableWidget {
    Q_OBJECT

public:
    enum class Change { None, Added, Removed };
    static constexpr int kRowHeight = 40;
    static constexpr char kTagProperty[] = "tag";

    explicit ShopCheckBoxTable(QWidget *parent = nullptr);

    struct Box {
        QString title;
        bool checked;
    };
    void setBoxes(const QList<Box> &boxes);
    QCheckBox *box(int index) const;
    int boxCount() const { return boxes_.size(); }
    // On now and off at opening adds a link; the other way round removes it.
    Change changeAt(int index) const;

private:
    QList<QCheckBox *> boxes_;
};
