/*
 * Drives ProfileForm through its real widgets and checks which file name it proposes while text is
 * typed, and how a stored record is shown and read back. The last test works out font sizes with
 * ProfileViewController's static function and then expects the same sizes from a view's labels.
 * The forms are never shown on screen: texts, clicks and key events go straight to the widgets.
 * Being widgets, they need an application object before a test body runs.
 */
#include "editor/controls/SegmentedControl.h"
#include "features/PhotoWell.h"
#include "features/ProfileForm.h"
#include "features/ProfileViewController.h"
#include "model/datacentre/DataCentre.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using R = ProfileRecord;

// Typing in a watched field proposes the file name only in a new-page sheet
// with automatic names chosen.
TEST(ProfileForm, FileNamesAreProposedOnlyForNewPagesWithAutomaticNames)
{
    const struct {
        const char *label;
        R::Kind kind;
        bool newPage;
        int segment;
        const QString &key;
        const char *typed;
        QString proposed;
    } cases[] = {
        {"animal's name", R::Kind::Animal, true, 0, R::PetName, "Rex Junior",
         DataCentre::generateNewFileName("Rex Junior")},
        {"owner's name is not watched", R::Kind::Animal, true, 0, R::OwnerLastName, "Lee", "start"},
        {"typed names", R::Kind::Animal, true, 1, R::PetName, "Rex", "start"},
        {"update sheet", R::Kind::Animal, false, 0, R::PetName, "Rex", "start"},
        {"person's names and ID", R::Kind::Person, true, 0, R::PetChartNumber, "42",
         DataCentre::generateNewFileName("Ann42")},
        {"person's last name", R::Kind::Person, true, 0, R::OwnerLastName, "Lee",
         DataCentre::generateNewFileName("AnnLee")},
        {"person, typed names", R::Kind::Person, true, 1, R::OwnerFirstName, "Bo", "start"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        ProfileForm form(c.kind);
        form.setEditFileNameFlag(c.newPage);
        // A known text stands in the field before the typing, so a case that must propose nothing
        // is recognised by "start" still being there.
        form.pageFileNameTextField()->setText("start");
        // A person's name is proposed from several fields, so a first name is put in before the
        // last name or ID is typed: "Ann" and "42" give "Ann42". When the first name is itself the
        // typed field, it starts empty.
        if (c.kind == R::Kind::Person && c.key != R::OwnerFirstName)
            form.firstNameTextField()->setText("Ann");
        form.fileNameGenerationSegmentedControl()->setSelectedSegment(c.segment);
        // The chosen segment is applied by this call. Segment 1 leaves the file name open for
        // editing, segment 0 locks it, and that holds in the update sheet too.
        form.setFileNameGenerationType();
        EXPECT_EQ(form.pageFileNameTextField()->isEnabled(), c.segment == 1);
        // Key clicks arrive one character at a time, so a proposal has to follow the text up to
        // its last character and not stop at the first.
        QTest::keyClicks(form.textField(c.key), QString::fromUtf8(c.typed));
        EXPECT_EQ(form.pageFileNameTextField()->text(), c.proposed);
    }
}

// A stored profile is shown as stored; segment and box values that are no
// number show the first segment and a clear box, and the birth-date switch
// follows the box. The values come back as they were stored.
TEST(ProfileForm, AStoredProfileIsShownAndReadBack)
{
    ProfileForm form(R::Kind::Animal);
    const R::Values stored{{R::OwnerFirstName, "Ann"},   {R::OwnerAddress, "1 Road\nTown"}, {R::PetSex, "1"},
                           {R::PetNeuterStatus, "x"},   {R::BirthDateStatus, "1"},        {R::PetBirthDate, "Mar 05 2019"},
                           {R::Notes, "a -- b"},        {R::PetColor, "Red"}};
    form.fill(stored);
    EXPECT_EQ(form.petSexSegmentedControl()->selectedSegment(), 1);
    EXPECT_EQ(form.petNeuterSegmentedControl()->selectedSegment(), 0);
    EXPECT_TRUE(form.birthdateNotAvailableCheckbox()->isChecked());
    // The ticked box means that there is no birth date, so the picker is switched off and greyed.
    // The date is not lost: it is still among the values read back below.
    EXPECT_FALSE(form.petBirthdateDatePicker()->isEnabled());
    EXPECT_EQ(form.petBirthdateDatePicker()->palette().color(QPalette::Text), QColor(Qt::lightGray));
    const R::Values read = form.values();
    EXPECT_EQ(read.keys().size(), R::keys(R::Kind::Animal).size());
    for (const QString &key : {R::OwnerFirstName, R::OwnerAddress, R::PetSex, R::BirthDateStatus, R::PetBirthDate,
                               R::Notes, R::PetColor})
        EXPECT_EQ(read.value(key), stored.value(key)) << key.toStdString();
    // The neuter status was stored as "x", which is no number. It comes back as the index of the
    // segment shown, which is why the loop above leaves this key out.
    EXPECT_EQ(read.value(R::PetNeuterStatus), "0");

    form.birthdateNotAvailableCheckbox()->click();
    EXPECT_TRUE(form.petBirthdateDatePicker()->isEnabled());
    EXPECT_EQ(form.petBirthdateDatePicker()->palette().color(QPalette::Text), QColor(Qt::black));
    EXPECT_EQ(form.values().value(R::BirthDateStatus), "0");

    // The pixels are never filled in, as the check asks just whether an image is there.
    form.photoImageView()->setImage(QImage(4, 4, QImage::Format_ARGB32));
    form.deletePhotoImage();
    EXPECT_TRUE(form.photoImageView()->image().isNull());

    ProfileForm person(R::Kind::Person);
    EXPECT_EQ(person.values().keys().size(), R::keys(R::Kind::Person).size());
    EXPECT_FALSE(person.values().contains(R::PetName));
}

// The popover's font size is the largest that fits, between 4 and 299: a
// long name gets a smaller one than a short name in the same frame.
TEST(ProfileViewController, FontsAreFittedToTheLabels)
{
    const QString font = QString::fromLatin1(ProfileViewController::FontName);
    // The sizes fitted to this rectangle are later expected from the view's own labels, so it must
    // be kept in step with their frames.
    const QRectF label(0, 0, 180, 50);
    const int shortName = ProfileViewController::calcFontSizeToFitRect("Rex", font, label);
    const int longName = ProfileViewController::calcFontSizeToFitRect("Maximilian Bartholomew", font, label);
    EXPECT_LT(longName, shortName);
    // One above the lower limit of 4, which proves that the long name was fitted and did not
    // merely fall to the limit.
    EXPECT_GE(longName, 5);
    // Nothing fits into one unit by one, so the lower limit is the answer; an empty text in a huge
    // frame gives the upper one.
    EXPECT_EQ(ProfileViewController::calcFontSizeToFitRect("Rex", font, QRectF(0, 0, 1, 1)), 4);
    EXPECT_EQ(ProfileViewController::calcFontSizeToFitRect("", font, QRectF(0, 0, 5000, 5000)), 299);

    ProfileViewController view;
    view.setTexts("Rex", "Maximilian Bartholomew", "");
    EXPECT_EQ(view.labelTextField()->font().pointSize(), shortName);
    EXPECT_EQ(view.labelTextField2()->font().pointSize(), longName);
    EXPECT_EQ(view.labelTextField()->font().family(), font);
}

} // namespace
