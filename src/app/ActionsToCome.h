#pragma once

#include <QString>
#include <QStringList>

// The actions that menus and toolbars already offer but that no part of the
// application answers yet. Their items show, disabled, with a tool tip that
// says so, instead of being greyed without a word; each command that gets
// built leaves this list.
class ActionsToCome {
public:
    ActionsToCome() = delete;

    static const QStringList &actions();
    static bool contains(const QString &action);
    // "Not available yet", localised.
    static QString toolTip();
};
