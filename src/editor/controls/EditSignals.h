#pragma once

#include <QObject>

// The announcements of a user's edit in a control. A click, a choice or a
// committed text is one edited(); a slider drag is editBegan(), an edited()
// per move, then editEnded(). Values shown by code announce nothing.
class EditSignals : public QObject {
    Q_OBJECT

signals:
    void editBegan();
    void edited();
    void editEnded();
};
