#pragma once

#include "AddNewPageViewController.h"
#include "PageListingDropDelegate.h"
#include "PageNumberWindowController.h"
#include "WindowCommandFamily.h"

#include <QPointF>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>

class SKTWindowController;

// The editor window's commands on the pages of its site: adding pages
// (the add-page sheet in its variants, blank pages, shared header and
// footer), deleting, duplicating, copying a page's address, the page title
// sheet, and moving pages in the list. Each keeps the page being edited
// saved first; a page that cannot be saved is not left, and a page that
// cannot be made is reported once while the window stays on its page.
// Commands about the clicked page do nothing without one. The page list's
// context menu (PageListingMenu) and the window's menus offer them.
class SitePageCommands : public WindowCommandFamily, public PageListingDropDelegate {
    Q_OBJECT

public:
    // The variants of the add-page sheet.
    enum class Sheet { NewPage, NewFromTemplate, NewForm, BaseTemplate, WebsiteHeader, WebsiteFooter };
    static inline const QString kBlankCategory = QStringLiteral("blank");
    static inline const QString kFormsCategory = QStringLiteral("forms");
    static inline const QString kHeaderAndFootersCategory = QStringLiteral("headerAndFooters");

    explicit SitePageCommands(SKTWindowController &window);

    // --- Adding pages -------------------------------------------------------------
    void showAddNewPageSheet(Sheet variant);
    Q_INVOKABLE void showAddNewPageWindow() { showAddNewPageSheet(Sheet::NewPage); }
    Q_INVOKABLE void showAddNewFromTemplateWindow() { showAddNewPageSheet(Sheet::NewFromTemplate); }
    Q_INVOKABLE void showAddNewFormWindow() { showAddNewPageSheet(Sheet::NewForm); }
    Q_INVOKABLE void showAddBaseTemplateWindow() { showAddNewPageSheet(Sheet::BaseTemplate); }
    Q_INVOKABLE void showAddWebsiteHeader() { showAddNewPageSheet(Sheet::WebsiteHeader); }
    Q_INVOKABLE void showAddWebsiteFooter() { showAddNewPageSheet(Sheet::WebsiteFooter); }
    AddNewPageViewController *addNewPageViewController() const { return addNewPageViewController_; }
    // A page of the template, named by default, without the sheet: the
    // template chooser is asked for the template.
    Q_INVOKABLE void addNewDirectlyFromTemplate();
    // The template chooser's answer: the add goes on with that template.
    void saveNewPageAndChooseTemplate(const QString &categoryFolder, const QString &templateFileName);
    // The sheet's confirmation: the name is checked, then the page made.
    void saveNewPage();
    void cancelAddNewPageWindowControllerSheet();
    // Whether a page of that file name (with extension) may be made; a
    // refusal is shown to the user.
    bool runNewFileCreationChecks(const QString &candidate) const;
    // Makes the page the controller describes and opens it.
    void launchUsingBaseTemplate(AddNewPageViewController *controller);
    // A blank page of that file name, opened.
    void addBlankPage(const QString &fileName);
    // A blank page of the default name at the end of the list, or before
    // the clicked page (at the end without one).
    Q_INVOKABLE void directlyAddBlankPage();
    Q_INVOKABLE void insertBlankPage();
    // The label maker's address placeholder on an empty page.
    Q_INVOKABLE void addPlaceHolder();
    // The shared header and footer of a responsive site, opened; a page
    // already there is kept.
    Q_INVOKABLE void directlyAddHeader();
    Q_INVOKABLE void directlyAddFooter();
    void addWebsiteHeaderPage(const QString &fileName);
    // The blank template copied into the site under that name, and nothing
    // else; answers whether it was copied.
    bool addABlankPage(const QString &fileName) const;
    QString generateDefaultPageName() const;

    // --- Deleting, duplicating, linking, naming -----------------------------------
    Q_INVOKABLE void deletePage();
    // Deletes the pages without asking; a site left without pages gets a
    // blank one.
    void deletePageArray(const QStringList &documentNames);
    Q_INVOKABLE void duplicatePage();
    Q_INVOKABLE void grabPageLink();
    // Frames the tile of the page being edited.
    Q_INVOKABLE void updateCurrentButtonColor();
    Q_INVOKABLE void showAdjustPageNumberSheet();
    void saveAdjustPageNumberWindowControllerSheet();
    void cancelAdjustPageNumberWindowControllerSheet();
    PageNumberWindowController *pageNumberWindowController() const { return pageNumberWindowController_; }

    // --- Moving pages ---------------------------------------------------------------
    // A tile dropped at a point of the list: the page moves to the place of
    // the tile there.
    void rearrangePageOrder(const QString &pageName, const QPointF &dropPoint) override;
    // The page of the last name takes the target's index in the list.
    void movePage(const QStringList &pageNames, const QString &targetDocumentName);
    // A page document dropped from outside, copied into the site unless a
    // page of its name is there.
    void grabDraggedInPage(const QString &pagePath) override;

    // The blank page's template in the application's resources.
    static QString blankTemplatePath();

protected:
    // Whether the list's last context menu was asked for on a page.
    void readMenuState(MenuItemValidation::Window &state) const override;

private:
    // The template's path in the application's resources; "" for names
    // that are no plain file names.
    static QString templatePath(const QString &categoryFolder, const QString &templateFileName);
    // A new add-page controller in place of the earlier one.
    AddNewPageViewController *replaceAddNewPageViewController();
    QString siteFolder() const;
    bool savePageShown() const;
    // Lists the site again and opens the page of that file name there.
    bool openSitePage(const QString &documentName);
    void reportUnmadePage(const QString &fileName, const QString &reason) const;
    void addPageInSingleDocumentMode(AddNewPageViewController *controller, const QString &templateFile,
                                     const QString &fileName);
    // Adds a blank page of the default name and places it at the index of
    // the list (the end for none); answers whether it was made.
    bool addBlankPageAt(std::optional<qsizetype> index);
    void placePage(const QString &documentName, qsizetype index);
    void writePageOrderIfKept() const;
    void tellOfAddedStarterPage() const;

    QPointer<AddNewPageViewController> addNewPageViewController_;
    QPointer<PageNumberWindowController> pageNumberWindowController_;
};
