/*
 * Builds the profile sheet for an animal or a person and moves values between its controls and a
 * map of profile keys. The constructor lays out the rows for the kind; single-line fields are
 * registered by key, so values() and fill() handle them in one loop and treat the other controls
 * one by one. Two switches enable or disable the date picker and the file-name field. Typing in a
 * watched field can propose a file name, provided the opener has turned that on.
 */
#include "ProfileForm.h"

#include "PhotoWell.h"

#include "editor/controls/SegmentedControl.h"
#include "model/datacentre/DataCentre.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr char kContext[] = "ProfileForm";
constexpr QSize kPhotoSize{150, 150};
constexpr int kTextViewHeight = 60;
const QColor kDisabledDateColor = Qt::lightGray;

// A free function has no tr() of its own, so the translation context is named here and must stay
// the same as in the translation files.
QString text(const char *source) { return QCoreApplication::translate(kContext, source); }

// The order of the labels matters: values() stores the index of the chosen segment, not its text,
// so reordering them would change the meaning of stored profiles.
SegmentedControl *segments(const QStringList &labels, QWidget *parent)
{
    auto *control = new SegmentedControl(parent);
    control->setSegmentCount(int(labels.size()));
    for (int i = 0; i < labels.size(); ++i)
        control->setLabel(i, labels.at(i));
    control->setSelectedSegment(0);
    return control;
}

} // namespace

// The kind is fixed for the form's lifetime, because it decides which fields exist. The name
// accessors return null for fields that were not added, such as the pet name in a person's sheet.
ProfileForm::ProfileForm(ProfileRecord::Kind kind, QWidget *parent) : QWidget(parent), kind_(kind)
{
    using R = ProfileRecord;
    const bool animal = kind == R::Kind::Animal;
    auto *top = new QHBoxLayout;
    fields_ = new QFormLayout;
    top->addLayout(fields_, 1);
    auto *photoColumn = new QVBoxLayout;
    photoImageView_ = new PhotoWell(this);
    photoImageView_->setFixedSize(kPhotoSize);
    deletePhotoButton_ = new QPushButton(text("Remove Photo"), this);
    connect(deletePhotoButton_, &QPushButton::clicked, this, &ProfileForm::deletePhotoImage);
    photoColumn->addWidget(photoImageView_);
    photoColumn->addWidget(deletePhotoButton_);
    photoColumn->addStretch();
    top->addLayout(photoColumn);

    addTextField(R::OwnerFirstName, text("First Name"));
    addTextField(R::OwnerLastName, text("Last Name"));
    addTextField(R::OwnerHomePhone, animal ? text("Home Phone") : text("Phone"));
    addTextField(R::OwnerCellPhone, animal ? text("Cell Phone") : text("Mobile Phone"));
    addTextField(R::OwnerEmail, text("E-mail"));
    addressTextView_ = addTextView(text("Address"));
    if (animal) {
        addTextField(R::PetName, text("Pet Name"));
        addTextField(R::PetBreed, text("Breed"));
        addTextField(R::PetColor, text("Color"));
        addTextField(R::PetMicrochipNumber, text("Microchip Number"));
    }
    // Both kinds store this number under the same key; only the label differs.
    addTextField(R::PetChartNumber, animal ? text("Chart Number") : text("ID Number"));
    petSexSegmentedControl_ = segments({text("Male"), text("Female")}, this);
    addRow(animal ? text("Sex") : text("Gender"), petSexSegmentedControl_);
    // For a person the control stays null, so values() and fill() test it before use.
    if (animal) {
        petNeuterSegmentedControl_ = segments({text("Intact"), text("Neutered")}, this);
        addRow(text("Neuter"), petNeuterSegmentedControl_);
    }
    petBirthdateDatePicker_ = new QDateEdit(QDate::currentDate(), this);
    petBirthdateDatePicker_->setCalendarPopup(true);
    birthdateNotAvailableCheckbox_ = new QCheckBox(text("Not available"), this);
    connect(birthdateNotAvailableCheckbox_, &QCheckBox::toggled, this, &ProfileForm::setBirthDatePickerStatus);
    auto *birthRow = new QWidget(this);
    auto *birthLayout = new QHBoxLayout(birthRow);
    birthLayout->setContentsMargins(0, 0, 0, 0);
    birthLayout->addWidget(petBirthdateDatePicker_);
    birthLayout->addWidget(birthdateNotAvailableCheckbox_);
    addRow(animal ? text("Birth Date") : text("Date of Birth"), birthRow);
    petNotesTextView_ = addTextView(text("Notes"));

    pageFileNameTextField_ = new QLineEdit(this);
    fileNameGenerationSegmentedControl_ = segments({text("Automatic"), text("Custom")}, this);
    connect(fileNameGenerationSegmentedControl_->editSignals(), &EditSignals::edited, this,
            &ProfileForm::setFileNameGenerationType);
    auto *nameRow = new QWidget(this);
    auto *nameLayout = new QHBoxLayout(nameRow);
    nameLayout->setContentsMargins(0, 0, 0, 0);
    nameLayout->addWidget(pageFileNameTextField_, 1);
    nameLayout->addWidget(fileNameGenerationSegmentedControl_);
    addRow(text("File Name"), nameRow);
    // This has to come after the fields are added, since watchedFields() looks them up by key. The
    // signal textEdited is sent for the user's typing but not for setText(), so fill() does not
    // trigger a proposal.
    for (QLineEdit *field : watchedFields())
        connect(field, &QLineEdit::textEdited, this, [this, field] { controlTextDidChange(field); });

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    cancelButton_ = new QPushButton(text("Cancel"), this);
    saveButton_ = new QPushButton(text("Save"), this);
    saveButton_->setDefault(true);
    buttons->addWidget(cancelButton_);
    buttons->addWidget(saveButton_);
    auto *column = new QVBoxLayout(this);
    column->addLayout(top);
    column->addLayout(buttons);
    // The connections above act on later changes only, so the starting state of both switches is
    // applied by hand.
    setFileNameGenerationType();
    setBirthDatePickerStatus();
}

// Registering the field under its key is what makes values() and fill() include it; a field added
// with addRow() alone would need its own lines in both.
QLineEdit *ProfileForm::addTextField(const QString &key, const QString &label)
{
    auto *field = new QLineEdit(this);
    textFields_.insert(key, field);
    addRow(label, field);
    return field;
}

QPlainTextEdit *ProfileForm::addTextView(const QString &label)
{
    auto *view = new QPlainTextEdit(this);
    view->setFixedHeight(kTextViewHeight);
    // Tab moves on to the next control instead of being typed into the text.
    view->setTabChangesFocus(true);
    addRow(label, view);
    return view;
}

// Every row goes through here, which keeps the list of labels in the same order as the rows.
void ProfileForm::addRow(const QString &label, QWidget *field)
{
    auto *name = new QLabel(label, this);
    labels_.append(name);
    fields_->addRow(name, field);
}

// These are the fields whose text goes into the file-name proposal, so this choice and the source
// text in controlTextDidChange() must change together.
QList<QLineEdit *> ProfileForm::watchedFields() const
{
    if (kind_ == ProfileRecord::Kind::Animal)
        return {petNameTextField()};
    return {firstNameTextField(), lastNameTextField(), petChartNumberTextField()};
}

ProfileRecord::Values ProfileForm::values() const
{
    using R = ProfileRecord;
    R::Values values;
    for (auto field = textFields_.cbegin(); field != textFields_.cend(); ++field)
        values.insert(field.key(), field.value()->text());
    values.insert(R::OwnerAddress, addressTextView_->toPlainText());
    values.insert(R::Notes, petNotesTextView_->toPlainText());
    values.insert(R::PetSex, QString::number(petSexSegmentedControl_->selectedSegment()));
    // A person's values have no neuter key at all, rather than a 0 that would read as the first
    // segment.
    if (petNeuterSegmentedControl_)
        values.insert(R::PetNeuterStatus, QString::number(petNeuterSegmentedControl_->selectedSegment()));
    values.insert(R::BirthDateStatus, QString::number(birthdateNotAvailableCheckbox_->isChecked() ? 1 : 0));
    // The date is written even when the box says it is not available; the status key tells whether
    // it counts.
    values.insert(R::PetBirthDate, R::dateText(petBirthdateDatePicker_->date()));
    return values;
}

void ProfileForm::fill(const ProfileRecord::Values &values)
{
    using R = ProfileRecord;
    // A key missing from the values gives an empty text, so nothing from an earlier profile
    // remains in these fields.
    for (auto field = textFields_.cbegin(); field != textFields_.cend(); ++field)
        field.value()->setText(values.value(field.key()));
    addressTextView_->setPlainText(values.value(R::OwnerAddress));
    petNotesTextView_->setPlainText(values.value(R::Notes));
    // A stored index counts only if the control has that segment: with two segments, 1 is selected
    // as it is, while 2 or -1 falls back to 0.
    const auto select = [&values](SegmentedControl *control, const QString &key) {
        const int stored = R::storedInteger(values.value(key));
        control->setSelectedSegment(stored >= 0 && stored < control->segmentCount() ? stored : 0);
    };
    select(petSexSegmentedControl_, R::PetSex);
    if (petNeuterSegmentedControl_)
        select(petNeuterSegmentedControl_, R::PetNeuterStatus);
    // A missing or unreadable date leaves the picker as it is, which in a newly built form is
    // today.
    if (const QDate date = R::dateFromText(values.value(R::PetBirthDate)); date.isValid())
        petBirthdateDatePicker_->setDate(date);
    birthdateNotAvailableCheckbox_->setChecked(R::storedInteger(values.value(R::BirthDateStatus)) != 0);
    // The box signals only a real change of state, so the picker is brought in line here even if
    // the box already had this value.
    setBirthDatePickerStatus();
}

void ProfileForm::setFileNameGenerationType()
{
    pageFileNameTextField_->setEnabled(fileNameGenerationSegmentedControl_->selectedSegment() == TypedFileNameSegment);
}

void ProfileForm::setBirthDatePickerStatus()
{
    const bool unknown = birthdateNotAvailableCheckbox_->isChecked();
    petBirthdateDatePicker_->setEnabled(!unknown);
    // The palette is changed in a copy and set again, because the widget hands out its own as
    // read-only.
    QPalette palette = petBirthdateDatePicker_->palette();
    palette.setColor(QPalette::Text, unknown ? kDisabledDateColor : QColor(Qt::black));
    petBirthdateDatePicker_->setPalette(palette);
}

void ProfileForm::deletePhotoImage() { photoImageView_->setImage(QImage()); }

// The edited field only decides whether to act; the source text is read afresh from all the
// watched fields. First name "Ann", last name "Lee" and ID "12" give "AnnLee12", which
// generateNewFileName() turns into the proposal.
void ProfileForm::controlTextDidChange(QLineEdit *field)
{
    // Emptying a field ends here too, so the last proposed name stays. A custom name is not
    // overwritten while the switch is on the typed segment.
    if (!editFileNameFlag_ || !field || field->text().isEmpty()
        || fileNameGenerationSegmentedControl_->selectedSegment() != AutomaticFileNameSegment)
        return;
    const QString source = kind_ == ProfileRecord::Kind::Animal
                               ? petNameTextField()->text()
                               : firstNameTextField()->text() + lastNameTextField()->text()
                                     + petChartNumberTextField()->text();
    const QString proposal = DataCentre::generateNewFileName(source);
    // An empty proposal would wipe the name already shown, so it is dropped.
    if (!proposal.isEmpty())
        pageFileNameTextField_->setText(proposal);
}
