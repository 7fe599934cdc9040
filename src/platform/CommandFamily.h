#pragma once

#include <QList>
#include <QObject>

// A family of commands that a responder (an editor window, a canvas view)
// owns: the commands live in the family, as public invokables named after
// their actions, beside the family's own menu validation
// (bool validateMenuItem(QObject *item)); the responder keeps its state,
// events and layout. Whoever asks a responder for an action asks the
// responder itself first, then its families in the order they were made.
class CommandFamily : public QObject {
    Q_OBJECT

public:
    // The family belongs to the responder and goes with it.
    explicit CommandFamily(QObject &responder);

    // The responder's families, in the order they were made.
    static QList<CommandFamily *> familiesOf(const QObject &responder);
};
