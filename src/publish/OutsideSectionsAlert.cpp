#include "OutsideSectionsAlert.h"

#include "platform/DialogService.h"

#include <QCoreApplication>

namespace {

constexpr char kLeftOut[] = QT_TRANSLATE_NOOP(
    "OutsideSectionsAlert", "%n element(s) lie outside every section and are not published. The files were written "
                            "without them; move each into a section and export or publish again.");

} // namespace

QString OutsideSectionsAlert::informativeText(int count, const QString &detail)
{
    const QString leftOut = QCoreApplication::translate("OutsideSectionsAlert", kLeftOut, nullptr, count);
    return detail.isEmpty() ? leftOut : leftOut + QStringLiteral("\n\n") + detail;
}

std::optional<int> OutsideSectionsAlert::show(int count, const QStringList &buttons, const QString &detail)
{
    return DialogService::current().runAlert(
        {QCoreApplication::translate("OutsideSectionsAlert", Message.toUtf8().constData()),
         informativeText(count, detail), buttons, AlertRequest::Style::Warning});
}
