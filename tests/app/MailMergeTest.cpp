#include "ResourcesAppTest.h"
#include "ContactSheetSettled.h"
#include "TextBoxTyping.h"

#include "app/ActionRouter.h"
#include "app/ContactViewController.h"
#include "app/DelegateSheets.h"
#include "canvas/RulerPrintServices.h"
#include "codegen/PageGenerator.h"
#include "document/PersonalizedTags.h"
#include "document/SKTDocument.h"
#include "editions/EditionSettings.h"
#include "editor/LabelSheetCommands.h"
#include "editor/PageBatchCommands.h"
#include "editor/PersonalizedPages.h"
#include "editor/QuibNSButton.h"
#include "editor/SKTWindowController.h"
#include "editor/SiteListCommands.h"
#include "model/datacentre/DataCentre.h"
#include "model/kinds/SKTImage.h"
#include "model/kinds/SKTText.h"
#include "model/text/TextStorage.h"
#include "platform/ContactsProvider.h"
#include "platform/MergeRecords.h"

#include "support/FilePrintPanel.h"
#include "support/ArchiveEntry.h"
#include "support/FileTree.h"
#include "support/SiteFixture.h"
#include "support/TestData.h"
#include "support/TestWait.h"
#include "support/WatchedProgress.h"

#include <QDir>
#include <QMap>
#include <QFileInfo>
#include <QImage>
#include <QPdfDocument>
#include <QPushButton>
#include <QPointer>
#include <QSignalSpy>
#include <QTreeWidget>

namespace {

const MergeRecord kAdaAtHome{{"[UNIQUE_CONTACT_ID]", "u1"}, {"[FIRST_NAME]", "Ada"}, {"[LAST_NAME]", "Okafor"},
                             {"[COMPANY_NAME]", ""},        {"[CITY]", "Leeds"},     {"Address_Number", "0"}};
const MergeRecord kAdaAtWork{{"[UNIQUE_CONTACT_ID]", "u1"}, {"[FIRST_NAME]", "Ada"}, {"[LAST_NAME]", "Okafor"},
                             {"[COMPANY_NAME]", "Tallis"},  {"[CITY]", "Hull"},      {"Address_Number", "1"}};
const MergeRecord kBrook{{"[UNIQUE_CONTACT_ID]", "u2"}, {"[FIRST_NAME]", ""}, {"[LAST_NAME]", ""},
                         {"[COMPANY_NAME]", "Brook"}};
const QString kDesignText = QStringLiteral("Dear [FIRST_NAME] [LAST_NAME] [COMPANY_NAME] of [CITY]");

// The label maker with a site of one design page whose text box holds
// tags. Generating saves pages, which writes their code.
class MailMergeTest : public ResourcesAppTest {
protected:
    void TearDown() override
    {
        QDir(ContactsProvider().folder()).removeRecursively();
        gSelectedContacts.clear();
        ResourcesAppTest::TearDown();
    }

    SKTWindowController *openDesignSite(const QString &markers = {})
    {
        launch("Kestrane Label Maker");
        design = QStringLiteral("design.") + gDocumentExtension;
        SiteFixture fixture(folders.filePath("fixture"));
        fixture.addPage(design, SiteFixture::pageText("Design", 0, kDesignText, markers));
        site = folders.filePath("site");
        EXPECT_TRUE(QDir().rename(fixture.sitePath(), site));
        delegate->launchSelectedWebsite(site, false);
        SKTWindowController *window = delegate->documentController().mainWindowController();
        EXPECT_TRUE(window && TestWait::until([window] { return window->sitePages().siteIconArray().size() == 1; }));
        return window;
    }

    // Generate as the contact sheet's alert sends it, waiting for the run.
    bool generate(SKTWindowController *window)
    {
        if (!delegate->router().sendAction("populatePersonalizedDocuments"))
            return false;
        return finished(window);
    }

    // The run under way, if any, has finished and is gone, so that the next
    // one can start.
    static bool finished(SKTWindowController *window)
    {
        QPointer<PersonalizedPages> run = window->pageBatches().personalizedPages();
        if (!run)
            return true;
        QSignalSpy gone(run, &QObject::destroyed);
        return !run || gone.wait(kLongWait);
    }

    // A bound for what the machine's load may slow, never reached when the
    // program works.
    static constexpr int kLongWait = 120000;

    static QString copyName(const MergeRecord &record, int index)
    {
        return PersonalizedPages::baseNameFor(record, index) + QLatin1Char('.') + gDocumentExtension;
    }

    // The page opened in the window from the page list, as the user opens
    // it: the text of its first text box.
    static QString reopenedText(SKTWindowController *window, const QString &documentName)
    {
        if (window->switchToPage(window->grabQuibButtonWithPageName(documentName)) !=
            SKTWindowController::PageSwitch::Switched)
            return QStringLiteral("(not opened)");
        const QList<SKTText *> texts = window->document()->textAreas();
        return texts.isEmpty() ? QStringLiteral("(no text)") : texts.first()->contents().string();
    }

    static QMap<QString, QByteArray> entriesOf(const QString &package)
    {
        QMap<QString, QByteArray> entries;
        for (const ArchiveEntry &entry : ArchiveEntry::readAll(package))
            entries.insert(entry.name, entry.data);
        return entries;
    }

    // Print > Sheet of Different Labels... into a PDF file, as the user
    // prints the sheet: the pages printed, none when nothing was.
    std::optional<int> printSheetOfDifferentLabels(SKTWindowController *window)
    {
        FilePrintPanel panel;
        panel.path = folders.filePath("labels.pdf");
        ScopedSeam<PrintPanel> panelSeam{&panel};
        QSignalSpy ended(&window->labelSheetCommands(), &LabelSheetCommands::compositionEnded);
        if (!choose(window, {"Print", "Sheet of Different Labels..."}) || (ended.isEmpty() && !ended.wait(kLongWait))
            || panel.shown != 1)
            return std::nullopt;
        QPdfDocument printed;
        if (printed.load(panel.path) != QPdfDocument::Error::None)
            return std::nullopt;
        return printed.pageCount();
    }

    QStringList pageFiles() const { return QDir(site).entryList({"*." + gDocumentExtension}, QDir::Files, QDir::Name); }

    // The site folder's files and folders, hidden ones too, with their
    // bytes.
    QMap<QString, QByteArray> siteContents() const
    {
        QMap<QString, QByteArray> contents;
        for (const QFileInfo &entry :
             QDir(site).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name)) {
            QFile file(entry.filePath());
            contents.insert(entry.fileName(), entry.isFile() && file.open(QIODevice::ReadOnly) ? file.readAll()
                                                                                               : QByteArray("(folder)"));
        }
        return contents;
    }

    PageGenerator generator;
    ScopedSeam<CodeGenerationServices> generatorSeam{&generator};
    WatchedProgress progress;
    ScopedSeam<ProgressIndicatorServices> progressSeam{&progress};
    QString design;
    QString site;
};

// The copy's name joins the record's names, id and address number, "(null)"
// standing for a value the record lacks, and never starts with a dot.
TEST_F(MailMergeTest, CopiesAreNamedAfterTheRecord)
{
    launch("Kestrane Label Maker");
    EXPECT_EQ(PersonalizedPages::baseNameFor(kAdaAtHome, 0), DataCentre::generateNewFileName("AdaOkaforu1_0"));
    EXPECT_EQ(PersonalizedPages::baseNameFor(kBrook, 2), DataCentre::generateNewFileName("u2_(null)"));
    const QString dotted = PersonalizedPages::baseNameFor({{"[FIRST_NAME]", ".."}, {"[LAST_NAME]", ".x"}}, 3);
    EXPECT_FALSE(dotted.isEmpty());
    EXPECT_FALSE(dotted.startsWith('.')) << dotted.toStdString();
}

// Generate: one filled copy per record joins the site and its page list,
// each reopening with its record's values, while the window comes back on
// the design, which keeps its tags; generating again replaces the copies.
// Generating from a copy is refused, and so is generating without records.
TEST_F(MailMergeTest, GenerationWritesOneFilledCopyPerRecord)
{
    SKTWindowController *window = openDesignSite();
    ASSERT_NE(window, nullptr);
    gSelectedContacts = {kAdaAtHome, kAdaAtWork, kBrook};
    const QStringList copies{copyName(kAdaAtHome, 0), copyName(kAdaAtWork, 1), copyName(kBrook, 2)};
    QStringList expectedFiles = copies;
    expectedFiles << design;
    expectedFiles.sort();

    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        ASSERT_TRUE(generate(window));
        EXPECT_TRUE(dialogs.alerts.isEmpty()) << dialogs.alerts.value(0).informativeText.toStdString();
        EXPECT_EQ(pageFiles(), expectedFiles);
        EXPECT_EQ(window->sitePages().siteIconArray().size(), 4);
        EXPECT_EQ(QFileInfo(window->document()->fileURL()).fileName(), design);
        EXPECT_EQ(window->windowOpacity(), 1.0);
        EXPECT_EQ(reopenedText(window, copies[0]).simplified(), "Dear Ada Okafor of Leeds");
        EXPECT_EQ(reopenedText(window, copies[1]).simplified(), "Dear Ada Okafor Tallis of Hull");
        EXPECT_EQ(reopenedText(window, copies[2]).simplified(), "Dear Brook of");
        EXPECT_EQ(reopenedText(window, design), kDesignText);
    }

    ASSERT_EQ(window->switchToPage(window->grabQuibButtonWithPageName(copies[1])),
              SKTWindowController::PageSwitch::Switched);
    dialogs.alertAnswers << 0;
    ASSERT_TRUE(generate(window));
    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_EQ(dialogs.alerts[0].message, "This page is a personalized copy");
    EXPECT_EQ(reopenedText(window, copies[1]).simplified(), "Dear Ada Okafor Tallis of Hull");

    gSelectedContacts.clear();
    dialogs.alertAnswers << 0;
    ASSERT_TRUE(generate(window));
    ASSERT_EQ(dialogs.alerts.size(), 2);
    EXPECT_EQ(dialogs.alerts[1].message, "Please define contact list");
    EXPECT_EQ(dialogs.alerts[1].informativeText,
              "You can add personalized tags to the design, then have this app automatically generate customized "
              "designs selected from Contacts.\n\nSettings > Contacts > Define Contacts List");
    EXPECT_EQ(pageFiles(), expectedFiles);
}

// The copies are listed from the files their packages were packed from:
// the page list after Generate is the one listing the site afresh gives.
TEST_F(MailMergeTest, TheListAfterGenerateIsTheSiteListedAfresh)
{
    SKTWindowController *window = openDesignSite();
    ASSERT_NE(window, nullptr);
    gSelectedContacts = {kAdaAtHome, kBrook};
    ASSERT_TRUE(generate(window));
    ASSERT_TRUE(dialogs.alerts.isEmpty()) << dialogs.alerts.value(0).informativeText.toStdString();
    const auto listed = [window] {
        QStringList pages;
        for (const SitePage &page : window->sitePages().siteIconArray()) {
            QFile thumbnail(page.imagePath);
            EXPECT_TRUE(thumbnail.open(QIODevice::ReadOnly)) << page.imagePath.toStdString();
            pages << QStringList{page.documentName, page.pageTitle, page.fileTime, page.pagePublishFileName,
                                 page.pageLocalFileName, QFileInfo(page.imagePath).fileName(),
                                 QString::number(qHash(thumbnail.readAll())), QString::number(page.useBaseTemplateFlag)}
                         .join(u'|');
        }
        return pages;
    };
    const QStringList afterGenerate = listed();
    EXPECT_EQ(afterGenerate.size(), 3);
    window->siteList().refreshWebsite();
    EXPECT_EQ(afterGenerate, listed());
}

// A contact's own values are printed as written, even where they hold a
// tag.
TEST_F(MailMergeTest, AContactsValuesThatHoldTagsPrintAsWritten)
{
    SKTWindowController *window = openDesignSite();
    ASSERT_NE(window, nullptr);
    const MergeRecord tagged{{"[UNIQUE_CONTACT_ID]", "u4"}, {"[FIRST_NAME]", "[LAST_NAME] Ann"},
                             {"[LAST_NAME]", "Smith"},      {"[COMPANY_NAME]", "[EMAIL] Ltd"},
                             {"[CITY]", "[CITY]"},          {"Address_Number", "0"}};
    gSelectedContacts = {tagged};
    ASSERT_TRUE(generate(window));
    EXPECT_EQ(reopenedText(window, copyName(tagged, 0)).simplified(), "Dear [LAST_NAME] Ann Smith [EMAIL] Ltd of [CITY]");
}

// A copy that cannot be written (its name too long for the file system)
// does not stop the others; it is named once at the end.
TEST_F(MailMergeTest, CopiesThatFailAreNamedAtTheEnd)
{
    SKTWindowController *window = openDesignSite();
    ASSERT_NE(window, nullptr);
    const MergeRecord longName{{"[UNIQUE_CONTACT_ID]", "u3"}, {"[FIRST_NAME]", QString(300, u'n')}};
    gSelectedContacts = {longName, kAdaAtHome};
    dialogs.alertAnswers << 0;
    ASSERT_TRUE(generate(window));
    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_EQ(dialogs.alerts[0].message, "Some personalized designs could not be made");
    EXPECT_TRUE(dialogs.alerts[0].informativeText.startsWith(copyName(longName, 0) + ": "))
        << dialogs.alerts[0].informativeText.toStdString();
    EXPECT_EQ(pageFiles(), (QStringList{copyName(kAdaAtHome, 1), design}));
    EXPECT_EQ(QFileInfo(window->document()->fileURL()).fileName(), design);
    EXPECT_EQ(reopenedText(window, copyName(kAdaAtHome, 1)).simplified(), "Dear Ada Okafor of Leeds");
}

// A run's copy is the package a user gets from the design by hand: the
// design's package copied, opened by itself, its tags filled and saved.
// Entry for entry the same page file and pictures, the thumbnails showing
// the same pixels.
TEST_F(MailMergeTest, ACopyIsThePackageTheDesignGivesFilledByHand)
{
    // On a sheet's label, whose page has its thumbnails: the sheet's
    // template gives their size.
    RulerPrintServices print;
    ScopedSeam<PrintServices> printSeam{&print};
    SKTWindowController *window = openDesignSite("//====LABEL_BRAND_START==Avery==LABEL_BRAND_END\n"
                                                 "//====LABEL_TEMPLATENUMBER_START==5160==LABEL_TEMPLATENUMBER_END\n"
                                                 "//====LABEL_TEMPLATEDESCRIPTION_START==Label - 30 Per Letter "
                                                 "Sheet==LABEL_TEMPLATEDESCRIPTION_END\n");
    ASSERT_NE(window, nullptr);
    QImage photo(640, 480, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    const QString picture = folders.filePath("photo.jpg");
    ASSERT_TRUE(photo.save(picture, "JPG", 90));
    dialogs.openAnswers << QStringList{picture};
    ASSERT_TRUE(delegate->router().sendAction("addNewImage"));
    const QList<SKTImage *> images = window->document()->graphicsOfKind<SKTImage>();
    ASSERT_EQ(images.size(), 1);
    images.first()->setBounds(QRectF(300, 20, 320, 240));
    ASSERT_TRUE(window->saveCurrentPage());
    gSelectedContacts = {kAdaAtWork, kBrook};
    ASSERT_TRUE(generate(window));
    ASSERT_TRUE(dialogs.alerts.isEmpty()) << dialogs.alerts.value(0).informativeText.toStdString();

    // Small and large by turns: each copy's, then the design's.
    QList<QImage> thumbnails;
    for (const MergeRecord &record : {kAdaAtWork, kBrook}) {
        const QString name = copyName(record, record == kAdaAtWork ? 0 : 1);
        SCOPED_TRACE(name.toStdString());
        const QString byHand = folders.filePath("by-hand/" + name);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(byHand).path()));
        ASSERT_TRUE(QFile::copy(QDir(site).filePath(design), byHand));
        SKTDocument document;
        document.setFileURL(byHand);
        ASSERT_TRUE(document.refreshDocument());
        PersonalizedTags::replacePersonalizedTags(document, record);
        ASSERT_TRUE(document.askPageToSaveItself());

        const QMap<QString, QByteArray> made = entriesOf(QDir(site).filePath(name));
        const QMap<QString, QByteArray> expected = entriesOf(byHand);
        ASSERT_EQ(made.keys(), expected.keys());
        // The photo is there, and so are both thumbnails.
        EXPECT_TRUE(made.contains("image0o.JPG")) << made.keys().join(' ').toStdString();
        EXPECT_FALSE(QImage::fromData(made.value(QFileInfo(name).completeBaseName() + "@2x.png")).isNull());
        for (auto entry = made.cbegin(); entry != made.cend(); ++entry) {
            SCOPED_TRACE(entry.key().toStdString());
            EXPECT_EQ(entry.value(), expected[entry.key()]);
        }
        const QString base = QFileInfo(name).completeBaseName();
        thumbnails << QImage::fromData(made.value(base + ".png")) << QImage::fromData(made.value(base + "@2x.png"));
    }
    // Each copy's thumbnails show its own text: the two copies' differ from
    // each other's and from the design's.
    const QMap<QString, QByteArray> designEntries = entriesOf(QDir(site).filePath(design));
    thumbnails << QImage::fromData(designEntries.value("design.png"))
               << QImage::fromData(designEntries.value("design@2x.png"));
    for (int i = 0; i < thumbnails.size(); ++i)
        for (int j = i + 2; j < thumbnails.size(); j += 2)
            EXPECT_NE(thumbnails.at(i), thumbnails.at(j)) << i << " and " << j;
}

// The user's whole path: Print > Contacts…, import a contact file, choose
// both addresses of one person, Save, Generate: two labels join the site.
TEST_F(MailMergeTest, TheContactsSheetGeneratesLabels)
{
    SKTWindowController *window = openDesignSite();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(choose(window, {"Print", "Contacts..."}));
    ContactViewController *sheet = delegate->delegateSheets().contactViewController();
    ASSERT_NE(sheet, nullptr);
    dialogs.openAnswers << QStringList{TestData::path(QStringLiteral("tests/data/vcards/v30-several.vcf"))};
    ASSERT_TRUE(settled(sheet));
    QTest::mouseClick(sheet->importButton(), Qt::LeftButton);
    ASSERT_TRUE(settled(sheet));
    QTreeWidgetItem *ada = sheet->peoplePickerView()->topLevelItem(0);
    ASSERT_TRUE(ada && ada->childCount() == 2);
    ada->child(0)->setSelected(true);
    ada->child(1)->setSelected(true);
    dialogs.alertAnswers << 0; // Generate
    QTest::mouseClick(sheet->saveContactsButton(), Qt::LeftButton);
    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_EQ(dialogs.alerts[0].message, "2 records selected");
    ASSERT_TRUE(finished(window));
    EXPECT_EQ(window->sitePages().siteIconArray().size(), 3);

    ASSERT_EQ(gSelectedContacts.size(), 2);
    EXPECT_EQ(reopenedText(window, copyName(gSelectedContacts[0], 0)).simplified(),
              "Dear Ada Okafor Tallis, Brook & Sons of Leeds");
    EXPECT_EQ(reopenedText(window, copyName(gSelectedContacts[1], 1)).simplified(),
              "Dear Ada Okafor Tallis, Brook & Sons of Hull");
}

// The label maker prints the design and its copies together, one label a
// page, from its Print menu.
TEST_F(MailMergeTest, TheCopiesPrintAsOneSheetOfDifferentLabels)
{
    RulerPrintServices print;
    ScopedSeam<PrintServices> printSeam{&print};
    SKTWindowController *window = openDesignSite();
    ASSERT_NE(window, nullptr);
    gSelectedContacts = {kAdaAtHome, kAdaAtWork};
    ASSERT_TRUE(generate(window));
    // The copies' pictures are written after the run went on to the next
    // copy; the list, unpacked anew from the packages, shows each label's
    // own text.
    QSet<QByteArray> pictures;
    for (const SitePage &page : window->sitePages().siteIconArray()) {
        const QImage picture(page.imagePath);
        ASSERT_FALSE(picture.isNull()) << page.documentName.toStdString();
        pictures.insert(QByteArray(reinterpret_cast<const char *>(picture.constBits()), picture.sizeInBytes()));
    }
    EXPECT_EQ(pictures.size(), 3);

    EXPECT_EQ(printSheetOfDifferentLabels(window), 1);
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << dialogs.alerts.value(0).message.toStdString();
}

// A copy's work files share the design's bytes (hard links) until its own
// save replaces them, so no writer may change a work file in place. One copy
// edited and saved, then the sheet printed: the design's work files and
// package and every other copy's stay byte for byte as Generate left them.
// The design edited and saved: no copy changes.
TEST_F(MailMergeTest, EditingOnePageChangesNoOtherPagesFiles)
{
    RulerPrintServices print;
    ScopedSeam<PrintServices> printSeam{&print};
    SKTWindowController *window = openDesignSite();
    ASSERT_NE(window, nullptr);
    dialogs.openAnswers << QStringList{
        FileTree::writeFile(folders.path(), "photo.png", SiteFixture::pngOfSize(QSize(320, 240)))};
    ASSERT_TRUE(delegate->router().sendAction("addNewImage"));
    const QList<SKTImage *> images = window->document()->graphicsOfKind<SKTImage>();
    ASSERT_EQ(images.size(), 1);
    images.first()->setBounds(QRectF(300, 20, 160, 120));
    ASSERT_TRUE(window->saveCurrentPage());
    gSelectedContacts = {kAdaAtHome, kAdaAtWork, kBrook};
    ASSERT_TRUE(generate(window));
    ASSERT_TRUE(dialogs.alerts.isEmpty()) << dialogs.alerts.value(0).informativeText.toStdString();

    const QString work = window->sitePages().openWebsiteFolderTempPath();
    const QStringList pages{design, copyName(kAdaAtHome, 0), copyName(kAdaAtWork, 1), copyName(kBrook, 2)};
    // The page's package and its work files: page file, thumbnails, folder.
    const auto filesOf = [&](const QString &documentName) {
        const QString base = QFileInfo(documentName).completeBaseName();
        QMap<QString, QByteArray> files;
        const QMap<QString, QByteArray> all = FileTree::read(work);
        for (auto entry = all.cbegin(); entry != all.cend(); ++entry)
            if (entry.key().startsWith(base + '.') || entry.key().startsWith(base + '@') || entry.key() == base
                || entry.key().startsWith(base + '/'))
                files.insert(entry.key(), entry.value());
        QFile package(QDir(site).filePath(documentName));
        files.insert(documentName, package.open(QIODevice::ReadOnly) ? package.readAll() : QByteArray());
        return files;
    };
    const auto everyPage = [&] {
        QMap<QString, QMap<QString, QByteArray>> files;
        for (const QString &page : pages)
            files.insert(page, filesOf(page));
        return files;
    };
    // The files that changed, of the pages but the one edited.
    const auto othersChanged = [&](const QMap<QString, QMap<QString, QByteArray>> &before, const QString &edited) {
        QStringList changed;
        const QMap<QString, QMap<QString, QByteArray>> now = everyPage();
        for (const QString &page : pages) {
            if (page == edited)
                continue;
            QStringList names = now[page].keys() + before[page].keys();
            names.removeDuplicates();
            for (const QString &name : names)
                if (now[page].value(name, "(none)") != before[page].value(name, "(none)"))
                    changed << name;
        }
        return changed;
    };
    const auto editAndSave = [&](const QString &page) {
        ASSERT_EQ(window->switchToPage(window->grabQuibButtonWithPageName(page)),
                  SKTWindowController::PageSwitch::Switched);
        const QList<SKTText *> texts = window->document()->textAreas();
        ASSERT_FALSE(texts.isEmpty());
        ASSERT_TRUE(typeAtTheEndOf(window, texts.first(), QStringLiteral(" edited")));
        ASSERT_TRUE(window->saveCurrentPage());
    };
    const auto afterGenerate = everyPage();
    for (const QString &page : pages)
        ASSERT_TRUE(afterGenerate[page].contains(QFileInfo(page).completeBaseName() + "/image0o.PNG"))
            << afterGenerate[page].keys().join(' ').toStdString();

    const QString edited = pages[2];
    editAndSave(edited);
    EXPECT_NE(filesOf(edited), afterGenerate[edited]) << "the copy's save wrote its files";
    EXPECT_TRUE(printSheetOfDifferentLabels(window).has_value());
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << dialogs.alerts.value(0).message.toStdString();
    EXPECT_EQ(othersChanged(afterGenerate, edited), QStringList());

    const auto beforeDesignEdit = everyPage();
    editAndSave(design);
    EXPECT_NE(filesOf(design), beforeDesignEdit[design]) << "the design's save wrote its files";
    EXPECT_EQ(othersChanged(beforeDesignEdit, design), QStringList());
}

// Cancel in the progress window stops a generation after the copy under
// way and leaves the site as it was: the copies made so far go, and the
// earlier copies of the same names that the run replaced come back, byte
// for byte; the window lists the site again and shows the design.
TEST_F(MailMergeTest, CancellingAGenerationLeavesTheSiteAsItWas)
{
    SKTWindowController *window = openDesignSite();
    ASSERT_NE(window, nullptr);
    QList<MergeRecord> records;
    for (int i = 0; i < 8; ++i)
        records << MergeRecord{{"[UNIQUE_CONTACT_ID]", QStringLiteral("u%1").arg(i)},
                               {"[FIRST_NAME]", QStringLiteral("Name%1").arg(i)},
                               {"Address_Number", "0"}};
    const auto cancelAtStep = [this](int step) {
        progress.steps.clear();
        progress.onStep = [this, step](ProgressIndicatorWindowController *shown) {
            if (progress.steps.size() == step) {
                ASSERT_TRUE(shown->cancelButton()->isVisible());
                shown->cancelButton()->click();
            }
        };
    };
    // Saved once, the design is not written again.
    ASSERT_TRUE(window->saveCurrentPage());
    const QMap<QString, QByteArray> designOnly = siteContents();

    gSelectedContacts = records;
    cancelAtStep(3);
    ASSERT_TRUE(generate(window));
    EXPECT_EQ(siteContents(), designOnly);
    EXPECT_EQ(window->sitePages().siteIconArray().size(), 1);

    // Three earlier copies, then a run over them stopped past them.
    gSelectedContacts = records.mid(0, 3);
    progress.onStep = nullptr;
    ASSERT_TRUE(generate(window));
    ASSERT_EQ(pageFiles().size(), 4);
    const QMap<QString, QByteArray> earlier = siteContents();
    gSelectedContacts = records;
    cancelAtStep(5);
    ASSERT_TRUE(generate(window));
    EXPECT_EQ(siteContents(), earlier);
    EXPECT_EQ(window->sitePages().siteIconArray().size(), 4);

    EXPECT_TRUE(dialogs.alerts.isEmpty()) << dialogs.alerts.value(0).message.toStdString();
    EXPECT_EQ(QFileInfo(window->document()->fileURL()).fileName(), design);
    EXPECT_EQ(window->windowOpacity(), 1.0);
    EXPECT_EQ(reopenedText(window, copyName(records[0], 0)).simplified(), "Dear Name0 of");
}

// A window of a single page explains that a site must be open and writes
// nothing.
TEST_F(MailMergeTest, ASinglePageWindowIsAskedToOpenASite)
{
    SKTWindowController *window = launchWithPage("Kestrane Label Maker");
    ASSERT_NE(window, nullptr);
    gSelectedContacts = {kAdaAtHome};
    dialogs.alertAnswers << 1; // Dismiss
    ASSERT_TRUE(delegate->router().sendAction("populatePersonalizedDocuments"));
    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_EQ(dialogs.alerts[0].message, "Please launch editor in multi-document mode");
    EXPECT_EQ(dialogs.alerts[0].buttons, (QStringList{"Open in multi-document mode", "Dismiss"}));
    EXPECT_EQ(window->pageBatches().personalizedPages(), nullptr);
    EXPECT_TRUE(window->isVisible());
}

} // namespace
