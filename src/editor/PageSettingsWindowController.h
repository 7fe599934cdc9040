#pragma once

#include <QDialog>
#include <QImage>
#include <QString>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class SegmentedControl;

// The page settings sheet of the fixed-layout editions: the page's title,
// file name, publish extension, metadata, custom header code, encoding,
// width and centring, background and base-template switches, and the
// application's image options. The window's page preferences fill it and
// take its values; it only keeps its controls consistent with each other.
class PageSettingsWindowController : public QDialog {
    Q_OBJECT

public:
    // What the segments of the segmented controls stand for, in order.
    static constexpr std::array<const char *, 3> EncodingSegments{"UTF-8", "UTF-16", "Win-1251"};
    static constexpr std::array<const char *, 2> ImageTypeSegments{"PNG", "JPEG"};
    static constexpr std::array<int, 5> ImageMaxSizeSegments{500, 1000, 1500, 2000, 5000};
    static constexpr std::array<double, 3> BackgroundQualitySegments{1.0, 0.75, 0.5};
    static constexpr int AutomaticWidthSegment = 0;
    static constexpr int ManualWidthSegment = 1;

    // The segment showing the value; values no segment stands for show the
    // first quality, the last (largest) size, and no encoding (-1).
    static int encodingSegment(const QString &encoding);
    static int imageTypeSegment(const QString &imageType);
    static int imageMaxSizeSegment(int maxSize);
    static int backgroundQualitySegment(double quality);

    explicit PageSettingsWindowController(QWidget *window);

    QLineEdit *pageTitleTextField() const { return pageTitleTextField_; }
    QLineEdit *pageFileNameTextField() const { return pageFileNameTextField_; }
    QLineEdit *publishExtTextField() const { return publishExtTextField_; }
    QLineEdit *pageFileExtensionTextField() const { return pageFileExtensionTextField_; }
    QLineEdit *metaKeywordsField() const { return metaKeywordsField_; }
    QLineEdit *metaDescriptionField() const { return metaDescriptionField_; }
    QLineEdit *pageWidthField() const { return pageWidthField_; }
    QPlainTextEdit *headerTextView() const { return headerTextView_; }
    QPlainTextEdit *baseHeaderTextView() const { return baseHeaderTextView_; }
    SegmentedControl *pageWidthManualSegmentControl() const { return pageWidthManualSegmentControl_; }
    SegmentedControl *encodingControl() const { return encodingControl_; }
    SegmentedControl *imageTypeControl() const { return imageTypeControl_; }
    SegmentedControl *imageMaxSizeControl() const { return imageMaxSizeControl_; }
    SegmentedControl *backgroundQualityControl() const { return backgroundQualityControl_; }
    QCheckBox *retinaCheckbox() const { return retinaCheckbox_; }
    QCheckBox *centerPageCheckbox() const { return centerPageCheckbox_; }
    QCheckBox *baseTemplateSwitch() const { return baseTemplateSwitch_; }
    QCheckBox *inheritMetadataSwitch() const { return inheritMetadataSwitch_; }
    QCheckBox *inheritCustomHeaderCodeSwitch() const { return inheritCustomHeaderCodeSwitch_; }
    QPushButton *saveButton() const { return saveButton_; }
    QPushButton *cancelButton() const { return cancelButton_; }
    QPushButton *recalculateButton() const { return recalculateButton_; }
    QPushButton *fileNameHelpButton() const { return fileNameHelpButton_; }
    QPushButton *imageMaxSizeHelpButton() const { return imageMaxSizeHelpButton_; }
    QPushButton *applyImageButton() const { return applyImageButton_; }
    QPushButton *removeBackgroundButton() const { return removeBackgroundButton_; }
    QLabel *backgroundImageView() const { return backgroundImageView_; }
    QLabel *backgroundQualityLabel() const { return backgroundQualityLabel_; }
    QLabel *pageTitleTextFieldLabel() const { return pageTitleTextFieldLabel_; }
    QLabel *pageFileNameTextFieldLabel() const { return pageFileNameTextFieldLabel_; }
    QLabel *metaKeywordsFieldLabel() const { return metaKeywordsFieldLabel_; }
    QLabel *metaDescriptionFieldLabel() const { return metaDescriptionFieldLabel_; }
    QLabel *headerTextViewLabel() const { return headerTextViewLabel_; }
    QLabel *baseHeaderTextViewLabel() const { return baseHeaderTextViewLabel_; }

    int useBaseTemplateFlag() const { return useBaseTemplateFlag_; }
    void setUseBaseTemplateFlag(int flag) { useBaseTemplateFlag_ = flag; }
    int inheritMetadataFlag() const { return inheritMetadataFlag_; }
    void setInheritMetadataFlag(int flag) { inheritMetadataFlag_ = flag; }
    int inheritCustomHeaderCodeFlag() const { return inheritCustomHeaderCodeFlag_; }
    void setInheritCustomHeaderCodeFlag(int flag) { inheritCustomHeaderCodeFlag_ = flag; }
    bool baseTemplateExistFlag() const { return baseTemplateExistFlag_; }
    void setBaseTemplateExistFlag(bool flag) { baseTemplateExistFlag_ = flag; }
    void setBaseTemplateMetaKeywords(const QString &keywords) { baseTemplateMetaKeywords_ = keywords; }
    void setBaseTemplateMetaDescription(const QString &description) { baseTemplateMetaDescription_ = description; }

    // The file name field is plain black and editable, or grey and fixed.
    void setFileNameEditable(bool editable);
    void showBackground(const QImage &image);
    // Keeps the page's base-template flags in the three switches.
    void takeBaseTemplateFlags();

    // The base-template controls: hidden for the base template itself and in
    // a site without one; otherwise they follow the switches.
    void updateBaseTemplateTextFields();
    void updateMetadataSwitchValue();
    // Inherited meta fields are grey and fixed.
    void setMetaFieldsInherited(bool inherited);
    void changePageWidthCalculateSetting();
    // Shows the base template's code box only while its code is inherited.
    void adjustCustomHeaderObjects();
    // Ends the sheet with code 1 and hides it.
    void endSheet() { done(1); }

private:
    bool baseTemplateControlsApply() const;

    QLineEdit *pageTitleTextField_;
    QLineEdit *pageFileNameTextField_;
    QLineEdit *publishExtTextField_;
    QLineEdit *pageFileExtensionTextField_;
    QLineEdit *metaKeywordsField_;
    QLineEdit *metaDescriptionField_;
    QLineEdit *pageWidthField_;
    QPlainTextEdit *headerTextView_;
    QPlainTextEdit *baseHeaderTextView_;
    SegmentedControl *pageWidthManualSegmentControl_;
    SegmentedControl *encodingControl_;
    SegmentedControl *imageTypeControl_;
    SegmentedControl *imageMaxSizeControl_;
    SegmentedControl *backgroundQualityControl_;
    QCheckBox *retinaCheckbox_;
    QCheckBox *centerPageCheckbox_;
    QCheckBox *baseTemplateSwitch_;
    QCheckBox *inheritMetadataSwitch_;
    QCheckBox *inheritCustomHeaderCodeSwitch_;
    QPushButton *saveButton_;
    QPushButton *cancelButton_;
    QPushButton *recalculateButton_;
    QPushButton *fileNameHelpButton_;
    QPushButton *imageMaxSizeHelpButton_;
    QPushButton *applyImageButton_;
    QPushButton *removeBackgroundButton_;
    QLabel *backgroundImageView_;
    QLabel *backgroundQualityLabel_;
    QLabel *pageTitleTextFieldLabel_;
    QLabel *pageFileNameTextFieldLabel_;
    QLabel *metaKeywordsFieldLabel_;
    QLabel *metaDescriptionFieldLabel_;
    QLabel *headerTextViewLabel_;
    QLabel *baseHeaderTextViewLabel_;

    int useBaseTemplateFlag_ = 0;
    int inheritMetadataFlag_ = 0;
    int inheritCustomHeaderCodeFlag_ = 0;
    bool baseTemplateExistFlag_ = false;
    QString baseTemplateMetaKeywords_;
    QString baseTemplateMetaDescription_;
};
