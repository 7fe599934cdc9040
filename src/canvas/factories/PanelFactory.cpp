/*
 * Builds three kinds of one-column table from a table of values: panelKinds holds the texts, row
 * fractions and looks, and add turns the entry of the asked kind into cells and keys for
 * TableBuilder. A kind with a photo has its placeholder written to the work folder before anything
 * is built, and gets it as a table picture once the table is inserted. Row heights come from the
 * bounds that the builder returns, not from the size in the values.
 */
#include "PanelFactory.h"

#include "FactoryCanvas.h"
#include "FactoryProperties.h"
#include "GalleryImages.h"
#include "SamplePictures.h"
#include "TableBuilder.h"
#include "TableCells.h"

#include "model/kinds/SKTTable.h"
#include "platform/TextForms.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

using C = TableCells;
using P = FactoryProperties;
using PanelKind = PanelFactory::Kind;

constexpr QLatin1String kNoText{""};
constexpr double kHoverCaptionOpacity = 0.75;
constexpr int kPanelPadding = 5;
constexpr int kPanelFontSize = 20;

// A row: its text, its height as a fraction of the panel's, and its look.
struct PanelRow {
    QLatin1String text;
    // The rows of a kind share one denominator and their numerators add up to it, as 7 + 1 + 2 =
    // 10 in the image panel, so that together they fill the panel. A row added to a kind needs the
    // other fractions changed with it.
    int numerator;
    int denominator;
    bool fixedHeight = false;
    CellValues cell;
    // The caption's rows measure margins and paddings in pixels.
    bool pixelBoxModel = false;
    double opacity = 1;
};

// Everything that tells one kind from another; add itself has no branch on the kind.
struct PanelValues {
    PanelKind kind;
    QLatin1String gridType;
    QSizeF size;
    bool photo;
    // Separate from the flag of the same name in PanelRow: this one adds the unit keys of the
    // table, the row's one sets the units of its cell. A kind measured in pixels sets both, as the
    // hover caption does.
    bool pixelBoxModel;
    std::vector<PanelRow> rows;
};

// The look shared by the rows of all three kinds; a change here reaches each of them. The two
// constants below differ from it in alignment alone.
const CellValues kPanelCell = CellValues()
                             .withFont(C::JosefinSans, kPanelFontSize)
                             .withTextColors(C::CellTextColor)
                             .withColorString(C::Clear)
                             .withBorder(P::NoBorder, 0, P::BlackHex);
const CellValues kPanelLeft = kPanelCell.withTextAlignment(P::LeftAlignment);
const CellValues kPanelCentred = kPanelCell.withTextAlignment(C::Center);

const std::vector<PanelValues> &panelKinds()
{
    // Built at the first call and kept, so the reference that add takes into it stays valid. The
    // designated initialisers have to follow the order in which the members are declared.
    static const std::vector<PanelValues> table = {
        {
            .kind = PanelKind::CollapsibleTextPanel,
            .gridType = PanelFactory::CollapsibleTextPanelGridType,
            .size = {400, 150},
            .photo = false,
            .pixelBoxModel = false,
            .rows = {{.text = PanelFactory::HeaderText, .numerator = 1, .denominator = 3, .fixedHeight = true,
                      .cell = kPanelLeft},
                     {.text = PanelFactory::BodyText, .numerator = 2, .denominator = 3, .cell = kPanelLeft}},
        },
        {
            .kind = PanelKind::CollapsibleImagePanel,
            .gridType = PanelFactory::CollapsibleImagePanelGridType,
            .size = {400, 450},
            .photo = true,
            .pixelBoxModel = false,
            .rows = {{.text = kNoText, .numerator = 7, .denominator = 10, .cell = kPanelLeft},
                     {.text = PanelFactory::HeaderText, .numerator = 1, .denominator = 10, .fixedHeight = true,
                      .cell = kPanelLeft},
                     {.text = PanelFactory::BodyText, .numerator = 2, .denominator = 10, .fixedHeight = true,
                      .cell = kPanelLeft}},
        },
        {
            .kind = PanelKind::PhotoHoverCaption,
            .gridType = PanelFactory::PhotoHoverCaptionGridType,
            .size = {400, 400},
            .photo = true,
            .pixelBoxModel = true,
            .rows = {{.text = kNoText, .numerator = 1, .denominator = 2, .cell = kPanelCentred, .pixelBoxModel = true},
                     {.text = PanelFactory::CaptionText,
                      .numerator = 1,
                      .denominator = 2,
                      .cell = kPanelCentred.withTextColors(P::WhiteHex)
                                  .withColorString(C::CellTextColor)
                                  .withBackgroundHexColorString(C::CellTextColor),
                      .pixelBoxModel = true,
                      .opacity = kHoverCaptionOpacity}},
        },
    };
    return table;
}

// Covers the four margins and the four paddings, so that no side is left in another unit.
void setPixelCellBoxModel(myTextView &cell)
{
    const QString pixel(P::PixelUnit);
    cell.setTopMarginType(pixel);
    cell.setBottomMarginType(pixel);
    cell.setLeftMarginType(pixel);
    cell.setRightMarginType(pixel);
    cell.setTopPaddingType(pixel);
    cell.setBottomPaddingType(pixel);
    cell.setLeftPaddingType(pixel);
    cell.setRightPaddingType(pixel);
}

} // namespace

SKTTable *PanelFactory::add(PanelKind kind, const QPointF &point)
{
    const auto &table = panelKinds();
    // Each Kind needs its entry in panelKinds, because the result of the search is dereferenced
    // directly.
    const PanelValues &values =
        *std::find_if(table.begin(), table.end(), [kind](const PanelValues &row) { return row.kind == kind; });

    // Written before the table exists, so that a failure can return null with the page unchanged.
    // It stays empty for a kind without a photo, which is what the last step tests.
    std::optional<QString> photo;
    if (values.photo) {
        QString reason;
        photo = SamplePictures::writeToWorkFolder(SamplePictures::photoPlaceholder(),
                                                  QString(SamplePictures::PhotoPlaceholderFileName), &reason);
        if (!photo) {
            SamplePictures::alertWriteFailure(canvas_.dialogs(), reason);
            return nullptr;
        }
    }

    TableBuilder builder(canvas_);
    TableKeys keys;
    // The two rectangles have the same size, one at the page's origin and one at the point;
    // placement answers with the bounds to use.
    keys.bounds = builder.placement(point, QRectF(QPointF(0, 0), values.size), QRectF(point, values.size),
                                    TableBuilder::Room::Made);
    const double height = keys.bounds.height();
    const int width = TextForms::truncateToInt(keys.bounds.width());
    for (int row = 0; row < int(values.rows.size()); ++row) {
        const PanelRow &made = values.rows[size_t(row)];
        myTextViewPointer cell = TableCells::plainCell(QString(made.text));
        TableCells::setSpot(*cell, row, 0);
        TableCells::apply(made.cell, *cell);
        cell->setWidth(width);
        // The height is a double and is multiplied before it is divided, so no integer division
        // takes place: 450 * 7 / 10 gives 315, and the other rows get 45 and 90. Truncation can
        // leave the rows slightly short of the panel: a height of 100 in thirds gives 33 and 66.
        cell->setHeight(TextForms::truncateToInt(height * made.numerator / made.denominator));
        if (made.fixedHeight)
            cell->setFixedHeightFlag(1);
        if (made.pixelBoxModel)
            setPixelCellBoxModel(*cell);
        cell->setAlphaValue(made.opacity);
        keys.cells.append(cell);
    }
    keys.columns = 1;
    // Has to equal the number of cells appended above, one for each row in the single column.
    keys.rows = int(values.rows.size());
    keys.padding = kPanelPadding;
    keys.gridType = QString(values.gridType);
    if (values.pixelBoxModel)
        keys.furtherKeys = TableBuilder::pixelBoxModelUnits();
    SKTTable *panel = builder.insertOnTop(keys, TableBuilder::Stamp::SectionUnderOrigin);

    // Comes after the insertion because the picture is placed by a point on the finished panel.
    // The offset of 10 falls in row 0, which is 315 high in a panel of 450 and 200 in one of 400.
    // A failure here is reported, but the panel stays and is returned.
    if (photo)
        GalleryImages(canvas_)
            .proceedsToAddGalleryImagesToTable(*panel, panel->bounds().topLeft() + PhotoTouchOffset, {*photo})
            .report(canvas_.dialogs());
    return panel;
}
