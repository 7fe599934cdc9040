/*
 * Builds the print layout sheet anew each time it is opened, while the print settings window is
 * kept and shown again. The sheet's pop-up is a mirror registered with the window's print template
 * pop-ups, so the template commands select its title along with theirs. The bleed switch writes
 * the shared gPrintBleed, and the page's sheet is then applied again so that the canvas follows
 * it.
 */
#include "PrintLayoutSheet.h"

#include "EditionToolbars.h"
#include "PrintTemplateCommands.h"
#include "PrintTemplatePopUps.h"
#include "SKTWindowController.h"

#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "editions/PrintServices.h"
#include "editions/RuntimeState.h"
#include "editor/inspector/FlippedNSView.h"
#include "platform/BundleInfo.h"
#include "platform/DrawablePixels.h"
#include "print/PrintSettingsWindowController.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>

namespace {

constexpr char kTextContext[] = "PrintLayoutSheet";
constexpr char kBleedNote[] =
    "Edge bleeding is used when images or background colors extend to the canvas edge, the extra padding allows edge "
    "to be trimmed without leaving white margins.\n\n***ONLY supported by templates that allow edge padding (such as "
    "8 per sheet cards).";
constexpr char kBleedSwitch[] = "Set canvas size to include 0.25\" bleed";
constexpr char kCardImage[] = "businesscard.png";

QString text(const char *source) { return QCoreApplication::translate(kTextContext, source); }

using Family = PrintTemplatePopUps::Family;

// The three Corvale pop-ups list the same templates: the sheet shows the
// edition's own, the business cards' in any other edition.
Family sheetFamily()
{
    // An unknown edition has no row and a row may name no family, so both are tested before the
    // value is read. A row naming any family but ECard or Envelope, Label for instance, also ends
    // at BusinessCard.
    const EditionToolbars::Row *row = EditionToolbars::rowForDisplayName(gAppDisplayName);
    if (row && row->printTemplates && (*row->printTemplates == Family::ECard || *row->printTemplates == Family::Envelope))
        return *row->printTemplates;
    return Family::BusinessCard;
}

} // namespace

PrintLayoutSheet::PrintLayoutSheet(SKTWindowController &window) : WindowCommandFamily(window) {}

void PrintLayoutSheet::setupPrintLayoutView()
{
    window_.beginFloatSheet(printLayoutView());
    // Comes after the view is built, since the selection has to reach the mirror pop-up that
    // printLayoutView() has just added.
    window_.printTemplateCommands().setCurrentTemplateSelectionValue();
}

void PrintLayoutSheet::launchPrintSettings()
{
    // The pointer turns null by itself if the window is destroyed, and the next call then makes a
    // new one. The size is settled before the move because the offset is half of it: with the
    // editor's middle at (600, 400) and the controller's own centre at (200, 150), it goes to
    // (400, 250). Later calls leave it where the user put it.
    if (!printSettingsWindowController_) {
        printSettingsWindowController_ = new PrintSettingsWindowController(&window_);
        printSettingsWindowController_->adjustSize();
        printSettingsWindowController_->move(window_.geometry().center()
                                             - printSettingsWindowController_->rect().center());
    }
    printSettingsWindowController_->launchPrintSettings();
}

PrintSettingsWindowController *PrintLayoutSheet::printSettingsWindowController() const
{
    return printSettingsWindowController_;
}

QWidget *PrintLayoutSheet::printLayoutView()
{
    auto *container = new FlippedNSView(QRect(0, 0, Width, Height));
    window_.printTemplatePopUps().addMirror(sheetFamily(), container)->setGeometry(10, 0, 420, 50);

    auto *note = new QLabel(text(kBleedNote), container);
    note->setGeometry(10, 100, 400, 200);
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    note->setTextInteractionFlags(Qt::NoTextInteraction);
    note->setAttribute(Qt::WA_TranslucentBackground);

    bleedCheckbox_ = new QCheckBox(text(kBleedSwitch), container);
    bleedCheckbox_->setGeometry(10, 70, 600, 30);
    // Set before the signal is connected, so that showing the present state does not count as a
    // change and size the canvas again.
    bleedCheckbox_->setChecked(gPrintBleed);
    // With the container as context the connection ends when this view does, so a sheet opened
    // later answers only to its own switch.
    QObject::connect(bleedCheckbox_, &QCheckBox::toggled, container, [this] { customizeBleedSettings(); });

    auto *picture = new QLabel(container);
    picture->setGeometry(10, 200, 300, 200);
    picture->setPixmap(
        QPixmap::fromImage(DrawablePixels::of(QImage(BundleInfo::pathForResource(QString::fromLatin1(kCardImage))))));
    return container;
}

void PrintLayoutSheet::customizeBleedSettings()
{
    // Null before the first sheet is opened and again once its view is gone; the command can be
    // invoked by name at such a time.
    if (!bleedCheckbox_)
        return;
    // Stored before the document is looked at, so the choice holds even when no page is open.
    gPrintBleed = bleedCheckbox_->isChecked();
    SKTDocument *document = window_.document();
    if (!document)
        return;
    PageSettings &settings = document->pageSettings();
    PrintServices &print = PrintServices::current();
    // A sheet the catalogue lacks keeps the canvas until the next sheet.
    if (const LabelHelper *sheet = print.grabLabelHelper(settings.labelSheetName)) {
        // The present rotation goes in and the one to keep comes back. This call must precede the
        // next line, which hands the window the canvas size that it leaves in the globals.
        settings.canvasRotation = print.resetPrintCanvas(*sheet, settings.canvasRotation);
        window_.setConfirmedCanvasSize(gCanvasDefaultWidth, gCanvasDefaultHeight);
    }
}
