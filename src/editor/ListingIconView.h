#pragma once

#include <QPointer>
#include <QWidget>

class QuibNSButton;

// One tile of the page list: a page's button with the labels under it.
class ListingIconView : public QWidget {
    Q_OBJECT

public:
    explicit ListingIconView(QuibNSButton *button, QWidget *parent = nullptr);

    QuibNSButton *quibButton() const { return quibButton_; }

private:
    QPointer<QuibNSButton> quibButton_;
};
