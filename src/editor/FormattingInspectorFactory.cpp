/*
 * Makes a new formatting inspector at each call, tied to the given window, and hands its ownership
 * to the caller.
 */
#include "FormattingInspectorFactory.h"

#include "FormattingInspector.h"

std::unique_ptr<EditorInspector> FormattingInspectorFactory::makeInspector(SKTWindowController &window,
                                                                           QWidget &inspectorView)
{
    return std::make_unique<FormattingInspector>(window, inspectorView);
}
