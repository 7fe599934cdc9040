#pragma once

#include "GeneratedPage.h"
#include "GenerationOptions.h"

#include "platform/OperationResult.h"

#include <QString>
#include <QStringList>

class PagePackingQueue;
struct PageLocation;
class SKTDocument;

// Saving a page. Its design form is generated (CodeGenerationServices:
// prepared, generated, then the files the page wants written) and
// compared with the page file on disk; the page is written only when the
// text differs, the package is another one, or changes are counted
// (documentChangedCounter): thumbnails, page file, style file, then the
// page's folder packed into the package. The responsive editions keep the
// published page as the page file and the design form among the assets;
// the design form is compared with the latter (PageFiles::storedDesignForm),
// the file it is read from.
//
// Every step is checked. A step that fails ends the save with a message
// naming the file and the reason; the package stays as it was (it is
// replaced whole, only at the end), the document keeps its package address,
// its count of changes and its edited mark. Every file is written whole or
// not at all.
class PageSaving {
public:
    // A page file kept in the package is ASCII when it can be, else UTF-16;
    // a copy that leaves the machine (an upload, a preview) is in the page's
    // upload encoding.
    enum class Encoding { Package, Upload };

    explicit PageSaving(SKTDocument &document);
    // Hands the last generated page back to the generator.
    ~PageSaving();
    PageSaving(const PageSaving &) = delete;
    PageSaving &operator=(const PageSaving &) = delete;

    // The page's own elements, their cells, slides and pictures, named after
    // the page's old name (generation stores it in some), take its new one,
    // as reading the renamed page names them; base template elements keep
    // theirs.
    static void renameTemplates(SKTDocument &document, const QString &from, const QString &to);
    // The template of the page's elements without one of their own: the
    // main template, else the page as reading it back names its elements,
    // after its package (a page opened by itself may have been given
    // another name for its work folder), or after itself while it has none.
    static QString ownElementsTemplateName(const SKTDocument &document);

    // The whole save into the package at the path, in the design form
    // (publish false). Unless it fails, the page is marked unedited,
    // whether or not anything was written. Given a packing queue, the
    // thumbnails and the package are written by it; its failures are the
    // save's.
    OperationResult saveThisPage(const QString &packagePath, bool publish, PagePackingQueue *packing = nullptr);
    // Generates the page (images written when changes are counted) and
    // answers whether it equals the stored file of that form (the page file
    // for the published form); when it does not, generates
    // again writing the images. An unreadable page file differs.
    bool compareSource(bool publish);
    bool compareSource(GenerationOptions::Purpose purpose);

    // The writing steps, also used on their own by previews, publishing and
    // the settings windows.
    OperationResult savePagePreparation();
    OperationResult savePageFile(bool publish);
    OperationResult savePageFile(GenerationOptions::Purpose purpose, Encoding encoding);
    // Writes the generated text as the page file in the encoding. Counts one
    // change; an empty text fails.
    OperationResult directlySavePageFile(const QString &pageText, Encoding encoding);
    // The separate style file of the editions that have one.
    OperationResult saveCSSFile();
    // Empties the run's save folder (gTempSaveFolderPath), which lies inside
    // the working folder; nothing outside it is touched.
    OperationResult clearTempFolder();
    // Names the page, makes its asset folder, lets the images be written
    // and writes the page file of the form asked for.
    OperationResult prepForPresentation(bool publish);
    // The same for the published form that leaves the machine: for
    // publishing, or a preview (which may link local framework copies).
    OperationResult prepForUpload(GenerationOptions::Purpose purpose);

    // The published form of the page, in its upload encoding, at the path;
    // a form page's with the placeholder of its mail password.
    OperationResult exportPublishVersion(const QString &path);
    // The published form as "tempFiles/<pageName>.<pageFileExtension>" of
    // the working folder.
    OperationResult generatePublishVersion();

    // Whether the file holds the text (read as page files are read).
    static bool areFileContentsTheSame(const QString &text, const QString &path);

private:
    // Whether a changed page is written into the package: one whose page
    // file was cut short is kept as it is while the page is not edited, and
    // else replaced only when the user agrees.
    enum class CutPackage { Replace, Keep, Declined };
    CutPackage replacingCutPackage(const QString &packagePath) const;
    // One alert naming the files the written page names but its folder
    // lacks: pictures that came back without their bytes.
    void reportMissingPictures() const;
    OperationResult savePackage(const QString &packagePath, bool publish, PagePackingQueue *packing);
    OperationResult writePackage(const QString &packagePath, PagePackingQueue *packing);
    static QStringList workEntries(const PageLocation &location, const QString &packageName);
    OperationResult prepareWorkFolder(const QString &packagePath);
    // The page file, the responsive page's published form and the style file.
    OperationResult writePageFiles();
    OperationResult renameToPackage(const QString &packagePath);
    static GenerationOptions::Purpose purposeOf(bool publish);
    OperationResult prepForPresentation(GenerationOptions::Purpose purpose, Encoding encoding);
    void generate(GenerationOptions::Purpose purpose, bool imagesChanged);
    // Fails when the last generation left no text.
    OperationResult generatedText() const;

    SKTDocument &document_;
    GeneratedPage generated_;
};
