#include "ScriptedPageTest.h"

#include "app/PageScriptingBus.h"
#include "app/SiteOpening.h"
#include "codegen/core/StackingOrder.h"
#include "document/SKTDocument.h"
#include "document/TextTypes.h"
#include "editions/EditionSettings.h"
#include "editions/ShapeSelectionView.h"
#include "editor/EditionToolbars.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTTable.h"
#include "model/kinds/SKTText.h"
#include "platform/HtmlEscape.h"
#include "publish/PageExporter.h"

#include "support/SiteFixture.h"
#include "support/browser/LoadedPage.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <optional>

namespace {

using browser_test::LoadedPage;

// A published page's framework links and Debian's copies of what they load
// (libjs-jquery, libjs-bootstrap). The links carry the CDN files' integrity
// hashes, which no other copy matches, so the page is pointed at Debian's.
// Each comes with what in the browser shows that the copy loaded.
struct Framework {
    const char *link;
    const char *local;
    const char *loaded;
};
const Framework kFrameworks[] = {
    {R"(<script src="https://[^"]*/jquery\.min\.js"[^>]*></script>)",
     R"(<script src="file:///usr/share/javascript/jquery/jquery.min.js"></script>)", "typeof jQuery === 'function'"},
    {R"(<link rel="stylesheet" href="https://[^"]*/bootstrap\.min\.css"[^>]*>)",
     R"(<link rel="stylesheet" href="file:///usr/share/javascript/bootstrap/css/bootstrap.min.css">)",
     "(function() { var d = document.createElement('div'); d.className = 'hidden'; document.body.appendChild(d);"
     " var hidden = getComputedStyle(d).display === 'none'; d.remove(); return hidden; })()"},
    {R"(<script src="https://[^"]*/bootstrap\.min\.js"[^>]*></script>)",
     R"(<script src="file:///usr/share/javascript/bootstrap/js/bootstrap.min.js"></script>)",
     "typeof jQuery === 'function' && typeof jQuery.fn.modal === 'function'"},
};

// The page as served, and of the frameworks those its links named.
struct Served {
    QString path;
    std::vector<const Framework *> linked;
};

// The exported page as a browser gets it, written beside it as an HTML
// file: its framework links on Debian's copies (every other address it
// names stays, for the browser to refuse), and without its PHP, which
// prints nothing for a page asked for without a form sent. None when it
// cannot be read or written.
std::optional<Served> servedPage(const QString &exported)
{
    QFile file(exported);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QString page = QString::fromUtf8(file.readAll());
    Served result;
    for (const Framework &framework : kFrameworks) {
        const QRegularExpression link(QLatin1String(framework.link));
        if (page.contains(link))
            result.linked.push_back(&framework);
        page.replace(link, QLatin1String(framework.local));
    }
    page.remove(QRegularExpression(QStringLiteral(R"(<\?php.*?\?>)"), QRegularExpression::DotMatchesEverythingOption));
    const QFileInfo source(exported);
    QFile served(source.dir().filePath(source.completeBaseName() + QStringLiteral("_served.html")));
    if (!served.open(QIODevice::WriteOnly) || served.write(page.toUtf8()) <= 0)
        return std::nullopt;
    result.path = served.fileName();
    return result;
}

// Browsers lay out in fractions of a pixel where the canvas keeps whole
// ones; a text's lines may be a little shorter in the browser's fonts.
constexpr double kSlack = 2;

// One element as the canvas shows it and as the browser lays it out.
struct Measured {
    QString selector;
    QRectF canvas;
    // What must show of it: a text's laid-out lines (at most its frame), a
    // picture's, table's or shape's whole frame.
    double contentHeight = 0;
    bool shape = false;
    QString cell;
    QRectF browser;
    // The width its column gives it in the browser.
    double columnWidth = 0;
};

std::string text(const QRectF &rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height()).toStdString();
}

// The selector of the element's box on the published page; none for what
// the published page shows of no element of its own.
std::optional<QString> selectorOf(const SKTDocument &page, const StackingOrder &stacking, const SKTGraphic &graphic)
{
    const QString prefix = QLatin1Char('.') + page.location().pageName + QLatin1Char('_');
    const int number = stacking.stackingNumber(graphic);
    if (const auto *picture = qobject_cast<const SKTImage *>(&graphic))
        return prefix + HtmlEscape::escapeCssIdentifier(picture->imageName()).value_or(QString());
    if (graphic.isSection() || graphic.textType() == SKTGraphic::HandleBarTextType)
        return std::nullopt;
    if (qobject_cast<const SKTTable *>(&graphic))
        return prefix + QStringLiteral("tableGrid%1").arg(number);
    if (graphic.textType() == TextTypes::HTMLSnippet)
        return prefix + QStringLiteral("snippet%1").arg(number);
    if (qobject_cast<const SKTText *>(&graphic))
        return prefix + QStringLiteral("text%1").arg(number);
    return std::nullopt;
}

// Every element the published page shows, with its canvas frame.
std::vector<Measured> elementsOf(const SKTDocument &page)
{
    std::vector<Measured> elements;
    const StackingOrder stacking(page);
    for (const SKTDocument::GraphicPtr &graphic : page.graphics()) {
        const std::optional<QString> selector = selectorOf(page, stacking, *graphic);
        if (!selector)
            continue;
        Measured element;
        element.selector = *selector;
        element.canvas = graphic->bounds();
        element.shape = graphic->keepsItsSizeInCell();
        element.contentHeight = qobject_cast<const SKTText *>(graphic.get()) && !element.shape
                                    ? std::min(double(graphic->textHeight()), element.canvas.height())
                                    : element.canvas.height();
        element.cell = QStringLiteral("%1/%2/%3")
                           .arg(graphic->sectionNumber())
                           .arg(graphic->sectionRowSpot())
                           .arg(graphic->sectionColumnSpot());
        elements.push_back(element);
    }
    return elements;
}

// Each responsive edition: elements made by every path the edition offers
// (its toolbar's items one after another at one insertion point, a palette
// drop, Paste and Duplicate, a script's Make) and the edition's own
// templates, exported as Export This Page writes them and loaded in the
// application's web engine at the width of the canvas, lie in the browser
// as the canvas shows them: every element shown, as high as its content on
// the canvas (a shape at its own size), on the page, in each cell in the
// canvas's order, and apart where the canvas shows them apart.
class PublishedLayout : public ScriptedPageTest, public ::testing::WithParamInterface<const char *> {
protected:
    PublishedLayout() : ScriptedPageTest(QSize(400, 200)) {}

    bool offers(const char *action) const
    {
        const EditionToolbars::Row *toolbar = EditionToolbars::rowForDisplayName(QString::fromLatin1(GetParam()));
        return toolbar && std::any_of(toolbar->items.begin(), toolbar->items.end(), [action](const auto &item) {
                   return item.action && !qstrcmp(item.action, action);
               });
    }

    // The shape palette's circle.
    static int roundShape()
    {
        const auto round = std::find_if(gDefaultShapePalette.cbegin(), gDefaultShapePalette.cend(),
                                        [](const ShapeSelectionView &entry) {
                                            return entry.cornerRadius >= 100
                                                   && entry.frame.width() == entry.frame.height();
                                        });
        return round == gDefaultShapePalette.cend() ? 0 : int(round - gDefaultShapePalette.cbegin());
    }

    static QList<SKTGraphic *> addedSince(const SKTDocument &page, const QList<SKTGraphic *> &before)
    {
        QList<SKTGraphic *> added;
        for (const SKTDocument::GraphicPtr &graphic : page.graphics())
            if (!before.contains(graphic.get()) && !graphic->isSection()
                && graphic->textType() != SKTGraphic::HandleBarTextType)
                added << graphic.get();
        return added;
    }

    // The toolbar's items, each where menu commands insert: one after
    // another they take the insertion point and what came before moves down,
    // none lying on another.
    void addFromTheToolbar(SKTWindowController *window)
    {
        SKTDocument *page = window->document();
        const QList<SKTGraphic *> before = page->graphicPointers();
        if (offers("showTextViewPopOver")) {
            ASSERT_TRUE(clickToolbarItem(window, "showTextViewPopOver") && pick(window, 0));
        }
        if (offers("showShapePopOver")) {
            ASSERT_TRUE(clickToolbarItem(window, "showShapePopOver") && pick(window, roundShape()));
        }
        if (offers("addTable")) {
            ASSERT_TRUE(clickToolbarItem(window, "addTable"));
        }
        if (offers("addNewImage")) {
            dialogs.openAnswers = {QStringList{picturePath}};
            ASSERT_TRUE(clickToolbarItem(window, "addNewImage"));
        }
        if (offers("addFormObjects")) {
            ASSERT_TRUE(clickToolbarItem(window, "addFormObjects")
                        && delegate->router().sendAction(QStringLiteral("addTextField")));
        }
        const QList<SKTGraphic *> added = addedSince(*page, before);
        ASSERT_GE(added.size(), 3);
        for (qsizetype i = 0; i < added.size(); ++i)
            for (qsizetype j = i + 1; j < added.size(); ++j)
                EXPECT_FALSE(added[i]->bounds().intersects(added[j]->bounds()))
                    << text(added[i]->bounds()) << " and " << text(added[j]->bounds());
    }

    // A palette drop below everything, then Paste (of the toolbar's circle)
    // and Duplicate (of the dropped box) at the top of the first cell, and a
    // script's text, shape and picture made there.
    void addByTheOtherPaths(SKTWindowController *window)
    {
        SKTDocument *page = window->document();
        SKTGraphicView *canvas = window->_graphicView();
        QPointF top(0, page->findMaxScreenHeight());
        SKTGraphic *circle = nullptr;
        for (const SKTDocument::GraphicPtr &graphic : page->graphics()) {
            if (graphic->isSection() || graphic->textType() == SKTGraphic::HandleBarTextType)
                continue;
            if (graphic->bounds().y() < top.y())
                top = graphic->bounds().topLeft();
            if (graphic->keepsItsSizeInCell())
                circle = graphic.get();
        }

        const QPointF below(300, page->findMaxScreenHeight() + 200);
        ASSERT_TRUE(dropTile(window, QStringLiteral("Text Box"), (below * canvas->viewScale()).toPoint()));
        SKTGraphic *dropped = page->graphicAt(0);
        if (circle) {
            const QSizeF round = circle->bounds().size();
            EXPECT_EQ(round.width(), round.height()) << "the toolbar's circle is round";
            window->manuallySelectGraphic(circle);
            canvas->setLastTouchPoint(top);
            ASSERT_TRUE(delegate->router().sendAction(QStringLiteral("copy")));
            ASSERT_TRUE(delegate->router().sendAction(QStringLiteral("paste")));
            EXPECT_EQ(page->graphicAt(0)->bounds().size(), round) << "the pasted circle is round";
            EXPECT_EQ(circle->bounds().size(), round) << "and so is the one copied";
        }
        window->manuallySelectGraphic(dropped);
        canvas->setLastTouchPoint(top);
        ASSERT_TRUE(delegate->router().sendAction(QStringLiteral("duplicate")));

        const QString at = QStringLiteral("{{%1, %2}, {%3, %4}}").arg(top.x()).arg(top.y());
        ASSERT_TRUE(script->make(QStringLiteral("textAreas"),
                                 {{"bounds", at.arg(300).arg(60)}, {"textString", "Made by a script"}}));
        ASSERT_TRUE(script->make(QStringLiteral("textAreas"), {{"bounds", at.arg(120).arg(120)},
                                                               {"textString", " "},
                                                               {"backgroundHexColorString", "3366CC"},
                                                               {"cornerRadius", "60"}}));
        ASSERT_TRUE(script->make(QStringLiteral("images"),
                                 {{"bounds", at.arg(200).arg(100)}, {"contents", SiteFixture::pngOfSize(QSize(200, 100))}}));
        // The toolbar's, the pasted and the script's circles, whatever
        // room the later ones made.
        for (const SKTDocument::GraphicPtr &graphic : page->graphics()) {
            if (graphic->keepsItsSizeInCell()) {
                EXPECT_EQ(graphic->bounds().width(), graphic->bounds().height()) << text(graphic->bounds());
            }
        }
    }

    // The page shown, saved (as the editions that hide File > Save save on
    // their own) and exported as Export This Page writes it (which not
    // every edition's menus show), measured in the browser at the width of
    // the canvas's sections.
    void exportAndCompare(SKTWindowController *window, const QString &folderName)
    {
        SKTDocument *page = window->document();
        window->_graphicView()->grab();
        bool saved = false;
        page->saveDocument([&saved](bool didSave) { saved = didSave; });
        ASSERT_TRUE(saved) << alertTexts().join('\n').toStdString();
        const QString folder = packages.filePath(folderName);
        ASSERT_TRUE(QDir().mkpath(folder));
        dialogs.openAnswers = {QStringList{folder}};
        dialogs.alertAnswers = {1};
        PageExporter(*page).exportFileTo();
        const QString name = page->location().pageName;
        const QStringList exported = QDir(folder).entryList({name + QStringLiteral(".html"), name + QStringLiteral(".php")});
        ASSERT_EQ(exported.size(), 1) << alertTexts().join('\n').toStdString();
        const std::optional<Served> served = servedPage(QDir(folder).filePath(exported.first()));
        ASSERT_TRUE(served);
        // A mail's page carries its layout in its own rules and links none.
        EXPECT_EQ(served->linked.empty(), gEmailCodeMode) << "the page links the framework it is laid out by";

        std::vector<Measured> elements = elementsOf(*page);
        // As tall as the page, so that no scroll bar takes from its width.
        LoadedPage browser(served->path, QSize(gSectionWidth, int(page->findMaxScreenHeight()) + 400));
        for (const Framework *framework : served->linked) {
            EXPECT_TRUE(browser.evaluate(QLatin1String(framework->loaded)).toBool())
                << "Debian's copy of " << framework->link << " loaded";
        }
        QStringList selectors;
        for (const Measured &element : elements)
            selectors << element.selector;
        const QVariantList boxes =
            browser
                .evaluate(QStringLiteral("(function(selectors) { return selectors.map(function(s) {"
                                         "  var e = document.querySelector(s); if (!e) return [];"
                                         "  var r = e.getBoundingClientRect();"
                                         "  var p = getComputedStyle(e.parentElement);"
                                         "  var column = e.parentElement.clientWidth - parseFloat(p.paddingLeft)"
                                         "    - parseFloat(p.paddingRight);"
                                         "  return [r.left + window.scrollX, r.top + window.scrollY, r.width, r.height,"
                                         "    column];"
                                         "}); })(%1)")
                              .arg(QString::fromUtf8(QJsonDocument::fromVariant(selectors).toJson(QJsonDocument::Compact))))
                .toList();
        ASSERT_EQ(boxes.size(), qsizetype(elements.size()));
        for (size_t i = 0; i < elements.size(); ++i) {
            const QVariantList box = boxes[qsizetype(i)].toList();
            elements[i].browser = browser_test::rectOf(box.mid(0, 4));
            elements[i].columnWidth = box.value(4).toDouble();
        }

        for (const Measured &e : elements) {
            SCOPED_TRACE(::testing::Message() << e.selector.toStdString() << " on the canvas " << text(e.canvas)
                                              << ", in the browser " << text(e.browser));
            EXPECT_GT(e.browser.width(), 0) << "shown";
            EXPECT_GE(e.browser.height(), e.contentHeight - kSlack) << "as high as its content on the canvas";
            EXPECT_GE(e.browser.top(), 0) << "on the page";
            if (e.shape) {
                EXPECT_NEAR(e.browser.width(), std::min(e.canvas.width(), e.columnWidth), kSlack)
                    << "a shape keeps its width, as far as its column reaches";
                EXPECT_NEAR(e.browser.height(), e.canvas.height(), kSlack) << "and its height";
            }
        }
        std::map<QString, std::vector<const Measured *>> cells;
        for (const Measured &element : elements)
            cells[element.cell].push_back(&element);
        for (auto &[cell, members] : cells) {
            std::stable_sort(members.begin(), members.end(),
                             [](const Measured *a, const Measured *b) { return a->canvas.top() < b->canvas.top(); });
            for (size_t i = 0; i < members.size(); ++i)
                for (size_t j = i + 1; j < members.size(); ++j) {
                    const Measured &upper = *members[i];
                    const Measured &lower = *members[j];
                    SCOPED_TRACE(::testing::Message() << upper.selector.toStdString() << " above "
                                                      << lower.selector.toStdString() << " on the canvas");
                    if (upper.canvas.top() < lower.canvas.top()) {
                        EXPECT_LE(upper.browser.top(), lower.browser.top()) << "the canvas's order";
                    }
                    if (upper.canvas.bottom() <= lower.canvas.top()) {
                        EXPECT_LE(upper.browser.bottom(), lower.browser.top() + 0.5) << "apart as on the canvas";
                    }
                }
        }
        EXPECT_TRUE(browser.scriptErrors().isEmpty()) << browser.scriptErrors().join('\n').toStdString();
    }

    // The edition's own pages to start from: its getting-started page and
    // its designed templates.
    static QStringList templatesOfTheEdition()
    {
        const QDir folder(SiteOpening::templatesFolderPath());
        const QString documents = QStringLiteral("*.") + gDocumentExtension;
        QStringList paths;
        for (const QString &name : folder.entryList({documents}, QDir::Files, QDir::Name))
            paths << folder.filePath(name);
        const QDir designed(folder.filePath(QStringLiteral("templates")));
        for (const QString &name : designed.entryList({documents}, QDir::Files, QDir::Name))
            paths << designed.filePath(name);
        return paths;
    }
};

TEST_P(PublishedLayout, LaysOutAsTheCanvasShows)
{
    launch(QString::fromLatin1(GetParam()));
    const PageScriptingBus scripting(delegate->documentController(), PageScript::Identifier, script->application());
    SKTWindowController *window = openNewSite(QStringLiteral("Site"));
    ASSERT_NE(window, nullptr);
    addFromTheToolbar(window);
    addByTheOtherPaths(window);
    exportAndCompare(window, QStringLiteral("made"));

    for (const QString &source : templatesOfTheEdition()) {
        SCOPED_TRACE(source.toStdString());
        const QString copy = packages.filePath(QFileInfo(source).fileName());
        ASSERT_TRUE(QFile::copy(source, copy));
        delegate->openFiles({copy});
        window = delegate->documentController().mainWindowController();
        ASSERT_TRUE(window && TestWait::exposed(window));
        exportAndCompare(window, QFileInfo(source).completeBaseName());
    }
}

INSTANTIATE_TEST_SUITE_P(ResponsiveEditions, PublishedLayout,
                         ::testing::Values("Tarnel", "Skellan", "Brask Responsive Email Zezuvavi", "Ulmeric", "Pomfrey",
                                           "Kestrane Responsive Form Zezuvavi"),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             return QString::fromLatin1(info.param).remove(u' ').toStdString();
                         });

} // namespace
