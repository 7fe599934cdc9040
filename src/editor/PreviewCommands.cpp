/*
 * Passes each source code and preview command on to the presenter the window holds for it, and
 * does nothing when the window has none.
 */
#include "PreviewCommands.h"

#include "SKTWindowController.h"

#include "editions/EditionSettings.h"
#include "publish/ImageMailer.h"
#include "publish/SourceCodePresenter.h"
#include "publish/preview/WebPreviewPresenter.h"

PreviewCommands::PreviewCommands(SKTWindowController &window) : WindowCommandFamily(window) {}

void PreviewCommands::showOrHideSourceCodeStatic()
{
    SourceCodePresenter *sourceCode = window_.sourceCode();
    if (!sourceCode)
        return;
    // One command serves both kinds of edition: gEmailCodeMode is read at each call, so a change
    // of mode counts from the next use. Neither branch runs without a presenter.
    if (gEmailCodeMode)
        sourceCode->showResponsiveMailCode();
    else
        sourceCode->showOrHideSourceCodeStatic();
}

void PreviewCommands::showMailSourceCode()
{
    if (ImageMailer *imageMailer = window_.imageMailer())
        imageMailer->showMailSourceCode();
}

void PreviewCommands::showOrHideSourceCode()
{
    if (SourceCodePresenter *sourceCode = window_.sourceCode())
        sourceCode->showOrHideSourceCode();
}

void PreviewCommands::showWebPreview()
{
    if (WebPreviewPresenter *previews = window_.previews())
        previews->showWebPreview();
}

void PreviewCommands::showMobileWebPreview()
{
    if (WebPreviewPresenter *previews = window_.previews())
        previews->showMobileWebPreview();
}
