#pragma once

#include <QLabel>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

// A row of the side bar: an icon at the upper left and a two-part label (a
// bold title, then a grey description) beside it, highlighted in light grey
// while it is the clicked one. The builder sets the frame, the icon view and
// the label text, then lays the row out once with setupSubViews. Icon and
// label let the mouse through, so a click or drag anywhere is the row's.
class IconTileView : public QWidget {
    Q_OBJECT

public:
    static constexpr QRect IconFrame{10, 10, 30, 30};
    static constexpr int LabelX = 50;
    static constexpr int LabelY = 10;
    // Between the label and the row's right edge, beyond the icon's width.
    static constexpr int LabelRightMargin = 30;
    static constexpr QLatin1String HighlightHex{"F5F5F5"};

    explicit IconTileView(QWidget *parent = nullptr);

    QLabel *iconImageView() const { return iconImageView_; }
    // The row takes the view over.
    void setIconImageView(QLabel *view);
    QLabel *iconLabel() const { return iconLabel_; }
    // Rich text (labelString).
    QString iconLabelString() const { return iconLabelString_; }
    void setIconLabelString(const QString &text) { iconLabelString_ = text; }
    bool highlightFlag() const { return highlightFlag_; }
    void setHighlightFlag(bool highlighted) { highlightFlag_ = highlighted; }

    // Places the icon view and a new label for the row's frame.
    void setupSubViews();

    // The label of a title and a description as rich text: the title in
    // "HelveticaNeue-Bold" at 12 in black, a blank, the description in
    // "HelveticaNeue" at 10 in dark grey, a blank. Both are plain text.
    static QString labelString(const QString &title, const QString &description);

protected:
    // The label's height: the row's by default.
    virtual int labelHeight() const { return height(); }
    // Whether the highlight is painted.
    virtual bool showsHighlight() const { return highlightFlag_; }
    void paintEvent(QPaintEvent *event) override;

private:
    QPointer<QLabel> iconImageView_;
    QPointer<QLabel> iconLabel_;
    QString iconLabelString_;
    bool highlightFlag_ = false;
};
