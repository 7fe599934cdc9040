/*
 * Opens the sheets for new and existing profiles, saves what they hold into pages, and runs the
 * popover that shows the open page's profile. Each show command makes and fills a sheet, then
 * connects its save button to the matching save method. That method checks the values before
 * anything is changed, and goes on to createProfile or saveUpdate; both store the thumbnail first
 * and then the page. The sheets and the popover are held by guarded pointers, which turn null when
 * the object is deleted, so the methods test them before use.
 */
#include "ProfileRecords.h"

#include "PageList.h"
#include "QuibNSButton.h"
#include "SKTWindowController.h"
#include "SiteListCommands.h"
#include "SitePageCommands.h"

#include "canvas/SKTGraphicView.h"
#include "canvas/SKTZoomingScrollView.h"
#include "document/PageRenaming.h"
#include "document/PageSettingsEdit.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "editor/controls/QuibPopover.h"
#include "features/AddNewHumanPatientViewController.h"
#include "features/AddNewPatientViewController.h"
#include "features/PhotoWell.h"
#include "features/ProfileViewController.h"
#include "model/core/SKTGraphic.h"
#include "model/datacentre/DataCentre.h"
#include "platform/BundleInfo.h"
#include "platform/DialogService.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsOpacityEffect>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The context must equal the one in the QT_TRANSLATE_NOOP marks below: the marks only register the
// literals, and text() looks them up under this name when a message is shown.
constexpr char kContext[] = "ProfileRecords";
constexpr char kOk[] = QT_TRANSLATE_NOOP("ProfileRecords", "OK");
constexpr char kNotMade[] = QT_TRANSLATE_NOOP("ProfileRecords", "The profile “%1” could not be made");
constexpr char kNoProject[] = QT_TRANSLATE_NOOP("ProfileRecords", "Open a profile folder to add profiles to it.");
constexpr char kNotSaved[] = QT_TRANSLATE_NOOP("ProfileRecords", "The profile could not be saved");

// The editions whose sheets keep the width they are laid out for.
constexpr char kOwnWidthAnimalEdition[] = "Wenlock Vet Edition 2";
const QStringList kOwnWidthPersonEditions{QStringLiteral("Wenlock 2"), QStringLiteral("Ashvane 2")};
// The profile popover: its content's frame and opacity as it opens, and
// its place from the canvas area's top right corner.
constexpr QSize kProfileViewSize{200, 200};
constexpr double kProfileViewOpacity = 0.2;
constexpr int kProfileAnchorInset = 10;
constexpr int kProfileAnchorTop = 150;

// The editions whose popover names the animal rather than its owner.
const QStringList kAnimalPopoverEditions{QStringLiteral("Wenlock Vet Edition"), QStringLiteral("Wenlock Vet Edition 2")};

QString text(const char *source) { return QCoreApplication::translate(kContext, source); }

void warn(const QString &message, const QString &informativeText)
{
    DialogService::current().runAlert({message, informativeText, {text(kOk)}, AlertRequest::Style::Warning});
}

// The blank template of the edition, when its names are plain file names.
QString templatePath(const ProfileForm &form)
{
    // Each name becomes one part of the path, so one with a separator in it could lead out of the
    // templates folder. When a name is refused the path is empty, and createProfile hands that on
    // to buildPage as the source.
    if (!DataCentre::isPlainFileName(gTemplatesFolderName)
        || !DataCentre::isPlainFileName(form.selectedTemplateCategoryFolder())
        || !DataCentre::isPlainFileName(form.selectedTemplateName()))
        return QString();
    return QDir(BundleInfo::pathForResource(gTemplatesFolderName))
        .filePath(form.selectedTemplateCategoryFolder() + QLatin1Char('/') + form.selectedTemplateName());
}

QImage thumbnailOf(const QImage &photo) { return photo.isNull() ? gAppLogoImage : photo; }

} // namespace

ProfileRecords::ProfileRecords(SKTWindowController &window)
    : WindowCommandFamily(window), profileViewController_(new ProfileViewController(&window))
{
    // A child widget not hidden explicitly would appear together with its window;
    // showProfilePopOver shows it when needed.
    profileViewController_->hide();
    connect(profileViewController_->closeButton(), &QPushButton::clicked, this, &ProfileRecords::hideProfilePopover);
}

bool ProfileRecords::isBaseTemplate() const
{
    const SKTDocument *document = window_.document();
    // Without a document the answer is false, so callers for which that matters test the document
    // first.
    return document && document->location().pageName == SKTGraphic::BaseTemplateName;
}

// --- Sheets ---------------------------------------------------------------------------

AddNewPatientViewController *ProfileRecords::makeAnimalSheet()
{
    auto *sheet = new AddNewPatientViewController;
    if (gAppDisplayName != QLatin1String(kOwnWidthAnimalEdition))
        sheet->setFixedWidth(AnimalSheetWidth);
    animalSheet_ = sheet;
    // The sheet is made without a parent and handed to the window's shared popover, in place of
    // what that held before.
    window_.sharedPopover().replace(sheet, &window_, QuibPopover::Behavior::ApplicationDefined);
    connect(sheet->cancelButton(), &QPushButton::clicked, this, &ProfileRecords::closeAnimalSheet);
    window_.showQuibPopOver();
    return sheet;
}

AddNewHumanPatientViewController *ProfileRecords::makePersonSheet()
{
    // Sheets are children of the window and would pile up until it closes, so the previous one is
    // dropped here. deleteLater keeps it alive until control is back in the event loop, in case
    // one of its own signals is still being handled.
    if (personSheet_)
        personSheet_->deleteLater();
    auto *sheet = new AddNewHumanPatientViewController(&window_);
    if (!kOwnWidthPersonEditions.contains(gAppDisplayName))
        sheet->resize(PersonSheetWidth, sheet->height());
    personSheet_ = sheet;
    connect(sheet->form().cancelButton(), &QPushButton::clicked, this,
            &ProfileRecords::cancelAddNewHumanPatientWindowControllerSheet);
    return sheet;
}

void ProfileRecords::closeAnimalSheet()
{
    // The popover is shared with other content, so it is closed only while an animal sheet exists.
    if (animalSheet_)
        window_.sharedPopover().close();
}

void ProfileRecords::cancelAddNewHumanPatientWindowControllerSheet()
{
    if (personSheet_)
        personSheet_->endSheet();
}

std::optional<ProfileRecord::Values> ProfileRecords::storableValues(const ProfileForm &form) const
{
    const ProfileRecord::Values values = form.values();
    // The field named here goes into the warning. The empty result makes the save methods return
    // before they close the sheet, which keeps the typed text for correction.
    if (const std::optional<QString> field = ProfileRecord::unreadableField(form.kind(), values)) {
        warn(text(UnreadableValueMessage), text(UnreadableValueText).arg(*field));
        return std::nullopt;
    }
    return values;
}

// --- New profiles -----------------------------------------------------------------------

void ProfileRecords::prepareNewProfile(ProfileForm &form)
{
    // templatePath reads the folder and the name back from the form when the profile is saved, so
    // both must be set before the save button can be used.
    form.setSelectedTemplateCategoryFolder(ProfileRecord::BlankTemplateCategory);
    form.setSelectedTemplateName(ProfileRecord::BlankTemplateBaseName + QLatin1Char('.') + gDocumentExtension);
    form.pageFileNameTextField()->setText(window_.pageCommands().generateDefaultPageName());
    form.setEditFileNameFlag(true);
}

void ProfileRecords::showAddNewPatientWindow()
{
    // Creating the profile later switches to another page. If the open page cannot be saved, no
    // sheet is opened at all.
    if (!window_.saveCurrentPage())
        return;
    AddNewPatientViewController *sheet = makeAnimalSheet();
    prepareNewProfile(*sheet);
    // The sheet is new at each opening, so this connection exists once per sheet; on a reused
    // sheet, one click would come to save several times.
    connect(sheet->saveButton(), &QPushButton::clicked, this, &ProfileRecords::saveNewPatientProfile);
}

void ProfileRecords::showAddNewHumanPatientWindow()
{
    if (!window_.saveCurrentPage())
        return;
    AddNewHumanPatientViewController *sheet = makePersonSheet();
    prepareNewProfile(sheet->form());
    connect(sheet->form().saveButton(), &QPushButton::clicked, this, &ProfileRecords::saveNewHumanPatientProfile);
    // Opened last, when the fields are filled and both buttons are connected.
    sheet->open();
}

std::optional<QString> ProfileRecords::checkedFileName(const ProfileForm &form) const
{
    const QString name = form.pageFileNameTextField()->text();
    // An empty name stays empty instead of becoming a bare "." plus extension, so the checks below
    // see that nothing was typed. "Rex" becomes "Rex." followed by the document extension.
    const QString candidate = name.isEmpty() ? QString() : name + QLatin1Char('.') + gDocumentExtension;
    if (!window_.pageCommands().runNewFileCreationChecks(candidate))
        return std::nullopt;
    return candidate;
}

void ProfileRecords::saveNewPatientProfile()
{
    if (!animalSheet_)
        return;
    // Values are checked before the file name, and both before createProfile, since that closes
    // the sheet and leaves nothing to correct.
    const std::optional<ProfileRecord::Values> values = storableValues(*animalSheet_);
    if (!values)
        return;
    const std::optional<QString> fileName = checkedFileName(*animalSheet_);
    if (!fileName)
        return;
    createProfile(*animalSheet_, *values, *fileName);
}

void ProfileRecords::saveNewHumanPatientProfile()
{
    if (!personSheet_)
        return;
    const ProfileForm &form = personSheet_->form();
    const std::optional<ProfileRecord::Values> values = storableValues(form);
    if (!values)
        return;
    const std::optional<QString> fileName = checkedFileName(form);
    if (!fileName)
        return;
    createProfile(form, *values, *fileName);
}

void ProfileRecords::createProfile(const ProfileForm &form, const ProfileRecord::Values &values,
                                   const QString &fileName)
{
    // Kind, template path and photo are copied out before the sheet closes, because the form
    // belongs to the sheet and may go with it. Nothing below may read form again.
    const ProfileRecord::Kind kind = form.kind();
    const QString source = templatePath(form);
    const QImage photo = form.photoImageView()->image();
    // The sheet goes once its input is taken: it is not needed past here.
    if (kind == ProfileRecord::Kind::Animal)
        closeAnimalSheet();
    else
        cancelAddNewHumanPatientWindowControllerSheet();
    window_.searchField()->clearFocus();
    window_._graphicView()->setFocus();

    // Without an open site folder there is no place for the page; the file name alone would give a
    // path relative to the working directory.
    if (window_.openWebsiteFolderPath().isEmpty()) {
        warn(text(kNotMade).arg(fileName), text(kNoProject));
        return;
    }
    // The page file is built first, then the site list refreshed, and only then is the page's
    // button looked up by file name. An earlier lookup would search a list made before the page
    // existed.
    const OperationResult built =
        ProfileRecord::buildPage(source, QDir(window_.openWebsiteFolderPath()).filePath(fileName),
                                 ProfileRecord::blocks(values, ProfileRecord::keys(kind)),
                                 ProfileRecord::title(kind, values));
    if (!built) {
        warn(text(kNotMade).arg(fileName), built.errorText());
        return;
    }
    window_.siteList().refreshWebsite();
    QuibNSButton *button = window_.grabQuibButtonWithPageName(fileName);
    if (!button) {
        warn(text(kNotMade).arg(fileName), QString());
        return;
    }
    // Without a completed switch the window's document is still another page, and the steps below
    // would give that page the photo as its thumbnail.
    if (window_.switchToPage(button) != SKTWindowController::PageSwitch::Switched)
        return;
    SKTDocument *document = window_.document();
    OperationResult saved = document->saveCustomScreenshot(thumbnailOf(photo));
    // The page is saved only if the thumbnail was, and the change is counted before that save. The
    // result holds the error of whichever step failed, so one warning serves both.
    if (saved) {
        ++document->savingState().documentChangedCounter;
        saved = document->saveThisPage(document->fileURL(), false);
    }
    if (!saved)
        warn(text(kNotSaved), saved.errorText());
}

// --- Updates ------------------------------------------------------------------------------

void ProfileRecords::fillForUpdate(ProfileForm &form)
{
    // Used without a null test: both callers return early when no document is open.
    SKTDocument *document = window_.document();
    form.setEditFileNameFlag(false);
    form.pageFileNameTextField()->setText(document->location().pageName);
    form.fill(document->pageSettings().profileDictionary);
    // The tile's present thumbnail goes into the photo view, because saveUpdate stores whatever
    // image is there. An update without a new photo thus keeps the old picture. When no tile is
    // found, the photo view is left as it is.
    if (QuibNSButton *button = window_.findCurrentlySelectedQuibButton(QFileInfo(document->fileURL()).fileName()))
        form.photoImageView()->setImage(window_.pageList().thumbnail(button));
}

void ProfileRecords::showUpdatePatientProfileWindow()
{
    if (!window_.document())
        return;
    // The page is not saved first, as it is for a new profile: the update stays on this page, and
    // saveUpdate saves it.
    if (isBaseTemplate()) {
        warn(QString::fromLatin1(BaseTemplateMessage), QString::fromLatin1(BaseTemplateText));
        return;
    }
    AddNewPatientViewController *sheet = makeAnimalSheet();
    fillForUpdate(*sheet);
    connect(sheet->saveButton(), &QPushButton::clicked, this, &ProfileRecords::saveUpdatedPatientProfile);
}

void ProfileRecords::showUpdateHumanPatientProfileWindow()
{
    if (!window_.document())
        return;
    if (isBaseTemplate()) {
        warn(QString::fromLatin1(BaseTemplateMessage), QString::fromLatin1(BaseTemplateText));
        return;
    }
    AddNewHumanPatientViewController *sheet = makePersonSheet();
    fillForUpdate(sheet->form());
    connect(sheet->form().saveButton(), &QPushButton::clicked, this,
            &ProfileRecords::saveUpdatedHumanPatientProfile);
    sheet->open();
}

void ProfileRecords::saveUpdatedPatientProfile()
{
    if (!animalSheet_ || !window_.document())
        return;
    // The sheet closes after saveUpdate, which still reads the file name and the photo from its
    // form. With a value that cannot be stored, neither happens and the sheet stays open.
    if (const std::optional<ProfileRecord::Values> values = storableValues(*animalSheet_)) {
        saveUpdate(*animalSheet_, *values);
        closeAnimalSheet();
    }
}

void ProfileRecords::saveUpdatedHumanPatientProfile()
{
    if (!personSheet_ || !window_.document())
        return;
    if (const std::optional<ProfileRecord::Values> values = storableValues(personSheet_->form())) {
        saveUpdate(personSheet_->form(), *values);
        cancelAddNewHumanPatientWindowControllerSheet();
    }
}

void ProfileRecords::saveUpdate(const ProfileForm &form, const ProfileRecord::Values &values)
{
    SKTDocument *document = window_.document();
    {
        // The profile is the page's: one undo step, which gives the page its
        // profile back (a new file name is not taken back: the page was
        // saved and read under it).
        const PageSettingsEdit edit(*document, {}, profileRestorer());
        // Only the keys of the form's kind are written; other entries in the page's dictionary
        // keep their values. The edit object lives to the end of this block, so the new values and
        // the renaming both fall within it, and the save below does not.
        QMap<QString, QString> &profile = document->pageSettings().profileDictionary;
        for (const QString &key : ProfileRecord::keys(form.kind()))
            profile.insert(key, values.value(key));
        // A new name is taken by saving the page under it; the rename tells
        // the site ("websiteUpdated"), so that it lists the page by that name.
        PageRenaming(*document, DialogService::current()).renameFileName(form.pageFileNameTextField()->text());
    }
    // Renaming may save the page and read it again under its new name, so the earlier pointer may
    // no longer hold; the document is asked for anew and may be missing.
    document = window_.document();
    if (!document)
        return;
    OperationResult saved = document->saveCustomScreenshot(thumbnailOf(form.photoImageView()->image()));
    if (saved) {
        ++document->savingState().documentChangedCounter;
        saved = document->saveThisPage(document->fileURL(), false);
    }
    if (!saved)
        warn(text(kNotSaved), saved.errorText());
    // Reached after a failed save too, since the document in memory already carries the new
    // profile.
    showProfile(*document);
}

void ProfileRecords::showProfile(SKTDocument &document)
{
    // The popover is requested by notification, with the document as its object, and only in
    // editions that have one. The title below is refreshed in either case, the base template
    // included.
    if (!isBaseTemplate() && gProfilePopover)
        NotificationCenter::defaultCenter().post(QLatin1String(NotificationNames::displayProfilePopover), &document);
    window_.siteList().updateCurrentPageTitle();
}

std::function<void(SKTDocument &)> ProfileRecords::profileRestorer()
{
    // The family goes before its window: while it lives, so does the window.
    return [records = QPointer<ProfileRecords>(this)](SKTDocument &page) {
        // An undo step can run when the window is gone or shows another page. The guarded pointer
        // covers the first case, the comparison the second, so a page that is not on screen leaves
        // the popover alone.
        if (records && records->window_.document() == &page)
            records->showProfile(page);
    };
}

// --- The profile popover ---------------------------------------------------------------

void ProfileRecords::displayProfilePopover()
{
    const SKTDocument *document = window_.document();
    if (!document)
        return;
    showProfilePopOver();
    const QMap<QString, QString> &profile = document->pageSettings().profileDictionary;
    using R = ProfileRecord;
    // In "Wenlock Vet Edition" the popover gets the pet's name and breed; in an edition not
    // listed, the owner's first and last name. The chart number is shown in both.
    const bool animal = kAnimalPopoverEditions.contains(gAppDisplayName);
    profileViewController_->setTexts(profile.value(animal ? R::PetName : R::OwnerFirstName),
                                     profile.value(animal ? R::PetBreed : R::OwnerLastName),
                                     profile.value(R::PetChartNumber));
    // Closing comes after showing, so a popover left from the page before also goes when the base
    // template is opened.
    if (isBaseTemplate())
        hideProfilePopover();
}

void ProfileRecords::hideProfilePopover()
{
    if (profilePopover_)
        profilePopover_->close();
}

void ProfileRecords::showProfilePopOver()
{
    // The earlier popover is closed before its pointer is replaced; otherwise it could stay on
    // screen with no way to reach it from here.
    if (profilePopover_)
        profilePopover_->close();
    profileViewController_->setFixedSize(kProfileViewSize);
    // The widget takes ownership of the effect and deletes the one set before, so a new effect at
    // each opening does not pile up.
    auto *opacity = new QGraphicsOpacityEffect(profileViewController_);
    opacity->setOpacity(kProfileViewOpacity);
    profileViewController_->setGraphicsEffect(opacity);
    // The content is lent: the same view is kept as a member and put into the next popover, so it
    // must outlive this one.
    profilePopover_ = new QuibPopover(profileViewController_, &window_, QuibPopover::Behavior::ApplicationDefined,
                                      QuibPopover::Content::Lent);
    profileViewController_->show();
    profilePopover_->showRelativeToRect(profilePopoverAnchor(), window_._zoomingScrollView(), Qt::LeftEdge);
}

QRect ProfileRecords::profilePopoverAnchor() const
{
    // A one-pixel rectangle in the scroll view's coordinates. With a view 800 wide it lies at x
    // 790, y 150.
    return QRect(window_._zoomingScrollView()->width() - kProfileAnchorInset, kProfileAnchorTop, 1, 1);
}

void ProfileRecords::resetProfilePopoverPosition()
{
    // The anchor depends on the view's width, so it is worked out again after a resize: from 800
    // to 1000 wide, x goes from 790 to 990. A closed popover needs no move, as it gets a fresh
    // anchor when shown.
    if (profilePopover_ && profilePopover_->isShown())
        profilePopover_->setPositioningRect(profilePopoverAnchor());
}
