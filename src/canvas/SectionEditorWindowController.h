#pragma once

#include "SectionView.h"
#include "canvas/factories/SectionColumns.h"
#include "platform/ui/CustomSplitView.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class SKTTable;

// "Configure Section Grid": the columns of one section side by side at half
// size in a split view, the column count, and the four spans of the tile
// being edited. Its tiles are rebuilt from the section at every opening, so
// nothing reaches the section before Save; Save is the canvas's.
class SectionEditorWindowController : public QWidget {
    Q_OBJECT
public:
    static constexpr int MaxColumns = 12;
    static constexpr int SplitViewWidth = 600;
    static constexpr int SplitViewHeight = 80;

    explicit SectionEditorWindowController(QWidget *parent = nullptr);

    // Rebuilds the tiles from the section's row-0 cells; nothing for a
    // table that is no section.
    void openOnSection(const SKTTable &section);

    void prepSectionViews();
    void columnUpdated();
    void sectionViewButtonClicked(QPushButton *button);
    void updateSectionViewGridEditor(SectionView *tile);
    void saveSectionViewGridProperties();
    // Snaps every shown tile but the last to a multiple of 50 plus 50.
    void splitViewResized();
    static int snappedWidth(int width);
    // While twelve columns are chosen the column boundaries stay put.
    bool dividersLocked() const;

    // The chosen column count and every tile (twelve or more) as it stands.
    int chosenColumnCount() const;
    QList<SectionColumns::Column> columns() const;

    QComboBox *numOfColumnsPopupButton() const { return numOfColumnsPopupButton_; }
    CustomSplitView *columnSplitView() const { return columnSplitView_; }
    QPushButton *saveButton() const { return saveButton_; }
    QWidget *mainView() const { return mainView_; }
    QComboBox *xsPopUpButton() const { return xsPopUpButton_; }
    QComboBox *smallPopUpButton() const { return smallPopUpButton_; }
    QComboBox *mediumPopUpButton() const { return mediumPopUpButton_; }
    QComboBox *largePopUpButton() const { return largePopUpButton_; }
    QLabel *columnGridLabel() const { return columnGridLabel_; }
    const QList<SectionView *> &splitViewMutableArray() const { return splitViewMutableArray_; }
    SectionView *selectedSectionView() const { return selectedSectionView_; }

private:
    QComboBox *spanPopUp(QWidget *parent, const QString &title, int row);
    void applyFillerSpans();

    QWidget *mainView_ = nullptr;
    QComboBox *numOfColumnsPopupButton_ = nullptr;
    QPointer<CustomSplitView> columnSplitView_;
    QPushButton *saveButton_ = nullptr;
    QFrame *splitViewBorder_ = nullptr;
    QComboBox *xsPopUpButton_ = nullptr;
    QComboBox *smallPopUpButton_ = nullptr;
    QComboBox *mediumPopUpButton_ = nullptr;
    QComboBox *largePopUpButton_ = nullptr;
    QLabel *columnGridLabel_ = nullptr;
    QList<SectionView *> splitViewMutableArray_;
    QPointer<SectionView> selectedSectionView_;
    // The section's own columns; the tiles after them are fillers.
    int sectionColumnCount_ = 0;
};
