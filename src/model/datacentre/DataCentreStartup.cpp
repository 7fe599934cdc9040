#include "DataCentre.h"

#include "RunFolder.h"

#include "editions/EditionSettings.h"
#include "editions/EditionSetup.h"
#include "editions/RuntimeState.h"
#include "platform/BundleInfo.h"
#include "platform/DialogService.h"
#include "platform/UserDefaults.h"

#include <QDir>
#include <QFontDatabase>
#include <QStandardPaths>

#include <algorithm>

namespace {

// Direct-download builds carry the Update item; store builds are updated by
// the store. Chosen when the program is configured.
#ifdef QUIB_DIRECT_DOWNLOAD
const QString &kBuildChannel = DataCentre::kDirectDownloadChannel;
#else
const QString &kBuildChannel = DataCentre::kStoreChannel;
#endif

constexpr int kDefaultMaxImageSize = 5000;
constexpr const char *kDefaultImageType = "PNG";
constexpr int kPaletteFontSize = 30;
constexpr float kPrintScaleDivisor = 2.0f;
constexpr float kPrintPixelsPerInch = 144.0f;

// Families the editions and their windows name that no free system carries.
constexpr const char *kSubstitutedFamilies[] = {"Heiti TC", "Helvetica Neue", "HelveticaNeue-Bold"};

// One colour after the other, each colour's seven shapes together.
constexpr const char *kShapePaletteColours[] = {"8B0000", "FF8C00", "FFFFFF", "555555", "4682B4", "228B22"};

const QString kWorkingFolderNotMade = QStringLiteral("The working folder cannot be made");

// The run keeps its working folder, and the lock in it, until it ends.
std::unique_ptr<RunFolder> &runFolder()
{
    static std::unique_ptr<RunFolder> folder;
    return folder;
}

void storeImageDefaults()
{
    UserDefaults &defaults = UserDefaults::standard();
    if (!defaults.objectForKey(DataCentre::kMaxImageSizeKey).isValid())
        defaults.setObject(DataCentre::kMaxImageSizeKey, kDefaultMaxImageSize);
    if (!defaults.objectForKey(DataCentre::kImageTypeKey).isValid())
        defaults.setObject(DataCentre::kImageTypeKey, QString::fromLatin1(kDefaultImageType));
    gImageType = defaults.stringForKey(DataCentre::kImageTypeKey);

    if (defaults.boolForKey(DataCentre::kSetRetinaFlagKey)) {
        gRetinaFlag = defaults.integerForKey(DataCentre::kRetinaFlagKey);
    } else {
        gRetinaFlag = 1;
        defaults.setObject(DataCentre::kRetinaFlagKey, 1);
    }
}

// The entry keeps the listed family even where this machine lacks it: the
// text boxes built from it carry that family into their pages, and only
// drawing here falls back to another font.
std::optional<QFont> paletteFont(const QString &family) { return QFont(family, kPaletteFontSize); }

// The four lists are read by the same index; a list that is shorter than
// the others ends the palette rather than being read past its end.
void buildTextBoxPalette()
{
    gDefaultTextBoxPalette.clear();
    const qsizetype count = std::min({gTextPaletteFonts.size(), gTextPaletteFillColors.size(),
                                      gTextPaletteTextColors.size(), gTextPaletteSampleTexts.size()});
    for (qsizetype i = 0; i < count; ++i)
        gDefaultTextBoxPalette.append(DataCentre::createDefaultTextView(
            gTextPaletteFillColors[i], gTextPaletteTextColors[i], paletteFont(gTextPaletteFonts[i]),
            gTextPaletteSampleTexts[i]));
}

void buildShapePalette()
{
    gDefaultShapePalette.clear();
    for (const char *colour : kShapePaletteColours)
        gDefaultShapePalette.append(DataCentre::createBatchOfShapes(QString::fromLatin1(colour)));
}

void makeWorkingFolder()
{
    QString error;
    runFolder() = RunFolder::make(DataCentre::workingFolderBase(), error);
    if (!runFolder()) {
        gWorkingFolderPath.clear();
        DialogService::current().runAlert({kWorkingFolderNotMade, error, {}, AlertRequest::Style::Critical});
        return;
    }
    gWorkingFolderPath = runFolder()->path();
    gReceivedPagesFolderName = DataCentre::kReceivedPagesFolderName;
    // Made by the page document's temp-folder clearing: a new run's folder
    // never holds its parent yet.
    gTempSaveFolderPath =
        QDir(QDir(gWorkingFolderPath).filePath(gReceivedPagesFolderName)).filePath(DataCentre::kTempSaveFolderName);
}

} // namespace

QStringList DataCentre::loadCustomFont()
{
    QStringList families;
    const QDir fonts(BundleInfo::pathForResource(QStringLiteral("fonts")));
    for (const QFileInfo &file : fonts.entryInfoList(QDir::Files, QDir::Name)) {
        const int id = QFontDatabase::addApplicationFont(file.filePath());
        if (id >= 0)
            families.append(QFontDatabase::applicationFontFamilies(id));
    }
    for (const char *family : kSubstitutedFamilies)
        QFont::insertSubstitution(QString::fromLatin1(family), kFallbackFontFamily);
    return families;
}

void DataCentre::buildDefaultPalettes()
{
    buildTextBoxPalette();
    buildShapePalette();
}

QString DataCentre::workingFolderBase()
{
    const QString identifier = isPlainFileName(gAppBundleIdentifier) ? gAppBundleIdentifier : QStringLiteral("quib");
    return QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).filePath(identifier);
}

QStringList DataCentre::zoomFactorLabels()
{
    // There is no 95 per cent step.
    return {QStringLiteral("5%"),   QStringLiteral("10%"),  QStringLiteral("15%"),  QStringLiteral("20%"),
            QStringLiteral("25%"),  QStringLiteral("30%"),  QStringLiteral("35%"),  QStringLiteral("40%"),
            QStringLiteral("45%"),  QStringLiteral("50%"),  QStringLiteral("55%"),  QStringLiteral("60%"),
            QStringLiteral("65%"),  QStringLiteral("70%"),  QStringLiteral("75%"),  QStringLiteral("80%"),
            QStringLiteral("85%"),  QStringLiteral("90%"),  QStringLiteral("100%"), QStringLiteral("125%"),
            QStringLiteral("150%"), QStringLiteral("200%"), QStringLiteral("300%"), QStringLiteral("400%"),
            QStringLiteral("500%"), QStringLiteral("600%")};
}

void DataCentre::initializeData(const BundleInfo &bundle)
{
    // Fonts first: the edition and the palettes name them.
    loadCustomFont();
    // The print constants before the edition: its default sheet's block of
    // labels is measured in print points.
    gPrintScaleDivisor = kPrintScaleDivisor;
    gPrintPixelsPerInch = kPrintPixelsPerInch;
    EditionSetup::runAppSpecificSetups(bundle);
    storeImageDefaults();
    buildDefaultPalettes();
    gDistributionChannel = kBuildChannel;
    makeWorkingFolder();
    gZoomFactorList = zoomFactorLabels();
}

void DataCentre::releaseWorkingFolder()
{
    runFolder().reset();
    gWorkingFolderPath.clear();
}

void DataCentre::clearReceivedPagesFolder()
{
    if (gWorkingFolderPath.isEmpty())
        return;
    const QDir working(gWorkingFolderPath);
    QDir received(working.filePath(gReceivedPagesFolderName));
    if (received.exists() && !received.removeRecursively())
        qWarning("Could not empty the received-pages folder %s", qPrintable(received.path()));
    if (!received.exists() && !working.mkdir(gReceivedPagesFolderName, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        qWarning("Could not make the received-pages folder %s", qPrintable(received.path()));
}
