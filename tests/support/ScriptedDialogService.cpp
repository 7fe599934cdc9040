/*
 * Stands in for the user: each call records its request, then takes the first answer left in the
 * list of its kind. Tests therefore queue answers in the order the questions will come.
 */
#include "ScriptedDialogService.h"

namespace {
// An exhausted script answers none, like a user who cancels.
template <typename T>
std::optional<T> next(QList<std::optional<T>> &answers)
{
    return answers.isEmpty() ? std::nullopt : answers.takeFirst();
}
} // namespace

std::optional<int> ScriptedDialogService::runAlert(const AlertRequest &request)
{
    alerts << request;
    // Runs before the answer is taken, so the callback can still queue the answer to this very
    // alert.
    if (whileAlerting)
        whileAlerting(request);
    return next(alertAnswers);
}

QStringList ScriptedDialogService::alertMessages() const
{
    QStringList messages;
    for (const AlertRequest &alert : alerts)
        messages << alert.message;
    return messages;
}

std::optional<QStringList> ScriptedDialogService::runOpenPanel(const OpenPanelRequest &request)
{
    openPanels << request;
    return next(openAnswers);
}

std::optional<QString> ScriptedDialogService::runSavePanel(const SavePanelRequest &request)
{
    savePanels << request;
    return next(saveAnswers);
}
