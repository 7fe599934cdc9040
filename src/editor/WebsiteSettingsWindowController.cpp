/*
 * Shows the site's title, description, icon and pages for editing, and holds the edits until its
 * owner collects them; nothing here writes to the site. The list rows_ is the truth, and controls_
 * holds the widgets of the table row at the same index. Each widget writes straight into its row
 * through a captured index, so whatever adds, removes or moves rows must call reloadData()
 * afterwards to build the widgets anew. Save and Cancel are left for the owner to connect.
 */
#include "WebsiteSettingsWindowController.h"

#include "editions/EditionSettings.h"
#include "platform/DialogService.h"
#include "platform/DrawablePixels.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <utility>

namespace {

const QString kDarkGreyText = QStringLiteral("color: darkgray; background: transparent; border: none;");
const QString kLightGreyText = QStringLiteral("color: lightgray; background: transparent; border: none;");
const QString kPlainText = QStringLiteral("background: transparent; border: none;");
const QString kHeiti = QStringLiteral("Heiti TC");
constexpr QSize kFieldSize{250, 20};
constexpr QSize kTitleFieldSize{350, 20};
// Offsets within a page cell. With fields 20 high, the file name fills 60 to 80 and the time
// starts right below it.
constexpr int kFileNameY = 60;
constexpr int kTimeY = 80;
constexpr int kFavIconSide = 64;

} // namespace

// Every control is made whatever the edition, so load() and the owner can use the fields without
// asking whether they are shown.
WebsiteSettingsWindowController::WebsiteSettingsWindowController(QWidget *window)
    : QDialog(window), websiteTitleTextField_(new QLineEdit(this)), websiteDescriptionTextField_(new QLineEdit(this)),
      favIconImageView_(new QPushButton(this)), websiteTitleLabel_(new QLabel(tr("Website Title:"), this)),
      websiteDescriptionLabel_(new QLabel(tr("Website Description:"), this)),
      websiteFavIconLabel_(new QLabel(tr("Favicon:"), this)), tableView_(new QTableWidget(this)),
      saveButton_(new QPushButton(tr("Save"), this)), cancelButton_(new QPushButton(tr("Cancel"), this)),
      deleteButton_(new QPushButton(tr("Delete"), this)), duplicateButton_(new QPushButton(tr("Duplicate"), this))
{
    setWindowModality(Qt::WindowModal);
    setWindowTitle(tr("Website Preferences"));
    favIconImageView_->setFixedSize(kFavIconSide, kFavIconSide);
    // Icons are at most 56 pixels wide and high, which leaves 4 pixels on each side within the
    // 64-pixel button.
    favIconImageView_->setIconSize(QSize(kFavIconSide - 8, kFavIconSide - 8));
    saveButton_->setDefault(true);

    auto *site = new QFormLayout;
    site->addRow(websiteTitleLabel_, websiteTitleTextField_);
    site->addRow(websiteDescriptionLabel_, websiteDescriptionTextField_);
    site->addRow(websiteFavIconLabel_, favIconImageView_);
    // Hidden, not left out: load() still fills these fields, and Save reads back the values it was
    // given.
    if (!gShowSiteDescriptionField) {
        for (QWidget *control : std::initializer_list<QWidget *>{websiteTitleTextField_, websiteDescriptionTextField_,
                                                                 favIconImageView_, websiteTitleLabel_,
                                                                 websiteDescriptionLabel_, websiteFavIconLabel_})
            control->hide();
    }

    // Used as a count, the index of the publishing extension column leaves just the columns before
    // it. This relies on the column order, and reloadData() tests the same bound before it fills
    // the later cells.
    const int columns = gShowSiteDescriptionField ? int(Columns.size()) : PublishingExtColumn;
    tableView_->setColumnCount(columns);
    QStringList headers;
    for (int i = 0; i < columns; ++i)
        headers << tr(Columns.at(size_t(i)).header);
    tableView_->setHorizontalHeaderLabels(headers);
    for (int i = 0; i < columns; ++i)
        tableView_->setColumnWidth(i, Columns.at(size_t(i)).width);
    tableView_->verticalHeader()->hide();
    tableView_->verticalHeader()->setDefaultSectionSize(RowHeight);
    // Rows are picked by their check boxes, which set the row's selected flag, so the table's own
    // selection and editing are turned off. The cells hold widgets, not table items.
    tableView_->setSelectionMode(QAbstractItemView::NoSelection);
    tableView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableView_->setFocusPolicy(Qt::NoFocus);
    tableView_->setMinimumSize(900, 3 * RowHeight + 30);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(deleteButton_);
    buttons->addWidget(duplicateButton_);
    // Without a page order file a new order could not be kept, so the move buttons are made only
    // for editions that write one.
    if (gKeepPageOrderFile) {
        moveUpButton_ = new QPushButton(tr("Move Up"), this);
        moveDownButton_ = new QPushButton(tr("Move Down"), this);
        buttons->addWidget(moveUpButton_);
        buttons->addWidget(moveDownButton_);
        connect(moveUpButton_, &QPushButton::clicked, this, &WebsiteSettingsWindowController::moveSelectedButtonsUp);
        connect(moveDownButton_, &QPushButton::clicked, this,
                &WebsiteSettingsWindowController::moveSelectedButtonsDown);
    }
    buttons->addStretch();
    buttons->addWidget(cancelButton_);
    buttons->addWidget(saveButton_);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(site);
    layout->addWidget(tableView_, 1);
    layout->addLayout(buttons);

    connect(deleteButton_, &QPushButton::clicked, this, &WebsiteSettingsWindowController::updateDeletedButtons);
    connect(duplicateButton_, &QPushButton::clicked, this, &WebsiteSettingsWindowController::updateDuplicateButtons);
    connect(favIconImageView_, &QPushButton::clicked, this, &WebsiteSettingsWindowController::chooseFavIcon);
}

// Starts over from the given pages: edits left from an earlier, cancelled showing are dropped
// here.
void WebsiteSettingsWindowController::load(const QString &title, const QString &description, const QImage &favIcon,
                                           const QList<SitePage> &pages)
{
    websiteTitleTextField_->setText(title);
    websiteDescriptionTextField_->setText(description);
    setFavIcon(favIcon);
    rows_.clear();
    for (const SitePage &page : pages)
        rows_.append(SitePageEdit::of(page));
    reloadData();
}

// The image is kept at its own size for the owner to save; only the button's view of it is scaled.
// A null image clears the button.
void WebsiteSettingsWindowController::setFavIcon(const QImage &image)
{
    favIcon_ = image;
    favIconImageView_->setIcon(image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image)));
}

void WebsiteSettingsWindowController::chooseFavIcon()
{
    const std::optional<QStringList> chosen = DialogService::current().runOpenPanel(
        {tr("Choose a site icon"), {}, {}, {"png", "jpg", "jpeg", "gif", "bmp", "ico"}, false, false});
    // Cancelling the panel, like choosing a file that cannot be read as an image, leaves the
    // earlier icon in place.
    if (!chosen || chosen->isEmpty())
        return;
    if (const QImage image = DrawablePixels::of(QImage(chosen->first())); !image.isNull())
        setFavIcon(image);
}

bool WebsiteSettingsWindowController::isBaseTemplate(int row) const
{
    return rows_.at(row).page.pageName == gBaseTemplateFileName;
}

// The state is set before the caller connects any signal, so building a box does not write into
// the row.
QCheckBox *WebsiteSettingsWindowController::box(bool checked, QWidget *parent) const
{
    auto *box = new QCheckBox(parent);
    box->setChecked(checked);
    return box;
}

// Locked text is read-only and not disabled, so it can still be selected and copied.
QLineEdit *WebsiteSettingsWindowController::field(const QString &text, bool editable, QWidget *parent) const
{
    auto *field = new QLineEdit(text, parent);
    field->setFrame(false);
    field->setReadOnly(!editable);
    return field;
}

// The picture is read from its file again at each rebuild of the table. A page without a picture
// path shows just the empty frame. The table takes ownership of the cell once it is set.
QWidget *WebsiteSettingsWindowController::iconCell(int row) const
{
    auto *cell = new QWidget;
    auto *image = new QLabel(cell);
    image->setGeometry(0, 0, RowHeight, RowHeight);
    image->setStyleSheet(QStringLiteral("border: 2px solid black;"));
    image->setScaledContents(true);
    if (const QString path = rows_.at(row).page.imagePath; !path.isEmpty())
        image->setPixmap(QPixmap::fromImage(DrawablePixels::of(QImage(path))));
    return cell;
}

// Fills in only the controls this edition shows: the title where pages have HTML titles, then
// either the order label or the file name field. The others stay unset in controls, and code using
// them has to test for that.
QWidget *WebsiteSettingsWindowController::pageCell(int row, RowControls &controls)
{
    SitePageEdit &edit = rows_[row];
    auto *cell = new QWidget;
    cell->setFixedSize(Columns.at(PageColumn).width, RowHeight);
    if (gHtmlPageTitles) {
        controls.title = field(edit.title, !gLockPageTitles, cell);
        controls.title->setGeometry(QRect(QPoint(0, 0), kTitleFieldSize));
        controls.title->setFont(QFont(kHeiti, 12));
        controls.title->setStyleSheet(kDarkGreyText);
        connect(controls.title, &QLineEdit::textChanged, this, [this, row](const QString &text) { rows_[row].title = text; });
    }
    if (gKeepPageOrderFile) {
        // The number comes from the row's position, so it follows a move because the whole table
        // is rebuilt.
        controls.order = new QLabel(tr("Page %1").arg(row), cell);
        controls.order->setGeometry(QRect(QPoint(0, kFileNameY), kFieldSize));
        controls.order->setFont(QFont(kHeiti, 10));
        controls.order->setStyleSheet(kLightGreyText);
    } else {
        controls.fileName = field(edit.fileName, !gLockPageFileNames, cell);
        controls.fileName->setGeometry(QRect(QPoint(0, kFileNameY), kFieldSize));
        controls.fileName->setFont(QFont(kHeiti, 10));
        controls.fileName->setStyleSheet(kLightGreyText);
        connect(controls.fileName, &QLineEdit::textChanged, this,
                [this, row](const QString &text) { rows_[row].fileName = text; });
    }
    // Display only, so it has no place in controls.
    auto *time = new QLabel(edit.page.fileTime, cell);
    time->setGeometry(QRect(QPoint(0, kTimeY), kFieldSize));
    time->setFont(QFont(kHeiti, 10));
    time->setStyleSheet(kLightGreyText);
    return cell;
}

void WebsiteSettingsWindowController::reloadData()
{
    // The rows' old controls go with the old table rows, and no longer
    // write into rows that may have moved.
    for (const RowControls &old : std::as_const(controls_))
        for (QWidget *control : std::initializer_list<QWidget *>{old.select, old.baseTemplate, old.metadata,
                                                                 old.customHeaderCode, old.title, old.fileName,
                                                                 old.publishExt})
            if (control)
                control->disconnect(this);
    // Going through zero discards every old cell widget; setting the new count alone would keep
    // the widgets of the rows that remain.
    tableView_->setRowCount(0);
    tableView_->setRowCount(int(rows_.size()));
    // Replaced only after the loop above has used the old pointers. Both lists now have the same
    // length and keep it through the loop, so the references taken below stay valid.
    controls_ = QList<RowControls>(rows_.size());
    for (int row = 0; row < int(rows_.size()); ++row) {
        SitePageEdit &edit = rows_[row];
        RowControls &controls = controls_[row];
        controls.select = box(edit.selected, nullptr);
        connect(controls.select, &QCheckBox::toggled, this, [this, row](bool on) { rows_[row].selected = on; });
        tableView_->setCellWidget(row, SelectColumn, controls.select);
        tableView_->setCellWidget(row, IconColumn, iconCell(row));
        tableView_->setCellWidget(row, PageColumn, pageCell(row, controls));
        // The narrow table ends after the page column; its rows have no extension field and no
        // inheritance boxes.
        if (tableView_->columnCount() <= PublishingExtColumn)
            continue;
        controls.publishExt = field(edit.publishExt, true, nullptr);
        controls.publishExt->setStyleSheet(kPlainText);
        connect(controls.publishExt, &QLineEdit::textChanged, this,
                [this, row](const QString &text) { rows_[row].publishExt = text; });
        tableView_->setCellWidget(row, PublishingExtColumn, controls.publishExt);
        // The base template cannot inherit from itself, so its row gets none of the three boxes.
        if (!isBaseTemplate(row)) {
            // Any flag other than 1 shows as unchecked, but its value stays in the row until the
            // user changes the box.
            controls.baseTemplate = box(edit.useBaseTemplateFlag == 1, nullptr);
            controls.metadata = box(edit.inheritMetadataFlag == 1, nullptr);
            controls.customHeaderCode = box(edit.inheritCustomHeaderCodeFlag == 1, nullptr);
            // A disabled box still shows its stored state.
            for (QCheckBox *inherited : {controls.metadata, controls.customHeaderCode})
                inherited->setEnabled(edit.inheritanceEnabled);
            // Listens to clicked, which a change made by code does not send. The two inherited
            // boxes listen to toggled instead, so that checkSwitchStates() can set them and have
            // their flags written into the row.
            connect(controls.baseTemplate, &QCheckBox::clicked, this, [this, row] { checkSwitchStates(row); });
            connect(controls.metadata, &QCheckBox::toggled, this,
                    [this, row](bool on) { rows_[row].inheritMetadataFlag = on ? 1 : 0; });
            connect(controls.customHeaderCode, &QCheckBox::toggled, this,
                    [this, row](bool on) { rows_[row].inheritCustomHeaderCodeFlag = on ? 1 : 0; });
            tableView_->setCellWidget(row, BaseTemplateColumn, controls.baseTemplate);
            tableView_->setCellWidget(row, MetadataColumn, controls.metadata);
            tableView_->setCellWidget(row, CustomHeaderCodeColumn, controls.customHeaderCode);
        }
        auto *width = new QLabel(edit.page.pageWidth);
        width->setStyleSheet(kPlainText);
        tableView_->setCellWidget(row, PageWidthColumn, width);
    }
}

// Makes both inherited boxes follow the base template box: on checks and enables them, off clears
// and disables them. Their flags are written by the toggled handlers from reloadData(). With flags
// 1, 1, 0, switching off sets the first here and the second through its handler; the third box is
// already clear, sends nothing and stays 0.
void WebsiteSettingsWindowController::checkSwitchStates(int row)
{
    // A row outside the table, or one without the box such as the base template's, is ignored.
    if (row < 0 || row >= int(rows_.size()) || !controls_.at(row).baseTemplate)
        return;
    const RowControls &controls = controls_.at(row);
    SitePageEdit &edit = rows_[row];
    const bool on = controls.baseTemplate->isChecked();
    edit.useBaseTemplateFlag = on ? 1 : 0;
    edit.inheritanceEnabled = on;
    for (QCheckBox *inherited : {controls.metadata, controls.customHeaderCode}) {
        inherited->setChecked(on);
        inherited->setEnabled(on);
    }
}

// Takes the rows out of the table only. Their pages are still on disk, and the owner deletes them
// when it finds no row keeping them.
void WebsiteSettingsWindowController::updateDeletedButtons()
{
    rows_.removeIf([](const SitePageEdit &edit) { return edit.selected; });
    reloadData();
}

void WebsiteSettingsWindowController::updateDuplicateButtons()
{
    // Goes from the end, so that an insertion does not shift the rows still to be visited. With A
    // and C selected in A, B, C, first C and then A gets its copy: A, ACopy, B, C, CCopy.
    for (qsizetype i = rows_.size() - 1; i >= 0; --i) {
        if (!rows_.at(i).selected)
            continue;
        // The copy keeps the source's page, which tells Save what to copy from. It starts
        // unselected, while the source stays selected.
        SitePageEdit copy = rows_.at(i);
        copy.copy = true;
        copy.selected = false;
        copy.fileName = QStringLiteral("%1Copy").arg(copy.fileName);
        rows_.insert(i + 1, copy);
    }
    reloadData();
}

void WebsiteSettingsWindowController::moveSelectedButtonsUp()
{
    // Starts at 1 so that there is a row above to swap with, and goes downwards so that neighbours
    // move together. With B and C selected in A, B, C, the steps give B, A, C and then B, C, A.
    for (qsizetype i = 1; i < rows_.size(); ++i)
        if (rows_.at(i).selected)
            rows_.swapItemsAt(i - 1, i);
    reloadData();
}

void WebsiteSettingsWindowController::moveSelectedButtonsDown()
{
    // Runs the other way for the same reason. With A and B selected in A, B, C, the steps give A,
    // C, B and then C, A, B. With fewer than two rows the loop does not run.
    for (qsizetype i = rows_.size() - 2; i >= 0; --i)
        if (rows_.at(i).selected)
            rows_.swapItemsAt(i, i + 1);
    reloadData();
}

// This and the following lookups answer for any row number: outside the table, value() gives an
// empty set of controls. The pointers hold only until the next reloadData(), which replaces the
// widgets.
QCheckBox *WebsiteSettingsWindowController::selectCheckbox(int row) const { return controls_.value(row).select; }
QCheckBox *WebsiteSettingsWindowController::inheritBaseTemplateCheckbox(int row) const
{
    return controls_.value(row).baseTemplate;
}
QCheckBox *WebsiteSettingsWindowController::inheritMetadataCheckbox(int row) const { return controls_.value(row).metadata; }
QCheckBox *WebsiteSettingsWindowController::inheritCustomHeaderCodeCheckbox(int row) const
{
    return controls_.value(row).customHeaderCode;
}
QLineEdit *WebsiteSettingsWindowController::pageTitleTextField(int row) const { return controls_.value(row).title; }
QLineEdit *WebsiteSettingsWindowController::pageFileNameTextField(int row) const
{
    return controls_.value(row).fileName;
}
QLineEdit *WebsiteSettingsWindowController::pagePublishExtTextField(int row) const
{
    return controls_.value(row).publishExt;
}
// Set only in editions that keep a page order file, where it stands in for the file name field.
QLabel *WebsiteSettingsWindowController::pageOrderLabel(int row) const { return controls_.value(row).order; }
