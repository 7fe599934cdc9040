#pragma once

#include "PictureFailures.h"
#include "SectionEngine.h"

#include <QLatin1String>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <optional>

struct LineArguments;
struct TextBoxArguments;

// The factories that palette codes and dropped files reach, as one
// interface: the drop calls it, the canvas implements it, tests record it.
// Factories whose commands take nothing but the drop point are named by
// PointFactory.
class DropFactories {
public:
// Named after their commands, so that a factory's name finds its row.
#define QUIB_POINT_FACTORIES(X)                                                                                        \
    X(addDropdownmenu)                                                                                                 \
    X(addNavbar_centered)                                                                                              \
    X(addNavbar)                                                                                                       \
    X(addNavbar_Fixed)                                                                                                 \
    X(addNavbar_Fixed_Centered)                                                                                        \
    X(addCollapsibleTextPanel)                                                                                         \
    X(addCollapsibleImagePanel)                                                                                        \
    X(addTextCarousel)                                                                                                 \
    X(addPhoto_Hover_Caption)                                                                                          \
    X(addQuibLink_drag)                                                                                                \
    X(addNewImage_drag)                                                                                                \
    X(addNewPDF_drag)                                                                                                  \
    X(addTextField_drag)                                                                                               \
    X(addParagraph_drag)                                                                                               \
    X(addMultipleChoice_drag)                                                                                          \
    X(addCheckboxes_drag)                                                                                              \
    X(addSubmitButton_drag)                                                                                            \
    X(addBotCheckerTextField_drag)                                                                                     \
    X(addEmailTextField_drag)                                                                                          \
    X(addTable_drag)                                                                                                   \
    X(addTableOfContents)                                                                                              \
    X(addTable_multiColumnWidth_drag)                                                                                  \
    X(addTable_Strip)                                                                                                  \
    X(addTable_Strip2)                                                                                                 \
    X(addSlideshow_drag)                                                                                               \
    X(addImageGallery_drag)                                                                                            \
    X(addEnlargeablePhoto_drag)                                                                                        \
    X(addIndividual_drag)                                                                                              \
    X(addFullAddress_drag)

#define QUIB_ENUMERATOR(name) name,
    enum class PointFactory { QUIB_POINT_FACTORIES(QUIB_ENUMERATOR) };
#undef QUIB_ENUMERATOR

    // The factory's command name.
    static QLatin1String name(PointFactory factory);

    virtual ~DropFactories() = default;

    // The section engine that places text boxes into section cells.
    virtual SectionEngine &sections() = 0;
    virtual int findNextGroupNumber() = 0;

    virtual void addTextBox(const TextBoxArguments &arguments) = 0;
    virtual void addZoomBubbleTextbox_drag(const QPointF &point, int cornerRadius, const QString &bubbleShape,
                                           int zoomBubbleFlag) = 0;
    virtual void addTrueLine(const LineArguments &arguments) = 0;
    // The palette's line of the code at the drop point.
    virtual void addPaletteLine(const QString &code, const QPointF &point) = 0;
    virtual void addSnippet_drag(const QString &code, const QRectF &frame) = 0;
    // The note that follows a buy button: more styles are on the payment
    // service's own site.
    virtual void alertMoreBuyButtonStyles() = 0;
    virtual void addAtPoint(PointFactory factory, const QPointF &point) = 0;

    // Sections, section templates and responsive tables: the columns'
    // widths in twelfths and their count.
    virtual void addSection(const QStringList &widths, int count, const QPointF &point) = 0;
    virtual void addSectionTemplate(int columnCount, const QPointF &point) = 0;
    virtual void addTable_Responsive(const QStringList &widths, int count, const QPointF &point) = 0;

    // Backgrounds. The section cell under the point, whose section becomes
    // the one background commands work on; none when no cell lies there.
    virtual std::optional<QRectF> grabOverLappingSectionCell(const QPointF &point) = 0;
    // The page's background picture, chosen by the user.
    virtual void newBackground() = 0;
    virtual void addSectionBackgroundImage() = 0;
    virtual void launchVideoBackgroundWindowController() = 0;

    // Picture files dropped onto a gallery, a table or a slideshow; what
    // could not be added, for the drop to tell at its end.
    virtual PictureFailures proceedsToAddGalleryImages(const QStringList &paths) = 0;
    virtual PictureFailures proceedsToAddGalleryImagesToTable(const QStringList &paths) = 0;
    virtual PictureFailures proceedsToAddSlideshowImage(const QStringList &paths) = 0;
};
