/*
 * Takes the branch command from the menu to the finished star. multiplyNewShapes shows either the
 * popover or an alert; the popover's pop-ups are filled here, and its add button leads to
 * addMultipleShapesSelected. That reads the choice back from the pop-ups' texts and hands it, with
 * the source text, to MultipleShapes. The controller is the only state kept between the two steps.
 */
#include "MultipleShapesPopover.h"

#include "SKTGraphicView.h"
#include "canvas/arrange/GroupArrangement.h"
#include "model/kinds/SKTText.h"
#include "platform/DialogService.h"
#include "platform/UndoManager.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>

namespace {

constexpr int LargestCount = 100;
// The defaults are positions counted from 0, not values: 4 picks the count 5, 6 the size 0.7 and 5
// the distance 300. Changing a step or a first value shifts what they pick.
constexpr int DefaultCountIndex = 4;
constexpr int SizeSteps = 15;
constexpr int DefaultSizeIndex = 6;
constexpr int DistanceStep = 50;
constexpr int DistanceSteps = 19;
constexpr int DefaultDistanceIndex = 5;
const QStringList LineTypes{QStringLiteral("dashed"), QStringLiteral("dotted"), QStringLiteral("solid")};
const QStringList Degrees{"360", "270", "180", "90", "75", "60", "45", "-45", "-90", "-180", "-270"};

void fill(QComboBox &popup, const QStringList &titles, int selected)
{
    popup.clear();
    popup.addItems(titles);
    popup.setCurrentIndex(selected);
}

} // namespace

bool MultipleShapesPopover::validateMenuItem(QObject *item)
{
    // The item is known by its action property; a null item goes on to the family's own check.
    if (item && item->property(SKTGraphicView::MenuActionProperty) == QLatin1String("multiplyNewShapes"))
        return true;
    return CanvasCommandFamily::validateMenuItem(item);
}

std::optional<bool> MultipleShapesPopover::answers(CommandPredicate predicate)
{
    if (predicate == CommandPredicate::addBranchShown)
        return GroupArrangement::addBranchShown(canvas_.selectedGraphics(), GroupArrangement::Switches::current());
    return std::nullopt;
}

void MultipleShapesPopover::multiplyNewShapes()
{
    // The same test as in answers, so the command and the predicate agree on which selections can
    // branch.
    if (GroupArrangement::addBranchShown(canvas_.selectedGraphics(), GroupArrangement::Switches::current())) {
        showMultipleNewShapeWindow();
        return;
    }
    AlertRequest alert;
    alert.message = QCoreApplication::translate("MultipleShapesPopover", NothingSelectedMessage.data());
    alert.informativeText = QCoreApplication::translate("MultipleShapesPopover", NothingSelectedText.data());
    alert.buttons = {QCoreApplication::translate("MultipleShapesPopover", "OK")};
    alert.style = AlertRequest::Style::Informational;
    canvas_.dialogs().runAlert(alert);
}

void MultipleShapesPopover::showMultipleNewShapeWindow()
{
    const QList<SKTGraphic *> selected = canvas_.selectedGraphics();
    // The popover is placed beside the first selected element, so there must be one.
    if (selected.isEmpty())
        return;
    auto *controller = new MultiplyViewController;
    multipleViewController_ = controller;
    QStringList counts, sizes, distances;
    for (int count = 1; count <= LargestCount; ++count)
        counts << QString::number(count);
    // Sizes run from 0.1 to 1.5. QString::number writes a decimal point whatever the locale, which
    // toFloat in choiceOf reads back.
    for (int step = 1; step <= SizeSteps; ++step)
        sizes << QString::number(step / 10.0, 'f', 1);
    for (int step = 1; step <= DistanceSteps; ++step)
        distances << QString::number(step * DistanceStep);
    fill(*controller->popupButton(), counts, DefaultCountIndex);
    fill(*controller->sizePopUpButton(), sizes, DefaultSizeIndex);
    fill(*controller->distancePopUpButton(), distances, DefaultDistanceIndex);
    fill(*controller->lineTypePopUpButton(), LineTypes, 0);
    fill(*controller->degreePopUpButton(), Degrees, 0);
    // The canvas is the context object, so the connection ends with it; the lambda holds this,
    // which must live as long as the button can be clicked.
    QObject::connect(controller->addButton(), &QPushButton::clicked, &canvas_,
                     [this] { addMultipleShapesSelected(); });
    canvas_.quibPopOver().show(controller, &canvas_, canvas_.viewRectForCanvasRect(selected.first()->bounds()));
}

MultipleShapes::Choice MultipleShapesPopover::choiceOf(const MultiplyViewController &controller)
{
    // The values come from the shown texts, so the titles must stay plain numbers: toInt and
    // toFloat give 0 for anything else.
    MultipleShapes::Choice choice;
    choice.count = controller.popupButton()->currentText().toInt();
    choice.size = controller.sizePopUpButton()->currentText().toFloat();
    choice.distance = controller.distancePopUpButton()->currentText().toFloat();
    choice.lineType = controller.lineTypePopUpButton()->currentText();
    choice.degrees = controller.degreePopUpButton()->currentText().toInt();
    return choice;
}

void MultipleShapesPopover::addMultipleShapesSelected()
{
    SKTDocument *page = canvas_.boundDocument();
    if (!multipleViewController_ || !page)
        return;
    // Read before the popover closes, as the controller may not outlive it.
    const MultipleShapes::Choice choice = choiceOf(*multipleViewController_);
    SKTText *source = nullptr;
    // Runs on without a break, so the last text in the selection wins.
    for (SKTGraphic *graphic : canvas_.selectedGraphics())
        if (auto *text = qobject_cast<SKTText *>(graphic))
            source = text;
    canvas_.quibPopOver().close();
    if (!source)
        return;
    canvas_.setStyleTextbox(source);
    // The group stays open to the end of the scope, so that it takes in the changes made by the
    // call below.
    const UndoGroup group(page->undoManager());
    MultipleShapes(canvas_).addMultipleShapesSelected(*source, choice);
}
