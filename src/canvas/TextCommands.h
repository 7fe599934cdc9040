#pragma once

#include "CanvasCommandFamily.h"

#include "canvas/factories/BadgeFactory.h"

#include <QLatin1String>

// The canvas's commands that add texts where menu commands insert: the
// mail-merge person fields and the address block, the "made with" badges
// and the text boxes and shapes of the default palettes; and the zoom
// bubble's magnified picture. Each is one undo group on the bound page.
class TextCommands : public CanvasCommandFamily {
    Q_OBJECT

public:
    // The property of a sender that holds the index it stands for.
    static constexpr const char *SenderTagProperty = "tag";

    explicit TextCommands(SKTGraphicView &canvas) : CanvasCommandFamily(canvas) {}

    std::optional<bool> answers(CommandPredicate predicate) override;

    // A text box or shape of the default palette entry at the index
    // (PaletteFactory); nothing for an index outside the palette.
    void addNewSelectedTextView(int tag);
    void addNewShape(int tag);

public slots:
    void addPerson_FirstName();
    void addPerson_LastName();
    void addPerson_CompanyName();
    void addPerson_Title();
    void addPerson_JobTitle();
    void addPerson_Email();
    void addPerson_Phone();
    void addPerson_Address_Street();
    void addPerson_Address_Country();
    void addPerson_Address_City();
    void addPerson_Address_Zipcode();
    void addPerson_Address_State();
    void addPerson_FullAddress();
    void addQuibLink();
    void addQuibLink2();
    void addQuibLink3();
    void addQuibLink4();
    // The palette entry whose index is the sender's tag (a picker's tile, a
    // menu item); nothing for a sender without one.
    void addNewSelectedTextView(QObject *sender);
    void addNewShape(QObject *sender);
    // The selected zoom bubble's magnified picture (ZoomBubbleMagnifier),
    // rounded when the bubble is.
    void createZoomBubble();

private:
    // One zoom bubble is selected and a picture lies under it.
    bool shouldShowCreateZoomBubble() const;
    void addTagCommand(QLatin1String tag);
    void addBadgeCommand(BadgeFactory::Badge badge);
};
