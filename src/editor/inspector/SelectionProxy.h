#pragma once

#include "canvas/GraphicSelection.h"
#include "platform/Scheduler.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QVariant>

#include <functional>

class SKTDocument;
class SKTGraphic;

// The selection of one editor window as the inspector sees it: per key the
// value all selected elements share, "multiple" when they differ, "no
// selection" when none is selected; a write sets the key by name on every
// selected element. Elements whose kind keeps the key nowhere (KeptKeys)
// are left out of both. A table's link keys are its current cell's, a
// slideshow's link its current slide's (RecordLinkKeys). It listens to the
// selected elements' changes only (a change of "bounds" is one of the four
// position keys; undo and redo may change a selected table's cells or a
// slideshow's slides) and announces them, with changes of the selection,
// once per turn of the event loop.
//
// The inspector follows the proxy of the main editor window (MainSelection);
// followActivationOf() makes this proxy the main one whenever its window
// becomes active.
class SelectionProxy : public QObject {
    Q_OBJECT

public:
    struct Value {
        // Unavailable: an element keeps the key where nothing can reach it
        // now (a table without a current cell keeps its link in its
        // cells), or no selected element keeps it at all.
        enum class State { Value, Multiple, NoSelection, Unavailable };
        State state = State::NoSelection;
        QVariant value;
    };

    // The page is asked for at each use: a window shows one page after
    // another, and the selection names elements of the current one.
    using DocumentSource = std::function<SKTDocument *()>;

    SelectionProxy(DocumentSource document, GraphicSelection *selection, QObject *parent = nullptr);
    ~SelectionProxy() override;

    SKTDocument *document() const { return document_ ? document_() : nullptr; }
    QList<SKTGraphic *> selectedObjects() const { return selected_; }

    Value valueForKey(const QString &key) const;
    // Sets the key on every selected element, in selection order.
    void setValueForKey(const QString &key, const QVariant &value);

    // One user edit: an undo group on the page that records every key the
    // edit changes. Edits nest; a page is held until its edit ends.
    void beginEdit();
    void endEdit();

    // Makes this the main selection whenever the window becomes active
    // (dialogs and popovers are other windows and leave it main).
    void followActivationOf(QWidget *window);

signals:
    // The selected elements are others; every key may show another value.
    void selectionChanged();
    // Keys of the selected elements changed (the selection did not).
    void keysChanged(const QSet<QString> &keys);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The selected elements the key is read from and written to.
    QList<SKTGraphic *> keepersOf(const QString &key) const;
    void selectionIndexesChanged();
    void observeSelected();
    void elementChanged(const QString &key);
    void scheduleAnnouncement();
    void announce();

    DocumentSource document_;
    QPointer<GraphicSelection> selection_;
    QList<SKTGraphic *> selected_;
    QList<QMetaObject::Connection> elementConnections_;
    QList<QPointer<SKTDocument>> editedDocuments_;

    bool selectionDirty_ = false;
    QSet<QString> changedKeys_;
    Scheduler::TaskId pendingAnnouncement_ = 0;
};
