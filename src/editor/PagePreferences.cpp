/*
 * Carries page settings between the document and two windows, a modal sheet and a smaller
 * responsive window. Showing one builds a new window, fills it from the document and connects its
 * buttons; saving runs later, from the button's signal. A save cleans the typed values, opens an
 * undo edit, renames and retitles the page, stores the remaining fields, and then writes the page
 * out. Renaming can replace the window's document, so both saves compare the document pointer
 * before they go on. Image options live in globals and user defaults rather than in the page.
 */
#include "PagePreferences.h"

#include "PageSettingsWindowController.h"
#include "ResponsivePageSettingsWindowController.h"
#include "SKTWindowController.h"
#include "SiteListCommands.h"

#include "canvas/factories/PageBackgroundImage.h"
#include "document/PageRenaming.h"
#include "document/PageSettingsEdit.h"
#include "document/SKTDocument.h"
#include "document/SiteFolder.h"
#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"
#include "editor/controls/SegmentedControl.h"
#include "model/core/SKTGraphic.h"
#include "model/datacentre/DataCentre.h"
#include "model/kinds/SKTGalleryGrid.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTSlideshow.h"
#include "model/records/TransformView.h"
#include "platform/ActionInvocation.h"
#include "platform/DialogService.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/RecordEdit.h"
#include "platform/SettingsAlert.h"
#include "platform/UserDefaults.h"
#include "publish/PagePublishList.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The edition whose pages are named freely, wherever they lie.
constexpr char kFreeFileNameEdition[] = "Calvent Pro 2";
const QString kBaseTemplateFile = QStringLiteral("basetemplate.html");
const QString kOk = QStringLiteral("OK");

// Visits every picture of the page: its image elements, then the pictures
// of its slideshows and of its galleries.
template <typename Visit>
void forEveryPicture(SKTDocument &document, Visit visit)
{
    // The order here must stay the same between two visits, because retinaFlagsEdit matches flags
    // to pictures by position alone.
    for (SKTImage *image : document.images())
        visit(*image);
    for (SKTSlideshow *slideshow : document.slideshows())
        for (const TransformViewPointer &slide : slideshow->imageArray())
            visit(*slide);
    for (SKTGalleryGrid *gallery : document.galleries())
        for (const TransformViewPointer &picture : gallery->imageArray())
            visit(*picture);
}

// The pictures' retina flags, which the page writes, are not among the
// keys the page records: the sheet's edit records them itself, in the
// order forEveryPicture visits them.
RecordEdit<QList<bool>> retinaFlagsEdit(SKTDocument &document, const QString &name)
{
    // The two functions below can be called after the page is gone. The guarded pointer then reads
    // null, so the getter returns an empty list and the setter changes nothing.
    const QPointer<SKTDocument> page(&document);
    return RecordEdit<QList<bool>>(
        [page] {
            QList<bool> flags;
            if (page)
                forEveryPicture(*page, [&flags](const auto &picture) { flags << picture.retinaFlag(); });
            return flags;
        },
        [page](const QList<bool> &flags) {
            // Flags are dealt out by position. With three flags and four pictures the fourth
            // picture keeps the flag it has; with more flags than pictures the surplus is ignored.
            qsizetype next = 0;
            if (page)
                forEveryPicture(*page, [&](auto &picture) {
                    if (next < flags.size())
                        picture.setRetinaFlag(flags.at(next++));
                });
        },
        name);
}

// Shared by both windows and by the two edits of the sheet's save, so what they record carries one
// name.
QString pagePreferencesUndoName() { return QCoreApplication::translate("UndoStrings", "Page Preferences"); }

} // namespace

PagePreferences::PagePreferences(SKTWindowController &window) : WindowCommandFamily(window) {}

void PagePreferences::showPagePreferences()
{
    if (!window_.document())
        return;
    // An earlier sheet is discarded rather than refilled. It is hidden at once, while deleteLater
    // leaves the deletion to the event loop, so a sheet whose own signal is still being handled is
    // not destroyed under it.
    if (sheet_) {
        sheet_->hide();
        sheet_->deleteLater();
    }
    sheet_ = new PageSettingsWindowController(&window_);
    // Filling comes before the connections and before open, so the user first sees the sheet with
    // the page's values in it.
    fillSheet();
    connect(sheet_->saveButton(), &QPushButton::clicked, this, &PagePreferences::savePagePreferences);
    connect(sheet_->applyImageButton(), &QPushButton::clicked, this, &PagePreferences::newBackground);
    connect(sheet_->removeBackgroundButton(), &QPushButton::clicked, this, &PagePreferences::removeBackground);
    connect(sheet_->recalculateButton(), &QPushButton::clicked, this,
            [this] { ActionInvocation::sendAction(&window_, QStringLiteral("compressAllOriginals")); });
    connect(sheet_->fileNameHelpButton(), &QPushButton::clicked, this, &PagePreferences::showFileNameHelp);
    connect(sheet_->imageMaxSizeHelpButton(), &QPushButton::clicked, this, &PagePreferences::showImageMaxSizeHelp);
    // Returns immediately, with the sheet window-modal; everything after this point happens
    // through the connections above.
    sheet_->open();
}

void PagePreferences::fillSheet()
{
    // Expects a document and a sheet, both of which showPagePreferences has made sure of.
    SKTDocument &document = *window_.document();
    PageSettings &settings = document.pageSettings();
    const PageLocation &location = document.location();
    PageSettingsWindowController &sheet = *sheet_;

    sheet.pageFileNameTextField()->setText(location.pageName);
    sheet.setFileNameEditable(fileNameEditable());
    // A page with no publish extension takes the extension of its own file, in the settings as
    // well as in the field. Saving an untouched field then finds equal texts and asks nothing.
    if (settings.publishExt.isEmpty())
        settings.publishExt = location.pageFileExtension;
    sheet.publishExtTextField()->setText(settings.publishExt);
    sheet.pageFileExtensionTextField()->setText(location.pageFileExtension);
    sheet.pageTitleTextField()->setText(settings.pageOfficialName);
    sheet.headerTextView()->setPlainText(settings.customHeaderCode);
    sheet.baseHeaderTextView()->setPlainText(settings.baseTemplateCustomHeaderCode);

    // The base template file is read when at least one of the three flags is off. With all three
    // on, the header code stored in the settings, set just above, stays in the view.
    const bool inheritsEverything = settings.useBaseTemplateFlag == 1 && settings.inheritMetadataFlag == 1
                                    && settings.inheritCustomHeaderCodeFlag == 1;
    const QString baseTemplate = QDir(window_.openWebsiteFolderTempPath()).filePath(kBaseTemplateFile);
    // The folder path is tested for being empty because QDir would otherwise resolve the file name
    // against the current directory and could find an unrelated file there.
    if (!inheritsEverything && !window_.openWebsiteFolderTempPath().isEmpty() && QFileInfo::exists(baseTemplate)) {
        sheet.baseHeaderTextView()->setPlainText(DataCentre::grabCustomHeaderCode(baseTemplate));
        sheet.setBaseTemplateMetaKeywords(DataCentre::grabMetaKeywords(baseTemplate));
        sheet.setBaseTemplateMetaDescription(DataCentre::grabMetaDescription(baseTemplate));
    }

    sheet.metaDescriptionField()->setText(settings.metaDescription);
    sheet.metaKeywordsField()->setText(settings.metaKeywords);
    sheet.pageWidthField()->setText(QString::number(settings.webPageWidth));

    UserDefaults &defaults = UserDefaults::standard();
    using Sheet = PageSettingsWindowController;
    sheet.backgroundQualityControl()->setSelectedSegment(
        Sheet::backgroundQualitySegment(defaults.objectForKey(QLatin1String(backgroundQualityKey)).toDouble()));
    // A negative result means the stored encoding has no segment; the control then keeps the
    // selection it was built with.
    if (const int encoding = Sheet::encodingSegment(settings.encodingType); encoding >= 0)
        sheet.encodingControl()->setSelectedSegment(encoding);
    // The global is refreshed from the user defaults before the control reads it. The retina
    // checkbox below takes its state straight from its global instead.
    gImageType = defaults.objectForKey(DataCentre::kImageTypeKey).toString();
    sheet.imageTypeControl()->setSelectedSegment(Sheet::imageTypeSegment(gImageType));
    sheet.retinaCheckbox()->setChecked(gRetinaFlag == 1);
    sheet.centerPageCheckbox()->setChecked(settings.centreFlag == 1);
    sheet.pageWidthManualSegmentControl()->setSelectedSegment(settings.webPageWidthManualFlag ? Sheet::ManualWidthSegment
                                                                                             : Sheet::AutomaticWidthSegment);
    sheet.changePageWidthCalculateSetting();
    sheet.imageMaxSizeControl()->setSelectedSegment(
        Sheet::imageMaxSizeSegment(defaults.integerForKey(DataCentre::kMaxImageSizeKey)));
    sheet.showBackground(settings.backgroundImage);

    // The flags are handed over before takeBaseTemplateFlags and updateBaseTemplateTextFields are
    // called, so those two calls find this page's values and not the previous defaults of the
    // sheet.
    sheet.setUseBaseTemplateFlag(settings.useBaseTemplateFlag);
    sheet.setInheritMetadataFlag(settings.inheritMetadataFlag);
    sheet.setInheritCustomHeaderCodeFlag(settings.inheritCustomHeaderCodeFlag);
    sheet.setBaseTemplateExistFlag(window_.sitePages().baseTemplateExists());
    sheet.takeBaseTemplateFlags();
    sheet.updateBaseTemplateTextFields();
    // The base template page itself is left out: its inherit switches are not set from the flags.
    if (location.pageName != SKTGraphic::BaseTemplateName) {
        sheet.inheritMetadataSwitch()->setChecked(settings.inheritMetadataFlag == 1);
        sheet.inheritCustomHeaderCodeSwitch()->setChecked(settings.inheritCustomHeaderCodeFlag == 1);
        // The sheet is not open yet, so isVisible would be false for everything in it. isVisibleTo
        // asks whether the switch would show once the sheet does, and a hidden switch leaves the
        // meta fields not inherited.
        sheet.setMetaFieldsInherited(settings.inheritMetadataFlag == 1
                                     && sheet.inheritMetadataSwitch()->isVisibleTo(&sheet));
    }
    sheet.adjustCustomHeaderObjects();
}

void PagePreferences::runValueVerifications()
{
    // Writes the cleaned values back into the fields, which the save reads afterwards. It must
    // therefore run before renameAndRetitle and storeSheetValues.
    QLineEdit *width = sheet_->pageWidthField();
    QString digits;
    // Keeps ASCII digits and drops the rest: "980px" becomes "980" and "12.5" becomes "125". The
    // test against 128 is needed because isDigit also accepts the digits of other scripts. A text
    // without digits leaves the field empty, which storeSheetValues reads as 0.
    for (const QChar c : width->text())
        if (c.isDigit() && c.unicode() < 128)
            digits += c;
    width->setText(digits);
    sheet_->pageFileNameTextField()->setText(DataCentre::generateNewFileName(sheet_->pageFileNameTextField()->text()));
}

bool PagePreferences::fileNameEditable() const
{
    // Either condition is enough: an open website folder, or the edition that names its pages
    // freely.
    return !window_.openWebsiteFolderPath().isEmpty() || gAppDisplayName == QLatin1String(kFreeFileNameEdition);
}

void PagePreferences::renameAndRetitle(const QString &fileName, const QString &title)
{
    // The title is set before the rename so that whatever the rename writes out already has it.
    // The window may hold a different document object afterwards, so callers must not go on using
    // their own pointer without comparing it.
    SKTDocument *document = window_.document();
    // The title is one line in the page file.
    QString oneLine = title;
    // Each character is replaced by itself, so a Windows line break turns into two spaces.
    oneLine.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    document->pageSettings().pageOfficialName = oneLine;
    PageRenaming(*document, DialogService::current()).renameFileName(fileName);
    // A rename lists the site again and reads the page afresh, from the
    // package that holds the title already.
    if (SKTDocument *read = window_.document())
        read->pageSettings().pageOfficialName = oneLine;
}

void PagePreferences::savePage(bool reread)
{
    // Called once the undo edit has closed, with the settings already in the document.
    SKTDocument *document = window_.document();
    document->updateWindowTitle();
    ++document->savingState().documentChangedCounter;
    OperationResult saved = document->saveThisPage(document->fileURL(), false);
    // The page is read back only after a successful save; reading after a failed one would replace
    // the new settings with the old file's. A failed read ends in the same alert as a failed save.
    if (saved && reread)
        saved = document->refreshDocument();
    if (!saved)
        DialogService::current().runAlert({saved.errorText(), {}, {}, AlertRequest::Style::Warning});
    // Runs after a failure too, since the title in memory has changed either way.
    window_.siteList().updateCurrentPageTitle();
}

void PagePreferences::savePagePreferences()
{
    if (!sheet_ || !window_.document())
        return;
    // Held as a guarded pointer because the rename can show dialogs, and the sheet may be deleted
    // while they run. It is tested again below before its fields are read.
    const QPointer<PageSettingsWindowController> sheet = sheet_;
    sheet->endSheet();
    runValueVerifications();
    SKTDocument *document = window_.document();
    bool extensionChanged = false;
    bool switched = false;
    {
        // Every value the sheet stores is one undo step; a new file name is
        // not taken back (the page was saved and read under it).
        const PageSettingsEdit edit(*document, pagePreferencesUndoName());
        const RecordEdit<QList<bool>> retinaFlags = retinaFlagsEdit(*document, pagePreferencesUndoName());
        renameAndRetitle(sheet->pageFileNameTextField()->text(), sheet->pageTitleTextField()->text());
        // A different document means the page was read afresh and the local pointer no longer
        // stands for the page shown, so nothing more is written through it.
        if (window_.document() != document || !sheet)
            return;
        switched = storeSheetValues(*sheet, extensionChanged);
        // Registered after storeSheetValues, which is where the pictures get their new flags.
        retinaFlags.registerOn(document->undoManager());
    }
    SettingsAlert::saveNow();
    // A changed base-template switch makes savePage read the page back after writing it; other
    // changes need just the write.
    savePage(switched);
    hidePagePreferencesPanel();
    // A renamed page was listed again already.
    if (extensionChanged)
        NotificationCenter::defaultCenter().post(QLatin1String(NotificationNames::websiteUpdated), document);
}

bool PagePreferences::storeSheetValues(const PageSettingsWindowController &sheet, bool &extensionChanged)
{
    SKTDocument *document = window_.document();
    PageSettings &settings = document->pageSettings();

    // Spaces around the extension are dropped first, so " php " equals a stored "php" and raises
    // no question. A refused or invalid extension keeps the old one, while the rest of the sheet
    // is still stored.
    const QString extension = sheet.publishExtTextField()->text().trimmed();
    if (extension != settings.publishExt && confirmPublishExtension(extension)) {
        settings.publishExt = extension;
        extensionChanged = true;
    }

    using Sheet = PageSettingsWindowController;
    UserDefaults &defaults = UserDefaults::standard();
    const int quality = sheet.backgroundQualityControl()->selectedSegment();
    // Segment 0, no selection and an index past the end all give the first quality. With a
    // selection of -1, for example, the test fails and front() is stored.
    defaults.setObject(QLatin1String(backgroundQualityKey),
                       quality > 0 && quality < int(Sheet::BackgroundQualitySegments.size())
                           ? Sheet::BackgroundQualitySegments.at(size_t(quality))
                           : Sheet::BackgroundQualitySegments.front());
    settings.metaKeywords = sheet.metaKeywordsField()->text();
    settings.metaDescription = sheet.metaDescriptionField()->text();
    settings.customHeaderCode = sheet.headerTextView()->toPlainText();
    settings.centreFlag = sheet.centerPageCheckbox()->isChecked() ? 1 : 0;

    // Segment 1 picks the second type and anything else, including no selection, picks the first.
    // The global and the user default are set together, since fillSheet reloads one from the
    // other.
    gImageType = QLatin1String(Sheet::ImageTypeSegments.at(sheet.imageTypeControl()->selectedSegment() == 1 ? 1 : 0));
    defaults.setObject(DataCentre::kImageTypeKey, gImageType);
    defaults.setObject(DataCentre::kSetRetinaFlagKey, true);
    // Must be set before the pictures are visited below, because they read this global.
    gRetinaFlag = sheet.retinaCheckbox()->isChecked() ? 1 : 0;
    defaults.setObject(DataCentre::kRetinaFlagKey, gRetinaFlag);

    settings.inheritMetadataFlag = sheet.inheritMetadataSwitch()->isChecked() ? 1 : 0;
    settings.inheritCustomHeaderCodeFlag = sheet.inheritCustomHeaderCodeSwitch()->isChecked() ? 1 : 0;
    // One checkbox overwrites the flag of each picture on the page, so differing flags are lost
    // here. The flags edit in savePagePreferences keeps the earlier list for undo.
    forEveryPicture(*document, [](auto &picture) { picture.setRetinaFlag(gRetinaFlag == 1); });

    // An index outside the list leaves the page's encoding as it was.
    if (const int encoding = sheet.encodingControl()->selectedSegment();
        encoding >= 0 && encoding < int(Sheet::EncodingSegments.size()))
        settings.encodingType = QLatin1String(Sheet::EncodingSegments.at(size_t(encoding)));
    settings.webPageWidth = sheet.pageWidthField()->text().toInt();
    // Anything but the automatic segment counts as manual, even no selection.
    settings.webPageWidthManualFlag =
        sheet.pageWidthManualSegmentControl()->selectedSegment() != Sheet::AutomaticWidthSegment;
    const int maxSize = sheet.imageMaxSizeControl()->selectedSegment();
    // An index out of range falls back to the last size, whereas the background quality above
    // falls back to its first.
    defaults.setObject(DataCentre::kMaxImageSizeKey,
                       maxSize >= 0 && maxSize < int(Sheet::ImageMaxSizeSegments.size())
                           ? Sheet::ImageMaxSizeSegments.at(size_t(maxSize))
                           : Sheet::ImageMaxSizeSegments.back());

    const int useBaseTemplate = sheet.baseTemplateSwitch()->isChecked() ? 1 : 0;
    // Compared before the flag is overwritten. A page with flag 1 whose switch is now off gives 0,
    // so the result is true and the page will be read again.
    const bool switched = useBaseTemplate != settings.useBaseTemplateFlag;
    settings.useBaseTemplateFlag = useBaseTemplate;
    return switched;
}

bool PagePreferences::confirmPublishExtension(const QString &typed)
{
    DialogService &dialogs = DialogService::current();
    // A malformed extension is turned down before the user is asked to confirm anything.
    if (!PagePublishList::isPublishExtension(typed)) {
        dialogs.runAlert({QLatin1String(invalidExtensionMessage), QLatin1String(invalidExtensionText), {kOk},
                          AlertRequest::Style::Warning});
        return false;
    }
    const std::optional<int> answer =
        dialogs.runAlert({QLatin1String(extensionUpdateMessage), QLatin1String(extensionUpdateText),
                          {QLatin1String(keepDefaultButton), QLatin1String(changeItButton)},
                          AlertRequest::Style::Warning});
    // The answer is an index into the buttons: 0 keeps the default, 1 changes it. An alert closed
    // without an answer holds no value, which compares unequal to 1 and so also keeps the old
    // extension.
    return answer == 1;
}

void PagePreferences::cancelPagePreferencesWindowControllerSheet()
{
    // Ends the sheet without reading its fields, so what was typed goes nowhere.
    if (sheet_)
        sheet_->endSheet();
}

void PagePreferences::hidePagePreferencesPanel()
{
    if (!sheet_)
        return;
    // The field being edited gets its focus-out event while the sheet is still showing.
    if (QWidget *focus = sheet_->focusWidget())
        focus->clearFocus();
    sheet_->hide();
}

void PagePreferences::newBackground()
{
    SKTDocument *document = window_.document();
    if (!document || !sheet_)
        return;
    // The modal sheet is put away while the picture is chosen, so that it does not stand in front
    // of the dialogs. It comes back whether or not a picture was taken.
    sheet_->hide();
    if (PageBackgroundImage(*document, DialogService::current()).newBackground())
        window_.refreshPageBackgroundColor();
    // Tested again because the sheet may have been deleted while the dialogs ran.
    if (sheet_) {
        sheet_->showBackground(document->pageSettings().backgroundImage);
        sheet_->open();
    }
}

void PagePreferences::removeBackground()
{
    SKTDocument *document = window_.document();
    if (!document)
        return;
    // Works on the document directly, without waiting for the sheet's Save.
    PageBackgroundImage(*document, DialogService::current()).removeBackground();
    window_.refreshPageBackgroundColor();
    if (sheet_)
        sheet_->showBackground({});
}

void PagePreferences::showFileNameHelp()
{
    const SKTDocument *document = window_.document();
    if (!document)
        return;
    // A page that has no name yet is explained with the name createFileName proposes. Both %1
    // places are filled by the one argument: "about" gives about.html and about.vorezevu.
    const QString name =
        document->location().pageName.isEmpty() ? document->createFileName() : document->location().pageName;
    DialogService::current().runAlert(
        {QLatin1String(fileNameHelpMessage),
         tr("The file name is %1.html, this is always the same as the document name, %1.vorezevu. To modify, please "
            "save this web page document under the new name.")
             .arg(name),
         {kOk},
         AlertRequest::Style::Informational});
}

void PagePreferences::showImageMaxSizeHelp()
{
    DialogService::current().runAlert(
        {QLatin1String(imageMaxSizeHelpMessage),
         tr("500|1000|1500|2000|5000: The Image Generation Resolution and performance balance factor (Each value "
            "represent the max. width in pixels). Set to higher value for best resolution.  If you're updating to a "
            "lower balance factor, press the \"Compress\" button to apply to all existing images.\n\nHD Graphics: "
            "Automatically generates retina graphics to ensure your website looks amazing on retina displays."),
         {kOk},
         AlertRequest::Style::Informational});
}

void PagePreferences::showPagePreferences_Responsive()
{
    SKTDocument *document = window_.document();
    if (!document)
        return;
    if (responsiveWindow_) {
        responsiveWindow_->hide();
        responsiveWindow_->deleteLater();
    }
    responsiveWindow_ = new ResponsivePageSettingsWindowController(&window_);
    // Closing the window deletes it and the guarded pointer becomes null. Hiding it, as a save
    // does, keeps the object until the next showing discards it.
    responsiveWindow_->setAttribute(Qt::WA_DeleteOnClose);
    ResponsivePageSettingsWindowController &shown = *responsiveWindow_;
    PageSettings &settings = document->pageSettings();
    const PageLocation &location = document->location();

    QLineEdit *fileName = shown.pageFileNameTextField();
    fileName->setText(location.pageName);
    const bool editable = fileNameEditable();
    // Read-only and greyed marks a name that cannot be edited here, but the field stays enabled.
    // The disabled state is kept for the shared header and footer.
    fileName->setReadOnly(!editable);
    fileName->setStyleSheet(editable ? QString() : QStringLiteral("color: lightgray;"));
    const QString documentName = QFileInfo(document->fileURL()).fileName();
    // The save relies on this state: a disabled field means the page's present name is used
    // instead of the text.
    fileName->setEnabled(documentName != SiteFolder::kSharedHeaderName && documentName != SiteFolder::kSharedFooterName);
    if (settings.publishExt.isEmpty())
        settings.publishExt = location.pageFileExtension;
    shown.pageTitleTextField()->setText(settings.pageOfficialName);
    shown.metaDescriptionField()->setText(settings.metaDescription);
    shown.metaKeywordsField()->setText(settings.metaKeywords);
    shown.headerTextView()->setPlainText(settings.customHeaderCode);
    connect(shown.saveButton(), &QPushButton::clicked, this, &PagePreferences::savePagePreferences_Responsive);
    shown.show();
}

void PagePreferences::savePagePreferences_Responsive()
{
    if (!responsiveWindow_ || !window_.document())
        return;
    const QPointer<ResponsivePageSettingsWindowController> shown = responsiveWindow_;
    QLineEdit *fileName = shown->pageFileNameTextField();
    // The cleaned name is put back into the field, and the next lines read it from there.
    fileName->setText(DataCentre::generateNewFileName(fileName->text()));
    SKTDocument *document = window_.document();
    // The shared header and footer keep their names.
    const QString name = fileName->isEnabled() ? fileName->text() : document->location().pageName;
    {
        const PageSettingsEdit edit(*document, pagePreferencesUndoName());
        renameAndRetitle(name, shown->pageTitleTextField()->text());
        // As in the sheet's save, a replaced document or a deleted window ends the work before
        // stale pointers are used.
        if (window_.document() != document || !shown)
            return;
        PageSettings &settings = document->pageSettings();
        settings.metaKeywords = shown->metaKeywordsField()->text();
        settings.metaDescription = shown->metaDescriptionField()->text();
        settings.customHeaderCode = shown->headerTextView()->toPlainText();
    }
    // This window has no base-template switch, so the page need not be read again.
    savePage(false);
    hideResponsivePagePreferencesPanel();
}

void PagePreferences::hideResponsivePagePreferencesPanel()
{
    if (!responsiveWindow_)
        return;
    // Focus is given up before hiding, as for the sheet.
    if (QWidget *focus = responsiveWindow_->focusWidget())
        focus->clearFocus();
    responsiveWindow_->hide();
}
