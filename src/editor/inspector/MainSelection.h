#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>

class SelectionProxy;

// The selection of the main editor window (the last one activated), which
// every editor window's inspector shows and edits. With none, the inspector
// shows an empty selection and writes nothing. Repeats the main proxy's
// announcements, and announces a change of main window as a change of
// selection.
class MainSelection : public QObject {
    Q_OBJECT

public:
    static MainSelection &instance();

    SelectionProxy *proxy() const { return proxy_; }
    // A proxy that goes away stops being main by itself.
    void setProxy(SelectionProxy *proxy);

signals:
    void selectionChanged();
    void keysChanged(const QSet<QString> &keys);

private:
    MainSelection() = default;

    QPointer<SelectionProxy> proxy_;
};
