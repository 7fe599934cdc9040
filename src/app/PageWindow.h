#pragma once

#include "canvas/GraphicViewWindowServices.h"
#include "document/DocumentWindowServices.h"
#include "model/core/WindowControllerServices.h"

#include <QMainWindow>

#include <memory>

class ConnectionSettingsController;
class GraphicSelection;
class SKTDocument;
class SKTGraphicView;
class SKTGrid;
class SKTZoomingScrollView;
class SourceCodePresenter;

// The window that edits one page on the canvas, until the editor window with
// its page list and inspector takes its place: the page document, the grid,
// the selection and the zooming scroll view holding the canvas, all bound
// together. It answers what elements, the page document and the canvas ask of
// their window; install it on those seams while it is shown.
class PageWindow : public QMainWindow,
                   public WindowControllerServices,
                   public DocumentWindowServices,
                   public GraphicViewWindowServices {
    Q_OBJECT

public:
    // A new empty page of the running edition.
    explicit PageWindow(QWidget *parent = nullptr);
    ~PageWindow() override;

    SKTDocument *document() const { return document_.get(); }
    SKTGraphicView *graphicView() const { return graphicView_; }
    SKTZoomingScrollView *zoomingScrollView() const { return zoomingScrollView_; }
    SKTGrid *grid() const { return grid_; }
    GraphicSelection *selection() const { return selection_; }
    SourceCodePresenter *sourceCode() const { return sourceCode_; }
    double _zoomFactor() const { return zoomFactor_; }
    ConnectionSettingsController *connectionSettings() const { return connectionSettings_; }

    // Opens the publishing connection sheet.
    void showPreferencesPanel();

    // What elements ask of the window.
    bool hasEditorWindow() const override { return true; }
    QPointF grabLastTouchPoint() const override;
    void manuallySelectGraphic(SKTGraphic *graphic) override;
    void manuallyRemoveGraphic(SKTGraphic *graphic) override;
    void deSelectAllObjects() override;
    QString grabCurrentDocPath() const override;
    QString getCurrentDocPath() const override { return grabCurrentDocPath(); }
    QString grabNextImageName() const override;
    int findNextGroupNumber() override;
    QList<SKTGraphic *> findObjectsInSection(SKTGraphic *section) override;
    SKTGraphic *grabHandleBarSection(SKTGraphic *graphic) const override;

    // What the page document asks of the window.
    bool hasWindow(const SKTDocument *document) const override { return document == document_.get(); }
    void refreshPageBackgroundColor(SKTDocument *document) override;
    void setConfirmedCanvasSize(SKTDocument *document, int width, int height) override;

    // What the canvas asks of the window.
    void stopEditingInGraphicView() override;
    void set_zoomFactor(double factor) override { zoomFactor_ = factor; }

private:
    // Undo, Redo and Delete act on the canvas, which selects what they touch.
    void addEditMenu();
    // Tags, the address block and badges, until the editions' own menus.
    void addInsertMenu();
    // The connection settings, "Source Code" (the design form; in the
    // e-mail editions the mail's code) and the "HTML" button (the published
    // page).
    void addPublishMenu();

    std::unique_ptr<SKTDocument> document_;
    SKTGrid *grid_;
    GraphicSelection *selection_;
    SKTZoomingScrollView *zoomingScrollView_;
    SKTGraphicView *graphicView_;
    double zoomFactor_;
    ConnectionSettingsController *connectionSettings_;
    SourceCodePresenter *sourceCode_;
};
