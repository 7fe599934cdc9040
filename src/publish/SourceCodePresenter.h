#pragma once

#include "document/GenerationOptions.h"

#include <QObject>
#include <QPointer>

class SKTDocument;
class SourceCodeWindowController;

// The page's source-code view: generates the page's code and shows it in the
// document's one source window (made on first use, reused after), with a
// button that copies it. Each request generates anew; the window keeps the
// text of the last request.
class SourceCodePresenter : public QObject {
    Q_OBJECT

public:
    explicit SourceCodePresenter(SKTDocument *document, QObject *parent = nullptr);
    ~SourceCodePresenter() override;

    // The published page (the "HTML" button).
    void showOrHideSourceCode();
    // The design form.
    void showOrHideSourceCodeStatic();
    // The low byte of the flag is the publish flag of the generation.
    void showSourceCode(int flag);
    // The responsive e-mail editions: the published page, titled "HTML Code".
    void showResponsiveMailCode();
    // A mail's code, titled "HTML Code".
    void showMailCode(const QString &code);
    // Copies the window's whole text to the clipboard as plain text and
    // confirms it.
    void grabSourceCode();

    SourceCodeWindowController *sourceCodeController() const;

private:
    // Shows the page prepared and generated for the purpose; the view writes
    // no file. The view keeps a copy of the text, so the page goes back to
    // the generator.
    void presentGenerated(const QString &title, GenerationOptions::Purpose purpose);
    void present(const QString &title, const QString &code);

    SKTDocument *document_;
    QPointer<SourceCodeWindowController> sourceCodeController_;
};
