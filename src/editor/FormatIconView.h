#pragma once

#include "editor/sidebar/IconTileView.h"

#include <QStringList>

// A panel of the side bar's Format segment, or a row of its Layers segment,
// built by the formatting inspector. A format panel leaves clicks to the
// controls placed on it and does nothing on its own background; a layer row
// (supportsHightlightFlag) is clicked as a whole: it posts
// "clearLayerListingIcons" (every window's layer list drops its highlight),
// highlights itself and sends manuallySelectObject along the responder
// chain, which adds its element to the canvas's selection.
class FormatIconView : public IconTileView {
    Q_OBJECT

public:
    // The label's height, whatever the panel's.
    static constexpr int LabelHeight = 30;
    static constexpr QLatin1String SelectAction{"manuallySelectObject"};

    explicit FormatIconView(QWidget *parent = nullptr);

    QString objectTitle() const { return objectTitle_; }
    void setObjectTitle(const QString &title) { objectTitle_ = title; }
    QString objectDescription() const { return objectDescription_; }
    void setObjectDescription(const QString &description) { objectDescription_ = description; }
    QString imageName() const { return imageName_; }
    void setImageName(const QString &name) { imageName_ = name; }
    // The name by which inspector code finds a panel.
    QString dragAndDropCodeName() const { return dragAndDropCodeName_; }
    void setDragAndDropCodeName(const QString &name) { dragAndDropCodeName_ = name; }
    bool supportsHightlightFlag() const { return supportsHightlightFlag_; }
    void setSupportsHightlightFlag(bool supports) { supportsHightlightFlag_ = supports; }
    // The element kinds a format panel applies to.
    QStringList typeArray() const { return typeArray_; }
    void setTypeArray(const QStringList &kinds) { typeArray_ = kinds; }
    bool isUsed() const { return isUsed_; }
    void setIsUsed(bool used) { isUsed_ = used; }
    // The edition codes that offer a format panel ("All": every edition).
    QStringList supportedAppArray() const { return supportedAppArray_; }
    void setSupportedAppArray(const QStringList &codes) { supportedAppArray_ = codes; }
    // The index, in the page's elements, of the element a layer row stands
    // for.
    int objectIndex() const { return objectIndex_; }
    void setObjectIndex(int index) { objectIndex_ = index; }
    // The panel's height; below 1, the builder's default of 100.
    int iconViewHeight() const { return iconViewHeight_; }
    void setIconViewHeight(int height) { iconViewHeight_ = height; }

protected:
    int labelHeight() const override { return LabelHeight; }
    bool showsHighlight() const override { return highlightFlag() && supportsHightlightFlag_; }
    void mousePressEvent(QMouseEvent *event) override;

private:
    QString objectTitle_;
    QString objectDescription_;
    QString imageName_;
    QString dragAndDropCodeName_;
    bool supportsHightlightFlag_ = false;
    QStringList typeArray_;
    bool isUsed_ = false;
    QStringList supportedAppArray_;
    int objectIndex_ = 0;
    int iconViewHeight_ = 0;
};
