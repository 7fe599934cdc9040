#pragma once

#include "editor/sidebar/DragIconRecord.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <QStringList>
#include <QWidget>

class ActionRouter;
class QLabel;
class QListWidget;
class QMenuBar;
class QPushButton;
class QTabBar;
class QToolButton;

// The window a launch opens with: the edition's name, logo and version, a
// note of what is new, a list that switches between Getting Started and
// More Apps, the New and Open buttons and a promotion. Everything edition-
// specific is decided once, when the window is made; its buttons and rows
// send their actions through the router.
class WelcomeWindowController : public QWidget {
    Q_OBJECT

public:
    static constexpr int kRowHeight = 50;
    // Getting Started row keys.
    static inline const QString kUserGuideKey = QStringLiteral("UserGuide");
    static inline const QString kVideoTutorialsKey = QStringLiteral("VideoTutorials");
    static inline const QString kSupportSiteKey = QStringLiteral("SupportSite");
    static inline const QString kOpenWebsiteKey = QStringLiteral("OpenWebsite");
    static inline const QString kLastSavedWebsiteKey = QStringLiteral("lastSavedWebsite");
    static inline const QString kTitleFontName = QStringLiteral("Heiti TC");

    explicit WelcomeWindowController(ActionRouter &router, QWidget *parent = nullptr);

    // The largest point size, from 5 up to at most 299, at which the text
    // fits the rectangle in the named font; 4 when even 5 does not fit.
    static int calcFontSizeToFitRect(const QString &text, const QString &fontName, const QRectF &rect);

    // Shows the list the segment chooses.
    Q_INVOKABLE void refreshTableData(QObject *sender = nullptr);
    // The selected row's action: a Getting Started row sends its action, a
    // More Apps row opens the product's page.
    Q_INVOKABLE void doubleClickedRow();
    // Asks whether to learn more of the promoted product and opens its page.
    Q_INVOKABLE void launchPromotionMessage(QObject *sender = nullptr);
    // Opens the welcome page in the browser.
    Q_INVOKABLE void loadWelcomePage(QObject *sender = nullptr);

    // The list being shown.
    const QList<DragIconRecord> &shownRows() const;
    const QList<DragIconRecord> &gettingStartedRows() const { return gettingStartedMutableArray_; }
    const QList<DragIconRecord> &moreAppsRows() const { return moreAppsMutableArray_; }
    QString promotionTitle() const { return promotionTitle_; }

    QLabel *appTitleTextField() const { return appTitleTextField_; }
    QLabel *appVersionTextField() const { return appVersionTextField_; }
    QLabel *whatsNewTextField() const { return whatsNewTextField_; }
    QTabBar *listSegmentedControl() const { return listSegmentedControl_; }
    QListWidget *tableView() const { return tableView_; }
    QPushButton *addNewWebsiteButton() const { return addNewWebsiteButton_; }
    QPushButton *openNewWebsiteButton() const { return openNewWebsiteButton_; }
    // Null once removed: the edition has no user guide, or no tutorials.
    QPushButton *userGuideButton() const { return userGuideButton_; }
    QPushButton *videoTutorialButton() const { return videoTutorialButton_; }
    QToolButton *promoButton() const { return promoButton_; }
    // Empty until the application puts its menus in.
    QMenuBar *menuBar() const { return menuBar_; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildInterface();
    void windowDidLoad();
    void buildGettingStarted();
    void buildMoreApps(const QStringList &referrals);
    void fitTitle();
    void applyVersionText();

    ActionRouter &router_;
    QMenuBar *menuBar_;
    QLabel *logoImageView_;
    QLabel *appTitleTextField_;
    QLabel *appVersionTextField_;
    QLabel *whatsNewTextField_;
    QTabBar *listSegmentedControl_;
    QListWidget *tableView_;
    QPushButton *addNewWebsiteButton_;
    QPushButton *openNewWebsiteButton_;
    QPushButton *userGuideButton_;
    QPushButton *videoTutorialButton_;
    QToolButton *promoButton_;
    QPushButton *welcomePageButton_;

    QList<DragIconRecord> gettingStartedMutableArray_;
    QList<DragIconRecord> moreAppsMutableArray_;
    QString promotionTitle_;
    QString promotionMsg_;
    QString promotionURL_;
    QImage promotionImage_;
};
