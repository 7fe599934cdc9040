/*
 * Runs the small editors for a picture's alternative text, the selection's layer index and a link.
 * The predicates copy the selected element's present values into the existing... members; the
 * apply methods build an editor, fill it from those members and hand it to the canvas's popover.
 * The editor's save button leads to the matching save method, which writes the fields to whatever
 * is selected at that moment, inside one undo group, and then closes the popover. The tooltip text
 * and the link address shown are those left by the last run of their predicates, so these have to
 * run before the editor opens.
 */
#include "PropertyPopovers.h"

#include "QuibNSTextField.h"
#include "SKTGraphicView.h"
#include "UndoStrings.h"
#include "canvas/arrange/ManualLayerIndexes.h"
#include "canvas/commands/RecordRestore.h"
#include "document/SKTDocument.h"
#include "document/SitePage.h"
#include "document/TextTypes.h"
#include "editions/EditionSettings.h"
#include "factories/RecordedEdit.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTSlideshow.h"
#include "model/kinds/SKTTable.h"
#include "model/kinds/SKTText.h"
#include "model/records/TransformView.h"
#include "model/records/myTextView.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

#include <algorithm>
#include <climits>
#include <functional>

namespace {

constexpr QLatin1String BlankOption{"_blank"};
constexpr QLatin1String ParentOption{"_parent"};
constexpr QLatin1String SelfOption{"_self"};
constexpr QLatin1String TextLinkType{"text"};
constexpr QLatin1String ShapeLinkType{"shape"};

// Segment 0 stands for "_self" and also for an absent or unknown option, so saving such a link
// untouched stores "_self".
int optionSegment(const OptionalText &option)
{
    if (option == BlankOption)
        return 1;
    return option == ParentOption ? 2 : 0;
}

// An absent type lands on segment 1 like any value other than "text", so an untouched save stores
// "shape" for a text or cell that had none.
int typeSegment(const OptionalText &type) { return type == TextLinkType ? 0 : 1; }

// The inverse of optionSegment. Any index besides 1 and 2, including the -1 of a tab bar without a
// current tab, gives "_self".
QString optionOfSegment(int segment)
{
    if (segment == 1)
        return BlankOption;
    return segment == 2 ? QString(ParentOption) : QString(SelfOption);
}

// A plain text qualifies in any mode, an HTML snippet only with its format flag set and the
// responsive layout mode on.
bool textCarriesLink(const SKTText &text)
{
    const OptionalText type = text.textType();
    return type == TextTypes::Text
           || (type == TextTypes::HTMLSnippet && text.snippetFormatFlag() && gResponsiveLayoutMode);
}

} // namespace

QString PropertyPopovers::firstLine(const QString &text)
{
    const qsizetype end = text.indexOf(QLatin1Char('\n'));
    return end < 0 ? text : text.left(end);
}

// For example, a line feed followed by " a b ", another line feed and "c" gives "a%20b". Only the
// space character is encoded; a tab inside the line and other special characters stay as typed.
QString PropertyPopovers::normalisedLink(const QString &typed)
{
    // Leading line ends go first; the line kept is trimmed before its spaces
    // are encoded, so the blanks before a line break leave no "%20".
    return firstLine(typed.trimmed()).trimmed().replace(QLatin1Char(' '), QLatin1String("%20"));
}

// Reading stops at the first character that does not fit: " -12px" gives -12, "+7" gives 7, and
// "abc" or a lone "-" gives 0. Digits of other scripts end the number too, although isDigit
// accepts them.
int PropertyPopovers::layerIndexValue(const QString &typed)
{
    qsizetype at = 0;
    while (at < typed.size() && typed.at(at).isSpace())
        ++at;
    bool negative = false;
    if (at < typed.size() && (typed.at(at) == QLatin1Char('+') || typed.at(at) == QLatin1Char('-')))
        negative = typed.at(at++) == QLatin1Char('-');
    // The running value is capped one above INT_MAX, which keeps the multiplication far from
    // overflowing 64 bits and still lets a negative number reach INT_MIN. So "99999999999" ends as
    // 2147483647 and "-99999999999" as -2147483648.
    qint64 value = 0;
    // Past the int range the value stays at its bound.
    for (; at < typed.size() && typed.at(at).isDigit() && typed.at(at).unicode() < 128; ++at)
        value = std::min<qint64>(value * 10 + typed.at(at).digitValue(), qint64(INT_MAX) + 1);
    return int(std::clamp<qint64>(negative ? -value : value, INT_MIN, INT_MAX));
}

// Asking is not free of effects: the tooltip, layer index and link predicates also refresh the
// values their editors show. Predicates outside this family get no value, as opposed to false.
std::optional<bool> PropertyPopovers::answers(CommandPredicate predicate)
{
    using P = CommandPredicate;
    switch (predicate) {
    case P::linkShown: return linkShown();
    case P::tooltipShown: return tooltipShown();
    case P::manualLayerIndexShown: return manualLayerIndexShown();
    case P::removeManualLayerIndexShown:
        return ManualLayerIndexes::removeManualLayerIndexShown(canvas_.selectedGraphics());
    default: return std::nullopt;
    }
}

// The work runs before this returns, so callers may pass a lambda that captures their locals by
// reference. The edit is declared after the group and is therefore destroyed first, while the
// group is still open.
void PropertyPopovers::recordEdit(const char *name, const std::function<void(SKTDocument &)> &work)
{
    SKTDocument *page = canvas_.boundDocument();
    if (!page)
        return;
    const UndoGroup group(page->undoManager());
    const RecordedEdit edit(*page);
    work(*page);
    page->undoManager().setActionName(undoString(name));
}

// With nothing selected the anchor is an empty rectangle at the view's origin, and the popover
// still opens there.
void PropertyPopovers::showBesideFirstSelected(QWidget *content)
{
    const QList<SKTGraphic *> selected = canvas_.selectedGraphics();
    const QRect anchor = selected.isEmpty() ? QRect() : canvas_.viewRectForCanvasRect(selected.first()->bounds());
    canvas_.quibPopOver().show(content, &canvas_, anchor);
}

// --- Tooltip ---------------------------------------------------------------------------------

bool PropertyPopovers::tooltipShown()
{
    if (gHideTooltipCommand)
        return false;
    // Cleared before the selection is looked at, so the text of a picture selected earlier cannot
    // turn up for another element.
    existingTooltip_.clear();
    const QList<SKTGraphic *> selected = canvas_.selectedGraphics();
    const auto *image = selected.size() == 1 ? qobject_cast<SKTImage *>(selected.first()) : nullptr;
    if (image)
        existingTooltip_ = image->altText().value_or(QString());
    return image != nullptr;
}

void PropertyPopovers::applyTooltip()
{
    auto *editor = new TooltipViewController;
    editor->tooltipTextbox()->setText(existingTooltip_);
    // The popover takes over the editor when it is shown. The member set below is a guarded
    // pointer that becomes null once the editor is deleted, which saveTooltip tests.
    QObject::connect(editor->saveButton(), &QPushButton::clicked, &canvas_, [this] { saveTooltip(); });
    tooltipViewController_ = editor;
    showBesideFirstSelected(editor);
}

void PropertyPopovers::saveTooltip()
{
    if (!tooltipViewController_)
        return;
    QLineEdit *field = tooltipViewController_->tooltipTextbox();
    // A tooltip is one line, and the shortened text goes back into the field so that the field and
    // the stored value agree.
    field->setText(firstLine(field->text()));
    // Each selected picture gets the text, not just the one whose tooltip was loaded; other
    // elements are passed over.
    recordEdit(QT_TRANSLATE_NOOP("UndoStrings", "Tooltip"), [this, text = field->text()](SKTDocument &) {
        for (SKTGraphic *graphic : canvas_.selectedGraphics())
            if (auto *image = qobject_cast<SKTImage *>(graphic))
                image->setAltText(text);
    });
    // Closing comes last because the popover deletes itself together with the editor whose field
    // was read above. It also happens when there was no page to write to.
    canvas_.quibPopOver().close();
}

// --- Layer index -----------------------------------------------------------------------------

void PropertyPopovers::applyLayerIndex()
{
    // Prepared again for a call that no menu validated.
    manualLayerIndexShown();
    auto *editor = new LayerArrangementViewController;
    editor->zindexTextbox()->setText(existingZIndex_);
    QObject::connect(editor->saveButton(), &QPushButton::clicked, &canvas_, [this] { saveLayerIndex(); });
    layerArrangementViewController_ = editor;
    showBesideFirstSelected(editor);
}

bool PropertyPopovers::manualLayerIndexShown()
{
    const QList<SKTGraphic *> selected = canvas_.selectedGraphics();
    // Refreshed even for an empty selection, so no value of an earlier selection stays behind.
    existingZIndex_ = ManualLayerIndexes::existingZIndex(selected);
    return !selected.isEmpty();
}

void PropertyPopovers::removeManualLayerIndex() { recordSelectionEdit(&ManualLayerIndexes::removeManualLayerIndex); }

void PropertyPopovers::saveLayerIndex()
{
    if (!layerArrangementViewController_)
        return;
    QLineEdit *field = layerArrangementViewController_->zindexTextbox();
    field->setText(firstLine(field->text()));
    // The number is parsed once and given to each selected element. A field without leading
    // digits, an empty one included, stores 0 and does not remove the index;
    // removeManualLayerIndex does that.
    recordEdit(QT_TRANSLATE_NOOP("UndoStrings", "Layer Index"),
               [this, index = layerIndexValue(field->text())](SKTDocument &) {
                   for (SKTGraphic *graphic : canvas_.selectedGraphics())
                       graphic->setManualLayerIndex(index);
               });
    canvas_.quibPopOver().close();
}

// --- Link ------------------------------------------------------------------------------------

bool PropertyPopovers::linkShown()
{
    const QList<SKTGraphic *> selected = canvas_.selectedGraphics();
    // A refusal here leaves the values held from the last element untouched.
    if (gHideLinkCommand || selected.size() != 1)
        return false;
    SKTGraphic *graphic = selected.first();
    if (auto *text = qobject_cast<SKTText *>(graphic)) {
        if (!textCarriesLink(*text))
            return false;
        existingHyperLink_ = text->link().value_or(QString());
        existingOnClickHideString_ = text->onClickHideString().value_or(QString());
        existingOnClickShowString_ = text->onClickShowString().value_or(QString());
        return true;
    }
    if (auto *image = qobject_cast<SKTImage *>(graphic)) {
        // The on-click strings are not loaded here; fillLinkControls takes them from the picture
        // when the editor opens.
        existingHyperLink_ = image->link().value_or(QString());
        return true;
    }
    if (auto *table = qobject_cast<SKTTable *>(graphic)) {
        // The table is assigned as the canvas's selected table even when the answer turns out to
        // be false.
        canvas_.assignNewSelectedTable(table, QStringLiteral("linkShown"));
        const myTextViewPointer cell = table->grabCurrentTableCellHelper();
        if (!cell)
            return false;
        existingHyperLink_ = cell->link().value_or(QString());
        existingOnClickHideString_ = cell->onClickHideString().value_or(QString());
        existingOnClickShowString_ = cell->onClickShowString().value_or(QString());
        // A section grid is refused only here, after its cell's values have already been taken
        // over.
        return !table->isGridType(SKTTable::SectionGridType);
    }
    return false;
}

void PropertyPopovers::applyLinkPopOver()
{
    const QList<SKTGraphic *> selected = canvas_.selectedGraphics();
    if (selected.isEmpty())
        return;
    auto *editor = new HyperLinkViewController;
    if (gResponsiveLayoutMode && !gEmailCodeMode)
        editor->setMinimumHeight(HyperLinkViewController::ResponsiveViewHeight);
    QObject::connect(editor->saveLinkButton(), &QPushButton::clicked, &canvas_, [this] { saveLink(); });
    hyperLinkViewController_ = editor;
    // The popover takes its size from the content's size hint, so the controls are filled, shown
    // and hidden before it opens.
    fillLinkControls(*editor);
    QObject::connect(editor->selectPagePopButton(), &QComboBox::activated, &canvas_, [this] { updateHyperLink(); });
    // Unlike the other two editors, this one opens beside the last touch point, given as a
    // rectangle of one by one, and not beside the element's edge.
    const QRect anchor = canvas_.viewRectForCanvasRect(QRectF(canvas_.lastTouchPoint(), QSizeF(1, 1)));
    canvas_.quibPopOver().show(editor, &canvas_, anchor);
}

// Needs a selection, since it takes the first element unchecked; applyLinkPopOver has returned by
// then if there is none.
void PropertyPopovers::fillLinkControls(HyperLinkViewController &editor)
{
    SKTGraphic *first = canvas_.selectedGraphics().first();
    auto takeLinkValues = [&](const OptionalText &option, const OptionalText &type, const OptionalText &show,
                              const OptionalText &hide) {
        existingOnClickShowString_ = show.value_or(QString());
        existingOnClickHideString_ = hide.value_or(QString());
        editor.linkOptionSegmentedControl()->setCurrentIndex(optionSegment(option));
        editor.linkTypeSegmentedControl()->setCurrentIndex(typeSegment(type));
    };
    auto hide = [](std::initializer_list<QWidget *> widgets) {
        for (QWidget *widget : widgets)
            widget->hide();
    };
    // Only texts and table cells store a link type, so its controls start hidden and those two
    // branches bring them back.
    hide({editor.linkTypeSegmentedControl(), editor.applyLinkTextLabel()});
    if (auto *text = qobject_cast<SKTText *>(first)) {
        editor.linkTypeSegmentedControl()->show();
        editor.applyLinkTextLabel()->show();
        takeLinkValues(text->linkOption(), text->linkType(), text->onClickShowString(), text->onClickHideString());
    } else if (auto *table = qobject_cast<SKTTable *>(first)) {
        editor.linkTypeSegmentedControl()->show();
        editor.applyLinkTextLabel()->show();
        const myTextViewPointer cell = table->grabCurrentTableCellHelper();
        if (cell)
            takeLinkValues(cell->linkOption(), cell->linkType(), cell->onClickShowString(), cell->onClickHideString());
    } else if (qobject_cast<SKTSlideshow *>(first)) {
        hide({editor.linkOptionTextLabel(), editor.linkOptionSegmentedControl()});
    } else if (auto *image = qobject_cast<SKTImage *>(first)) {
        // The missing type moves the hidden type control to segment 1, which has no effect because
        // saving writes no type to a picture.
        takeLinkValues(image->linkOption(), std::nullopt, image->onClickShowString(), image->onClickHideString());
        // The hidden on-click fields are still filled below, and saveLink writes them back, so a
        // picture keeps the strings it had.
        hide({editor.onClickHideTextField(), editor.onClickShowTextField(), editor.onClickHideTextFieldLabel(),
              editor.onClickShowTextFieldLabel(), editor.onClickFooterTextFieldLabel()});
    }
    editor.linkTextbox()->setText(existingHyperLink_);
    editor.onClickShowTextField()->setText(existingOnClickShowString_);
    editor.onClickHideTextField()->setText(existingOnClickHideString_);

    QComboBox *pages = editor.selectPagePopButton();
    // The first entry is a heading, not a page, so a count of one means that there is no page to
    // choose and the list is hidden.
    pages->addItem(SelectPageTitle);
    for (const SitePage &page : canvas_.siteIconArray())
        pages->addItem(page.pagePublishFileName);
    pages->setCurrentIndex(0);
    pages->setVisible(pages->count() > 1);
    // Links then go to typed addresses only; the controls keep their
    // segments, which saving still reads.
    if (gNoPageLinkOptions)
        hide({pages, editor.linkTypeSegmentedControl(), editor.applyLinkTextLabel(),
              editor.linkOptionSegmentedControl(), editor.linkOptionTextLabel()});
}

void PropertyPopovers::updateHyperLink()
{
    if (!hyperLinkViewController_)
        return;
    const QString title = hyperLinkViewController_->selectPagePopButton()->currentText();
    // Choosing the heading leaves the typed link alone; a page's file name replaces it.
    if (title != SelectPageTitle)
        hyperLinkViewController_->linkTextbox()->setText(title);
}

void PropertyPopovers::saveLink()
{
    if (!hyperLinkViewController_)
        return;
    HyperLinkViewController &editor = *hyperLinkViewController_;
    // The cleaned link is put back into the field first and read from there, so the editor shows
    // what is stored.
    editor.linkTextbox()->setText(normalisedLink(editor.linkTextbox()->text()));
    const QString link = editor.linkTextbox()->text();
    const QString option = optionOfSegment(editor.linkOptionSegmentedControl()->currentIndex());
    const QString type = editor.linkTypeSegmentedControl()->currentIndex() == 1 ? QString(ShapeLinkType)
                                                                                : QString(TextLinkType);
    const QString show = editor.onClickShowTextField()->text();
    const QString hide = editor.onClickHideTextField()->text();
    recordEdit(QT_TRANSLATE_NOOP("UndoStrings", "Link"), [&](SKTDocument &page) {
        UndoManager &undo = page.undoManager();
        // Each kind takes only the values it can hold: texts and cells all five, pictures no type,
        // slides the address alone. Other elements are skipped.
        for (SKTGraphic *graphic : canvas_.selectedGraphics()) {
            if (auto *text = qobject_cast<SKTText *>(graphic)) {
                text->setLink(link);
                text->setLinkOption(option);
                text->setLinkType(type);
                text->setOnClickShowString(show);
                text->setOnClickHideString(hide);
            } else if (auto *image = qobject_cast<SKTImage *>(graphic)) {
                image->setLink(link);
                image->setLinkOption(option);
                image->setOnClickShowString(show);
                image->setOnClickHideString(hide);
            } else if (auto *table = qobject_cast<SKTTable *>(graphic)) {
                const myTextViewPointer cell = table->grabCurrentTableCellHelper();
                if (!cell)
                    continue;
                // Cells, their pictures and slides get an explicit restore step here, unlike the
                // elements in the branches above. It is registered before the setters run, while
                // the old values are still in place.
                RecordRestore::registerRestore(undo, [cell] { return RecordRestore::cellLink(cell); });
                cell->setLink(link);
                cell->setOnClickShowString(show);
                cell->setOnClickHideString(hide);
                // A picture lying in the cell's spot follows the cell's link address, with a
                // restore step of its own; option, type and on-click strings stay with the cell.
                if (const TransformViewPointer picture
                    = table->grabSelectedImageAtSpot(cell->rowSpot(), cell->columnSpot())) {
                    RecordRestore::registerRestore(undo, [picture] { return RecordRestore::pictureLink(picture); });
                    picture->setLink(cell->link());
                }
                cell->setLinkOption(option);
                cell->setLinkType(type);
            } else if (qobject_cast<SKTSlideshow *>(graphic)) {
                // The slide comes from the slideshow the canvas holds, not from the loop's
                // element. The index test leaves out one that is no longer on the page.
                SKTSlideshow *held = canvas_.selectedSlideshow();
                const TransformViewPointer slide
                    = held && page.indexOfGraphic(held) >= 0 ? held->currentSlide() : nullptr;
                if (!slide)
                    continue;
                RecordRestore::registerRestore(undo, [slide] { return RecordRestore::pictureLink(slide); });
                slide->setLink(link);
            }
        }
    });
    canvas_.quibPopOver().close();
}
