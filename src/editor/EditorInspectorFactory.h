#pragma once

#include "EditorInspector.h"

#include "platform/Seam.h"

#include <memory>

class QWidget;
class SKTWindowController;

// Makes the inspector of each editor window, placed in the window's
// inspector column. Installed by the inspector; with none installed every
// window gets the inspector that does nothing.
class EditorInspectorFactory : public Seam<EditorInspectorFactory> {
public:
    virtual std::unique_ptr<EditorInspector> makeInspector(SKTWindowController &, QWidget & /*inspectorView*/)
    {
        return std::make_unique<EditorInspector>();
    }
};
