#pragma once

#include "Seam.h"

#include <QString>
#include <QStringList>

#include <optional>

struct AlertRequest {
    enum class Style { Warning, Informational, Critical };
    QString message;
    QString informativeText;
    QStringList buttons; // first is the default; empty means a single "OK"
    Style style = Style::Warning;
};

struct OpenPanelRequest {
    QString title;
    // The accept button's title; empty for the panel's own.
    QString prompt;
    QString directory;
    QStringList allowedExtensions; // without dots; empty allows every file
    bool chooseDirectories = false;
    bool allowsMultipleSelection = false;
};

struct SavePanelRequest {
    QString title;
    QString directory;
    QString proposedName;
    QStringList allowedExtensions;

    // The path to write for the one chosen in the panel: unchanged when its
    // extension is one of the allowed ones (in any case) or none is given;
    // else with the first allowed extension added, so that the file's name
    // says what it holds.
    QString withAllowedExtension(const QString &chosen) const;
};

// Alerts and open/save panels. The null service (no window system) answers
// none: an alert has no pressed button and a panel is cancelled.
class DialogService : public Seam<DialogService> {
public:
    // Index of the pressed button in request.buttons, or none.
    virtual std::optional<int> runAlert(const AlertRequest &) { return std::nullopt; }
    // The chosen paths, or none when cancelled.
    virtual std::optional<QStringList> runOpenPanel(const OpenPanelRequest &) { return std::nullopt; }
    virtual std::optional<QString> runSavePanel(const SavePanelRequest &) { return std::nullopt; }
};
