#pragma once

#include "codegen/core/CodeTemplate.h"

#include <QString>

// What a form field gives the form mailer, the same in the design form and
// the published page: the PHP line that reads its value, and its part of
// the mail's text.
namespace FormFieldTemplates {

// --- Capture lines (form tag twice) --------------------------------------------------
// The functions they call come with the form code: each value HTML-escaped,
// a value of the wrong shape empty.
inline const CodeTemplate textCapture{u"$form%d = formFieldText('form%d');\n"};
inline const CodeTemplate textAreaCapture{u"$form%d = nl2br(formFieldText('form%d'));\n"};
inline const CodeTemplate radioCapture{u"$form%d = formFieldText('form%d');\n"};
// A check-box group's values arrive as one value joined with ", ".
inline const CodeTemplate checkboxCapture{u"$form%d = formFieldList('form%d');\n"};

// --- Mail entries ---------------------------------------------------------------
// A field's value inside a double-quoted mail text (form tag).
inline const CodeTemplate valueEntry{u"$form%d<p>"};
// The same inside a single-quoted mail text (form tag).
inline const CodeTemplate quotedValueEntry{u"'.$form%d.'<p>"};
// A label (its text).
inline const CodeTemplate labelEntry{u"<b>%@</b><p>"};
// A label followed by its field's value (label text, value entry).
inline const CodeTemplate labelledValueEntry{u"<b>%@</b><p>%@"};

// --- Names and texts ---------------------------------------------------------------
// The field name of a check box: its values arrive as a list (form tag).
inline const CodeTemplate checkboxFieldName{u"form%d[]"};
// The bot check's question, printed by the form page when it is served.
inline const QString botQuestion = QStringLiteral("<?php echo $questionString;?>");

} // namespace FormFieldTemplates
