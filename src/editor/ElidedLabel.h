#pragma once

#include <QLabel>

// A label whose lines, when wider than the label, are drawn cut short with an
// ellipsis in the middle instead of losing both ends under centring; text()
// stays the whole text.
class ElidedLabel : public QLabel {
    Q_OBJECT

public:
    explicit ElidedLabel(const QString &text, QWidget *parent = nullptr);

    // The text as drawn in the label's present width.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
