/*
 * Decides how a menu item looks, from a table that maps action names to small deciding functions.
 * validateMenuItem starts a decision from the caller's item, finds the action's row through a hash
 * built once from the table, and lets the row change the hidden flag, enabled flag, title or
 * separators. The rows get their answers from the predicates object, and some of those answers
 * also store the element the command will work on, so validating an item can change the held
 * references.
 */
#include "CanvasMenuValidation.h"

#include <QCoreApplication>
#include <QHash>

#include <vector>

namespace {

using P = CommandPredicate;

// One validation under way: the row's decision is written into it.
struct Deciding {
    // Both references are borrowed from the validateMenuItem call and are good only while it runs;
    // the decision is the part that gets copied out.
    CanvasMenuPredicates &predicates;
    const QString &action;
    CanvasMenuValidation::Decision decision;

    const CanvasMenuState::Switches &switches() const { return predicates.state().switches; }
    bool responsive() const { return switches().responsiveLayoutMode; }
    // Hidden exactly when the answer is no, enabled exactly when it is yes.
    bool shownBy(bool answer)
    {
        // The answer is handed back so that a row can derive a separator from it in the same
        // statement.
        decision.item.hidden = !answer;
        decision.item.enabled = answer;
        return answer;
    }
    // A canvas with no callback answers false, so such an item ends up hidden and disabled.
    bool shownBy(CommandPredicate predicate) { return shownBy(predicates.answers(predicate)); }
    // The hidden flag is left alone.
    void enabledWhen(bool condition) { decision.item.enabled = condition; }
    // Disables as well as hides. It leaves the separators unset, so a row that returns through
    // here makes no statement about them.
    void hidden() { shownBy(false); }
    void title(const char *text)
    {
        // The English text is the lookup key within the context, so changing a title in a row also
        // means changing its translation entry. Without a translation Qt returns the text itself.
        decision.item.title = QCoreApplication::translate(CanvasMenuValidation::TitlesContext, text);
    }
};

// The decider is a plain function pointer, so a row's lambda can't capture anything; whatever it
// needs has to come through Deciding.
struct Row {
    std::vector<QLatin1String> actions;
    void (*decide)(Deciding &);
};

// The switch that hides each of the alignment and sizing commands.
bool alignmentSwitch(const Deciding &d)
{
    const CanvasMenuState::Switches &s = d.switches();
    // Maps each action to a pointer to a Switches member, so the map can be built once and still
    // be applied to the current switches on every call.
    static const QHash<QString, bool CanvasMenuState::Switches::*> switches{
        {QStringLiteral("alignLeftEdges"), &CanvasMenuState::Switches::hideAlignLeftCommand},
        {QStringLiteral("alignRightEdges"), &CanvasMenuState::Switches::hideAlignRightCommand},
        {QStringLiteral("alignHorizontalCenters"), &CanvasMenuState::Switches::hideHorizontalCentersCommand},
        {QStringLiteral("alignVerticalCenters"), &CanvasMenuState::Switches::hideVerticalCentersCommand},
        {QStringLiteral("alignHorizontalSpacing"), &CanvasMenuState::Switches::hideHorizontalSpacingCommand},
        {QStringLiteral("makeSameSize"), &CanvasMenuState::Switches::hideSameSizeCommand},
        {QStringLiteral("makeSameWidth"), &CanvasMenuState::Switches::hideSameWidthCommand},
    };
    // An action not in the map would yield a null member pointer, which must not be dereferenced.
    // The row that calls this therefore has to name only actions listed above; adding one there
    // means adding it here too.
    return s.*switches.value(d.action);
}

// Shown by a command predicate chosen by the action.
template <size_t N>
void shownByCommand(Deciding &d, const std::pair<const char *, CommandPredicate> (&predicates)[N])
{
    // An action that matches no pair leaves the decision untouched, which means enabled and with
    // the caller's hidden flag. Each action of a row using this needs its own pair.
    for (const auto &[action, predicate] : predicates)
        if (d.action == QLatin1String(action)) {
            d.shownBy(predicate);
            return;
        }
}

const std::vector<Row> &rows()
{
    using L = QLatin1String;
    // Built on the first call and then kept unchanged, because the lookup hash stores pointers to
    // these rows. In each row the first braces list the actions and the function after them
    // decides all of them.
    static const std::vector<Row> table{
        {{L("paste")},
         [](Deciding &d) {
             // Outside the responsive layout nothing is decided here: paste stays enabled and
             // keeps the hidden flag it came with.
             if (d.responsive())
                 d.shownBy(d.predicates.shouldPasteBeShown());
         }},
        {{L("layerOptionsShown")}, [](Deciding &d) { d.shownBy(d.predicates.shouldShowLayerArrangement()); }},
        {{L("alignOptionsShown")}, [](Deciding &d) { d.shownBy(d.predicates.shouldShowAlignArrangement()); }},
        {{L("makeNaturalSize")}, [](Deciding &d) { d.enabledWhen(d.predicates.anyCanMakeNaturalSize()); }},
        {{L("alignWithGrid")},
         [](Deciding &d) {
             // Hidden and enabled are set apart on purpose of two different conditions: with a
             // selection but no grid to align to, the item is visible and greyed out.
             d.decision.item.hidden = !d.predicates.somethingSelected();
             d.enabledWhen(d.predicates.somethingSelected() && d.predicates.state().gridCanAlign);
         }},
        {{L("delete")},
         [](Deciding &d) {
             // Both flags follow the selection, so this item is never visible and disabled at the
             // same time.
             d.decision.item.hidden = !d.predicates.somethingSelected();
             d.enabledWhen(d.predicates.somethingSelected());
         }},
        // Hidden by the edition, yet enabled: the shortcut still works.
        {{L("bringToFront"), L("sendToBack")},
         [](Deciding &d) {
             d.decision.item.hidden = !d.predicates.somethingSelected() || d.switches().hideArrangeCommands;
             d.enabledWhen(d.predicates.somethingSelected());
         }},
        {{L("alignLeftEdges"), L("alignRightEdges"), L("alignHorizontalCenters"), L("alignVerticalCenters"),
          L("alignHorizontalSpacing"), L("makeSameSize"), L("makeSameWidth")},
         [](Deciding &d) {
             // Gives three outcomes. Switched off, the item is hidden and disabled; switched on
             // with one element selected, it is visible but disabled; with two or more it is
             // visible and enabled.
             const bool switchedOff = alignmentSwitch(d);
             d.decision.item.hidden = switchedOff;
             d.enabledWhen(!switchedOff && d.predicates.selectedCount() >= 2);
         }},
        {{L("alignTopEdges"), L("alignBottomEdges"), L("makeSameHeight"), L("alignVerticalSpacing")},
         [](Deciding &d) { d.enabledWhen(d.predicates.selectedCount() >= 2); }},
        {{L("undo"), L("redo")},
         [](Deciding &d) {
             // Only the enabled flag is set, so the item keeps its place in the menu and greys out
             // when there is nothing to undo or redo.
             const CanvasMenuState &state = d.predicates.state();
             d.enabledWhen(d.action == QLatin1String("undo") ? state.canUndo : state.canRedo);
         }},
        {{L("showOrHideRulers")},
         [](Deciding &d) { d.title(d.predicates.state().rulersShown ? "Hide Ruler" : "Show Ruler"); }},
        {{L("unLockObjects"), L("lockObjects")},
         [](Deciding &d) { shownByCommand(d, {{"unLockObjects", P::unLockShown}, {"lockObjects", P::lockShown}}); }},
        {{L("applyLinkPopOver")}, [](Deciding &d) { d.shownBy(P::linkShown); }},
        {{L("applyTooltip")}, [](Deciding &d) { d.shownBy(P::tooltipShown); }},
        {{L("groupObjects"), L("unGroupObjects")},
         [](Deciding &d) {
             shownByCommand(d, {{"groupObjects", P::groupShown}, {"unGroupObjects", P::ungroupShown}});
         }},
        {{L("sendBackward"), L("bringForward")}, [](Deciding &d) { d.enabledWhen(d.predicates.selectedCount() == 1); }},
        {{L("showClickToEnlargeOptions")},
         [](Deciding &d) {
             // The edition's switch is tested first, and the early return keeps the fourth
             // separator unset instead of tying it to an answer that was never asked for.
             if (d.switches().hideClickToEnlargeCommand)
                 return d.hidden();
             // The separator goes with the item: a yes stores false and a no stores true, so in
             // both cases the row does state a value.
             d.decision.fourthSeparatorHidden = !d.shownBy(d.predicates.enlargeShown());
         }},
        {{L("launchReplaceImage")}, [](Deciding &d) { d.shownBy(d.predicates.cropShown()); }},
        {{L("launchCropImagePanel"), L("setClickToEnlarge")},
         [](Deciding &d) {
             // Returning here also skips cropShown, so the held image does not change and the
             // title keeps what the caller passed in.
             if (d.switches().hideCropEnlargeCommands)
                 return d.hidden();
             // Has to run before the title is chosen, because cropShown holds the selected image
             // whose enlarge flag the title reads. If it answers no, the title comes from an image
             // held earlier, but the item is hidden in that case.
             d.decision.fourthSeparatorHidden = !d.shownBy(d.predicates.cropShown());
             if (d.action == QLatin1String("setClickToEnlarge"))
                 d.title(d.predicates.isItAlreadyEnlarged() ? "Remove Click to Enlarge" : "Click to Enlarge");
         }},
        {{L("deleteSlide"), L("replaceSlide")},
         [](Deciding &d) { d.decision.firstSeparatorHidden = !d.shownBy(P::slideShowImageEditingOptionsShown); }},
        {{L("linkSlide")},
         [](Deciding &d) {
             // Asks the same predicate as the delete and replace slide commands, but has a switch
             // of its own and does not touch the first separator.
             if (d.switches().hideLinkSlideCommand)
                 return d.hidden();
             d.shownBy(P::slideShowImageEditingOptionsShown);
         }},
        {{L("automateSlideShow")},
         [](Deciding &d) {
             if (d.switches().hideAutoSlideshowCommand)
                 return d.hidden();
             // The predicate goes through the canvas callback, which may change the held
             // slideshow; moving this below the next read could title the item after the wrong
             // one.
             d.shownBy(P::slideShowImageEditingOptionsShown);
             // Read after the predicate has held the slideshow.
             const SKTSlideshow *slideshow = d.predicates.held().slideshow;
             // The reference may be null or point to a slideshow that has left the page. onPage
             // rules out both before the flag is read, and the title then falls back to the one
             // for setting auto scrolling.
             const bool automatic = d.predicates.onPage(slideshow) && slideshow->slideShowAutomaticFlag() == 1;
             d.title(automatic ? "Disable Auto Scrolling" : "Set Auto Scrolling");
         }},
        {{L("addSlideshowImage")},
         [](Deciding &d) { d.decision.firstSeparatorHidden = !d.shownBy(P::slideShowOptionsShown); }},
        {{L("cut"), L("copy")}, [](Deciding &d) { d.shownBy(d.predicates.abilityToCopyShown()); }},
        {{L("duplicate")}, [](Deciding &d) { d.shownBy(d.predicates.duplicateShown()); }},
        {{L("addGalleryImage")}, [](Deciding &d) { d.shownBy(d.predicates.galleryAddImageControlShown()); }},
        {{L("configureGalleryGrid")},
         [](Deciding &d) { d.shownBy(d.predicates.galleryConfigurationControlShown()); }},
        {{L("addGalleryImageToTable")}, [](Deciding &d) { d.shownBy(d.predicates.tableAddImageControlShown()); }},
        {{L("configureTableGrid")}, [](Deciding &d) { d.shownBy(d.predicates.tableControlShown()); }},
        {{L("galleryEditMenu")}, [](Deciding &d) { d.shownBy(d.predicates.galleryControlShown()); }},
        {{L("deleteGalleryImage"), L("replaceGalleryImage")},
         [](Deciding &d) { d.shownBy(d.predicates.galleryImageEditControlShown()); }},
        {{L("deleteTableImage")}, [](Deciding &d) { d.shownBy(d.predicates.tableDeleteImageShown()); }},
        {{L("configureGalleryImageCaption")},
         [](Deciding &d) {
             // The switch overrides the answer, so the caption command can be hidden while the
             // delete and replace commands for the same picture are shown.
             d.shownBy(d.predicates.galleryImageEditControlShown() && !d.switches().hideGalleryCaptionCommand);
         }},
        {{L("centerGroup"), L("centerOnCanvas"), L("centerWithinGroup")}, [](Deciding &d) { d.shownBy(P::centerGroupShown); }},
        {{L("grabCopyStyle"), L("applyPasteStyle")},
         [](Deciding &d) {
             shownByCommand(d, {{"grabCopyStyle", P::grabCopyStyleShown},
                                {"applyPasteStyle", P::applyPasteStyleShown}});
         }},
        {{L("markAsReplyTo"), L("makeFormMandatory"), L("makeFormOptional")},
         [](Deciding &d) {
             shownByCommand(d, {{"markAsReplyTo", P::showMarkAsReplyTo},
                                {"makeFormMandatory", P::showMandatory},
                                {"makeFormOptional", P::showOptional}});
         }},
        {{L("scrollLockObjects"), L("unScrollLockObjects")},
         [](Deciding &d) {
             shownByCommand(d, {{"scrollLockObjects", P::scrollShown}, {"unScrollLockObjects", P::unScrollShown}});
         }},
        {{L("applyLayerIndex")}, [](Deciding &d) { d.shownBy(P::manualLayerIndexShown); }},
        {{L("removeManualLayerIndex")}, [](Deciding &d) { d.shownBy(P::removeManualLayerIndexShown); }},
        {{L("matchScreenWidth"), L("unMatchScreenWidth")},
         [](Deciding &d) {
             // Picks the question that belongs to the action. The row names just two actions, so
             // anything other than the first is the second.
             const CommandPredicate matching = d.action == QLatin1String("matchScreenWidth")
                                                   ? P::matchScreenWidthShown
                                                   : P::unMatchScreenWidthShown;
             // Both answers must be yes. A matching answer alone still hides the item when
             // unScrollShown says no.
             d.shownBy(d.predicates.answers(matching) && d.predicates.answers(P::unScrollShown));
         }},
        {{L("addNewMultipleChoiceOption"), L("addNewCheckboxChoiceOption")},
         [](Deciding &d) {
             shownByCommand(d, {{"addNewMultipleChoiceOption", P::enableNewMultipleChoiceOption},
                                {"addNewCheckboxChoiceOption", P::enableNewCheckboxChoiceOption}});
         }},
        {{L("addTable"), L("showShapePopOver")}, [](Deciding &) {}},
        {{L("autoAdjustSnippetSize")}, [](Deciding &d) { d.shownBy(P::showAutoAdjustSnippetSize); }},
        {{L("positionSettingActions")}, [](Deciding &d) { d.shownBy(P::positionSettingsShown); }},
        {{L("showCodeEditor")}, [](Deciding &d) { d.shownBy(d.predicates.codeEditorShown()); }},
        {{L("deleteTableColumn"), L("insertTableColumn"), L("deleteTableRow"), L("insertTableRow"),
          L("moveTableRowDown"), L("moveTableRowUp"), L("moveTableRowLeft"), L("moveTableRowRight"),
          L("transformTable")},
         [](Deciding &d) { d.shownBy(d.predicates.tableControlShown()); }},
        {{L("tableEditMenu")},
         [](Deciding &d) { d.shownBy(d.predicates.tableControlShown() || d.predicates.tableMultiControlShown()); }},
        {{L("savedTextOptions")}, [](Deciding &d) { d.shownBy(d.predicates.savedTextShown()); }},
        {{L("multiplyNewShapes")}, [](Deciding &d) { d.shownBy(P::addBranchShown); }},
        {{L("drawEndArrow"), L("drawStartArrow"), L("hideStartArrow"), L("hideEndArrow"), L("showArrowOptions")},
         [](Deciding &d) {
             shownByCommand(d, {{"drawEndArrow", P::showDrawEndArrow},
                                {"drawStartArrow", P::showDrawStartArrow},
                                {"hideStartArrow", P::showHideStartArrow},
                                {"hideEndArrow", P::showHideEndArrow},
                                {"showArrowOptions", P::arrowOptionsShown}});
         }},
        {{L("applyHTMLSnippetFormattingOption")},
         [](Deciding &d) { d.shownBy(d.predicates.applyHTMLSnippetFormattingShown()); }},
        {{L("removeHTMLSnippetFormattingOption")},
         [](Deciding &d) { d.shownBy(d.predicates.removeHTMLSnippetFormattingShown()); }},
        {{L("joinTablesVertically"), L("joinTablesHorizontally")},
         [](Deciding &d) {
             // The responsive layout hides the command outright. Otherwise only the enabled flag
             // is set, so with anything but exactly two tables selected the item is greyed out and
             // its hidden flag is the caller's.
             if (d.responsive())
                 return d.hidden();
             d.enabledWhen(d.predicates.tableMultiControlShown());
         }},
        {{L("refreshTableOfContents")}, [](Deciding &d) { d.shownBy(d.predicates.shouldDisplayOfTableContents()); }},
        {{L("createZoomBubble")}, [](Deciding &d) { d.shownBy(P::shouldShowCreateZoomBubble); }},
        {{L("configureSectionWindowController")}, [](Deciding &d) { d.shownBy(P::showSectionEditorFlag); }},
        {{L("removeTableBackgroundImage")},
         [](Deciding &d) {
             // In template pack mode the item is hidden before the selection is looked at, so even
             // two selected tables don't bring it back.
             if (d.switches().templatePackMode)
                 return d.hidden();
             d.shownBy(d.predicates.tableMultiControlShown());
         }},
        {{L("moveImageUp"), L("moveImageDown"), L("moveImageRight"), L("moveImageLeft")},
         [](Deciding &d) {
             shownByCommand(d, {{"moveImageUp", P::moveImageUpShown},
                                {"moveImageDown", P::moveImageDownShown},
                                {"moveImageRight", P::moveImageRightShown},
                                {"moveImageLeft", P::moveImageLeftShown}});
         }},
    };
    return table;
}

// The row that decides each action: the first that names it.
const QHash<QString, const Row *> &rowsByAction()
{
    // Built once, on first use, from the static table. The stored pointers stay valid because that
    // table lives until the program ends and is not modified.
    static const QHash<QString, const Row *> byAction = [] {
        QHash<QString, const Row *> found;
        // Rows are visited in table order and a name already present is skipped, so naming an
        // action again further down has no effect on its decision.
        for (const Row &row : rows())
            for (QLatin1String action : row.actions)
                if (!found.contains(action))
                    found.insert(action, &row);
        return found;
    }();
    return byAction;
}

} // namespace

CanvasMenuValidation::Decision CanvasMenuValidation::validateMenuItem(const QString &action, const Item &item,
                                                                      CanvasMenuPredicates &predicates)
{
    // The caller's item is copied in, so its title and hidden flag carry over unless the row
    // replaces them. Both separators start unset, which is different from a stored false.
    Deciding deciding{predicates, action, {item, std::nullopt, std::nullopt}};
    // Overrides whatever enabled flag the caller passed, before the row runs. An action with no
    // row, or with a row that does nothing, therefore comes out enabled with its hidden flag and
    // title as given.
    deciding.decision.item.enabled = true;
    // value() gives a null pointer for an unknown action, and the condition then skips the row.
    if (const Row *row = rowsByAction().value(action))
        row->decide(deciding);
    return deciding.decision;
}

QStringList CanvasMenuValidation::actionsWithRows()
{
    QStringList actions;
    // Reads the table and not the hash, so the names come in table order, and rows that decide
    // nothing are included. A name listed in two rows would appear twice.
    for (const Row &row : rows())
        for (QLatin1String action : row.actions)
            actions << action;
    return actions;
}
