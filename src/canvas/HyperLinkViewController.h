#pragma once

#include <QSize>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;
class QuibNSTextField;

// The link editor of the canvas's popover: the address, where it opens,
// what of a text box is clickable, the page pop-up and the on-click lists.
// Whoever shows it fills and connects the controls.
class HyperLinkViewController : public QWidget {
    Q_OBJECT

public:
    // The least size; the editor grows to what its controls need, so that
    // no segment is cut off.
    static constexpr int ViewWidth = 507;
    static constexpr int ViewHeight = 160;
    // The responsive layout's taller form, outside the e-mail editions.
    static constexpr int ResponsiveViewHeight = 260;

    explicit HyperLinkViewController(QWidget *parent = nullptr);

    // Takes dropped files as the inspector's link field does.
    QuibNSTextField *linkTextbox() const { return linkTextbox_; }
    QPushButton *saveLinkButton() const { return saveLinkButton_; }
    // Segments: "_self", "_blank", "_parent".
    QTabBar *linkOptionSegmentedControl() const { return linkOptionSegmentedControl_; }
    QComboBox *selectPagePopButton() const { return selectPagePopButton_; }
    // Segments: "text", "shape".
    QTabBar *linkTypeSegmentedControl() const { return linkTypeSegmentedControl_; }
    QLabel *applyLinkTextLabel() const { return applyLinkTextLabel_; }
    QLabel *linkOptionTextLabel() const { return linkOptionTextLabel_; }
    QLineEdit *onClickShowTextField() const { return onClickShowTextField_; }
    QLineEdit *onClickHideTextField() const { return onClickHideTextField_; }
    QLabel *onClickShowTextFieldLabel() const { return onClickShowTextFieldLabel_; }
    QLabel *onClickHideTextFieldLabel() const { return onClickHideTextFieldLabel_; }
    QLabel *onClickFooterTextFieldLabel() const { return onClickFooterTextFieldLabel_; }

private:
    QuibNSTextField *linkTextbox_;
    QPushButton *saveLinkButton_;
    QTabBar *linkOptionSegmentedControl_;
    QComboBox *selectPagePopButton_;
    QTabBar *linkTypeSegmentedControl_;
    QLabel *applyLinkTextLabel_;
    QLabel *linkOptionTextLabel_;
    QLineEdit *onClickShowTextField_;
    QLineEdit *onClickHideTextField_;
    QLabel *onClickShowTextFieldLabel_;
    QLabel *onClickHideTextFieldLabel_;
    QLabel *onClickFooterTextFieldLabel_;
};
