#pragma once

#include <QString>

// What a form field gives the form mailer, the same in the design form and
// the published page: the PHP line that reads its value, and its part of
// the mail's text.
namespace FormFieldTemplates {

// --- Capture lines (form tag twice) --------------------------------------------------
inline const QString textCapture = QStringLiteral("$form%d = strip_tags($_REQUEST['form%d']);\n");
inline const QString textAreaCapture = QStringLiteral("$form%d = nl2br(strip_tags($_REQUEST['form%d']));\n");
inline const QString radioCapture = QStringLiteral("$form%d = $_REQUEST['form%d'];\n");
// A check-box group's values arrive as one value joined with ", ".
inline const QString checkboxCapture = QStringLiteral(
    "if($_SERVER[\"REQUEST_METHOD\"] == \"POST\") { foreach($_POST as $key => $val) "
    "{if(is_array($_POST[$key])) $_POST[$key] = implode(\", \", $_POST[$key]);}}\n$form%d=$_POST['form%d'];");

// --- Mail entries ---------------------------------------------------------------
// A field's value inside a double-quoted mail text (form tag).
inline const QString valueEntry = QStringLiteral("$form%d<p>");
// The same inside a single-quoted mail text (form tag).
inline const QString quotedValueEntry = QStringLiteral("'.$form%d.'<p>");
// A label (its text).
inline const QString labelEntry = QStringLiteral("<b>%@</b><p>");
// A label followed by its field's value (label text, value entry).
inline const QString labelledValueEntry = QStringLiteral("<b>%@</b><p>%@");

// --- Names and texts ---------------------------------------------------------------
// The field name of a check box: its values arrive as a list (form tag).
inline const QString checkboxFieldName = QStringLiteral("form%d[]");
// The bot check's question, printed by the form page when it is served.
inline const QString botQuestion = QStringLiteral("<?echo\"$questionString\";?>");

} // namespace FormFieldTemplates
