#pragma once

#include "platform/DialogService.h"

#include <QList>
#include <QStringList>

#include <functional>


// Answers alerts and panels from a script and records what was asked, so
// that tests can drive code that asks the user.
class ScriptedDialogService : public DialogService {
public:
    QList<std::optional<int>> alertAnswers;
    QList<std::optional<QStringList>> openAnswers;
    QList<std::optional<QString>> saveAnswers;

    QList<AlertRequest> alerts;
    // The message of each alert asked, in order.
    QStringList alertMessages() const;
    QList<OpenPanelRequest> openPanels;
    QList<SavePanelRequest> savePanels;
    // Runs while an alert is up, before it is answered: what a user does
    // meanwhile in a window that is not modal.
    std::function<void(const AlertRequest &)> whileAlerting;

    std::optional<int> runAlert(const AlertRequest &request) override;
    std::optional<QStringList> runOpenPanel(const OpenPanelRequest &request) override;
    std::optional<QString> runSavePanel(const SavePanelRequest &request) override;
};
