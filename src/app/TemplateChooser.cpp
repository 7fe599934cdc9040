/*
 * Runs the template chooser window and the preparation behind it. showTemplate makes the window
 * once, notes the mode and starts a background job; the job's result comes back to
 * dismissProgressIndicatorOnMainThread, which shows either the window or an alert. While the job
 * runs, preparing_ turns further requests away. icons_ doubles as a marker: when it is empty, the
 * next preparation is told to start afresh. Site templates take a separate path that reads them
 * directly, without a job.
 */
#include "TemplateChooser.h"

#include "ActionRouter.h"
#include "SKTAppDelegate.h"
#include "WelcomeWindowController.h"

#include "templates/TemplateWindowController.h"

#include "editions/EditionSettings.h"
#include "editions/RuntimeState.h"
#include "editor/controls/EditSignals.h"
#include "editor/controls/SegmentedControl.h"
#include "model/datacentre/DataCentre.h"
#include "platform/BackgroundJob.h"
#include "platform/BundleInfo.h"
#include "platform/DialogService.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"

#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QThread>

namespace {

// Has to equal the context in the QT_TRANSLATE_NOOP marks below, or the lookup finds no
// translation.
constexpr char kContext[] = "TemplateChooser";
constexpr char kNoTemplateFound[] = QT_TRANSLATE_NOOP("TemplateChooser", "No template found");
constexpr char kNoTemplateExplained[] =
    QT_TRANSLATE_NOOP("TemplateChooser", "The templates of this application could not be read.");
constexpr char kOk[] = QT_TRANSLATE_NOOP("TemplateChooser", "OK");
constexpr char kSiteTemplateStore[] = "templates/websiteLevel";
constexpr char kSiteTemplateScratch[] = "tempTemplates";

QString text(const char *source) { return QCoreApplication::translate(kContext, source); }

} // namespace

TemplateChooser::TemplateChooser(QObject &delegate, SKTAppDelegateState &state) : delegate_(delegate), state_(state)
{
    // The notification can arrive before the first showTemplate, when there is no window yet.
    NotificationCenter::defaultCenter().addObserver(this, QLatin1String(NotificationNames::clearTemplateSelection),
                                                    [this](const Notification &) {
                                                        if (window_)
                                                            window_->clearTemplateSelection();
                                                    });
}

// The observer goes first because its callback uses this object. The wait keeps the store work
// from outliving the chooser; the job itself holds only copies. job_ and window_ are guarded
// pointers, so either may already be gone.
TemplateChooser::~TemplateChooser()
{
    NotificationCenter::defaultCenter().removeObserver(this);
    if (job_)
        job_->wait();
    delete window_;
}

// The names are joined into a path, so each has to be a plain file name; a category that carried
// separators could lead out of the templates folder. The file's existence is not checked here.
std::optional<QString> TemplateChooser::templatePackagePath(const TemplateChoice &choice)
{
    if (!DataCentre::isPlainFileName(gTemplatesFolderName) || !DataCentre::isPlainFileName(choice.categoryFolder)
        || !DataCentre::isPlainFileName(choice.fileName))
        return std::nullopt;
    return QDir(SiteOpening::templatesFolderPath()).filePath(choice.categoryFolder + QLatin1Char('/') + choice.fileName);
}

QString TemplateChooser::siteTemplateStorePath() { return BundleInfo::pathForResource(QLatin1String(kSiteTemplateStore)); }

// The early return matters for the connections as well: making them again on the same window would
// send each action twice per click.
TemplateWindowController *TemplateChooser::makeWindow()
{
    if (window_)
        return window_;
    window_ = new TemplateWindowController();
    connect(window_, &TemplateWindowController::templateChosen, this,
            [this](const QString &category, const QString &fileName) {
                // A click on a tile only stores the choice; the action goes to the delegate when
                // the select button is pressed.
                state_.selectedTemplate = TemplateChoice{category, fileName};
            });
    connect(window_, &TemplateWindowController::siteTemplateChosen, this, &TemplateChooser::siteTemplateChosen);
    connect(window_->cancelButton(), &QPushButton::clicked, this,
            [this] { sendToDelegate(QStringLiteral("cancelTemplateView")); });
    // The mode is read at the click, not when connecting, so one connection serves both modes of
    // the shared window.
    connect(window_->selectButton(), &QPushButton::clicked, this, [this] {
        sendToDelegate(mode_ == Mode::Site ? QStringLiteral("addNewWebsite") : QStringLiteral("selectedATemplate"));
    });
    // Opening a document goes through the current action binding, other actions to the delegate.
    // openAction_ is set when the chooser is displayed in site mode; until then it is empty and
    // the button does nothing.
    connect(window_->openButton(), &QPushButton::clicked, this, [this] {
        if (openAction_ == QLatin1String("openDocument"))
            ActionBinding::current().sendAction(openAction_, nullptr);
        else if (!openAction_.isEmpty())
            sendToDelegate(openAction_);
    });
    SegmentedControl *editorType = window_->editorTypeSegmentedControl();
    connect(editorType->editSignals(), &EditSignals::edited, this, [this, editorType] {
        const int segment = editorType->selectedSegment();
        // A negative segment means that none is selected, which the state keeps as no value.
        state_.editorTypeSegment = segment < 0 ? std::nullopt : std::optional<int>(segment);
    });
    return window_;
}

// True means that the request was taken, not that templates are shown; preparationEnded tells the
// outcome. The mode is set before the launch because the launch may display the window at once.
bool TemplateChooser::showTemplate(Mode mode)
{
    if (preparing_)
        return false;
    makeWindow();
    mode_ = mode;
    launchTemplatePreparation();
    return true;
}

void TemplateChooser::launchTemplatePreparation()
{
    table_ = TemplateCategoryTable::forEdition(gAppDisplayName);
    // Without a templates folder there is no store, and the working folder
    // is left as it is.
    if (!DataCentre::isPlainFileName(gTemplatesFolderName) || gWorkingFolderPath.isEmpty()) {
        // This path ends within the call, so preparationEnded is sent before showTemplate returns;
        // a listener has to be connected beforehand.
        icons_.clear();
        displayTemplate();
        emit preparationEnded(true);
        return;
    }
    // The globals are read here, on the calling thread, and the job gets copies. The last value
    // asks for a fresh working copy when there are no icons, as on the first run or after
    // forgetIcons.
    const TemplateStoreRequest request{SiteOpening::templatesFolderPath(),
                                       QDir(gWorkingFolderPath).filePath(gTemplatesFolderName),
                                       table_.categories,
                                       gDocumentExtension,
                                       gTemplateIconWidth,
                                       icons_.isEmpty()};
    preparing_ = true;
    DataCentre::showProgressIndicator();
    // The result may arrive after the chooser is destroyed; the guarded pointer is then null and
    // the result is dropped.
    const QPointer<TemplateChooser> self(this);
    job_ = BackgroundJob::run<TemplateStoreContents>(
        [request, table = table_] { return TemplateStore::prepareShown(request, table); },
        [self](const TemplateStoreContents &contents) {
            if (self)
                self->dismissProgressIndicatorOnMainThread(contents);
        });
}

void TemplateChooser::dismissProgressIndicatorOnMainThread(const TemplateStoreContents &contents)
{
    // Cleared before the signal is sent, so a listener to preparationEnded can call showTemplate
    // again.
    preparing_ = false;
    DataCentre::dismissProgressIndicator();
    // No icons counts as failure. icons_ keeps its earlier contents, while table_ was already
    // replaced at the launch.
    if (contents.icons.isEmpty()) {
        DialogService::current().runAlert(
            {text(kNoTemplateFound), text(kNoTemplateExplained), {text(kOk)}, AlertRequest::Style::Warning});
        emit preparationEnded(false);
        return;
    }
    // Table and icons are taken from the same result, so that what is displayed belongs together.
    table_ = contents.table;
    icons_ = contents.icons;
    displayTemplate();
    emit preparationEnded(true);
}

void TemplateChooser::displayTemplate()
{
    window_->displayTemplate(table_, icons_);
    if (mode_ == Mode::Site) {
        // Each display in site mode ticks the box again, whatever the user left there.
        window_->baseTemplateCheckbox()->setChecked(true);
        openAction_ = editsSingleDocuments() ? QStringLiteral("openDocument") : QStringLiteral("openWebsite");
    }
    window_->show();
    // show alone does not bring a window forward that is already visible behind others.
    window_->raise();
    window_->activateWindow();
}

void TemplateChooser::showSiteLevelTemplate()
{
    makeWindow();
    // Makes the next showTemplate prepare its working copy afresh. The reading below runs on the
    // calling thread and does not touch mode_ or openAction_.
    icons_.clear();
    const QString scratch = gWorkingFolderPath.isEmpty()
                                ? QString()
                                : QDir(gWorkingFolderPath)
                                      .filePath(gReceivedPagesFolderName + QLatin1Char('/') + QLatin1String(kSiteTemplateScratch));
    templateSiteArray_ = SiteTemplateStore::readAll(siteTemplateStorePath(), scratch);
    window_->showSiteTemplates(templateSiteArray_);
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void TemplateChooser::cancelTemplateView()
{
    if (!window_)
        return;
    window_->setVisible(!window_->isVisible());
}

TemplateWindowController *TemplateChooser::window() const { return window_; }

void TemplateChooser::hide()
{
    if (window_)
        window_->hide();
}

void TemplateChooser::sendToDelegate(const QString &action) { ActionRouter::sendActionTo(&delegate_, action, window_); }
