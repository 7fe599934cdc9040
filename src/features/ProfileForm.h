#pragma once

#include "document/ProfileRecord.h"

#include <QMap>
#include <QString>
#include <QWidget>

class PhotoWell;
class QCheckBox;
class QDateEdit;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class SegmentedControl;

// The fields of a profile sheet: an animal's (with its owner's) or a
// person's. It keeps its controls consistent with each other (the file-name
// switch, the birth-date switch, the name proposal) and answers its values
// by profile key; its opener decides what Save does.
class ProfileForm : public QWidget {
    Q_OBJECT

public:
    static constexpr int AutomaticFileNameSegment = 0;
    static constexpr int TypedFileNameSegment = 1;

    ProfileForm(ProfileRecord::Kind kind, QWidget *parent = nullptr);

    ProfileRecord::Kind kind() const { return kind_; }

    // The text field of a key; null for the multi-line keys, the controls
    // and keys the kind does not use.
    QLineEdit *textField(const QString &key) const { return textFields_.value(key); }
    QLineEdit *firstNameTextField() const { return textField(ProfileRecord::OwnerFirstName); }
    QLineEdit *lastNameTextField() const { return textField(ProfileRecord::OwnerLastName); }
    QLineEdit *homePhoneTextField() const { return textField(ProfileRecord::OwnerHomePhone); }
    QLineEdit *cellPhoneTextField() const { return textField(ProfileRecord::OwnerCellPhone); }
    QLineEdit *emailTextField() const { return textField(ProfileRecord::OwnerEmail); }
    QLineEdit *petNameTextField() const { return textField(ProfileRecord::PetName); }
    QLineEdit *petBreedTextField() const { return textField(ProfileRecord::PetBreed); }
    QLineEdit *petColorTextField() const { return textField(ProfileRecord::PetColor); }
    QLineEdit *petMicrochipNumberTextField() const { return textField(ProfileRecord::PetMicrochipNumber); }
    QLineEdit *petChartNumberTextField() const { return textField(ProfileRecord::PetChartNumber); }
    QPlainTextEdit *addressTextView() const { return addressTextView_; }
    QPlainTextEdit *petNotesTextView() const { return petNotesTextView_; }
    SegmentedControl *petSexSegmentedControl() const { return petSexSegmentedControl_; }
    // Null in a person's sheet.
    SegmentedControl *petNeuterSegmentedControl() const { return petNeuterSegmentedControl_; }
    QDateEdit *petBirthdateDatePicker() const { return petBirthdateDatePicker_; }
    QCheckBox *birthdateNotAvailableCheckbox() const { return birthdateNotAvailableCheckbox_; }
    QLineEdit *pageFileNameTextField() const { return pageFileNameTextField_; }
    SegmentedControl *fileNameGenerationSegmentedControl() const { return fileNameGenerationSegmentedControl_; }
    PhotoWell *photoImageView() const { return photoImageView_; }
    QPushButton *deletePhotoButton() const { return deletePhotoButton_; }
    QPushButton *saveButton() const { return saveButton_; }
    QPushButton *cancelButton() const { return cancelButton_; }
    // The labels of the fields, in the sheet's order.
    const QList<QLabel *> &labels() const { return labels_; }

    QString selectedTemplateCategoryFolder() const { return selectedTemplateCategoryFolder_; }
    void setSelectedTemplateCategoryFolder(const QString &folder) { selectedTemplateCategoryFolder_ = folder; }
    QString selectedTemplateName() const { return selectedTemplateName_; }
    void setSelectedTemplateName(const QString &name) { selectedTemplateName_ = name; }
    // On while the sheet makes a new page: only then are file names proposed.
    bool editFileNameFlag() const { return editFileNameFlag_; }
    void setEditFileNameFlag(bool on) { editFileNameFlag_ = on; }

    // The kind's keys with what the sheet shows: texts as typed, the
    // segments and the box as whole numbers, the date as stored.
    ProfileRecord::Values values() const;
    // Shows a stored profile: a segment or box value that is empty or no
    // number shows segment 0 or a clear box; then the birth-date switch.
    void fill(const ProfileRecord::Values &values);

    // The file-name field is editable only while typed names are chosen.
    void setFileNameGenerationType();
    // With the box on the date picker is disabled and grey.
    void setBirthDatePickerStatus();
    void deletePhotoImage();
    // A watched field changed: with automatic names in a new-page sheet,
    // the file name is proposed from the animal's name or from the person's
    // names and ID run together.
    void controlTextDidChange(QLineEdit *field);

private:
    QLineEdit *addTextField(const QString &key, const QString &label);
    QPlainTextEdit *addTextView(const QString &label);
    void addRow(const QString &label, QWidget *field);
    QList<QLineEdit *> watchedFields() const;

    ProfileRecord::Kind kind_;
    QMap<QString, QLineEdit *> textFields_;
    QList<QLabel *> labels_;
    QFormLayout *fields_ = nullptr;
    QPlainTextEdit *addressTextView_ = nullptr;
    QPlainTextEdit *petNotesTextView_ = nullptr;
    SegmentedControl *petSexSegmentedControl_ = nullptr;
    SegmentedControl *petNeuterSegmentedControl_ = nullptr;
    QDateEdit *petBirthdateDatePicker_ = nullptr;
    QCheckBox *birthdateNotAvailableCheckbox_ = nullptr;
    QLineEdit *pageFileNameTextField_ = nullptr;
    SegmentedControl *fileNameGenerationSegmentedControl_ = nullptr;
    PhotoWell *photoImageView_ = nullptr;
    QPushButton *deletePhotoButton_ = nullptr;
    QPushButton *saveButton_ = nullptr;
    QPushButton *cancelButton_ = nullptr;
    QString selectedTemplateCategoryFolder_;
    QString selectedTemplateName_;
    bool editFileNameFlag_ = false;
};
