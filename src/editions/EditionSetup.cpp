/*
 * Turns the bundle's display name into a running edition: the name picks a row, EditionTable
 * gathers that row's profile, and the functions here copy it into the global settings step by
 * step. Later steps build on earlier ones: sample texts are assigned, then translated, then
 * replaced by the user's own, and the default label sheet is applied after the plain sizes. The
 * order of calls in runAppSpecificSetups is therefore part of the behaviour. The settings are not
 * reset first, so a value that a row leaves unset keeps what it held.
 */
#include "EditionSetup.h"

#include "EditionPrintTemplates.h"
#include "EditionSettings.h"
#include "EditionTable.h"
#include "PrintServices.h"
#include "RuntimeState.h"
#include "platform/BundleInfo.h"
#include "platform/DrawablePixels.h"
#include "platform/UserDefaults.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// Localised strings are looked up in this context, the text itself the key.
constexpr const char *kLocalisationContext = "Localizable";

QString text(const char *value) { return value ? QString::fromUtf8(value) : QString(); }

// Keeps the difference between null and empty: null leaves the field as it is, while "" overwrites
// it, as with the page base word of row 23.
void assignText(QString &field, const char *value)
{
    if (value)
        field = QString::fromUtf8(value);
}

void assignIdentity(const BundleInfo &bundle)
{
    gAppVersion = bundle.version;
    gAppDisplayName = bundle.displayName;
    gAppBundleIdentifier = bundle.identifier;
}

void assignRow(const EditionRow &row)
{
    assignText(gPaletteEditionType, row.typeWord);
    assignText(gDocumentExtension, row.extension);
    assignText(gTemplatesFolderName, row.templatesFolder);
    assignText(gNewWebsiteDefaultName, row.newSiteName);
    assignText(gDefaultPageBaseName, row.pageBaseWord);
    assignText(gSampleDocumentName, row.sampleDocument);

    // Sizes have no null, so they are copied as they stand, including the zeros of rows whose
    // canvas comes from a template or sheet.
    const EditionSizes &sizes = row.sizes;
    gCanvasDefaultWidth = sizes.canvasWidth;
    gCanvasDefaultHeight = sizes.canvasHeight;
    gSnapshotAreaWidth = sizes.snapshotWidth;
    gSnapshotAreaHeight = sizes.snapshotHeight;
    gScreenshotWidth = sizes.screenshotWidth;
    gDefaultZoomFactor = sizes.zoomFactor;
    gSelectionOutlineWidth = sizes.selectionOutlineWidth;
    gInsertedImageMaxSize = sizes.insertedImageMaxSize;
    gMaxStoredImageSize = sizes.maxStoredImageSize;
    gDefaultFontSize = sizes.defaultFontSize;
    gWatermarkFontSize = sizes.watermarkFontSize;
    gSidebarWidth = sizes.sidebarWidth;
    gPageListColumns = sizes.pageListColumns;
    gTemplateIconWidth = sizes.templateIconWidth;
}

void assignColumns(const EditionProfile &profile)
{
    // There is no matching step that turns flags off; a flag outside the profile stays as it was
    // before setup.
    for (bool *flag : profile.flags)
        *flag = true;
    for (const auto &[field, value] : profile.numbers)
        *field = value;
    for (const auto &[field, value] : profile.texts)
        *field = value;
    // The colour palette arrives here too, since the profile files it among the lists.
    for (const auto &[field, value] : profile.lists)
        *field = value;
}

void assignTextPalette(const EditionProfile &profile)
{
    // Rows 37 and 41 have no text palette and leave these four settings unset.
    if (!profile.textPalette)
        return;
    const TextPalette &palette = *profile.textPalette;
    gTextPaletteSampleTexts = palette.sampleTexts;
    gTextPaletteFonts = palette.fonts;
    gTextPaletteTextColors = palette.textColors;
    gTextPaletteFillColors = palette.fillColors;
}

void assignStarterDocuments(const EditionRow &row)
{
    // An empty first slot means no starter documents at all, as in row 37; later slots are then
    // not looked at.
    if (!row.starterDocuments[0])
        return;
    // The first document goes into both settings: row 1 gets "GettingStarted.vorezevu" here and
    // again at the head of its list of two.
    gGettingStartedDocument = text(row.starterDocuments[0]);
    gStarterDocuments.clear();
    for (const char *document : row.starterDocuments)
        if (document)
            gStarterDocuments.append(text(document));
}

void assignLogo(const EditionProfile &profile)
{
    // Without a logo name the image stays null; row 41 is the one row in that case.
    if (!profile.logoImageName.isEmpty())
        gAppLogoImage = DrawablePixels::of(QImage(BundleInfo::pathForResource(profile.logoImageName)));
}

void localiseSampleTexts(const EditionProfile &profile)
{
    if (!profile.textPalette || !profile.textPalette->localisedSampleTexts)
        return;
    // The listed text is itself the lookup key, so this has to run before the user's own texts
    // replace it. A text without a translation comes back unchanged.
    for (QString &sample : gTextPaletteSampleTexts)
        sample = QCoreApplication::translate(kLocalisationContext, sample.toUtf8().constData());
}

// The customise-categories window saves one text per palette entry; a saved
// list that is shorter all the same keeps the listed texts for the rest.
void applyCustomisedCategories(const EditionProfile &profile)
{
    UserDefaults &defaults = UserDefaults::standard();
    if (!profile.customisedCategories || !defaults.boolForKey(EditionSetup::kTextCategoryOverRideKey))
        return;
    QStringList texts = defaults.stringListForKey(EditionSetup::kCustomTextCategoryDescriptionsKey);
    // With three saved texts and a palette of five, mid(3) adds the palette's fourth and fifth. A
    // saved list that is as long or longer gets nothing added, and an empty one leaves the
    // palette's texts in place.
    texts.append(gTextPaletteSampleTexts.mid(texts.size()));
    gTextPaletteSampleTexts = texts;
}

// A cloud-storage key or secret is fifteen lower-case letters and digits;
// anything else configured is ignored, as if none were.
QString serviceCredential(const QString &setting)
{
    static const QRegularExpression wellFormed(QStringLiteral("^[a-z0-9]{15}$"));
    const QString value = UserDefaults::standard().stringForKey(setting);
    return wellFormed.match(value).hasMatch() ? value : QString();
}

void assignServiceCredentials(const EditionProfile &profile)
{
    // Testing the key's setting name is enough, because the profile fills both names together or
    // neither.
    if (profile.dropboxKeySetting.isEmpty())
        return;
    gDropboxAppKey = serviceCredential(profile.dropboxKeySetting);
    gDropboxAppSecret = serviceCredential(profile.dropboxSecretSetting);
}

void assignPrintTemplates(const EditionRow &row)
{
    EditionPrintTemplates::Templates templates = EditionPrintTemplates::forRow(row.row);
    // Both settings are overwritten for each row; a row without print templates gets an empty list
    // and a null default.
    gPrintTemplateList = std::move(templates.list);
    gDefaultLabelTemplateHelper = std::move(templates.defaultTemplate);
}

void applyDefaultLabelSheet(const EditionRow &row)
{
    if (!row.defaultLabelSheet)
        return;
    // The name is recorded even when the catalogue has no such sheet; the canvas then keeps the
    // sizes of the row.
    gDefaultLabelSheetName = text(row.defaultLabelSheet);
    PrintServices &print = PrintServices::current();
    if (const LabelHelper *sheet = print.grabLabelHelper(gDefaultLabelSheetName))
        print.resetPrintCanvas(*sheet, 0);
}

} // namespace

void EditionSetup::runAppSpecificSetups(const BundleInfo &bundle)
{
    // Has to come first: the default label sheet is looked up by name in this catalogue in the
    // last of the assign steps.
    PrintServices::current().loadPrintLabels();
    assignIdentity(bundle);

    // Reads the display name that assignIdentity has just stored, so the two cannot change places.
    // The profile's row pointer refers to the constant table and stays valid.
    const EditionProfile profile = EditionTable::profile(EditionTable::rowForDisplayName(gAppDisplayName));
    assignRow(*profile.row);
    assignColumns(profile);
    assignTextPalette(profile);
    assignStarterDocuments(*profile.row);
    assignLogo(profile);
    localiseSampleTexts(profile);
    applyCustomisedCategories(profile);
    assignServiceCredentials(profile);
    assignPrintTemplates(*profile.row);
    // Comes after assignRow, which would otherwise overwrite the canvas, snapshot and zoom that
    // the sheet provides.
    applyDefaultLabelSheet(*profile.row);

    // Needs the extension from assignRow: row 1 gives "basetemplate.vorezevu". Each row of the
    // table sets an extension, the default row included.
    gBaseTemplateFileName = QStringLiteral("basetemplate.") + gDocumentExtension;
}
