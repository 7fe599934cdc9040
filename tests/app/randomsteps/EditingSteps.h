#pragma once

#include <QString>

#include <cstdint>
#include <optional>

class StepContext;

// The steps that edit what is there: the clipboard's commands, Delete,
// groups, stacking order, the context menu's commands, the Format list's
// fields, page settings, new pages, and Undo and Redo in bursts. Each
// answers what it did, readable, or none when the page offered nothing for
// it.
class EditingSteps {
public:
    using Done = std::optional<QString>;

    static Done cut(StepContext &context, std::uint32_t argument);
    static Done copy(StepContext &context, std::uint32_t argument);
    static Done paste(StepContext &context, std::uint32_t argument);
    static Done duplicate(StepContext &context, std::uint32_t argument);
    static Done deleteKey(StepContext &context, std::uint32_t argument);
    static Done group(StepContext &context, std::uint32_t argument);
    static Done ungroup(StepContext &context, std::uint32_t argument);
    static Done arrange(StepContext &context, std::uint32_t argument);
    static Done contextCommand(StepContext &context, std::uint32_t argument);
    static Done formatField(StepContext &context, std::uint32_t argument);
    static Done pageSettings(StepContext &context, std::uint32_t argument);
    static Done newFromTemplate(StepContext &context, std::uint32_t argument);
    static Done addPage(StepContext &context, std::uint32_t argument);
    static Done undo(StepContext &context, std::uint32_t argument);
    static Done redo(StepContext &context, std::uint32_t argument);

    // Whether the page offers what the steps need now: the Edit menu's item
    // of that title, a group to make, a grouped element, a selection and a
    // Format list, a stacking command, page settings, a page made from a
    // template, an added page, Undo, Redo.
    static bool editItemOffered(StepContext &context, const QString &title);
    static bool groupOffered(StepContext &context);
    static bool anyGrouped(StepContext &context);
    static bool formatOffered(StepContext &context);
    static bool arrangeOffered(StepContext &context);
    static bool pageSettingsOffered(StepContext &context);
    static bool templateOffered(StepContext &context);
    static bool addPageOffered(StepContext &context);
    static bool undoOffered(StepContext &context);
    static bool redoOffered(StepContext &context);
};
