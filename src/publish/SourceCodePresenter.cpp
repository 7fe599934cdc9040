/*
 * Generates the code of a document's page and shows it in a reusable window. The public show
 * methods differ only in title, purpose and where the code comes from: page requests pass through
 * presentGenerated, ready-made mail code goes straight to present. present creates the window when
 * there is none, and grabSourceCode reads the text back from that window, not from the generator.
 */
#include "SourceCodePresenter.h"

#include "SourceCodeWindowController.h"

#include "codegen/core/GenerationQueries.h"
#include "document/CodeGenerationServices.h"
#include "document/SKTDocument.h"
#include "platform/DialogService.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPushButton>

#include <utility>

namespace {

const QString sourceCodeTitle = QStringLiteral("Source Code");
const QString mailCodeTitle = QStringLiteral("HTML Code");
const QString emptyCodeText = QStringLiteral("Oops, no source code generated, please request again");
const QString copiedMessage = QStringLiteral("Copied to Clipboard");
const QString okButton = QStringLiteral("OK");

} // namespace

SourceCodePresenter::SourceCodePresenter(SKTDocument *document, QObject *parent)
    : QObject(parent), document_(document)
{
}

// The window is created without a parent, so it is deleted here. The QPointer is null if it was
// destroyed earlier, and deleting null does nothing.
SourceCodePresenter::~SourceCodePresenter() { delete sourceCodeController_; }

SourceCodeWindowController *SourceCodePresenter::sourceCodeController() const { return sourceCodeController_; }

void SourceCodePresenter::showOrHideSourceCode() { showSourceCode(1); }

void SourceCodePresenter::showOrHideSourceCodeStatic() { showSourceCode(0); }

void SourceCodePresenter::showSourceCode(int flag)
{
    // A reference into the document: a name made up here stays with the document and is used again
    // by later requests.
    PageLocation &location = document_->location();
    if (location.pageName.isEmpty())
        location.pageName = GenerationQueries::createFileName(*document_);
    // Only the low byte counts: 1 and 0x101 give the published page, 0 and 0x100 the design form.
    presentGenerated(sourceCodeTitle, (flag & 0xFF) != 0 ? GenerationOptions::Purpose::Publish
                                                          : GenerationOptions::Purpose::Design);
}

void SourceCodePresenter::presentGenerated(const QString &title, GenerationOptions::Purpose purpose)
{
    const GenerationOptions options{document_->location().pageName, purpose, false};
    CodeGenerationServices &generator = CodeGenerationServices::current();
    // prepare and generate get the same options, and prepare has to come first.
    generator.prepare(*document_, options);
    GeneratedPage page = generator.generate(*document_, options);
    present(title, page.pageText);
    // Last, because the page is moved away here and present still needs its text.
    generator.giveBack(std::move(page));
}

void SourceCodePresenter::showResponsiveMailCode()
{
    presentGenerated(mailCodeTitle, GenerationOptions::Purpose::Publish);
}

void SourceCodePresenter::showMailCode(const QString &code) { present(mailCodeTitle, code); }

void SourceCodePresenter::grabSourceCode()
{
    if (!sourceCodeController_)
        return;
    QApplication::clipboard()->setText(sourceCodeController_->textView()->toPlainText());
    DialogService::current().runAlert({copiedMessage, QString(), {okButton}, AlertRequest::Style::Informational});
}

void SourceCodePresenter::present(const QString &title, const QString &code)
{
    if (!sourceCodeController_) {
        sourceCodeController_ = new SourceCodeWindowController;
        // Connected only when the window is made; connecting on each request would make one click
        // copy and confirm several times.
        connect(sourceCodeController_->grabCodeButton(), &QPushButton::clicked, this,
                &SourceCodePresenter::grabSourceCode);
    }
    sourceCodeController_->setWindowTitle(title);
    sourceCodeController_->textView()->setPlainText(code.isEmpty() ? emptyCodeText : code);
    sourceCodeController_->show();
    // show alone does not bring a window forward that is already open behind others.
    sourceCodeController_->raise();
}
