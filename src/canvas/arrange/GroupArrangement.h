#pragma once

#include <QList>

class SKTGraphic;

// Groups, locks and centres elements. Only texts, images, slideshows,
// galleries, tables and lines take part in groups and locks (lines never
// in scroll locks); other kinds are passed over. Group, lock and scroll
// flags are no undo keys: changing them here registers no undo, and the
// canvas's commands record them as an edit of their own. Centring moves
// the elements by whole points through PageExtent, which the page records
// for undo.
class GroupArrangement {
public:
    // The edition's switches that hide these commands.
    struct Switches {
        bool hideGroupCommands = false;
        bool hideLockCommands = false;
        bool hidePositionAndScrollCommands = false;
        bool hideCenterGroupCommand = false;
        bool showAddBranchCommand = false;

        static Switches current();
    };

    static bool isGroupable(const SKTGraphic &graphic);
    static bool isScrollLockable(const SKTGraphic &graphic);

    // The selected elements join the new group, leaving theirs.
    static void groupObjects(const QList<SKTGraphic *> &selection, int newGroupNumber);
    static void unGroupObjects(const QList<SKTGraphic *> &selection);
    // On the selection with its groups' other members.
    static void setMoveLock(const QList<SKTGraphic *> &expanded, bool locked);
    static void setScrollFlag(const QList<SKTGraphic *> &expanded, bool fixed);

    // The selection's middle comes to the middle of the page's content
    // (from x 0), of the canvas width, or of the span of the rest.
    static void centerGroup(const QList<SKTGraphic *> &selection, const QList<SKTGraphic *> &page);
    static void centerOnCanvas(const QList<SKTGraphic *> &selection, int canvasWidth);
    // rest: the other members of the first selected element's group.
    static void centerWithinGroup(const QList<SKTGraphic *> &selection, const QList<SKTGraphic *> &rest);

    static bool groupShown(const QList<SKTGraphic *> &selection, const Switches &switches);
    static bool ungroupShown(const QList<SKTGraphic *> &selection, const Switches &switches);
    static bool lockShown(const QList<SKTGraphic *> &selection, const Switches &switches);
    static bool unLockShown(const QList<SKTGraphic *> &selection, const Switches &switches);
    static bool scrollShown(const QList<SKTGraphic *> &selection, const Switches &switches);
    static bool unScrollShown(const QList<SKTGraphic *> &selection);
    static bool positionSettingsShown(const QList<SKTGraphic *> &selection, const Switches &switches);
    static bool centerGroupShown(const QList<SKTGraphic *> &selection, const Switches &switches);
    static bool addBranchShown(const QList<SKTGraphic *> &selection, const Switches &switches);
};
