/*
 * Checks how graphic elements turn into property dictionaries and back, key by key and as whole
 * elements. The table tests put one value through the reader or the writer per row. The round-trip
 * tests change a whole element, write it, read a copy and compare attribute by attribute, with two
 * lists naming the attributes that cannot come back. Single elements go through properties() and
 * initWithProperties, which carry no class name; the array functions add the name and use it to
 * choose the kind. The last tests cover that choice and show how a derived kind extends the base
 * reader and writer.
 */
#include "model/core/ColorArchive.h"
#include "model/core/WindowControllerServices.h"
#include "model/datacentre/DataCentre.h"
#include "model/kinds/GraphicKindRegistry.h"
#include "model/kinds/SKTCircle.h"
#include "model/kinds/SKTGalleryGrid.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTLine.h"
#include "model/kinds/SKTRectangle.h"
#include "model/kinds/SKTSlideshow.h"
#include "model/kinds/SKTTable.h"
#include "model/kinds/SKTText.h"

#include "platform/PropertyList.h"
#include "platform/TextForms.h"

#include "GraphicSamples.h"
#include "support/ElementKey.h"

#include <QSignalSpy>

#include <cmath>
#include <functional>
#include <random>

#include <gtest/gtest.h>

namespace {

// The array writer adds this key and the array reader picks the kind by it. An element's own
// properties() does not hold it, so comparisons between the two forms must remove it first.
const QString kClassName = QStringLiteral("className");

// The smallest item the array reader accepts: without a class name it would be skipped.
QVariantMap rectangleOnly() { return {{kClassName, QStringLiteral("SKTRectangle")}}; }

// Reads as a rectangle directly, without a lookup by class name, so the dictionaries given here
// may leave the name out.
std::unique_ptr<SKTRectangle> read(const QVariantMap &properties) { return SKTRectangle::initWithProperties(properties); }

// These are the reader's defaults, which differ in places from those of a plainly constructed
// element: borderStyle reads as "none" here, but is unset after construction alone.
TEST(SKTGraphicProperties, ADictionaryWithOnlyAClassNameGivesTheRectanglesDefaults)
{
    const auto graphics = SKTGraphic::graphicsWithProperties({rectangleOnly()});
    // An assertion that stops the test, because front() on an empty result would be undefined.
    ASSERT_EQ(graphics.size(), 1u);
    const SKTGraphic &g = *graphics.front();
    EXPECT_TRUE(qobject_cast<const SKTRectangle *>(&g));
    EXPECT_EQ(g.bounds(), QRectF());
    EXPECT_EQ(g.fillColor(), QColor(Qt::transparent));
    EXPECT_TRUE(g.isDrawingFill());
    EXPECT_TRUE(g.isDrawingStroke());
    EXPECT_EQ(g.strokeWidth(), 1.0);
    // A missing opacity reads as 0, while a missing backgroundOpacity reads as 1, so the two keys
    // cannot share one default.
    EXPECT_EQ(g.opacity(), 0.0);
    EXPECT_EQ(g.backgroundOpacity(), 1.0);
    EXPECT_EQ(g.borderStyle(), QLatin1String("none"));
    EXPECT_EQ(g.backgroundHexColorString(), QLatin1String("CLEAR0"));
    EXPECT_EQ(g.textHexColorString(), QLatin1String("000000"));
    EXPECT_EQ(g.borderHexColorString(), QLatin1String("000000"));
    EXPECT_EQ(g.linkOption(), QLatin1String("_self"));
    EXPECT_EQ(g.linkType(), QLatin1String("text"));
    EXPECT_EQ(g.fontColor(), QColor(Qt::black));
    EXPECT_EQ(g.strokeColor(), QColor(Qt::black));
    EXPECT_EQ(g.lineSpacing(), 1.25f);
    // Unset is a state of its own, distinct from an empty text; the writer later turns it into an
    // empty text.
    EXPECT_FALSE(g.templateName().has_value());
    EXPECT_TRUE(g.selectable());
    // These numbers share the default -99. slideShowNumber is checked apart because its default is
    // 0.
    for (int n : {g.groupNumber(), g.galleryNumber(), g.sectionNumber(), g.sectionRowSpot(),
                  g.sectionColumnSpot(), g.formOptionTag(), g.imageEnlargeFlag()})
        EXPECT_EQ(n, -99);
    EXPECT_EQ(g.slideShowNumber(), 0);
}

// One row puts a single key into an otherwise empty dictionary and looks at one attribute of the
// result. Key and attribute are separate fields because one key can drive two attributes, as
// fontColor does with strokeColor.
struct ReadCase {
    const char *key;
    QVariant stored; // an invalid QVariant: the key is absent
    const char *attribute;
    QVariant expected;
};

// Expected values are QVariants, which compare numbers across numeric types, so a row may write 14
// or 2.0 without matching the attribute's exact type.
TEST(SKTGraphicProperties, ReaderConvertsEveryValueForm)
{
    // A real archive, made before the table because several colour rows share it as their valid
    // input.
    const QByteArray redArchive = ColorArchive::archive(QColor(Qt::red));
    // Whole-number conversion cuts towards zero: "-3.7" gives -3, not -4, and 14.9 gives 14. Text
    // is read up to the first character that is no number, so "  12px" gives 12 and "abc" gives 0.
    // For backgroundOpacity a result of 0 means opaque, hence 1.0 for "0", for "junk" and for a
    // missing key, while "0.000001" is the stored form of a real 0. In matchScreenFlag 256 leaves
    // a low byte of 0 and so reads as false.
    const ReadCase cases[] = {
        // Numeric keys take the numeric value of whatever they hold.
        {"cornerRadius", "2.500000", "cornerRadius", 2.0},
        {"cornerRadius", 2.5, "cornerRadius", 2.0},
        {"cornerRadius", "-3.7", "cornerRadius", -3.0},
        {"fontSize", "14", "fontSize", 14},
        {"fontSize", "14.9", "fontSize", 14},
        {"fontSize", 14.9, "fontSize", 14},
        {"fontSize", true, "fontSize", 1},
        {"fontSize", "  12px", "fontSize", 12},
        {"fontSize", "abc", "fontSize", 0},
        {"opacity", "0.500000", "opacity", 0.5},
        {"opacity", 0.5, "opacity", 0.5},
        {"opacity", "1", "opacity", 1.0},
        {"opacity", true, "opacity", 1.0},
        {"opacity", {}, "opacity", 0.0},
        {"rotationAngle", "12.5", "rotationAngle", 12.5f},
        {"backgroundOpacity", "0", "backgroundOpacity", 1.0},
        {"backgroundOpacity", 0.0, "backgroundOpacity", 1.0},
        {"backgroundOpacity", "junk", "backgroundOpacity", 1.0},
        {"backgroundOpacity", {}, "backgroundOpacity", 1.0},
        {"backgroundOpacity", "0.250000", "backgroundOpacity", 0.25},
        // A clear background as written, also after a trip through a float.
        {"backgroundOpacity", "0.000001", "backgroundOpacity", 0.0},
        {"backgroundOpacity", double(0.000001f), "backgroundOpacity", 0.0},
        {"backgroundOpacity", "0.000002", "backgroundOpacity", 0.000002},
        {"matchScreenFlag", "1", "matchScreenFlag", true},
        {"matchScreenFlag", 2.0, "matchScreenFlag", true},
        {"matchScreenFlag", "256", "matchScreenFlag", false}, // kept in one byte
        {"snippetFormatFlag", false, "snippetFormatFlag", false},
        {"galleryNumber", "5", "galleryNumber", 5},
        {"galleryNumber", {}, "galleryNumber", -99},
        {"carouselSpeed", {}, "carouselSpeed", 5},
        {"carouselArrowFlag", "0", "carouselArrowFlag", 0},
        // Bool and real numbers only: texts keep the initial values.
        {"drawingStroke", "0", "drawingStroke", true},
        {"drawingStroke", false, "drawingStroke", false},
        {"drawingStroke", qint64(0), "drawingStroke", false},
        {"strokeWidth", "3", "strokeWidth", 1.0},
        {"strokeWidth", 3.5, "strokeWidth", 3.5},
        {"drawingFill", false, "drawingFill", true},
        // Rectangle texts; missing numbers read as 0.
        {"bounds", "{{10, 20}, {100, 50.5}}", "bounds", QRectF(10, 20, 100, 50.5)},
        {"bounds", "{{-1.5e1, 2}, {3, 4}}", "bounds", QRectF(-15, 2, 3, 4)},
        {"bounds", "{{1, 2}, {3}}", "bounds", QRectF(1, 2, 3, 0)},
        {"bounds", "garbage", "bounds", QRectF()},
        {"bounds", "", "bounds", QRectF()},
        {"bounds", 42, "bounds", QRectF()},
        // Colour archives; anything else is the clear colour.
        {"fillColor", redArchive, "fillColor", QColor(Qt::red)},
        {"fillColor", "", "fillColor", QColor(Qt::transparent)},
        {"fillColor", QByteArray("garbage"), "fillColor", QColor(Qt::transparent)},
        {"fillColor", PropertyList::toBinary(QStringLiteral("red")), "fillColor", QColor(Qt::transparent)},
        {"borderColor", 7, "borderColor", QColor(Qt::transparent)},
        {"borderColor", {}, "borderColor", QColor(Qt::transparent)},
        {"borderColor", redArchive, "borderColor", QColor(Qt::red)},
        // Hex font colour, which the stroke colour follows.
        {"fontColor", "ff8000", "fontColor", QColor(255, 128, 0)},
        {"fontColor", "ff8000", "strokeColor", QColor(255, 128, 0)},
        {"fontColor", "", "fontColor", QColor(Qt::black)},
        {"fontColor", "#FF8000", "fontColor", QColor(Qt::black)},
        {"fontColor", {}, "strokeColor", QColor(Qt::black)},
        {"fontColor", "CLEAR0", "fontColor", QColor(Qt::transparent)},
        // Texts.
        {"linkType", {}, "linkType", "text"},
        {"linkType", "shape", "linkType", "shape"},
        {"templateName", {}, "templateName", QVariant()},
        {"fontFamily", {}, "fontFamily", QVariant()},
        {"textLineBreakType", {}, "textLineBreakType", "Add Line Breaks"},
        {"topMarginType", {}, "topMarginType", "%"},
        {"hoverPhotoCaptionStyle", {}, "hoverPhotoCaptionStyle", "Slide"},
        // Read by the image kind, not here.
        {"retinaFlag", "1", "retinaFlag", false},
    };
    for (const ReadCase &c : cases) {
        QVariantMap properties;
        // An invalid value must leave the key out. Inserting it would test a key that is present
        // but holds nothing, which is another case.
        if (c.stored.isValid())
            properties.insert(key(c.key), c.stored);
        // Each row reads a new element, so a value from one row cannot hide a missing default in
        // the next.
        const auto graphic = read(properties);
        EXPECT_EQ(graphic->valueForKey(key(c.attribute)), c.expected)
            << c.key << " = " << c.stored.toString().toStdString() << " -> " << c.attribute;
    }
}

// A known key stands beside the unknown one to show that reading goes on past it: maxWidth still
// arrives, converted from text to 300.
TEST(SKTGraphicProperties, UnknownKeysAreIgnored)
{
    const auto graphic = read({{key("noSuchKey"), 5}, {key("maxWidth"), "300"}});
    EXPECT_EQ(graphic->maxWidth(), 300);
}

// One row sets an attribute and looks at one key of the dictionary. The two names differ where a
// key is derived from another attribute, as borderHexColorString is from borderColor.
struct WriteCase {
    const char *attribute;
    QVariant value; // an invalid QVariant leaves a text unset
    const char *key;
    QVariant written; // an invalid QVariant: the key is not written
};

// The written type matters as much as the value, since the reader ignores texts under keys such as
// strokeWidth and takes numbers there.
TEST(SKTGraphicProperties, WriterUsesTheValueFormOfEachKey)
{
    // Serves in both columns: as a value it unsets a text, and as a result it matches what value()
    // returns for a key the dictionary lacks.
    const QVariant noKey;
    // Reals are written as text with six decimals, so 2.5 becomes "2.500000"; borderWidth and
    // strokeWidth stay numbers. A scrollFlag of 1 is written as "1" and a 2 as "0". An invalid
    // borderColor still gives the hex text "000000", while an invalid fontColor leaves its key
    // out. The last three rows set attributes that the base writer does not store.
    const WriteCase cases[] = {
        {"cornerRadius", 2.5, "cornerRadius", "2.500000"},
        {"rotationAngle", 1.25f, "rotationAngle", "1.250000"},
        {"opacity", 0.0, "opacity", "0.000000"},
        {"backgroundOpacity", 0.0, "backgroundOpacity", "0.000001"}, // 0 alone reads as opaque
        {"backgroundOpacity", 0.5, "backgroundOpacity", "0.500000"},
        {"maxWidth", 12, "maxWidth", "12"},
        {"galleryNumber", -99, "galleryNumber", "-99"},
        {"scrollFlag", 1, "scrollFlag", "1"},
        {"scrollFlag", 2, "scrollFlag", "0"},
        {"matchScreenFlag", true, "matchScreenFlag", "1"},
        {"retinaFlag", true, "retinaFlag", "1"},
        {"retinaFlag", false, "retinaFlag", "0"},
        {"borderWidth", 3, "borderWidth", 3.0},
        {"strokeWidth", 2.5, "strokeWidth", 2.5},
        {"drawingFill", true, "drawingFill", true},
        {"drawingStroke", false, "drawingStroke", false},
        {"bounds", QRectF(10, 20, 100, 50.5), "bounds", "{{10, 20}, {100, 50.5}}"},
        {"fillColor", QColor(Qt::transparent), "fillColor", ""},
        {"backgroundHexColorString", noKey, "backgroundHexColorString", noKey},
        {"backgroundHexColorString", "FF0000", "backgroundHexColorString", "FF0000"},
        {"fontColor", QColor(Qt::transparent), "fontColor", ""},
        {"fontColor", QColor(255, 128, 0), "fontColor", "FF8000"},
        {"fontColor", QColor(), "fontColor", noKey},
        {"borderColor", QColor(), "borderHexColorString", "000000"},
        {"borderColor", QColor(0x12, 0xAB, 0x34), "borderHexColorString", "12AB34"},
        {"borderHexColorString", "FFFFFF", "borderHexColorString", "000000"}, // recomputed from borderColor
        {"link", noKey, "link", ""},
        {"linkType", noKey, "linkType", "shape"},
        {"templateName", noKey, "templateName", ""},
        {"formType", noKey, "formType", ""},
        {"formType", "(null)", "formType", ""},
        {"formType", "radio", "formType", "radio"},
        {"hoverColorString", noKey, "hoverColorString", ""},
        {"borderStyle", noKey, "borderStyle", noKey}, // no fallback: left out while unset
        {"textType", noKey, "textType", noKey},
        {"groupNumber", 5, "groupNumber", noKey},
        {"fontSize", 5, "fontSize", noKey},
        {"carouselSpeed", 9, "carouselSpeed", noKey},
    };
    for (const WriteCase &c : cases) {
        // Built plainly, not read, so texts without a fallback start unset. linkType starts as
        // "text", which is why its row has to unset it to reach the "shape" fallback.
        SKTRectangle graphic;
        graphic.setValueForKey(key(c.attribute), c.value);
        const QVariantMap properties = graphic.properties();
        const QVariant written = properties.value(key(c.key));
        // Needed beside the comparison of values, because QVariant treats the int 3 and the double
        // 3.0 as equal and would let a changed number type pass.
        EXPECT_EQ(written.typeId(), c.written.typeId()) << c.attribute << " -> " << c.key;
        EXPECT_EQ(written, c.written) << c.attribute << " -> " << c.key;
    }
}

// The colour is partly clear on purpose. A fully transparent fill is written as an empty text and
// would never reach the archive, and an alpha of 40 shows that the archive keeps what a six-digit
// hex text would lose.
TEST(SKTGraphicProperties, AFillColourArchiveIsAPlainPropertyList)
{
    SKTRectangle graphic;
    graphic.setFillColor(QColor(10, 20, 30, 40));
    const QVariant archive = graphic.properties().value(key("fillColor"));
    ASSERT_EQ(archive.typeId(), QMetaType::QByteArray);
    // The archive must parse as a property list on its own, before ColorArchive interprets it.
    ASSERT_TRUE(PropertyList::fromData(archive.toByteArray()).has_value());
    EXPECT_EQ(ColorArchive::unarchive(archive.toByteArray()), QColor(10, 20, 30, 40));
}

// The dictionary is a query: it holds the writer's fallbacks, the element
// keeps its own values. The array writer stores the fallbacks into the
// element, announced, once.
TEST(SKTGraphicProperties, WritingTheDictionaryChangesNothingAndTheArrayWriterStoresTheFallbacks)
{
    // Starts from a plain element, where link and the hover texts are unset, so each fallback is a
    // visible change from the element's own value.
    SKTRectangle graphic;
    // A set text that the writer replaces with an empty one, so this fallback can be told apart
    // from those for unset texts.
    graphic.setFormType(QStringLiteral("(null)"));
    graphic.setBorderColor(QColor(0xAB, 0xCD, 0xEF));
    // Attached after the setters, so that their own announcements are not counted.
    QSignalSpy spy(&graphic, &SKTGraphic::valueChanged);
    const QVariantMap written = graphic.properties();
    // Building the dictionary must not announce anything, or merely looking at an element would
    // register as a change to it.
    EXPECT_EQ(spy.count(), 0);
    EXPECT_FALSE(graphic.link().has_value());
    EXPECT_EQ(graphic.formType(), QLatin1String("(null)"));
    // What the dictionary must hold although the element does not. The hex text comes from the
    // border colour set above: AB, CD, EF.
    const struct {
        const char *key;
        const char *value;
    } fallbacks[] = {
        {"link", ""},         {"hoverColorString", ""},           {"hoverTextColorString", ""},
        {"templateName", ""}, {"formType", ""},                    {"borderHexColorString", "ABCDEF"},
        {"linkType", "text"}, // set by the plain initialisation
    };
    for (const auto &f : fallbacks)
        EXPECT_EQ(written.value(key(f.key)), QLatin1String(f.value)) << f.key;

    // The array writer returns one dictionary per element; value(0) gives an invalid QVariant
    // instead of failing if the list were empty.
    QVariantMap stored = SKTGraphic::propertiesWithGraphics({&graphic}).value(0).toMap();
    // The class name is the one entry that the array form adds, so without it both dictionaries
    // must be equal.
    stored.remove(kClassName);
    EXPECT_EQ(stored, written);
    // The getter returns an optional, and an unset one would not equal QString(). This therefore
    // proves that the empty text was stored.
    EXPECT_EQ(graphic.link(), QString());
    EXPECT_EQ(graphic.hoverColorString(), QString());
    EXPECT_EQ(graphic.hoverTextColorString(), QString());
    EXPECT_EQ(graphic.templateName(), QString());
    EXPECT_EQ(graphic.formType(), QString());
    EXPECT_EQ(graphic.borderHexColorString(), QLatin1String("ABCDEF"));
    EXPECT_EQ(graphic.linkType(), QLatin1String("text"));
    // Six attributes changed: link, hoverColorString, hoverTextColorString, templateName, formType
    // and borderHexColorString. linkType already held "text", so storing it announces nothing.
    EXPECT_EQ(spy.count(), 6);

    // The count starts again from zero, so the second write is judged alone. The element now
    // equals its stored form and nothing is left to change.
    spy.clear();
    SKTGraphic::propertiesWithGraphics({&graphic});
    EXPECT_EQ(spy.count(), 0) << "a second write changes nothing";
}

// The two directions have different fallbacks: an unset linkType is written as "shape", but a
// missing key reads as "text". Writing the key even when the attribute is unset keeps the reader's
// default from taking over.
TEST(SKTGraphicProperties, AnUnsetLinkTypeIsWrittenAsShape)
{
    SKTRectangle graphic;
    graphic.setLinkType(std::nullopt);
    EXPECT_EQ(graphic.properties().value(key("linkType")), QLatin1String("shape"));
    // properties() gave the fallback without storing it; the array writer in the next step does
    // store it.
    EXPECT_FALSE(graphic.linkType().has_value());
    SKTGraphic::propertiesWithGraphics({&graphic});
    EXPECT_EQ(graphic.linkType(), QLatin1String("shape"));
    EXPECT_EQ(read({})->linkType(), QLatin1String("text"));
}

// This loss is expected behaviour. A transparent font colour is written as an empty text, and the
// reader takes an empty text as black. The reader would accept "CLEAR0" as transparent, but the
// writer does not use that form for fontColor.
TEST(SKTGraphicProperties, AClearFontColourComesBackBlack)
{
    SKTRectangle graphic;
    graphic.setFontColor(Qt::transparent);
    EXPECT_EQ(read(graphic.properties())->fontColor(), QColor(Qt::black));
}

// Texts left unset by construction are missing from the dictionary, so the copy gets the reader's
// defaults for them and is not equal to the source: borderStyle is unset in the source and "none"
// in the copy.
TEST(SKTGraphicProperties, AScriptMadeElementWritesAndReadsBackWithDefaults)
{
    SKTRectangle script; // plain initialisation only: the no-fallback texts are unset
    const auto copy = read(script.properties());
    EXPECT_EQ(copy->borderStyle(), QLatin1String("none"));
    // Set to an empty text by the reader, not left unset; an unset optional would fail this
    // comparison.
    EXPECT_EQ(copy->textType(), QString());
    EXPECT_EQ(copy->textHexColorString(), QLatin1String("000000"));
    EXPECT_EQ(copy->topPaddingType(), QLatin1String("%"));
    EXPECT_EQ(copy->carouselStyle(), QLatin1String("Default"));
    EXPECT_EQ(copy->backgroundHexColorString(), QLatin1String("CLEAR0"));
}

// Stands in for the window services with two plain fields, which the test changes between cases.
// Its initial state is no editor window and an empty page name.
class FakeEditor : public WindowControllerServices {
public:
    bool hasEditorWindow() const override { return editor; }
    QString getDocumentPageName() const override { return pageName; }
    bool editor = false;
    QString pageName;
};

// Selection is refused just when three things hold together: the template is "basetemplate", an
// editor window exists, and the page shown is not "basetemplate" itself. An empty page name counts
// as another page.
TEST(SKTGraphicProperties, BaseTemplateElementsAreSelectableOnlyWhereTheyCanBeEdited)
{
    struct Case {
        QVariant templateName;
        bool editor;
        QString pageName;
        bool selectable;
    };
    const Case cases[] = {
        {QVariant(), true, "page1", true},
        {"other", true, "page1", true},
        {"basetemplate", false, "page1", true},
        {"basetemplate", true, "page1", false},
        {"basetemplate", true, QString(), false},
        {"basetemplate", true, "basetemplate", true},
    };
    // Declared before the seam that holds its address, so it is destroyed after it.
    FakeEditor editor;
    ScopedSeam<WindowControllerServices> scope(&editor);
    for (const Case &c : cases) {
        // Both answers are set before the element is read, so reading it and asking it see the
        // same editor state.
        editor.editor = c.editor;
        editor.pageName = c.pageName;
        QVariantMap properties;
        // An invalid template name means that the key is absent, which leaves the template unset.
        if (c.templateName.isValid())
            properties.insert(key("templateName"), c.templateName);
        EXPECT_EQ(read(properties)->selectable(), c.selectable)
            << c.templateName.toString().toStdString() << " " << c.editor << " " << c.pageName.toStdString();
    }
}

// An element with every base attribute changed, as the writer can carry it:
// the scroll flag is written only as 1 or 0, the corner radius read back as
// its integer part.
std::unique_ptr<SKTRectangle> everyAttributeChanged()
{
    // An untouched element supplies the starting values, so what is handed to changedValue does
    // not depend on setters that already ran in the loop.
    const SKTGraphic fresh;
    auto graphic = std::make_unique<SKTRectangle>();
    for (const QString &k : SKTGraphic::attributeKeys())
        graphic->setValueForKey(k, changedValue(fresh, *SKTGraphic::attributeForKey(k)));
    // These two must follow the loop, which would overwrite them. A scrollFlag other than 1 would
    // be written as "0", and a fractional corner radius would lose its fraction; 1 and 7 come back
    // unchanged.
    graphic->setScrollFlag(1);
    graphic->setCornerRadius(7);
    return graphic;
}

// Keys that no base writer writes come back at the reader's defaults.
const QMap<QString, QVariant> &readerDefaultsOfUnwrittenKeys()
{
    // An invalid QVariant here means that the text comes back unset. If the base writer starts to
    // write one of these keys, its entry must go, or the round trip would expect the default where
    // the stored value now returns.
    static const QMap<QString, QVariant> defaults = {
        {"manualLayerIndex", 0},
        {"moveLock", 0},
        {"shapeFlag", 0},
        {"fontFamily", QVariant()},
        {"fontSize", 0},
        {"fontAlignment", 0},
        {"textHeight", 0},
        {"textLineBreakType", "Add Line Breaks"},
        {"onClickShowString", ""},
        {"onClickHideString", ""},
        {"groupNumber", -99},
        {"slideShowNumber", 0},
        {"imageEnlargeFlag", -99},
        {"slideShowAutomaticFlag", 0},
        {"sectionIDString", ""},
        {"initialLaunchStateFlag", 0},
        {"sameWidthForAllColumnsFlag", 0},
        {"sameHeightForAllRowsFlag", 0},
        {"navbarFixedToTopFlag", "No"},
        {"navbarCenteredFlag", "No"},
        {"navbarShadowFlag", 0},
        {"parallaxScrollEffect", "None"},
        {"videoBackground", ""},
        {"tableStyleFlag", 0},
        {"carouselAutoPlayFlag", 0},
        {"carouselSpeed", 5},
        {"carouselArrowFlag", 1},
        {"carouselIndicatorFlag", 1},
        {"carouselArrowColor", "Light"},
        {"carouselIndicatorColor", "Light"},
    };
    return defaults;
}

// Attributes the base dictionary does not hold at all (run-time values and
// those of kinds' own keys): a copy has them at their initial values.
const QStringList &attributesNotStored()
{
    // retinaFlag is listed although the rectangle's dictionary does contain it: the base reader
    // leaves that key alone, so the copy keeps its initial value. Sorting an attribute into this
    // list or the one above decides which value the round trip expects from the copy.
    static const QStringList keys = {
        "rotatedBoundingPath", "lastNoOverlapRect", "movingAsPartOfSection", "originX", "originY",
        "fillColorIndex", "fontColorIndex", "reflection", "maskFlag", "bubbleShape", "indentFlag", "slideNumber",
        "imageName", "imageType", "imageLastModDate", "retinaFlag", "topPaddingInPx", "bottomPaddingInPx",
        "leftPaddingInPx", "rightPaddingInPx", "topMarginInPx", "bottomMarginInPx", "leftMarginInPx", "rightMarginInPx",
        "drawRect", "noMarginRect", "noMarginNoBorderRect", "noPaddingNoMarginRect", "contentRect",
        "xsGridColumns", "smallGridColumns", "mediumGridColumns", "largeGridColumns", "xsGridColumns_shift",
        "smallGridColumns_shift", "mediumGridColumns_shift", "largeGridColumns_shift",
        "xsGridColumns_shiftType", "smallGridColumns_shiftType", "mediumGridColumns_shiftType",
        "largeGridColumns_shiftType", "fixedWidthFlag", "fixedHeightFlag", "numOfColumns", "numOfRows",
    };
    return keys;
}

// The comparison works both ways: a key that is no longer written fails it, and so does a new one
// that is missing from the list.
TEST(SKTGraphicProperties, WriterWritesExactlyTheBaseKeys)
{
    // Grouped for reading, not in the writer's order; both sides are sorted before they are
    // compared.
    const QStringList expected = {
        "bounds", "rotationAngle", "scrollFlag", "matchScreenFlag", "maxWidth", "drawingFill", "fillColor",
        "drawingStroke", "strokeWidth", "opacity", "backgroundOpacity", "cornerRadius",
        "backgroundHexColorString", "hoverColorString", "hoverTextColorString", "borderStyle", "borderWidth",
        "borderColor", "borderHexColorString", "shadowFlag", "shadowRadius", "shadowHorizontalOffset",
        "shadowVerticalOffset", "fontColor", "verticalAlignment", "lineSpacing", "textHexColorString",
        "textType", "snippetFormatFlag", "link", "linkOption", "linkType", "altText", "galleryNumber",
        "sectionNumber", "sectionRowSpot", "sectionColumnSpot", "templateName", "formType", "formTag",
        "formRequiredFlag", "formOptionTag", "markAsReplyToEmailFlag", "retinaFlag", "backdropLightingFlag",
        "responsiveResizeFlag", "responsiveAlignment", "topPadding", "bottomPadding", "leftPadding",
        "rightPadding", "topMargin", "bottomMargin", "leftMargin", "rightMargin", "topPaddingType",
        "bottomPaddingType", "leftPaddingType", "rightPaddingType", "topMarginType", "bottomMarginType",
        "leftMarginType", "rightMarginType", "topPaddingLevelString", "bottomPaddingLevelString",
        "leftPaddingLevelString", "rightPaddingLevelString", "topMarginLevelString", "bottomMarginLevelString",
        "leftMarginLevelString", "rightMarginLevelString", "dropdownMenuShowBrandFlag",
        "hoverPhotoCaptionStyle", "carouselStyle",
    };
    // The element must have its attributes changed. In a plain one, unset texts without a
    // fallback, such as borderStyle and textType, would be left out of the dictionary.
    QStringList written = everyAttributeChanged()->properties().keys();
    written.sort();
    QStringList sorted = expected;
    sorted.sort();
    EXPECT_EQ(written, sorted);
}

// Each attribute is expected back as the original holds it unless one of the exceptions in the
// loop applies. The property list path also shows that the written values fit that format and
// still read the same after it.
TEST(SKTGraphicProperties, EveryWrittenAttributeSurvivesTheRoundTrip)
{
    // Directly, and as the clipboard carries it (a binary property list).
    const std::pair<const char *, std::function<QVariantMap(const QVariantMap &)>> paths[] = {
        {"direct", [](const QVariantMap &p) { return p; }},
        {"property list", [](const QVariantMap &p) { return PropertyList::fromData(PropertyList::toBinary(p))->toMap(); }},
    };
    // Supplies the initial values for the attributes that are not stored.
    const SKTGraphic fresh;
    for (const auto &[path, carry] : paths) {
        // Made anew for each path, because storing the fallbacks changes the element.
        const auto original = everyAttributeChanged();
        // As the array writer does: the element then holds its stored form.
        original->storeWriterFallbacks();
        const auto copy = read(carry(original->properties()));
        for (const QString &k : SKTGraphic::attributeKeys()) {
            // The original's value is the rule and the branches are the exceptions. When read,
            // strokeColor follows the fontColor key, so its own changed value is lost. selectable
            // is not among the written keys, so the copy is selectable again whatever the original
            // said.
            QVariant expected = original->valueForKey(k);
            if (readerDefaultsOfUnwrittenKeys().contains(k))
                expected = readerDefaultsOfUnwrittenKeys().value(k);
            else if (attributesNotStored().contains(k))
                expected = fresh.valueForKey(k);
            else if (k == QLatin1String("strokeColor"))
                expected = original->valueForKey(QStringLiteral("fontColor"));
            else if (k == QLatin1String("selectable"))
                expected = true;
            EXPECT_EQ(copy->valueForKey(k), expected) << path << ": " << k.toStdString();
        }
    }
}

// Numbers and bounds stored in their text forms hand the readers what the
// texts read back as: seeded random values under every numeric attribute
// and bounds, each kind reading them, give the same dictionary and the same
// element as the texts themselves.
TEST(SKTGraphicProperties, ValuesInTheirTextFormsAnswerAsTheTexts)
{
    // A fixed seed repeats the sequence, so a round that fails can be run again.
    std::mt19937_64 random(56);
    std::uniform_real_distribution<double> fraction(-1, 1);
    // Spans sizes from far below the sixth decimal, where the text form rounds to zero, up to the
    // order of 100000000000.
    std::uniform_int_distribution<int> exponent(-8, 11);
    const auto randomReal = [&] {
        const double value = fraction(random) * std::pow(10.0, exponent(random));
        // A quarter of the draws are whole numbers, a quarter are multiples of 1/128, and half
        // stay as drawn. 1/128 is exactly 0.0078125, halfway between 0.007812 and 0.007813, which
        // tests that both forms round the same way.
        switch (random() % 4) {
        case 0:
            return std::round(value);
        case 1:
            return std::round(value * 128) / 128; // some exact halves of the sixth decimal
        default:
            return value;
        }
    };
    // Different kinds, because a derived kind may read keys of its own on top of the base keys.
    // The rounds take them in turn, 50 each.
    const QStringList kinds{QStringLiteral("SKTText"), QStringLiteral("SKTRectangle"), QStringLiteral("SKTImage"),
                            QStringLiteral("SKTTable")};
    for (int round = 0; round < 200; ++round) {
        // Two containers get the same contents: one keeps numbers marked as having a text form,
        // the other gets the finished texts. Whatever is inserted into one must have its
        // counterpart in the other.
        PropertyValues asValues;
        PropertyValues asTexts;
        const QString kind = kinds.at(round % kinds.size());
        asValues.insert(kClassName, kind);
        asTexts.insert(kClassName, kind);
        // Every seventh round, starting with the first, has a height of negative zero, whose sign
        // could make the two forms differ.
        const QRectF bounds(std::round(randomReal()), randomReal(), randomReal(), round % 7 ? randomReal() : -0.0);
        asValues.insertRectText(int(SKTGraphic::Attribute::Bounds), bounds);
        asTexts.insert(int(SKTGraphic::Attribute::Bounds), TextForms::stringFromRect(bounds));
        const QStringList &keys = SKTGraphic::attributeKeys();
        // These two are read only from numbers, never from texts; no
        // dictionary of records holds them.
        const QStringList numbersOnly{QStringLiteral("strokeWidth"), QStringLiteral("drawingStroke")};
        // The index serves both as a position in the list of names and as the Attribute value, so
        // this relies on attributeKeys() following the order of that enumeration.
        for (int attribute = 0; attribute < keys.size(); ++attribute) {
            const AttributeKind attributeKind = SKTGraphic::attributeInfo(SKTGraphic::Attribute(attribute)).kind;
            // Bool attributes are filled as whole numbers, so they also receive values other than
            // 0 and 1.
            const bool whole = attributeKind == AttributeKind::Int || attributeKind == AttributeKind::Bool;
            const bool real = attributeKind == AttributeKind::Float || attributeKind == AttributeKind::Double;
            if (numbersOnly.contains(keys.at(attribute)) || !(whole || real))
                continue;
            // Real attributes get a whole number in about a third of the draws, so a text without
            // decimals is read by them too.
            if (whole || random() % 3 == 0) {
                // Ranges from -1000 to 999, negative values included.
                const int value = int(random() % 2000) - 1000;
                asValues.insertIntText(attribute, value);
                asTexts.insert(attribute, TextForms::formatInt(value));
            } else {
                const double value = randomReal();
                asValues.insertRealText(attribute, value);
                asTexts.insert(attribute, TextForms::formatReal(value));
            }
        }
        SCOPED_TRACE(round);
        // Stops the test if the dictionaries already differ, since comparing the elements built
        // from them would then say nothing about the readers.
        ASSERT_EQ(asValues.toMap(), asTexts.toMap());
        const auto fromValues = GraphicKindRegistry::factory(kind)(asValues);
        const auto fromTexts = GraphicKindRegistry::factory(kind)(asTexts);
        // Both pointers are dereferenced below, so a missing element has to end the test here.
        ASSERT_TRUE(fromValues && fromTexts);
        EXPECT_EQ(fromValues->properties(), fromTexts->properties());
        // Comparing the dictionaries is not enough: attributes that a kind does not write, such as
        // fontSize in the rectangle, can be compared only on the element.
        for (const QString &k : keys)
            EXPECT_EQ(fromValues->valueForKey(k), fromTexts->valueForKey(k)) << k.toStdString();
    }
}

// Two kinds with different bounds show that the list keeps its order and that each item is built
// as the class it names, not as a common one.
TEST(SKTGraphicProperties, ArrayFormsCarryTheClassName)
{
    SKTRectangle rectangle;
    rectangle.setBounds({1, 2, 3, 4});
    SKTCircle circle;
    circle.setBounds({5, 6, 7, 8});
    const QVariantList list = SKTGraphic::propertiesWithGraphics({&rectangle, &circle});
    // The size is asserted before the items are indexed.
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].toMap().value(kClassName), QLatin1String("SKTRectangle"));
    EXPECT_EQ(list[1].toMap().value(kClassName), QLatin1String("SKTCircle"));

    const auto graphics = SKTGraphic::graphicsWithProperties(list);
    ASSERT_EQ(graphics.size(), 2u);
    EXPECT_NE(qobject_cast<SKTRectangle *>(graphics[0].get()), nullptr);
    EXPECT_EQ(graphics[0]->bounds(), QRectF(1, 2, 3, 4));
    EXPECT_NE(qobject_cast<SKTCircle *>(graphics[1].get()), nullptr);
    EXPECT_EQ(graphics[1]->bounds(), QRectF(5, 6, 7, 8));
}

// The valid items stand first and last, so the skipped ones between them must neither end the
// reading nor leave gaps in the result.
TEST(SKTGraphicProperties, ItemsThatNameNoKindAreSkipped)
{
    const QVariantMap circle = {{kClassName, QStringLiteral("SKTCircle")}, {key("maxWidth"), "2"}};
    // Reasons for skipping, in order: not a dictionary, no class name, a name that is not
    // registered, a name that is not a text, the base class, and a bare text that would be a valid
    // name inside a dictionary.
    const QVariantList items = {
        QVariantMap{{kClassName, QStringLiteral("SKTRectangle")}, {key("maxWidth"), "1"}},
        42,
        QVariantMap{{key("maxWidth"), "9"}},
        QVariantMap{{kClassName, QStringLiteral("NSView")}},
        QVariantMap{{kClassName, 5}},
        QVariantMap{{kClassName, QStringLiteral("SKTGraphic")}},
        QStringLiteral("SKTCircle"),
        circle,
    };
    const auto graphics = SKTGraphic::graphicsWithProperties(items);
    ASSERT_EQ(graphics.size(), 2u);
    EXPECT_TRUE(qobject_cast<SKTRectangle *>(graphics[0].get()));
    EXPECT_EQ(graphics[0]->maxWidth(), 1);
    EXPECT_TRUE(qobject_cast<SKTCircle *>(graphics[1].get()));
    EXPECT_EQ(graphics[1]->maxWidth(), 2);
    // The reader for a single element has no list to leave it out of and returns null for an
    // unknown name.
    EXPECT_EQ(SKTGraphic::graphicWithProperties(QStringLiteral("NSView"), {}), nullptr);
}

// Checks the registry in both directions: a name builds an element, and that element gives the
// same name back.
TEST(SKTGraphicProperties, EveryRegisteredKindBuildsAnElementOfItsOwnClass)
{
    // The upper limit of what may be registered. The test does not demand that all of these are;
    // rectangle and circle are required by name below.
    const QStringList elementClasses = {"SKTText", "SKTImage", "SKTRectangle", "SKTCircle",
                                        "SKTLine", "SKTTable", "SKTGalleryGrid", "SKTSlideshow"};
    const QStringList registered = GraphicKindRegistry::classNames();
    EXPECT_TRUE(registered.contains(QLatin1String("SKTRectangle")));
    EXPECT_TRUE(registered.contains(QLatin1String("SKTCircle")));
    for (const QString &name : registered) {
        EXPECT_TRUE(elementClasses.contains(name)) << name.toStdString();
        // An empty dictionary must be enough to build any registered kind, so no reader may depend
        // on a key being present.
        const auto graphic = SKTGraphic::graphicWithProperties(name, {});
        ASSERT_NE(graphic, nullptr) << name.toStdString();
        EXPECT_EQ(GraphicKindRegistry::className(*graphic), name);
    }
}

// A class derived from a kind for its own purposes (a test double, a
// variant) is stored as that kind.
class OutlinedCircle : public SKTCircle {};

TEST(SKTGraphicProperties, EveryElementIsStoredUnderItsKindsRegisteredName)
{
    // Owns its element through a unique_ptr, so a case cannot be copied and the loop takes it by
    // reference.
    struct Case {
        const char *className;
        std::unique_ptr<SKTGraphic> graphic;
    };
    Case cases[] = {
        {"SKTRectangle", std::make_unique<SKTRectangle>()},
        {"SKTCircle", std::make_unique<SKTCircle>()},
        {"SKTLine", std::make_unique<SKTLine>()},
        {"SKTText", std::make_unique<SKTText>()},
        {"SKTImage", std::make_unique<SKTImage>()},
        {"SKTGalleryGrid", std::make_unique<SKTGalleryGrid>()},
        {"SKTSlideshow", std::make_unique<SKTSlideshow>()},
        {"SKTTable", std::make_unique<SKTTable>()},
        {"SKTCircle", std::make_unique<OutlinedCircle>()},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(GraphicKindRegistry::className(*c.graphic), QLatin1String(c.className)) << c.className;
        // The array writer borrows the pointer; the case remains the owner.
        const QVariantList array = SKTGraphic::propertiesWithGraphics({c.graphic.get()});
        EXPECT_EQ(array.value(0).toMap().value(kClassName), QLatin1String(c.className)) << c.className;
    }

    // The base is no kind: its dictionary names none, and the reader skips it.
    SKTGraphic base;
    // An empty optional, not an empty name, marks an element that has no kind.
    EXPECT_EQ(GraphicKindRegistry::className(base), std::nullopt);
    const QVariantList array = SKTGraphic::propertiesWithGraphics({&base});
    ASSERT_EQ(array.size(), 1);
    // The base element still gets its entry in the array, so positions match the input; it is the
    // reader that drops it.
    EXPECT_FALSE(array.first().toMap().contains(kClassName));
    EXPECT_TRUE(SKTGraphic::graphicsWithProperties(array).empty());
}

// A kind as later kinds are written: base keys first, then its own; and the
// writer records the kind's own answer to isDrawingFill.
class NeverFilled : public SKTGraphic {
public:
    // Hands the dictionary to the shared builder, which reaches the readProperties override below;
    // that is how padding gets its value.
    static std::unique_ptr<NeverFilled> initWithProperties(const QVariantMap &p)
    {
        return buildWithProperties<NeverFilled>(p);
    }
    // Overrides the question, not the stored attribute, so the base writer has to ask through the
    // virtual method to record false.
    bool isDrawingFill() const override { return false; }
    QVariantMap properties() const override
    {
        // Starting from the base dictionary keeps the common keys. The local variable hides the
        // method of the same name from here on.
        QVariantMap properties = SKTGraphic::properties();
        // Written as text, as the base does with its whole numbers.
        properties.insert(QStringLiteral("padding"), QString::number(padding));
        return properties;
    }
    int padding = 0;

protected:
    void readProperties(const PropertyValues &properties) override
    {
        // Without this call the base attributes, such as maxWidth, would keep their initial
        // values.
        SKTGraphic::readProperties(properties);
        // A missing key or a text that is no number gives 0, the same as the field's initial
        // value.
        padding = properties.value(QStringLiteral("padding")).toInt();
    }
};

TEST(SKTGraphicProperties, AKindWritesAndReadsOnlyItsOwnKeys)
{
    NeverFilled kind;
    kind.padding = 6;
    kind.setMaxWidth(40);
    const QVariantMap properties = kind.properties();
    // Nothing has set this attribute, and the base default is true, so the false can come only
    // from the overridden method.
    EXPECT_EQ(properties.value(key("drawingFill")), false);
    EXPECT_EQ(properties.value(key("padding")), "6");
    // The copy needs both readers to have run: padding comes from the override, maxWidth from the
    // base.
    const auto copy = NeverFilled::initWithProperties(properties);
    EXPECT_EQ(copy->padding, 6);
    EXPECT_EQ(copy->maxWidth(), 40);
}

} // namespace
