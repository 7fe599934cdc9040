#pragma once

#include "EditorInspectorFactory.h"

// Gives every editor window its formatting inspector.
class FormattingInspectorFactory : public EditorInspectorFactory {
public:
    std::unique_ptr<EditorInspector> makeInspector(SKTWindowController &window, QWidget &inspectorView) override;
};
