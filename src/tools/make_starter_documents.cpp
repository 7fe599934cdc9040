// Writes every edition's starter documents and blank pages into the
// resources: empty pages written by the page generator and packed as the
// application packs pages; the template chooser's designed pages and the
// web-site designer's site templates besides. Run at build time, so that
// the bundle needs no page documents from elsewhere; a document already
// there is kept (a page package only while it holds its own page file
// alone), except the designed pages and the pages that carry a print
// template, which follow the tool.
//
//   make_starter_documents RESOURCES_FOLDER

#include "canvas/factories/PageFactoryCanvas.h"
#include "canvas/factories/SectionEngine.h"
#include "canvas/factories/SectionFactory.h"
#include "codegen/PageGenerator.h"
#include "document/PageSnapshot.h"
#include "document/SKTDocument.h"
#include "document/SectionCells.h"
#include "document/SiteFolder.h"
#include "document/TextTypes.h"
#include "editions/EditionSettings.h"
#include "editions/EditionSetup.h"
#include "editions/EditionTable.h"
#include "editions/RuntimeState.h"
#include "model/datacentre/DataCentre.h"
#include "model/datacentre/PageTextCodec.h"
#include "model/datacentre/WorkFolders.h"
#include "model/kinds/SKTTable.h"
#include "model/kinds/SKTText.h"
#include "model/records/myTextView.h"
#include "platform/AtomicFile.h"
#include "platform/BundleInfo.h"
#include "platform/PackageArchive.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <array>
#include <optional>

namespace {

// The documents every edition opens from its templates folder.
QStringList documentsOfEdition()
{
    QStringList paths = gStarterDocuments;
    paths << QStringLiteral("blank/Blank.%1").arg(gDocumentExtension) << QStringLiteral("blank/Blank.vorezevu")
          << QStringLiteral("GettingStarted.%1").arg(gDocumentExtension)
          << QStringLiteral("forms/Blank.") + QLatin1String(PackageArchive::formPageExtension)
          << QStringLiteral("headerAndFooters/") + SiteFolder::kSharedHeaderName
          << QStringLiteral("headerAndFooters/") + SiteFolder::kSharedFooterName;
    if (!gSampleDocumentName.isEmpty())
        paths << gSampleDocumentName;
    paths.removeDuplicates();
    return paths;
}

// A designed page: a coloured band with the page's heading over a lighter
// panel. None for the empty pages.
struct Design {
    const char *heading;
    QColor band;
};

// The chooser's pages of each edition that has designed templates, by
// templates folder: path inside it, heading and colour.
struct DesignedPage {
    const char *templatesFolder;
    const char *path;
    Design design;
};

const DesignedPage kDesignedPages[] = {
    {"templates", "business/Consulting.vorezevu", {"Consulting", QColor(0x1f, 0x3a, 0x5f)}},
    {"templates", "business/Finance.vorezevu", {"Finance", QColor(0x2e, 0x6b, 0x3a)}},
    {"templates", "business/Agency.vorezevu", {"Agency", QColor(0x5a, 0x2d, 0x82)}},
    {"templates", "classic/Elegant.vorezevu", {"Elegant", QColor(0x6b, 0x4f, 0x2a)}},
    {"templates", "classic/Journal.vorezevu", {"Journal", QColor(0x40, 0x40, 0x40)}},
    {"templates", "quibnation/Studio.vorezevu", {"Studio", QColor(0xc0, 0x39, 0x2b)}},
    {"templates", "quibnation/Portfolio.vorezevu", {"Portfolio", QColor(0x16, 0xa0, 0x85)}},
    {"templates", "forms/Contact.calvent", {"Contact Us", QColor(0x29, 0x80, 0xb9)}},
    {"templates", "forms/Survey.calvent", {"Survey", QColor(0xd3, 0x54, 0x00)}},
    {"templates", "mobile/Phone.vorezevu", {"Phone", QColor(0x8e, 0x44, 0xad)}},
    {"templates", "mobile/Tablet.vorezevu", {"Tablet", QColor(0x27, 0xae, 0x60)}},
    {"templates", "modern/Minimal.vorezevu", {"Minimal", QColor(0x2c, 0x3e, 0x50)}},
    {"templates", "modern/Bold.vorezevu", {"Bold", QColor(0xe6, 0x7e, 0x22)}},
    {"templates", "modern/Gradient.vorezevu", {"Gradient", QColor(0x9b, 0x59, 0xb6)}},
    {"templates", "widgets/Clock.vorezevu", {"Clock", QColor(0x34, 0x49, 0x5e)}},
    {"templates", "widgets/Gallery.vorezevu", {"Gallery", QColor(0x1a, 0xbc, 0x9c)}},
    {"responsive_page_templates", "templates/Landing.zvp", {"Landing", QColor(0x2c, 0x3e, 0x50)}},
    {"responsive_page_templates", "templates/Showcase.zvp", {"Showcase", QColor(0xc0, 0x39, 0x2b)}},
};

// The web-site designer's site templates: folder, title, description and
// its pages (each a designed page of the folder's colour).
struct SiteTemplate {
    const char *folder;
    const char *title;
    const char *description;
    QColor band;
    std::array<const char *, 3> pages;
};

const SiteTemplate kSiteTemplates[] = {
    {"Bakery", "Bakery", "A warm site for a shop: home, menu and contact pages.", QColor(0x8b, 0x5a, 0x2b),
     {"Home", "Menu", "Contact"}},
    {"Photographer", "Photographer", "A dark portfolio with a gallery and an about page.", QColor(0x22, 0x22, 0x22),
     {"Home", "Gallery", "About"}},
};
constexpr char kSiteTemplatesFolder[] = "templates";

// A text box of the page as the text-box factory leaves one; shapes are
// text boxes with a fill.
std::shared_ptr<SKTText> textBox(const QString &page, const QRectF &bounds, const QString &text, const QColor &fill)
{
    QVariantMap properties{
        {QStringLiteral("bounds"), QStringLiteral("{{%1, %2}, {%3, %4}}")
                                       .arg(bounds.x())
                                       .arg(bounds.y())
                                       .arg(bounds.width())
                                       .arg(bounds.height())},
        {QStringLiteral("textString"), text},
        {QStringLiteral("fontFamily"), QStringLiteral("Helvetica Neue")},
        {QStringLiteral("fontSize"), QStringLiteral("36")},
        {QStringLiteral("opacity"), QStringLiteral("1")},
        {QStringLiteral("lineSpacing"), QStringLiteral("0")},
        {QStringLiteral("textType"), QString(TextTypes::Text)},
        {QStringLiteral("templateName"), page},
        {QStringLiteral("textHexColorString"), QStringLiteral("FFFFFF")},
    };
    if (fill.isValid()) {
        properties.insert(QStringLiteral("backgroundHexColorString"), fill.name().mid(1).toUpper());
        properties.insert(QStringLiteral("backgroundOpacity"), QStringLiteral("1"));
    }
    std::shared_ptr<SKTText> box = SKTText::initWithProperties(properties);
    if (fill.isValid()) {
        box->setDrawingFill(true);
        box->setFillColor(fill);
    }
    return box;
}

void design(SKTDocument &document, const Design &look)
{
    const QString page = document.location().pageName;
    const double width = gCanvasDefaultWidth > 0 ? gCanvasDefaultWidth : 1000;
    // The first element is the front one.
    document.insertGraphic(textBox(page, QRectF(40, 50, width - 80, 60), QString::fromUtf8(look.heading), QColor()), 0);
    document.insertGraphic(textBox(page, QRectF(40, 200, width - 80, 400), QStringLiteral(" "), look.band.lighter(180)),
                           1);
    document.insertGraphic(textBox(page, QRectF(0, 0, width, 160), QStringLiteral(" "), look.band), 2);
}

// The sections of a page being designed: numbered one after another, and
// nothing else on the page moves for a new one.
class DesignSections : public SectionEngine {
public:
    explicit DesignSections(const SKTDocument &page) : page_(page) {}

    int findNextSectionNumber() const override
    {
        int highest = 0;
        for (const SKTDocument::GraphicPtr &graphic : page_.graphics())
            highest = std::max(highest, graphic->sectionNumber());
        return highest + 1;
    }

private:
    const SKTDocument &page_;
};

// The page being designed, as the section factory adds to it.
class DesignCanvas : public PageFactoryCanvas {
public:
    explicit DesignCanvas(SKTDocument &page) : PageFactoryCanvas(page), sections_(page) {}

    SectionEngine &sections() override { return sections_; }

private:
    DesignSections sections_;
};

// A one-column section at the height, filled with the colour when given, and
// a text box in its cell: inset by the gap, at most as high as given.
void sectionWithTextBox(SKTDocument &document, double y, const QColor &fill, const QString &text,
                        const QColor &textFill, double textHeight)
{
    constexpr double kGap = 10;
    DesignCanvas canvas(document);
    SKTTable *section = SectionFactory(canvas).addSection({QStringLiteral("12")}, 1, QPointF(0, y));
    if (!section)
        return;
    // Without a window no group is handed out, and a section keeps the group
    // it is read with: each needs its own, or the handle bars the editor
    // gives the sections would all follow one of them.
    section->setGroupNumber(document.findNextGroupNumber());
    if (fill.isValid()) {
        // A table takes its colour from its first cell when it is read.
        const QString hex = fill.name().mid(1).toUpper();
        for (const myTextViewPointer &cell : section->cellHelperArray()) {
            cell->setColorString(hex);
            cell->setBackgroundHexColorString(hex);
        }
        section->setBackgroundHexColorString(hex);
        section->setFillColor(fill);
        section->setDrawingFill(true);
    }
    const QPointF inside = section->bounds().center();
    const QRectF cell = SectionCells::grabOverLappingSectionCell(document, inside);
    const QRectF bounds(cell.x() + kGap, cell.y() + kGap, cell.width() - 2 * kGap,
                        std::min(textHeight, cell.height() - 2 * kGap));
    std::shared_ptr<SKTText> box = textBox(document.location().pageName, bounds, text, textFill);
    box->setSectionNumber(section->sectionNumber());
    box->setSectionRowSpot(0);
    box->setSectionColumnSpot(0);
    document.insertGraphic(box, 0);
}

// The designed page of the responsive layout, where the published page
// takes only what lies in the cells of sections: a section of the band's
// colour holding the heading over one holding the panel.
void responsiveDesign(SKTDocument &document, const Design &look)
{
    constexpr double kSectionGap = 50;
    const double panelTop = gSectionHeight + kSectionGap;
    sectionWithTextBox(document, 0, look.band, QString::fromUtf8(look.heading), QColor(), 60);
    sectionWithTextBox(document, panelTop, QColor(), QStringLiteral(" "), look.band.lighter(180), gSectionHeight);
}

// The print template the edition's pages start with. A page that carries
// none is read with the edition's default; where the template pop-up does
// not list that one (the greeting cards' letter page), the pages carry the
// pop-up's first instead, the one it shows, so that they print as it says.
LabelTemplatePointer startingTemplate()
{
    if (!gPagesCarryLabelTemplate || !gDefaultLabelTemplateHelper || gPrintTemplateList.isEmpty())
        return nullptr;
    const QString usual = gDefaultLabelTemplateHelper->templateDescription;
    const bool listed = std::any_of(gPrintTemplateList.cbegin(), gPrintTemplateList.cend(),
                                    [&usual](const LabelTemplatePointer &t) { return t->templateDescription == usual; });
    return listed ? nullptr : gPrintTemplateList.first();
}

// A page of the running edition packed at the target, designed when asked.
bool writePage(const QString &target, const QDir &scratch, const std::optional<Design> &look = std::nullopt)
{
    const QFileInfo info(target);
    const QString name = info.completeBaseName();
    const bool form = info.suffix() == QLatin1String(PackageArchive::formPageExtension);
    SKTDocument document;
    document.location().pageName = name;
    if (const LabelTemplatePointer printTemplate = startingTemplate()) {
        document.pageSettings().labelTemplateHelper = printTemplate;
        document.pageSettings().labelSheetName = printTemplate->templateDescription;
    }
    if (look && gResponsiveLayoutMode)
        responsiveDesign(document, *look);
    else if (look)
        design(document, *look);
    if (form)
        document.location().pageFileType = QString::fromLatin1(PackageArchive::formPageExtension);
    PageGenerator generator;
    const GenerationOptions options{name};
    generator.prepare(document, options);
    const QString page = generator.generate(document, options).pageText;
    // Each page is packed from a folder of its own: the packer takes every
    // page file of the name, and one written before under the same name
    // (an HTML page beside a form page) would go into this package too.
    QTemporaryDir own(scratch.filePath(QStringLiteral("page-XXXXXX")));
    const QString base = QDir(own.path()).filePath(name);
    if (!own.isValid() || !QDir(own.path()).mkpath(name))
        return false;
    const QImage thumbnail = PageSnapshot::render(document, QSize(200, 150));
    const bool written = AtomicFile::write(base + (form ? QStringLiteral(".php") : QStringLiteral(".html")),
                                           PageTextCodec::encode(page)) &&
                         thumbnail.save(base + QStringLiteral(".png")) &&
                         thumbnail.save(base + QStringLiteral("@2x.png"));
    if (!written || !QDir().mkpath(info.path()))
        return false;
    const OperationResult packed = gResponsiveLayoutMode ? PackageArchive::zipDocument_mailchimp(base, target)
                                                         : PackageArchive::zipDocument(base, target);
    return packed.succeeded();
}

bool writeText(const QString &path, const QString &text) { return AtomicFile::write(path, text.toLatin1()).succeeded(); }

// The page the mail account's test message sends.
constexpr char kTestEmailPath[] = "test/testemail.html";
constexpr char kTestEmailPage[] =
    "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Test email</title></head>\n"
    "<body style=\"font-family: sans-serif\"><h1>It works</h1>\n"
    "<p>This test message was sent with your mail settings. You can now send your pages as e-mail.</p>\n"
    "</body></html>\n";

bool writeTestEmail(const QString &path)
{
    return QDir().mkpath(QFileInfo(path).path()) && writeText(path, QLatin1String(kTestEmailPage));
}

// Writes the target; answers the number of failures.
int writeAgain(const QString &target, const std::function<bool()> &write)
{
    if (write())
        return 0;
    std::fprintf(stderr, "make_starter_documents: cannot write %s\n", qPrintable(target));
    return 1;
}

// Whether the package holds only the page file of its own kind and name;
// those written before each page had a folder of its own may hold another.
bool holdsOnlyItsPage(const QString &package)
{
    const QFileInfo info(package);
    QTemporaryDir unpacked;
    if (!unpacked.isValid() || !PackageArchive::unzipDocument(package, unpacked.path()))
        return false;
    const bool form = info.suffix() == QLatin1String(PackageArchive::formPageExtension);
    const QString pageFile = info.completeBaseName() + (form ? QStringLiteral(".php") : QStringLiteral(".html"));
    return QDir(unpacked.path()).entryList({QStringLiteral("*.html"), QStringLiteral("*.php")}, QDir::Files)
           == QStringList{pageFile};
}

// Writes what is missing; answers the number of failures.
int writeMissing(const QString &target, const std::function<bool()> &write)
{
    return QFileInfo::exists(target) ? 0 : writeAgain(target, write);
}

// Writes a page package that is missing or holds another page's file;
// answers the number of failures.
int writeMissingPage(const QString &target, const std::function<bool()> &write)
{
    return QFileInfo::exists(target) && holdsOnlyItsPage(target) ? 0 : writeAgain(target, write);
}

int writeDesignedPages(const QDir &templates, const QDir &scratch)
{
    int failures = 0;
    for (const DesignedPage &page : kDesignedPages) {
        if (gTemplatesFolderName != QLatin1String(page.templatesFolder))
            continue;
        // The tool's own designs: written again, so a page follows the tool.
        const QString target = templates.filePath(QString::fromLatin1(page.path));
        failures += writeAgain(target, [&] { return writePage(target, scratch, page.design); });
    }
    return failures;
}

int writeSiteTemplates(const QDir &templates, const QDir &scratch)
{
    if (gTemplatesFolderName != QLatin1String(kSiteTemplatesFolder))
        return 0;
    int failures = 0;
    const QDir store(templates.filePath(QStringLiteral("websiteLevel")));
    for (const SiteTemplate &site : kSiteTemplates) {
        const QDir folder(store.filePath(QString::fromLatin1(site.folder)));
        for (const char *page : site.pages) {
            const QString target = folder.filePath(QStringLiteral("%1.%2").arg(QLatin1String(page), gDocumentExtension));
            failures += writeMissingPage(target, [&] { return writePage(target, scratch, Design{page, site.band}); });
        }
        const QString siteFile = folder.filePath(WorkFolders::kSiteFileName);
        failures += writeMissing(siteFile, [&] {
            return writeText(siteFile, QStringLiteral("##WEBSITE_TITLE_START##%1##WEBSITE_TITLE_END##\n"
                                                      "##WEBSITE_DESCRIPTION_START##%2##WEBSITE_DESCRIPTION_END##\n")
                                           .arg(QLatin1String(site.title), QLatin1String(site.description)));
        });
    }
    return failures;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_starter_documents RESOURCES_FOLDER\n");
        return 2;
    }
    const QDir resources(QString::fromLocal8Bit(argv[1]));
    QTemporaryDir work;
    int failures = 0;
    for (int row = EditionTable::kFirstRow; row < EditionTable::kDefaultRow; ++row) {
        resetEditionSettings();
        resetRuntimeState();
        BundleInfo bundle;
        bundle.displayName = QString::fromLatin1(EditionTable::row(row).title);
        EditionSetup::runAppSpecificSetups(bundle);
        gWorkingFolderPath = work.path();
        gReceivedPagesFolderName = DataCentre::kReceivedPagesFolderName;
        const QDir templates(resources.filePath(gTemplatesFolderName));
        const QDir scratch(work.path());
        // Pages that carry a template follow the tool, as the designed ones
        // do: one written before they carried it is written again.
        const bool followTool = startingTemplate() != nullptr;
        for (const QString &path : documentsOfEdition()) {
            const QString target = templates.filePath(path);
            const auto write = [&] { return writePage(target, scratch); };
            failures += followTool ? writeAgain(target, write) : writeMissingPage(target, write);
        }
        failures += writeDesignedPages(templates, scratch);
        failures += writeSiteTemplates(templates, scratch);
        const QString testEmail = templates.filePath(QLatin1String(kTestEmailPath));
        failures += writeMissing(testEmail, [&] { return writeTestEmail(testEmail); });
    }
    return failures == 0 ? 0 : 1;
}
