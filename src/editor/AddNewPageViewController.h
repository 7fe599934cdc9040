#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class SegmentedControl;

// The add-page sheet: the new page's title and file name, how the file
// name is made (segment 0 follows the title, segment 1 is typed), and
// whether the page becomes the site's launch page, its base template, or
// uses the base template. The editor window sets it up for each variant and
// keeps the template and the extension the page is made from in it; its
// buttons send the window's actions.
class AddNewPageViewController : public QDialog {
    Q_OBJECT

public:
    static constexpr int FollowTitleSegment = 0;
    static constexpr int TypedNameSegment = 1;
    static inline const QString kLaunchPageName = QStringLiteral("index");
    static inline const QString kBaseTemplateName = QStringLiteral("basetemplate");
    // Ended by the window's cancel with this code.
    static constexpr int EndCode = 1;

    explicit AddNewPageViewController(QWidget *window);

    // Wires the fields, the segments and the two boxes to the rules below
    // and titles the template and cancel buttons.
    void basicSetup();
    // The file name can be typed exactly while segment 1 is chosen.
    void setFileNameGenerationType();
    // The launch-page box: "index" when it is on; then typed naming, and
    // never the base template as well.
    void setDefaultLaunch();
    // The base-template box: "basetemplate" when it is on; never the launch
    // page as well.
    void setBaseTemplate();
    // While the file name follows the title, a typed title makes it.
    void controlTextDidChange(QLineEdit *field);

    QLineEdit *pageTitleTextField() const { return pageTitleTextField_; }
    QLineEdit *pageFileNameTextField() const { return pageFileNameTextField_; }
    SegmentedControl *fileNameGenerationSegmentedControl() const { return fileNameGenerationSegmentedControl_; }
    QCheckBox *mainLaunchpageCheckbox() const { return mainLaunchpageCheckbox_; }
    QCheckBox *baseTemplateCheckbox() const { return baseTemplateCheckbox_; }
    QCheckBox *applyBaseTemplateCheckbox() const { return applyBaseTemplateCheckbox_; }
    QPushButton *addNewPageButton() const { return addNewPageButton_; }
    QPushButton *chooseTemplateButton() const { return chooseTemplateButton_; }
    QPushButton *cancelButton() const { return cancelButton_; }
    QLabel *titleLabel() const { return titleLabel_; }
    QLabel *fileNameLabel() const { return fileNameLabel_; }

    // The extension of the page to make: the page extension, "calvent" or
    // the chosen template's.
    QString pageFileType() const { return pageFileType_; }
    void setPageFileType(const QString &type) { pageFileType_ = type; }
    // The template's file name and category folder.
    QString selectedTemplateName() const { return selectedTemplateName_; }
    void setSelectedTemplateName(const QString &name) { selectedTemplateName_ = name; }
    QString selectedTemplateCategoryFolder() const { return selectedTemplateCategoryFolder_; }
    void setSelectedTemplateCategoryFolder(const QString &folder) { selectedTemplateCategoryFolder_ = folder; }
    // The file name used while the file-name field is empty.
    QString directlySelectFileName() const { return directlySelectFileName_; }
    void setDirectlySelectFileName(const QString &name) { directlySelectFileName_ = name; }
    // The field's name, else the preset one (without extension).
    QString chosenFileName() const;

    void endSheet() { done(EndCode); }

private:
    QLineEdit *pageTitleTextField_;
    QLineEdit *pageFileNameTextField_;
    SegmentedControl *fileNameGenerationSegmentedControl_;
    QCheckBox *mainLaunchpageCheckbox_;
    QCheckBox *baseTemplateCheckbox_;
    QCheckBox *applyBaseTemplateCheckbox_;
    QPushButton *addNewPageButton_;
    QPushButton *chooseTemplateButton_;
    QPushButton *cancelButton_;
    QLabel *titleLabel_;
    QLabel *fileNameLabel_;
    QString pageFileType_;
    QString selectedTemplateName_;
    QString selectedTemplateCategoryFolder_;
    QString directlySelectFileName_;
};
