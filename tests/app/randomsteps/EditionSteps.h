#pragma once

#include <QString>

#include <cstdint>
#include <optional>

class StepContext;

// The steps of the commands only some editions offer, each found in the
// edition's menus and toolbar by its action: adding a page the edition's
// way (a recipe, a chart, a label, a design, a form, a profile, a page from
// a template, a new project) and filling the sheet or the template chooser
// it opens; the tabbed inspector's fields; updating the open profile; a
// print template from the toolbar's pop-up; a folder of photos for the
// collection; the page exported as a picture or a sheet; the form's
// settings; an element chosen in the side bar's Layers list. Each answers
// what it did, readable, or none when the edition offered nothing for it.
class EditionSteps {
public:
    using Done = std::optional<QString>;

    static Done newPage(StepContext &context, std::uint32_t argument);
    static Done inspector(StepContext &context, std::uint32_t argument);
    static Done profile(StepContext &context, std::uint32_t argument);
    static Done printTemplate(StepContext &context, std::uint32_t argument);
    static Done photos(StepContext &context, std::uint32_t argument);
    static Done exportPage(StepContext &context, std::uint32_t argument);
    static Done formSettings(StepContext &context, std::uint32_t argument);
    static Done layers(StepContext &context, std::uint32_t argument);

    // Whether the front window offers the kind's commands now.
    static bool newPageOffered(StepContext &context);
    static bool inspectorOffered(StepContext &context);
    static bool profileOffered(StepContext &context);
    static bool printTemplateOffered(StepContext &context);
    static bool photosOffered(StepContext &context);
    static bool exportOffered(StepContext &context);
    static bool formSettingsOffered(StepContext &context);
    static bool layersOffered(StepContext &context);
};
