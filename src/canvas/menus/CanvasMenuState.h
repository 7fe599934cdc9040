#pragma once

#include <QList>
#include <QPointF>

#include <functional>

class SKTDocument;
class SKTGraphic;

// The predicates of commands that live beside their commands (form
// fields, lines, pictures, slideshows, sections) and of commands still to
// come; the canvas answers them.
enum class CommandPredicate {
    showMarkAsReplyTo,
    showMandatory,
    showOptional,
    enableNewMultipleChoiceOption,
    enableNewCheckboxChoiceOption,
    arrowOptionsShown,
    showDrawStartArrow,
    showHideStartArrow,
    showDrawEndArrow,
    showHideEndArrow,
    slideShowOptionsShown,
    slideShowImageEditingOptionsShown,
    moveImageUpShown,
    moveImageDownShown,
    moveImageLeftShown,
    moveImageRightShown,
    showSectionEditorFlag,
    lockShown,
    unLockShown,
    groupShown,
    ungroupShown,
    centerGroupShown,
    scrollShown,
    unScrollShown,
    positionSettingsShown,
    addBranchShown,
    linkShown,
    tooltipShown,
    grabCopyStyleShown,
    applyPasteStyleShown,
    manualLayerIndexShown,
    removeManualLayerIndexShown,
    matchScreenWidthShown,
    unMatchScreenWidthShown,
    showAutoAdjustSnippetSize,
    shouldShowCreateZoomBubble,
};

// Everything the canvas's menu validation reads: the selection, what lies
// under the point the menu was opened at, the layout and the edition's
// switches, and what the window around the canvas answers.
struct CanvasMenuState {
    // The edition's switches that hide commands, and the layout.
    struct Switches {
        bool hideArrangeCommands = false;
        bool hideAlignLeftCommand = false;
        bool hideAlignRightCommand = false;
        bool hideHorizontalCentersCommand = false;
        bool hideVerticalCentersCommand = false;
        bool hideHorizontalSpacingCommand = false;
        bool hideSameSizeCommand = false;
        bool hideSameWidthCommand = false;
        bool hideDuplicateCommand = false;
        bool hideClickToEnlargeCommand = false;
        bool hideCropEnlargeCommands = false;
        bool hideLinkSlideCommand = false;
        bool hideAutoSlideshowCommand = false;
        bool hideGalleryCaptionCommand = false;
        bool showSnippetFormattingCommands = false;
        bool tableCellImages = false;
        bool templatePackMode = false;
        bool responsiveLayoutMode = false;

        // The running edition's.
        static Switches current();
    };

    // The page the held elements must still be on; none: no page.
    const SKTDocument *page = nullptr;
    // Topmost first.
    QList<SKTGraphic *> selection;
    QPointF touchPoint;
    // An element other than a section covers the touch point.
    bool elementUnderTouchPoint = false;
    Switches switches;
    bool canUndo = false;
    bool canRedo = false;
    bool rulersShown = false;
    bool gridCanAlign = false;
    // The answers of the commands' own predicates; none answers false.
    std::function<bool(CommandPredicate)> commandPredicate;
};
