#pragma once

#include "codegen/core/CodeWidgetHelper.h"
#include "model/core/AttributeValue.h"

class FieldLabels;
struct PageGenerationRun;
class SKTTable;
class SKTText;
class myTextView;

// A text box or form field on the published page of the responsive
// editions: its rule with the page-prefixed class, its markup (Bootstrap
// form controls for fields, an inline style on e-mail pages), the script
// that shows and hides other elements when it is clicked, and what the form
// mailer reads of a field.
//
// User text goes in escaped for where it stands: option and submit values
// as attribute values, links percent-encoded, and the ids of the show and
// hide script reduced to letters, digits, "_" and "-".
class TextViewCode {
public:
    TextViewCode() = delete;

    // The block of a text element; its number is its stacking number. A
    // field's label is looked up in the run's labels, found once per run.
    static CodeWidgetHelper generateTextViewCode(const PageGenerationRun &run, const FieldLabels &labels,
                                                 SKTText &text);
    // The block of a table's cell (the brand and item cells of navigation
    // bars); its number is its place among the table's cells, its class
    // carries the table's stacking number.
    static CodeWidgetHelper generateTextViewCode(const PageGenerationRun &run, const FieldLabels &labels,
                                                 myTextView &cell, const SKTTable &table);
    // The script that shows and hides the elements named (ids separated by
    // commas, in the order written, each reduced to letters, digits, "_"
    // and "-") when the element of that id is clicked; empty when it names
    // none.
    static QString showHideScript(const QString &elementId, const OptionalText &shown, const OptionalText &hidden);
};
