#pragma once

#include "Person.h"
#include "editions/ShapeSelectionView.h"
#include "platform/OperationResult.h"
#include "platform/QuickPngEncoder.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringView>
#include <QTransform>
#include <QUrl>

#include <algorithm>
#include <functional>
#include <optional>

class BundleInfo;
class ProgressIndicatorWindowController;

// Class operations shared by every subsystem: colours, images, strings,
// files and the progress window. The class holds no state of its own but
// the progress window being shown; its definitions are split by topic over
// the DataCentre*.cpp files.
class DataCentre {
public:
    DataCentre() = delete;

    // --- Colours -----------------------------------------------------------
    // Six upper-case hex digits (red, green, blue; no "#", no alpha) for a
    // colour; none for a colour that has no RGB form. Components beyond 0
    // to 1 count as 0 or 1, and a colour with a component that is no finite
    // number as the clear colour ("000000"). The clear colour token
    // "CLEAR0" is not known here: callers test for it first.
    static std::optional<QString> asHexString(const QColor &color);
    // The opaque colour of a six-digit hex text; white space around it and a
    // "0x" prefix are accepted; anything else gives opaque black.
    static QColor colorWithHexString(const QString &text);

    // --- Images ------------------------------------------------------------
    // An image is a QImage whose device pixel ratio tells its point size
    // (QImage::deviceIndependentSize) apart from its pixels.

    // How hard a PNG is compressed: Smallest for files that are kept and
    // sent, Quickest for pictures remade on every save.
    enum class PngEffort { Smallest, Quickest };
    // PNG data of the pixels, recording the point size as the resolution;
    // none for a null image. The quickest takes what it shares with the
    // earlier pictures given from them.
    static std::optional<QByteArray> PNGRepresentationOfImage(QImage image, PngEffort effort = PngEffort::Smallest,
                                                              QuickPngEncoder::EarlierPictures *earlier = nullptr);
    // JPEG data likewise; a factor of 0 counts as 1, a factor below 1 is the
    // compression factor, 1 or more uses the encoder's default quality.
    static std::optional<QByteArray> JPEGRepresentationOfImage(const QImage &image, float compressionFactor);

    // Whole-number size maths; sides are truncated and a zero side counts as 1.
    // (width, width * h / w):
    static QSizeF returnNewSize(const QSizeF &size, int width);
    // The size fitted into a square of side `length` (the longer side becomes it):
    static QSizeF returnNewSizeWithWidth(const QSizeF &size, int length);

    // The image redrawn to `size` pixels, its point size being `size` over the
    // main screen's whole backing scale; at its own point size when a side is
    // not positive; none for a null image and for a size that has no whole
    // number of pixels (no picture that large can be made). The given image
    // is left as it is.
    static std::optional<QImage> imageWithImage(const QImage &image, const QSizeF &size);
    // A new image of the destination's size with the source part of the image
    // drawn into the destination. Both rectangles are in points measured from
    // the bottom-left corner, as the callers' geometry describes pictures.
    static QImage cropImage(const QImage &image, const QRectF &source, const QRectF &destination);
    // The image turned counter-clockwise about its centre onto a new canvas:
    // sides exchanged at +-90 and +-270, kept at +-180, otherwise a square of
    // the longer side plus 20.
    static QImage rotateImage(const QImage &image, float degrees);
    // Paints the colour over the image's opaque pixels, in place; an invalid
    // colour leaves it untouched. Answers the same image.
    static QImage &imageTintedWithColor(QImage &image, const QColor &color);
    // Appends a rotation about the point to the transform; answers it.
    static QTransform &transformRotatingAroundPoint(const QPointF &point, double degrees, QTransform &transform);
    // Whether the retina copy <name>@2x.<ext> of an original <name>o.<ext>
    // lies beside it.
    static bool isThere2xImage(const QString &originalPath);
    // Whether site publishing uploads this file of a page's asset folder.
    static bool shouldUploadThisImage(const QString &path);

    // --- Shape outlines ----------------------------------------------------
    // A new closed outline of the named shape in a 100 x 100 box, y growing
    // downwards; the empty path for an unknown name.
    static QPainterPath grabShapeBezierPath(const QString &shapeName);

    // --- Texts and file names ------------------------------------------------
    // The first n characters when 0 <= n < length, else the whole text.
    static QString quibSubstringToIndex(const QString &text, int n);
    // The characters from n on when 0 <= n < length, else "".
    static QString quibSubstringFromIndex(const QString &text, int n);
    // A name from elsewhere may become part of a path only when it is a plain
    // file name: not empty, no separator, not "." or "..", no NUL.
    static bool isPlainFileName(const QString &name);
    // A file name made from a title by the edition's rule (never holds a path
    // separator, never "." or "..").
    static QString generateNewFileName(const QString &title);
    // The values' own ordering by a key (a member pointer or a function of the
    // element); a new list, stable, ascending or descending.
    template <typename T, typename Key>
    static QList<T> sortArray(QList<T> array, Key key, bool ascending);
    // UTF-8 text of the application resource "name.type"; none when missing,
    // not UTF-8, or the name is not a plain file name.
    static std::optional<QString> readBundleFile(const QString &name, const QString &type);
    // Writes the time of day, "HH:mm:ss", to the log.
    static void printCurrentTime();

    // --- Page-file markers ----------------------------------------------------
    // Page files are read and written whole in the page text encoding
    // (PageTextCodec); lines are those of PageMarkers. A file that cannot be
    // read reads as no text: readers give their defaults.

    // The whole text; none when unreadable.
    static std::optional<QString> grabSourceCode(const QString &path);
    // The value of the last head line carrying the marker: the character set
    // ("UTF-8" when absent), the keywords and the description ("").
    static QString grabEncodingType(const QString &path);
    static QString grabMetaKeywords(const QString &path);
    static QString grabMetaDescription(const QString &path);
    // The lines of custom header code after its count comment, joined with
    // "\n"; "" when absent or counted below 1.
    static QString grabCustomHeaderCode(const QString &path);
    // The publish extension between its markers; "" when they are missing or
    // out of order.
    static QString grabPublishExt(const QString &path);
    // Whether the file mentions "bootstrap.min.css".
    static bool isBootStrapBeingUsed(const QString &path);
    // 1 when the file holds the marker anywhere, else 0.
    static int grabBaseTemplateStatusFlag(const QString &path);
    static int grabInheritMetadataFlag(const QString &path);
    static int grabInheritCustomHeadercodeFlag(const QString &path);
    static int grabDuplicateBaseTemplateStatusFlag(const QString &path);
    static int grabRotateCanvas90Flag(const QString &path);

    // Writers rewrite the file atomically and answer whether it was written;
    // a file that cannot be read is left alone (false).
    // Replaces the last line that begins with the title marker, else appends one.
    static bool applyPageTitle(const QString &path, const QString &title);
    // Replaces every line holding the publish-extension marker; adds none.
    static bool applyPublishingExt(const QString &path, const QString &extension);
    // Flag 1 appends the marker on a line of its own (even when present);
    // any other flag removes every occurrence.
    static bool applyBaseTemplate(const QString &path, int flag);
    static bool applyInheritMetadata(const QString &path, int flag);
    static bool applyInheritCustomHeaderCode(const QString &path, int flag);
    static bool applyDuplicateBaseTemplateFlag(const QString &path, int flag);
    // The old text, a blank line and the text.
    static bool appendStringToFile(const QString &path, const QString &text);

    // On page text in memory.
    // The title between the title markers ("(null)" counts as none), else
    // an older page's title comment on its first line; "" while the edition
    // keeps no page titles.
    static QString grabPageTitle(const QString &pageText);
    // The named-field block of a key and its markers.
    static QString generateStartString(const QString &key);
    static QString generateEndString(const QString &key);
    static QString generateFullString(const QString &value, const QString &key);
    // The text between the first start marker and the first end marker; ""
    // when either is missing or the end comes before the start's end.
    static QString grabMiddleString(const QString &start, const QString &end, const QString &text);

    // --- File and folder sizes -------------------------------------------------
    // 0 when nothing is there.
    static qint64 grabFileSize(const QString &path);
    // That size as a byte count text.
    static QString grabFileSizeStr(const QString &path);
    // A byte count as the file-style text shown for sizes ("0 bytes", "1.5 MB").
    static QString byteCountText(quint64 bytes);
    // The sum of the sizes of the folder's immediate entries (a sub-folder
    // counts with its own entry size, not its contents).
    static quint64 sizeOfFolder(const QString &folderPath);

    // --- Folder scan and photo copy (gallery and catalogue editions) --------
    // Both run on a thread started for the job and report to the progress
    // window; `finished` is called on the main thread once the results are in
    // gScannedMediaFiles. Call them on the main thread.

    // Empties gScannedMediaFiles now, then fills it with the folders, pictures
    // or videos below the folder (by the edition's gallery mode); `finished`
    // gets the number of entries walked.
    static void countNumberOfFiles(const QUrl &folder, std::function<void(int entries)> finished);
    // Copies every scanned file into galleryFolder/gDefaultPageBaseName under
    // numbered names, replacing earlier copies, and sets the records'
    // updatedFilePath. A copy that cannot be written stops the copying:
    // `finished` gets its path (empty when every copy was written).
    static void duplicatePhotoRepository(const QString &galleryFolder,
                                         std::function<void(const QString &unwritten)> finished);

    // --- Progress window -------------------------------------------------------
    // Safe from any thread: calls made elsewhere are queued to the main thread.
    static void showProgressIndicator();
    // Shows done of total and the text; the window goes away at done == total.
    static void updateProgressBar(int done, int total, const QString &text);
    static void dismissProgressIndicator();
    // The progress window being shown, none when none is: one for the whole
    // run, as long jobs show one at a time.
    static ProgressIndicatorWindowController *progressIndicatorController();

    // --- Start-up ----------------------------------------------------------------
    // User defaults the launch fills in where the user has set nothing.
    static inline const QString kMaxImageSizeKey = QStringLiteral("PobbleMaxImageSize");
    static inline const QString kImageTypeKey = QStringLiteral("PobbleImageType");
    static inline const QString kSetRetinaFlagKey = QStringLiteral("PobbleSetRetinaFlag");
    static inline const QString kRetinaFlagKey = QStringLiteral("PobbleRetinaFlag");
    static inline const QString kReceivedPagesFolderName = QStringLiteral("0000Received_Pages");
    static inline const QString kTempSaveFolderName = QStringLiteral("tempSave000000");
    static inline const QString kStoreChannel = QStringLiteral("AppStore");
    static inline const QString kDirectDownloadChannel = QStringLiteral("AdHoc");

    // The open font drawn for every family this machine lacks
    // (scripts/setup installs it), so that results do not depend on what else
    // is installed.
    static constexpr QLatin1String kFallbackFontFamily{"DejaVu Sans"};

    // The one-time set-up of a launch, before any window exists: bundle
    // fonts, the edition, image defaults, default palettes, build channel,
    // this run's private working folder, print constants and the zoom list.
    // A working folder that cannot be made is reported once, as an alert.
    static void initializeData(const BundleInfo &bundle);
    // Registers every font file of the resources' "fonts" folder for this
    // process, and stands installed open fonts in for the families the
    // editions name that no free system carries; the names stay in elements
    // and files. Fonts that do not load are skipped. Answers the families
    // that were added.
    static QStringList loadCustomFont();
    // Lets go of this run's working folder: its lock is released, so the
    // next launch removes it.
    static void releaseWorkingFolder();
    // Removes the received-pages folder of the working folder with all it
    // holds and makes it again, empty (the launch does, once).
    static void clearReceivedPagesFolder();
    // The folder under which every run keeps its own working folder.
    static QString workingFolderBase();
    // The zoom steps of the canvas, smallest first.
    static QStringList zoomFactorLabels();

    // --- Web fonts and default palettes ---------------------------------------
    // The default text-box palette from the edition's palette lists and the
    // shape palette, which every edition shares.
    static void buildDefaultPalettes();
    // Rebuilds the web-font catalogue, nothing marked used.
    static void prepCustomFont();
    // A palette shape sized by its kind ("large", "rectangle", "long", "line";
    // any other kind is a flat bar).
    static ShapeSelectionView createDefaultShape(const QString &kind, const QString &fillHex, int cornerRadius);
    // The seven shapes of one colour, in palette order.
    static QList<ShapeSelectionView> createBatchOfShapes(const QString &fillHex);
    // A palette text box.
    static ShapeSelectionView createDefaultTextView(const QString &fillHex, const QString &textHex,
                                                    const std::optional<QFont> &font, const QString &text);

    // --- Page document packages ----------------------------------------------
    // Both replace the package only once the new one is complete; a failure
    // leaves the old package as it was.

    // Packs the page whose page file is given (its extension is ignored) into
    // the package, in the responsive layout when gResponsiveLayoutMode is on,
    // else in the absolute layout.
    static OperationResult zipDoc(const QString &packagePath, const QString &pageFilePath);
    // Packs the page at the base path into the package in the absolute layout,
    // whatever the edition.
    static OperationResult packageDocument(const QString &pageBasePath, const QString &packagePath);

    // --- Page and site migration ---------------------------------------------
    // These bring page documents into the unpacked layout of a work folder.
    // Each answers "" on failure and, when asked, the reason in error; a
    // failure moves nothing away for good (see FileMoves) and never replaces
    // another page's files.

    // Unpacks the package into the unpack folder U (W/n) and places the page
    // in U's parent W under the package's base name, followed by 4, 5, ...
    // while W holds a page file, thumbnail or asset folder of that name.
    // Answers W/<name>@2x.png when it exists, else W/<name>.png. In the
    // responsive layout the package is unpacked into W and answers
    // W/<base name>@2x.png.
    static QString migrateWebsitePage(const QString &packagePath, const QString &unpackFolder, QString *error = nullptr);
    // Makes the package a page being made in the emptied "baseTemplateTemp"
    // folder; answers its page file, with the given extension.
    static QString prepTempDocPath(const QString &packagePath, const QString &pageFileExtension,
                                   QString *error = nullptr);
    // Renames the unpacked page of the page file to the new name's base name
    // in its folder: page file (keeping its extension), thumbnails, asset
    // folder (less its "full.css") and, in the responsive layout, the design
    // form and fragment files inside it. Answers the new page file; the page
    // file itself when the name does not change. A name that is taken by
    // another page, or is no plain file name, is refused.
    static QString prepAndRenameDoc(const QString &pageFilePath, const QString &newPageFileName,
                                    QString *error = nullptr);
    // Unpacks the package into the emptied "tempFiles" folder and answers
    // the name of its page file (".html" or ".php"), after making the inner
    // names of that copy match the package's own name; the package itself
    // is never written. "" when there is none.
    static QString isThereAPageWithTheSameFileNameInWebsite(const QString &packagePath, QString *error = nullptr);
    // Unpacks a responsive package, its inner names matching its own, into
    // the site folder (in place) or into a new received-pages folder;
    // answers the page file.
    static QString migrateInputFileAndReturnPagePath(const QString &packagePath, bool inPlace,
                                                     const QString &siteFolderPath, QString *error = nullptr);
    // The same in place; answers the page's double-size thumbnail.
    static QString migrateInputFileAndReturnImagePath(const QString &packagePath, const QString &siteFolderPath,
                                                      QString *error = nullptr);
    // A received-pages folder named after the present time ("MMddyyHHmmss"),
    // with a suffix while a folder of that name exists; nothing is made.
    // "" without a working folder.
    static QString generateUnzipPath();

    // --- Old profile pages ------------------------------------------------------
    // Old profile pages carry their profile as value lines at their start,
    // from a first line "<!--" to the first "-->".
    static bool oldVrelprofileFlag(const QString &pageText);
    // Lines 1 to 8 of the block (blank lines skipped): first name, last name,
    // chart number, age, gender flag (a number), birth date, phone number,
    // e-mail; missing values and "(null)" read as "".
    static Person grabOldVrelprofileData(const QString &pageText);
    // The profile as named-field blocks, each after two line breaks, with a
    // note of the age and birth date dated today ("MMM dd yyyy").
    static QString convertVrelprofileDataToNew(const Person &person);
    // "First Last", and the chart number after a blank when there is one.
    static QString grabPageTitleFromVrelprofile(const Person &person);
    // Rewrites the page file without the block; false when it could not be
    // read or written, or holds no block end.
    static bool removeOldVrelprofileStringFromFile(const QString &pageFilePath);

    // --- Network ---------------------------------------------------------------
    // Whether the network is reachable without setting up a connection first;
    // false when that cannot be told.
    static bool isInternetConnection();
};

template <typename T, typename Key>
QList<T> DataCentre::sortArray(QList<T> array, Key key, bool ascending)
{
    std::stable_sort(array.begin(), array.end(), [&](const T &a, const T &b) {
        return ascending ? std::invoke(key, a) < std::invoke(key, b) : std::invoke(key, b) < std::invoke(key, a);
    });
    return array;
}
