#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QSet>

#include <vector>

class BindableControl;
class InspectorControls;
class SelectionProxy;
class QWidget;

// The bindings of one editor window's inspector controls to the main
// selection (MainSelection), made and removed by walking the binding table
// (BindingRow). A bound control shows the main selection's value of its key
// and follows its changes; a user's edit in it writes the key on every
// selected element as one undo group on the main window's page, then
// announces controlEdited() inside that group, where the control's own
// action follows. An unbound control keeps what it showed and writes
// nothing; so does a bound one while no editor window is main.
class InspectorBindings : public QObject {
    Q_OBJECT

public:
    explicit InspectorBindings(InspectorControls &controls, QObject *parent = nullptr);
    ~InspectorBindings() override;

    // Binds every row whose control exists; a row bound already is bound
    // anew (to the control its property holds now).
    void restoreBinding();
    void unbindEverything();
    // Binds the rows of one control: a builder binding what it places.
    void bindControl(BindableControl *control);

    bool isBound(const BindableControl *control) const;
    int boundCount() const;

signals:
    // An edit in the control has been written, and its undo group is still
    // open.
    void controlEdited(BindableControl *control);

private:
    struct Bound {
        QPointer<QWidget> widget;
        BindableControl *control = nullptr;
        QList<QMetaObject::Connection> connections;
        // Disabled by the binding while the selection's key is unavailable.
        bool unavailable = false;
    };

    BindableControl *boundControl(int row) const;
    void bindRow(int row);
    void unbindRow(int row);
    void showAvailability(int row, bool available);
    void refreshAll();
    void refreshKeys(const QSet<QString> &keys);
    void refreshRow(int row);
    void editBegan(int row);
    void edited(int row);
    void editEnded(int row);

    InspectorControls &controls_;
    std::vector<Bound> bound_;
    // A continuous edit (a slider drag) under way: its row and the selection
    // it writes to, main or not when it ends.
    int draggedRow_ = -1;
    QPointer<SelectionProxy> dragProxy_;
};
