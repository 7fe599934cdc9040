#pragma once

#include "platform/DialogService.h"

class QWidget;

// Alerts as QMessageBox and panels as QFileDialog, modal to the active window.
class WidgetDialogService : public DialogService {
public:
    std::optional<int> runAlert(const AlertRequest &request) override;
    std::optional<QStringList> runOpenPanel(const OpenPanelRequest &request) override;
    std::optional<QString> runSavePanel(const SavePanelRequest &request) override;
};
