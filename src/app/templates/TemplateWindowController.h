#pragma once

#include "TemplateCategory.h"
#include "TemplateStore.h"
#include "WebsiteObject.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class QAbstractButton;
class QCheckBox;
class QPushButton;
class QScrollArea;
class SegmentedControl;
class TemplateIconButton;

// The template chooser's window: the categories on the left, the grid of
// the shown category's templates on the right, and the buttons below. It
// also shows the site templates in place of the grid. One lives for the
// whole run; every display builds its buttons and tiles anew.
class TemplateWindowController : public QWidget {
    Q_OBJECT

public:
    static constexpr char kFrameName[] = "ChooseTemplate";
    static constexpr char kTappedCategoryColor[] = "B0C4DE";
    static constexpr char kCategoryColor[] = "F5F5F5";

    explicit TemplateWindowController(QWidget *parent = nullptr);

    // The category column and the grid of the edition's first shown
    // category, titled with the number of templates.
    void displayTemplate(const TemplateCategoryTable &table, const QList<TemplateIcon> &icons);
    // The grid of the shown category, every border cleared.
    void refreshTemplate();
    void categoryButtonTapped(int index);
    // Chooses the icon's template and frames it alone.
    void templateSelected(TemplateIconButton *icon);
    // Removes every frame; the template chosen stays chosen.
    void clearTemplateSelection();
    // One tile per site template, in place of the grid.
    void showSiteTemplates(const QList<WebsiteObject> &sites);

    QString categoryFolder() const { return categoryFolder_; }
    const QList<QPushButton *> &categoryButtons() const { return categoryButtons_; }
    const QList<TemplateIconButton *> &iconButtons() const { return iconButtons_; }
    const QList<QAbstractButton *> &siteTemplateTiles() const { return siteTiles_; }
    QWidget *templateView() const;
    QScrollArea *scrollView() const { return scrollView_; }
    QScrollArea *categoryScrollView() const { return categoryScrollView_; }
    QPushButton *cancelButton() const { return cancelButton_; }
    QPushButton *selectButton() const { return selectButton_; }
    QPushButton *openButton() const { return openButton_; }
    QCheckBox *baseTemplateCheckbox() const { return baseTemplateCheckbox_; }
    SegmentedControl *editorTypeSegmentedControl() const { return editorTypeSegmentedControl_; }

signals:
    void templateChosen(const QString &categoryFolder, const QString &fileName);
    void siteTemplateChosen(int index);

protected:
    // A click on the window's background tells that the frames should go.
    void mousePressEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void installTemplateView(QWidget *view);
    // Widens a shown window by what the template grid lacks, so that all
    // its columns are in sight: the grid has no horizontal scroll bar.
    void fitTemplateGrid();

    QScrollArea *categoryScrollView_;
    QScrollArea *scrollView_;
    QPushButton *cancelButton_;
    QPushButton *selectButton_;
    QPushButton *openButton_;
    QCheckBox *baseTemplateCheckbox_;
    SegmentedControl *editorTypeSegmentedControl_;

    TemplateCategoryTable table_;
    QList<TemplateIcon> icons_;
    QString categoryFolder_;
    QList<QPushButton *> categoryButtons_;
    QList<TemplateIconButton *> iconButtons_;
    QList<QAbstractButton *> siteTiles_;
};
