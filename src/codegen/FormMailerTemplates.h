#pragma once

#include <QString>

// The texts of a form page's form code: the PHP block that checks a post and
// mails it to the page's owner, the validation script, and the markers the
// page reader reads the form settings back from. The marker lines are part
// of the page file format.
namespace FormMailerTemplates {

// --- PHP block -----------------------------------------------------------------
// Every serving draws a new sum for the bot question.
inline const QString questionCode = QStringLiteral(
    "$firstNumber=rand(0,9);\n$secondNumber=rand(0,9);\n$answerNumber=$firstNumber+$secondNumber;\n"
    "$questionString=\"$firstNumber + $secondNumber=\";\n");
// Visitor input reaches the mail only HTML-escaped; a value of the wrong
// shape (a list where a text belongs, or the reverse) counts as empty.
inline const QString fieldFunctions = QStringLiteral(
    "function formFieldText($name)\n{\n$value = $_REQUEST[$name] ?? '';\n"
    "return is_string($value) ? htmlspecialchars($value, ENT_QUOTES, 'UTF-8') : '';\n}\n"
    "function formFieldList($name)\n{\n$values = $_REQUEST[$name] ?? array();\n$texts = array();\n"
    "foreach (is_array($values) ? $values : array($values) as $value)\n"
    "$texts[] = is_string($value) ? htmlspecialchars($value, ENT_QUOTES, 'UTF-8') : '';\n"
    "return implode(', ', $texts);\n}\n"
    "function formFieldIsEmail($name)\n{\n$value = $_REQUEST[$name] ?? '';\n"
    "return is_string($value) && filter_var($value, FILTER_VALIDATE_EMAIL) !== false;\n}\n"
    "function formAlert($text)\n{\necho '<script>alert(' . json_encode($text, JSON_HEX_TAG | JSON_HEX_AMP | "
    "JSON_HEX_APOS | JSON_HEX_QUOT) . ');</script>';\n}\n");
// question code, field functions, failure message, capture lines, header
// block, missing test, e-mail test, required message, e-mail message, mailer
// statement, what a sent mail shows, failure message. A post larger than
// PHP's limit arrives without its fields: it gets the failure message.
inline const QString phpBlock = QStringLiteral(
    "<?php\n%@%@if (($_SERVER['REQUEST_METHOD'] ?? '') === 'POST' && empty($_POST) && "
    "(int)($_SERVER['CONTENT_LENGTH'] ?? 0) > 0)\nformAlert('%@');\n"
    "elseif (isset($_REQUEST['email']))\n{%@\n%@\n$formSent = false;\n"
    "if (%@)\nformAlert('%@');\nelseif (%@)\nformAlert('%@');\nelse\n{\n%@\nif ($formSent)\n%@\nelse\n"
    "formAlert('%@');\n}\n}\n?>\n");
// the sent message
inline const QString sentAlert = QStringLiteral("formAlert('%@');");
// the redirect address
inline const QString redirect = QStringLiteral("echo\"<meta http-equiv='refresh' content='0; url=%@'>\";");
inline const QString failureMessage =
    QStringLiteral("Sorry, the form could not be sent. Please try again later.");

// --- Server checks -------------------------------------------------------------
inline const QString noField = QStringLiteral("false");
// form tag
inline const QString missingTest = QStringLiteral("formFieldText('form%d') === ''");
inline const QString missingChoicesTest = QStringLiteral("formFieldList('form%d') === ''");
inline const QString badEmailTest = QStringLiteral("!formFieldIsEmail('form%d')");
inline const QString either = QStringLiteral(" || ");

// --- Headers -------------------------------------------------------------------
// form tag twice: only a well-formed address, on one line, becomes Reply-To
inline const QString replyToLine = QStringLiteral(
    "$reply_email = formFieldIsEmail('form%d') ? str_replace(array(\"\\r\", \"\\n\"), '', "
    "strip_tags($_REQUEST['form%d'])) : false;");
// reply-to line, header line
inline const QString headerBlock = QStringLiteral("%@\n%@");
// receiving address, copy part, reply part. The HTML body goes in UTF-8,
// base64-encoded so that no line of it is too long for a mail server.
inline const QString headerLine = QStringLiteral(
    "$headers=\"From:%@\\r\\nMIME-Version: 1.0\\r\\nContent-Type: text/html; charset=UTF-8\\r\\n"
    "Content-Transfer-Encoding: base64\\r\\n\";%@%@");
// copy address: a malformed one is left out
inline const QString copyPart = QStringLiteral(
    "\n$formCC = \"%@\";\nif (filter_var($formCC, FILTER_VALIDATE_EMAIL) !== false)\n"
    "$headers.=\"CC:$formCC\\r\\n\";");
inline const QString replyPart =
    QStringLiteral("\nif ($reply_email !== false)\n$headers.=\"Reply-To:$reply_email\\r\\n\";");
inline const QString subject = QStringLiteral("Feedback from %@");

// --- Mailers ---------------------------------------------------------------------
// receiving address, subject, message
inline const QString phpMailer = QStringLiteral(
    "$formTo = '%@';\nif (filter_var($formTo, FILTER_VALIDATE_EMAIL) !== false)\n"
    "$formSent = mail($formTo, '%@', chunk_split(base64_encode('%@')), $headers);");
// receiving address twice, copy address, subject, message, server, user
// name, reply header. A server written "host:port" names its port; PEAR's
// Mail is optional on a host. The password is the constant the page's first
// line defines (FormMailPassword); without it the login fails rather than
// the page.
inline const QString smtpMailer = QStringLiteral(
    "@include_once \"Mail.php\";\n$from = \"%@\";\n$to = \"%@\";\n$cc = \"%@\";\n"
    "if (filter_var($cc, FILTER_VALIDATE_EMAIL) === false)\n$cc = \"\";\n"
    "$recipients = $cc === \"\" ? $to : $to.\",\".$cc;\n$subject = \"%@\";\n$body = \"%@\";\n$host = \"%@\";\n"
    "$port = 25;\nif (preg_match('/^(.+):(\\d+)$/', $host, $hostAndPort))\n"
    "{\n$host = $hostAndPort[1];\n$port = (int)$hostAndPort[2];\n}\n"
    "$username = \"%@\";\n$password = defined('FORM_MAIL_PASSWORD') ? FORM_MAIL_PASSWORD : \"\";\n"
    "$headers = array ('From' => $from,\n'To' => $to,\n'MIME-Version' => '1.0',\n"
    "'Content-Type' => 'text/html; charset=UTF-8',\n'Content-Transfer-Encoding' => 'base64',\n"
    "'Subject' => $subject);\n"
    "if ($cc !== \"\")\n$headers['Cc'] = $cc;%@\n"
    "if (filter_var($to, FILTER_VALIDATE_EMAIL) !== false && class_exists('Mail'))\n{\n"
    "$smtp = Mail::factory('smtp',\narray ('host' => $host,\n'port' => $port,\n'auth' => true,\n"
    "'username' => $username,\n'password' => $password));\n"
    "$mail = $smtp->send($recipients, $headers, chunk_split(base64_encode($body)));\n$formSent = !PEAR::isError($mail);\n}");
inline const QString smtpReplyPart = QStringLiteral("\nif ($reply_email !== false)\n$headers['Reply-To'] = $reply_email;");
// message so far
inline const QString smtpIPLine = QStringLiteral("%@<p><br>Message sent from IP: $ip<p>");
inline const QString mailIPLine = QStringLiteral("%@<p><br>Message sent from IP: '.$ip.'<p>");
// capture lines so far
inline const QString ipCapture = QStringLiteral("%@\n$ip=$_SERVER['REMOTE_ADDR'];");

// --- Markers block ---------------------------------------------------------------
// server, user name, password
inline const QString smtpMarkers = QStringLiteral(
    "//====SMTP_EMAIL_SERVER_START==%@==SMTP_EMAIL_SERVER_END\n"
    "//====SMTP_EMAIL_USERNAME_START==%@==SMTP_EMAIL_USERNAME_END\n"
    "//====SMTP_EMAIL_PASSWORD_START==%@==SMTP_EMAIL_PASSWORD_END\n");
// SMTP markers, IP flag, order option, receiving and copy address
inline const QString markersBlock = QStringLiteral(
    "<?php\n%@\n//FORMRESPONSEIPSTART==%d==FORMRESPONSEIPEND\n//FORMDISPLAYOPTIONSTART==%d==FORMDISPLAYOPTIONEND\n"
    "//FORMRESPONSEEMAILSTART==%@==FORMRESPONSEEMAILEND\n//FORMRESPONSEEMAILCCSTART==%@==FORMRESPONSEEMAILCCEND\n"
    "?>\n");

// --- Validation script -----------------------------------------------------------
// page name, form tag
inline const QString requiredStart = QStringLiteral("var showRequiredAlert=0;\nvar x;");
inline const QString requiredCheck = QStringLiteral(
    "\nx=document.forms['%@']['form%d'].value;\nif (x==null || x=='')\nshowRequiredAlert=1;\n");
inline const QString emailStart = QStringLiteral("var showEmailAlert=0;\nvar emailX;\nvar validateFlag=true;\n");
inline const QString emailCheck = QStringLiteral(
    "\nemailX=document.forms['%@']['form%d'].value;\nvalidateFlag=validateEmail(emailX);\n"
    "if (!validateFlag)\nshowEmailAlert=1;\n");
inline const QString botStart = QStringLiteral("var showBotCheckerAlert=0;\nvar botCheckerValue;");
inline const QString botCheck = QStringLiteral(
    "\nbotCheckerValue=document.forms['%@']['form%d'].value;\n"
    "if (botCheckerValue!=<?php echo $answerNumber;?>)\nshowBotCheckerAlert=1;\n");
inline const QString validateEmailFunction = QStringLiteral(
    "function validateEmail(email)\n{ var re = "
    "/^(([^<>()[\\]\\\\.,;:\\s@\\\"]+(\\.[^<>()[\\]\\.,;:\\s@\\\"]+)*)|(\".+\"))@(([[0-9]{1,3}\\.[0-9]{1,3}\\.[0-9]"
    "{1,3}\\.[0-9]{1,3}\\])|(([a-zA-Z\\-0-9]+\\.)+[a-zA-Z]{2,}))$/;\nreturn re.test(email);\n}\n");
// e-mail function, redirect, submit value, e-mail and bot messages as
// stored, the three checks, required message cleaned and stored, e-mail and
// bot messages cleaned, sent message as stored. The sent message is the
// server's to show, once the mail has gone.
inline const QString validationScript = QStringLiteral(
    "<SCRIPT LANGUAGE='JavaScript'>\n%@\nfunction validateForm()\n{\n//FORMREDIRECTURL%@FORMREDIRECTURLEND\n"
    "//FORMSUBMIT%@FORMSUBMITEND\n//FORMEMAILVERIFICATION%@FORMEMAILVERIFICATIONEND\n"
    "//FORMBOTCHECKERMSG%@FORMBOTCHECKERMSGEND\n%@\n%@\n%@\nif (showRequiredAlert==1)\n{\nalert('%@');\n"
    "//FORMMISSINGMSG%@FORMMISSINGMSGEND\nreturn false;\n}\nif (showEmailAlert==1)\n{\nalert('%@');\n"
    "return false;\n}\nif (showBotCheckerAlert==1)\n{\nalert('%@');\nreturn false;\n}\nelse{\n"
    "//FORMRESPONSEMSG%@FORMRESPONSEMSGEND\nreturn true;\n}\n}\n</SCRIPT>");

// PHP block, validation script, markers block
inline const QString formCode = QStringLiteral("%@\n\n%@\n\n%@\n");

} // namespace FormMailerTemplates
