/*
 * Words and shows the warning that elements outside every section were left out of the published
 * files. show builds its text with informativeText and passes the alert's answer through, so the
 * meaning of an index depends on the caller's buttons.
 */
#include "OutsideSectionsAlert.h"

#include "platform/DialogService.h"

#include <QCoreApplication>

namespace {

constexpr char kOneLeftOut[] = QT_TRANSLATE_NOOP(
    "OutsideSectionsAlert", "1 element lies outside every section and is not published. The files were written "
                            "without it; move it into a section and export or publish again.");
constexpr char kSomeLeftOut[] = QT_TRANSLATE_NOOP(
    "OutsideSectionsAlert", "%1 elements lie outside every section and are not published. The files were written "
                            "without them; move each into a section and export or publish again.");

} // namespace

QString OutsideSectionsAlert::informativeText(int count, const QString &detail)
{
    // Only a count of 1 takes the singular text, which has no placeholder; 3 gives "3 elements lie
    // outside every section".
    const QString leftOut = count == 1 ? QCoreApplication::translate("OutsideSectionsAlert", kOneLeftOut)
                                       : QCoreApplication::translate("OutsideSectionsAlert", kSomeLeftOut).arg(count);
    // The detail is appended after the count was filled in, so a percent sequence in it, as links
    // may have, is not taken for a placeholder.
    return detail.isEmpty() ? leftOut : leftOut + QStringLiteral("\n\n") + detail;
}

std::optional<int> OutsideSectionsAlert::show(int count, const QStringList &buttons, const QString &detail)
{
    return DialogService::current().runAlert(
        {QCoreApplication::translate("OutsideSectionsAlert", Message.toUtf8().constData()),
         informativeText(count, detail), buttons, AlertRequest::Style::Warning});
}
