/*
 * Builds the window shown at launch and fills it for the running edition. The constructor first
 * creates and lays out the widgets, then sets their texts, images and actions from the edition
 * settings and the edition's row in WelcomeEditions. Two row lists are filled at the same time.
 * The tab bar decides which one shownRows returns, and both the table and the double-click handler
 * read through it, so a table index is also an index into that list. Actions go out through the
 * router, while product pages are opened as web addresses.
 */
#include "WelcomeWindowController.h"

#include "ActionRouter.h"
#include "ApplicationIcon.h"
#include "WelcomeEditions.h"

#include "editions/EditionSettings.h"
#include "editor/controls/InspectorArtwork.h"
#include "platform/DialogService.h"
#include "platform/UserDefaults.h"

#include <QDesktopServices>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr int kSmallestFontSize = 5;
constexpr int kFontSizeLimit = 300;
constexpr int kRowFontSize = 11;
// fitTitle measures against this size too, so a change here also changes the title's point size.
constexpr QSize kTitleFieldSize{320, 48};
constexpr QSize kLogoSize{128, 128};
constexpr QSize kPromotionSize{96, 96};

constexpr const char *kWhatsNew = "What's New In v%1:\n- improvements for image slideshows\n"
                                  "- option for adding multiple images to slideshow at once\n"
                                  "- improvements for textbox transparency settings";
constexpr const char *kLabelSheetNote =
    "Version %1\n\nMade for sheets of 30 labels: each label 2.625 x 1 inch (67 x 25 mm), "
    "top margin 0.5 inch, side margin 0.21975 inch.";
constexpr const char *kPromotionText = "%1 is another app of our family. Visit its page to learn more.";
constexpr const char *kLearnMore = "Learn more";
constexpr const char *kCancel = "Cancel";
constexpr const char *kWelcomePageSlug = "tarnel";

// The Getting Started rows' actions go to whoever answers them.
const QHash<QString, QString> &gettingStartedActions()
{
    // A key without an entry gives an empty string, which doubleClickedRow takes as nothing to
    // send. The guide and tutorial buttons look up the same entries, so button and row send one
    // action.
    static const QHash<QString, QString> actions{
        {WelcomeWindowController::kUserGuideKey, QStringLiteral("launchUserGuide")},
        {WelcomeWindowController::kVideoTutorialsKey, QStringLiteral("launchVideoTutorials")},
        {WelcomeWindowController::kSupportSiteKey, QStringLiteral("launchAppURL")},
        {WelcomeWindowController::kOpenWebsiteKey, QStringLiteral("launchOpenPanelForLastSavedWebsite")},
    };
    return actions;
}

// The picture of the name; the application's icon for the family's other
// editions and any other picture the application carries none of.
QPixmap bundleImage(const QString &name, QSize size)
{
    // An empty name skips the artwork lookup and gives the application icon. The size applies to
    // that icon alone; a named picture comes back at its own size.
    const QPixmap named = name.isEmpty() ? QPixmap() : InspectorArtwork::namedImage(name);
    return named.isNull() ? ApplicationIcon::icon().pixmap(size) : named;
}

QString text(const char *value) { return QString::fromUtf8(value); }

} // namespace

WelcomeWindowController::WelcomeWindowController(ActionRouter &router, QWidget *parent)
    : QWidget(parent, Qt::Window), router_(router)
{
    // The widget pointers have no initial values, so they must be created here before
    // windowDidLoad uses them.
    buildInterface();
    windowDidLoad();
}

void WelcomeWindowController::buildInterface()
{
    setWindowTitle(tr("Welcome"));
    setFixedSize(780, 500);
    menuBar_ = new QMenuBar(this);

    logoImageView_ = new QLabel;
    logoImageView_->setFixedSize(kLogoSize);
    logoImageView_->setAlignment(Qt::AlignCenter);
    appTitleTextField_ = new QLabel;
    appTitleTextField_->setFixedSize(kTitleFieldSize);
    appVersionTextField_ = new QLabel;
    appVersionTextField_->setWordWrap(true);
    whatsNewTextField_ = new QLabel;
    whatsNewTextField_->setWordWrap(true);
    addNewWebsiteButton_ = new QPushButton(tr(WelcomeEditions::kNewCaption));
    openNewWebsiteButton_ = new QPushButton(tr(WelcomeEditions::kOpenCaption));
    promoButton_ = new QToolButton;
    promoButton_->setIconSize(kPromotionSize);
    promoButton_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    promoButton_->setAutoRaise(true);
    welcomePageButton_ = new QPushButton(tr("Welcome Page"));
    welcomePageButton_->setFlat(true);

    listSegmentedControl_ = new QTabBar;
    // The tabs are named later by index: 0 is Getting Started and 1 is More Apps, and shownRows
    // relies on the same numbers.
    listSegmentedControl_->addTab(QString());
    listSegmentedControl_->addTab(QString());
    listSegmentedControl_->setExpanding(false);
    tableView_ = new QListWidget;
    tableView_->setIconSize(QSize(kRowHeight, kRowHeight));
    tableView_->setWordWrap(true);
    tableView_->setSpacing(4);
    userGuideButton_ = new QPushButton(tr("User Guide"));
    videoTutorialButton_ = new QPushButton(tr("Video Tutorials"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(addNewWebsiteButton_);
    buttons->addWidget(openNewWebsiteButton_);
    buttons->addStretch();
    auto *left = new QVBoxLayout;
    left->addWidget(logoImageView_, 0, Qt::AlignHCenter);
    left->addWidget(appTitleTextField_, 0, Qt::AlignHCenter);
    left->addWidget(appVersionTextField_);
    left->addWidget(whatsNewTextField_);
    left->addStretch();
    left->addLayout(buttons);
    left->addWidget(welcomePageButton_, 0, Qt::AlignLeft);

    auto *guides = new QHBoxLayout;
    guides->addWidget(userGuideButton_);
    guides->addWidget(videoTutorialButton_);
    guides->addStretch();
    guides->addWidget(promoButton_);
    auto *right = new QVBoxLayout;
    right->addWidget(listSegmentedControl_, 0, Qt::AlignHCenter);
    right->addWidget(tableView_, 1);
    right->addLayout(guides);

    // Installing this layout makes the window the parent of the widgets in the nested layouts.
    // They are then deleted with it, and setVisible shows them inside it rather than as windows of
    // their own.
    auto *columns = new QHBoxLayout(this);
    columns->setMenuBar(menuBar_);
    columns->addLayout(left, 0);
    columns->addLayout(right, 1);

    // Connected after the tabs are added: the first addTab makes tab 0 current and emits
    // currentChanged, and at that point tableView_ does not exist yet.
    connect(listSegmentedControl_, &QTabBar::currentChanged, this, [this] { refreshTableData(); });
    connect(tableView_, &QListWidget::itemDoubleClicked, this, [this] { doubleClickedRow(); });
    connect(promoButton_, &QToolButton::clicked, this, [this] { launchPromotionMessage(); });
    connect(welcomePageButton_, &QPushButton::clicked, this, [this] { loadWelcomePage(); });
}

void WelcomeWindowController::windowDidLoad()
{
    listSegmentedControl_->setTabText(0, tr("Getting Started"));
    listSegmentedControl_->setTabText(1, tr("More Apps"));
    buildGettingStarted();

    // Deleting a widget also takes it out of its layout. The pointer must become null because the
    // binding below and showEvent still test it.
    if (gUserGuideFileName.isEmpty()) {
        delete userGuideButton_;
        userGuideButton_ = nullptr;
    }
    if (gVideoTutorialsUrl.isEmpty()) {
        delete videoTutorialButton_;
        videoTutorialButton_ = nullptr;
    }
    appTitleTextField_->setText(gAppDisplayName);
    fitTitle();
    logoImageView_->setPixmap(ApplicationIcon::editionLogo(kLogoSize));
    applyVersionText();

    // A name without a row gives an empty one, and each field then falls back: the window's own
    // captions and actions, a visible Open button, no promotion and no More Apps rows.
    const WelcomeEdition edition = WelcomeEditions::forDisplayName(gAppDisplayName);
    if (edition.newCaption)
        addNewWebsiteButton_->setText(tr(edition.newCaption));
    if (edition.openCaption)
        openNewWebsiteButton_->setText(tr(edition.openCaption));
    openNewWebsiteButton_->setVisible(!edition.openHidden);
    router_.bind(addNewWebsiteButton_, text(edition.newAction ? edition.newAction : WelcomeEditions::kNewAction));
    router_.bind(openNewWebsiteButton_,
                 text(edition.openAction ? edition.openAction : WelcomeEditions::kOpenAction));
    if (userGuideButton_)
        router_.bind(userGuideButton_, gettingStartedActions().value(kUserGuideKey));
    if (videoTutorialButton_)
        router_.bind(videoTutorialButton_, gettingStartedActions().value(kVideoTutorialsKey));

    if (edition.promotionTitle) {
        promotionTitle_ = text(edition.promotionTitle);
        promotionMsg_ = tr(kPromotionText).arg(promotionTitle_);
        promotionURL_ = WelcomeEditions::productPageAddress(text(edition.promotionSlug));
        promotionImage_ = bundleImage(text(edition.promotionImage), kPromotionSize).toImage();
        promoButton_->setIcon(QPixmap::fromImage(promotionImage_));
        promoButton_->setText(promotionTitle_);
    }
    promoButton_->setVisible(edition.promotionTitle != nullptr);
    buildMoreApps(edition.moreAppsReferrallist);

    whatsNewTextField_->setText(tr(kWhatsNew).arg(gAppVersion));
    QPalette versionColours = appVersionTextField_->palette();
    versionColours.setColor(QPalette::WindowText, Qt::darkGray);
    appVersionTextField_->setPalette(versionColours);
    // Tab 0 became current before the signal was connected, so nothing has filled the table yet.
    // This first fill has to wait until both lists are built.
    refreshTableData();
}

void WelcomeWindowController::buildGettingStarted()
{
    // Runs once per window, so a website saved later does not change the last row of a window
    // already made.
    gettingStartedMutableArray_.clear();
    if (!gUserGuideFileName.isEmpty())
        gettingStartedMutableArray_.append(
            {tr("User Guide"), tr("PDF format instruction manual."), QStringLiteral("pdf_icon"), kUserGuideKey});
    if (!gVideoTutorialsUrl.isEmpty())
        gettingStartedMutableArray_.append({tr("Video Tutorials"), tr("Step by step how-to video demos."),
                                            QStringLiteral("movie"), kVideoTutorialsKey});
    gettingStartedMutableArray_.append({tr("Support Site"), tr("Official app support website, we are here to help."),
                                        QStringLiteral("publish_icon"), kSupportSiteKey});
    // The row appears only for a stored, non-empty string; a missing value or one of another type
    // is passed over. The stored text is also the row's description.
    const QVariant lastSaved = UserDefaults::standard().objectForKey(kLastSavedWebsiteKey);
    if (lastSaved.typeId() == QMetaType::QString && !lastSaved.toString().isEmpty())
        gettingStartedMutableArray_.append(
            {tr("Open Last Saved"), lastSaved.toString(), QStringLiteral("portfolio"), kOpenWebsiteKey});
}

// Only the rows the edition refers to stay, in list order.
void WelcomeWindowController::buildMoreApps(const QStringList &referrals)
{
    moreAppsMutableArray_.clear();
    // An empty referral list leaves More Apps empty, and a title referred to twice still gives one
    // row.
    for (DragIconRecord row : WelcomeEditions::moreApps()) {
        row.objectTitle = tr(row.objectTitle.toUtf8().constData());
        row.includeInMoreListFlag = referrals.contains(row.objectTitle);
        if (row.includeInMoreListFlag)
            moreAppsMutableArray_.append(row);
    }
}

void WelcomeWindowController::fitTitle()
{
    // The label's fixed size was applied when it was created, so it can be measured against before
    // any layout has run. The text must be set first.
    const int size = calcFontSizeToFitRect(appTitleTextField_->text(), kTitleFontName,
                                           QRectF(QPointF(0, 0), QSizeF(appTitleTextField_->size())));
    QFont font(kTitleFontName);
    font.setPointSize(size);
    appTitleTextField_->setFont(font);
}

void WelcomeWindowController::applyVersionText()
{
    // This one edition, matched by its exact display name, shows the sheet note and ignores
    // gWelcomeDescription.
    if (gAppDisplayName == QLatin1String("Dunmere Pro")) {
        appVersionTextField_->setText(tr(kLabelSheetNote).arg(gAppVersion));
        return;
    }
    QString version = tr("Version %1").arg(gAppVersion);
    // Both values go into a single arg call, so a "%2" inside the version text is not taken for a
    // placeholder.
    if (!gWelcomeDescription.isEmpty())
        version = QStringLiteral("%1\n\n%2").arg(version, gWelcomeDescription);
    appVersionTextField_->setText(version);
}

int WelcomeWindowController::calcFontSizeToFitRect(const QString &text, const QString &fontName, const QRectF &rect)
{
    const float width = float(rect.width());
    const float height = float(rect.height());
    QFont font(fontName);
    int size = kSmallestFontSize;
    // Sizes are tried upwards until one is too wide or too high. If 24 fits and 25 does not, the
    // loop ends with size at 25 and 24 is returned. This relies on text growing with its point
    // size.
    for (; size < kFontSizeLimit; ++size) {
        font.setPointSize(size);
        const QSizeF measured = QFontMetricsF(font).size(Qt::TextSingleLine, text);
        if (measured.width() > width || measured.height() > height)
            break;
    }
    return size - 1;
}

// Any index but 0 gives More Apps. The result refers to the member list itself, not to a copy.
const QList<DragIconRecord> &WelcomeWindowController::shownRows() const
{
    return listSegmentedControl_->currentIndex() == 0 ? gettingStartedMutableArray_ : moreAppsMutableArray_;
}

void WelcomeWindowController::refreshTableData(QObject *)
{
    // The table is rebuilt with one item per row in list order, which doubleClickedRow counts on.
    // Clearing also drops the selection.
    tableView_->clear();
    QFont rowFont(kTitleFontName);
    rowFont.setPointSize(kRowFontSize);
    for (const DragIconRecord &row : shownRows()) {
        auto *item = new QListWidgetItem(QIcon(bundleImage(row.imageName, QSize(kRowHeight, kRowHeight))),
                                         QStringLiteral("%1\n%2").arg(row.objectTitle, row.objectDescription));
        item->setFont(rowFont);
        item->setSizeHint(QSize(0, kRowHeight));
        tableView_->addItem(item);
    }
}

void WelcomeWindowController::doubleClickedRow()
{
    const int selected = tableView_->currentRow();
    const QList<DragIconRecord> &rows = shownRows();
    // currentRow is -1 when nothing is selected.
    if (selected < 0 || selected >= rows.size())
        return;
    const QString &key = rows[selected].dragAndDropCodeName;
    // The key's meaning depends on the list: in Getting Started it is looked up for an action, in
    // More Apps it is the page address itself.
    if (listSegmentedControl_->currentIndex() == 0) {
        const QString action = gettingStartedActions().value(key);
        if (!action.isEmpty())
            router_.sendAction(action, this);
        return;
    }
    QDesktopServices::openUrl(QUrl(key));
}

void WelcomeWindowController::launchPromotionMessage(QObject *)
{
    const std::optional<int> answer = DialogService::current().runAlert(
        {promotionTitle_, promotionMsg_, {tr(kLearnMore), tr(kCancel)}, AlertRequest::Style::Informational});
    // Answer 0 is taken for the first button, Learn more. An empty answer does not equal 0, so it
    // opens nothing.
    if (answer == 0)
        QDesktopServices::openUrl(QUrl(promotionURL_));
}

void WelcomeWindowController::loadWelcomePage(QObject *)
{
    QDesktopServices::openUrl(QUrl(WelcomeEditions::productPageAddress(text(kWelcomePageSlug))));
}

void WelcomeWindowController::showEvent(QShowEvent *event)
{
    // The router checks the buttons again at each showing, before the base class handles the
    // event. Removed buttons are null and skipped.
    for (QPushButton *button : {addNewWebsiteButton_, openNewWebsiteButton_, userGuideButton_, videoTutorialButton_})
        if (button)
            router_.validate(button);
    QWidget::showEvent(event);
}
