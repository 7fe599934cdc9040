#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVariantMap>

class DialogService;
class FactoryCanvas;
class SKTText;

// Makes HTML snippets: text elements whose text is HTML for the published
// page, shown on the canvas as code in a grey dashed box. Snippets stay
// where they are put, in no section, also in the responsive layout.
class SnippetFactory {
public:
    static constexpr QSizeF BlankSnippetSize{250, 100};
    static constexpr QSizeF VideoSnippetSize{640, 480};
    static constexpr QSizeF BuyButtonSnippetSize{700, 200};

    explicit SnippetFactory(FactoryCanvas &canvas) : canvas_(canvas) {}

    static QVariantMap snippetProperties(const QString &code, const QRectF &frame);

    // The new snippet, topmost on the page.
    SKTText *addSnippet_drag(const QString &code, const QRectF &frame);

    // The commands of the Insert menu, at the point where menu commands
    // insert, cut to whole numbers: a responsive video embed, the payment
    // service's buy button (followed by the note on more styles) and a
    // blank snippet.
    SKTText *addYouTubeHTMLSnippet();
    SKTText *addPaypalSnippet();
    SKTText *addNewHTMLSnippet();

    // The note that more buy-button styles are made on the payment
    // service's own site.
    static void alertMoreBuyButtonStyles(DialogService &dialogs);

private:
    SKTText *addAtInsertionPoint(const QString &code, const QSizeF &size);

    FactoryCanvas &canvas_;
};
