#pragma once

#include "SiteOpening.h"

#include "templates/TemplateStore.h"
#include "templates/WebsiteObject.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

class QThread;
class TemplateWindowController;
struct SKTAppDelegateState;

// The application's template chooser: prepares the template store off the
// main thread behind the progress window, shows the one chooser window in
// site mode or single-page mode, keeps the template chosen in the
// delegate's state, and shows the site templates. The window's buttons
// send their actions to the delegate.
class TemplateChooser : public QObject {
    Q_OBJECT

public:
    enum class Mode { Site, SinglePage };

    TemplateChooser(QObject &delegate, SKTAppDelegateState &state);
    ~TemplateChooser() override;

    // Makes the window when missing, sets the mode and starts the
    // preparation; false (and nothing changes) while one runs.
    bool showTemplate(Mode mode);
    bool isPreparing() const { return preparing_; }
    Mode mode() const { return mode_; }
    // The next preparation makes the working copy afresh.
    void forgetIcons() { icons_.clear(); }
    const QList<TemplateIcon> &icons() const { return icons_; }

    // Every site template of the store as a tile in the chooser's window.
    void showSiteLevelTemplate();
    const QList<WebsiteObject> &templateSiteArray() const { return templateSiteArray_; }

    // Hides a shown chooser and shows a hidden one.
    void cancelTemplateView();
    void hide();
    TemplateWindowController *window() const;

    // The package of the template in the application's templates folder;
    // none for names that are no plain file names.
    static std::optional<QString> templatePackagePath(const TemplateChoice &choice);
    // The store of site templates and their scratch folder.
    static QString siteTemplateStorePath();

signals:
    // Alerts of the preparation are shown; the chooser is displayed or was
    // refused for want of templates.
    void preparationEnded(bool shown);
    // A tile of the site templates was clicked: its index in the list.
    void siteTemplateChosen(int index);

private:
    TemplateWindowController *makeWindow();
    void launchTemplatePreparation();
    void dismissProgressIndicatorOnMainThread(const TemplateStoreContents &contents);
    void displayTemplate();
    void sendToDelegate(const QString &action);

    QObject &delegate_;
    SKTAppDelegateState &state_;
    QPointer<TemplateWindowController> window_;
    Mode mode_ = Mode::Site;
    QString openAction_;
    bool preparing_ = false;
    QPointer<QThread> job_;
    TemplateCategoryTable table_;
    QList<TemplateIcon> icons_;
    QList<WebsiteObject> templateSiteArray_;
};
