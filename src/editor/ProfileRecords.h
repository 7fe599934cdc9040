#pragma once

#include "WindowCommandFamily.h"

#include "document/ProfileRecord.h"
#include "features/AddNewHumanPatientViewController.h"
#include "features/AddNewPatientViewController.h"
#include "features/ProfileViewController.h"

#include <QPointer>
#include <QRect>
#include <QString>

#include <functional>

class QuibPopover;
class SKTDocument;

// The profile editions' commands of the editor window: new profile pages
// made from the edition's blank template, the open page's profile updated,
// and the profile popover shown and filled. Animals are edited in the
// window's shared popover, people in a sheet; each opening makes its sheet
// anew. A sheet stays open with what was typed until its data can be saved.
class ProfileRecords : public WindowCommandFamily {
    Q_OBJECT

public:
    // The width an opener gives each sheet, except in the editions that
    // keep the sheet's own.
    static constexpr int AnimalSheetWidth = 670;
    static constexpr int PersonSheetWidth = 700;
    static constexpr char BaseTemplateMessage[] = "This is the base template";
    static constexpr char BaseTemplateText[] =
        "You're currently editing the base template, this is not a patient profile.\n\nBase template is reserved "
        "for common clinic information that you wish to be included on all profiles.  Examples are clinic name, "
        "contact information and operating hours.\n\nOnly one base template is allowed per patient database.";
    static constexpr char UnreadableValueMessage[] = "The profile cannot be saved";
    static constexpr char UnreadableValueText[] =
        "The field “%1” holds text that marks where a profile field begins or ends in the page file.  Please "
        "change it before saving.";

    explicit ProfileRecords(SKTWindowController &window);

    AddNewPatientViewController *addNewPatientViewController() const { return animalSheet_; }
    AddNewHumanPatientViewController *addNewHumanPatientViewController() const { return personSheet_; }

    Q_INVOKABLE void showAddNewPatientWindow();
    Q_INVOKABLE void showAddNewHumanPatientWindow();
    Q_INVOKABLE void saveNewPatientProfile();
    Q_INVOKABLE void saveNewHumanPatientProfile();
    Q_INVOKABLE void cancelAddNewHumanPatientWindowControllerSheet();

    // The base template is no profile: it is told instead.
    Q_INVOKABLE void showUpdatePatientProfileWindow();
    Q_INVOKABLE void showUpdateHumanPatientProfileWindow();
    Q_INVOKABLE void saveUpdatedPatientProfile();
    Q_INVOKABLE void saveUpdatedHumanPatientProfile();

    // The profile popover shown anew, naming the open page's animal or
    // owner; closed again for the base template.
    Q_INVOKABLE void displayProfilePopover();
    Q_INVOKABLE void hideProfilePopover();
    // The profile popover: it stays until closed, near the canvas area's
    // right edge, and keeps its place there as the window resizes.
    Q_INVOKABLE void showProfilePopOver();
    void resetProfilePopoverPosition();
    QuibPopover *profilePopover() const { return profilePopover_; }
    // Its content.
    ProfileViewController *profileViewController() const { return profileViewController_; }

private:
    bool isBaseTemplate() const;
    AddNewPatientViewController *makeAnimalSheet();
    AddNewHumanPatientViewController *makePersonSheet();
    void prepareNewProfile(ProfileForm &form);
    // The fields' values when every one can be stored; otherwise the user
    // is told which field cannot be.
    std::optional<ProfileRecord::Values> storableValues(const ProfileForm &form) const;
    // The typed file name with the extension, when the site may take it.
    std::optional<QString> checkedFileName(const ProfileForm &form) const;
    // Makes the profile page and opens it; its thumbnail is the photo, or
    // the edition's logo.
    void createProfile(const ProfileForm &form, const ProfileRecord::Values &values, const QString &fileName);
    void fillForUpdate(ProfileForm &form);
    void saveUpdate(const ProfileForm &form, const ProfileRecord::Values &values);
    // The page's profile shown: its popover and the title of its tile.
    void showProfile(SKTDocument &document);
    // After Undo or Redo gave the page another profile.
    std::function<void(SKTDocument &)> profileRestorer();
    void closeAnimalSheet();
    QRect profilePopoverAnchor() const;

    QPointer<AddNewPatientViewController> animalSheet_;
    QPointer<AddNewHumanPatientViewController> personSheet_;
    QPointer<QuibPopover> profilePopover_;
    QPointer<ProfileViewController> profileViewController_;
};
