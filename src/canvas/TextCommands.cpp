/*
 * Runs the text-adding menu commands, each through a short-lived factory object on the canvas
 * inside runCommand. The person and badge slots differ only in the constant they give to a shared
 * helper, and the slots taking a sender turn its tag into an index and then join the int
 * overloads. The zoom bubble has two parts: answers tells whether its command is to be shown, and
 * createZoomBubble carries it out on the selection.
 */
#include "TextCommands.h"

#include "SKTGraphicView.h"

#include "canvas/commands/ZoomBubbleMagnifier.h"
#include "canvas/factories/MailMergeTags.h"
#include "canvas/factories/PaletteFactory.h"
#include "model/kinds/SKTText.h"

#include <QVariant>

namespace {

// A null sender or an unset property gives an invalid QVariant, whose toInt reports failure, so
// the result is empty. An optional is needed because 0 is a valid index: a tag of 0 yields 0, no
// tag yields nothing.
std::optional<int> senderTag(const QObject *sender)
{
    const QVariant tag = sender ? sender->property(TextCommands::SenderTagProperty) : QVariant();
    bool isNumber = false;
    const int index = tag.toInt(&isNumber);
    return isNumber ? std::optional<int>(index) : std::nullopt;
}

} // namespace

std::optional<bool> TextCommands::answers(CommandPredicate predicate)
{
    if (predicate == CommandPredicate::shouldShowCreateZoomBubble)
        return shouldShowCreateZoomBubble();
    // Empty is not the same as false: it says that this family does not decide the predicate.
    return std::nullopt;
}

// A QLatin1String only points to its characters, so the text passed in must outlive the command.
void TextCommands::addTagCommand(QLatin1String tag)
{
    runCommand([this, tag] { MailMergeTags(canvas_).addPersonalizationTagInView(tag); });
}

void TextCommands::addPerson_FirstName() { addTagCommand(MailMergeTags::FirstName); }
void TextCommands::addPerson_LastName() { addTagCommand(MailMergeTags::LastName); }
void TextCommands::addPerson_CompanyName() { addTagCommand(MailMergeTags::CompanyName); }
void TextCommands::addPerson_Title() { addTagCommand(MailMergeTags::Title); }
void TextCommands::addPerson_JobTitle() { addTagCommand(MailMergeTags::JobTitle); }
void TextCommands::addPerson_Email() { addTagCommand(MailMergeTags::Email); }
void TextCommands::addPerson_Phone() { addTagCommand(MailMergeTags::Phone); }
void TextCommands::addPerson_Address_Street() { addTagCommand(MailMergeTags::Street); }
void TextCommands::addPerson_Address_Country() { addTagCommand(MailMergeTags::Country); }
void TextCommands::addPerson_Address_City() { addTagCommand(MailMergeTags::City); }
void TextCommands::addPerson_Address_Zipcode() { addTagCommand(MailMergeTags::Zipcode); }
void TextCommands::addPerson_Address_State() { addTagCommand(MailMergeTags::State); }

// The address block has a MailMergeTags method of its own, so it does not go through
// addTagCommand.
void TextCommands::addPerson_FullAddress()
{
    runCommand([this] { MailMergeTags(canvas_).addPerson_FullAddress(); });
}

void TextCommands::addBadgeCommand(BadgeFactory::Badge badge)
{
    runCommand([this, badge] { BadgeFactory(canvas_).addBadgeFromMenu(badge); });
}

void TextCommands::addQuibLink() { addBadgeCommand(BadgeFactory::Badge::MadeWithPro); }
void TextCommands::addQuibLink2() { addBadgeCommand(BadgeFactory::Badge::MadeOnMyComputer); }
void TextCommands::addQuibLink3() { addBadgeCommand(BadgeFactory::Badge::PoweredBy); }
void TextCommands::addQuibLink4() { addBadgeCommand(BadgeFactory::Badge::ProudlyDesigned); }

void TextCommands::addNewSelectedTextView(int tag)
{
    runCommand([this, tag] { PaletteFactory(canvas_).addNewSelectedTextView(tag); });
}

void TextCommands::addNewShape(int tag)
{
    runCommand([this, tag] { PaletteFactory(canvas_).addNewShape(tag); });
}

void TextCommands::addNewSelectedTextView(QObject *sender)
{
    if (const std::optional<int> tag = senderTag(sender))
        addNewSelectedTextView(*tag);
}

void TextCommands::addNewShape(QObject *sender)
{
    if (const std::optional<int> tag = senderTag(sender))
        addNewShape(*tag);
}

// The checks run from cheap to costly, and each guards the next: the cast gives null for other
// kinds of element, and bubble and page are dereferenced only once known to exist. The last step
// really fetches the picture under the bubble at the last touch point and keeps only whether there
// was one.
bool TextCommands::shouldShowCreateZoomBubble() const
{
    const QList<SKTGraphic *> selected = canvas_.selectedGraphics();
    const auto *bubble = selected.size() == 1 ? qobject_cast<const SKTText *>(selected.first()) : nullptr;
    const SKTDocument *page = canvas_.boundDocument();
    return bubble && bubble->zoomBubbleFlag() == 1 && page
           && ZoomBubbleMagnifier::grabImageUnderneath(*page, *bubble, canvas_.lastTouchPoint()).has_value();
}

// Works on the first selected element. With nothing selected, or a first element that is not a
// text, it returns before runCommand, so no command is started.
void TextCommands::createZoomBubble()
{
    const QList<SKTGraphic *> selected = canvas_.selectedGraphics();
    const auto *bubble = selected.isEmpty() ? nullptr : qobject_cast<const SKTText *>(selected.first());
    if (!bubble)
        return;
    runCommand([this, bubble] {
        // The radius is reduced to a yes or no: a radius of 12 passes 1, a radius of 0 passes 0. A
        // bubble without a shape passes an empty text.
        ZoomBubbleMagnifier(canvas_).generateZoomBubble(*bubble, bubble->cornerRadius() > 0 ? 1 : 0,
                                                         bubble->bubbleShape().value_or(QString()));
    });
}
